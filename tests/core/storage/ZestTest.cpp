// The set-header store: one column at a time, written only when the stored value differs.
#include <gtest/gtest.h>

#include "support/StorageFixture.h"

using kalvar::Date;

namespace {

class SetHeader : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped()) return;
        NowyZestaw(1);
    }
    // Runs one setter and returns the number of UPDATEs it sent.
    template <class F>
    long Updates(F&& f) {
        Sent();
        f();
        return Sent().update;
    }
};

TEST_P(SetHeader, TextsAreWrittenOnlyWhenTheyDiffer) {
    EXPECT_EQ(Updates([&] { zest_->SetNazwisko_POD(1, "O'Brien"); }), 1);
    EXPECT_EQ(Updates([&] { zest_->SetNazwisko_POD(1, "O'Brien"); }), 0);
    EXPECT_EQ(Updates([&] { zest_->SetNazwisko_POD(1, "O'BRIEN"); }), 1);  // letter case counts
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE NAZWISKO_POD = 'O''BRIEN'"), 1);
    EXPECT_EQ(Updates([&] { zest_->SetUrzad(1, "Zażółć"); }), 1);
    EXPECT_EQ(Updates([&] { zest_->SetUrzad(1, "Zażółć"); }), 0);
}

TEST_P(SetHeader, WhatTheModelsKeepFitsTheColumns) {
    const std::string cel(80, 'C');
    const std::string nip = "12345678901234";  // too long, still kept for verification to report
    zest_->SetOPP_Cel_Szczeg(1, cel);
    zest_->SetNIP_PES_POD(1, nip);
    zest_->SetOPP_KRS(1, "0000123456789");
    zest_->SetPitD_Info(1, std::string(200, 'i'));
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE OPP_CEL_SZCZEG = '" + cel + "' AND NIP_PES_POD = '" + nip +
                         "' AND OPP_KRS = '0000123456789' AND CHAR_LENGTH(PITD_INFO) = 200"),
              1);
}

TEST_P(SetHeader, FlagsCodesDatesAmountsAndRecords) {
    EXPECT_EQ(Updates([&] { zest_->SetWyslano(1, true); }), 1);  // over null
    EXPECT_EQ(Updates([&] { zest_->SetWyslano(1, true); }), 0);  // over "T"
    EXPECT_EQ(Updates([&] { zest_->SetWyslano(1, false); }), 1);
    EXPECT_EQ(Updates([&] { zest_->SetCel_Zloz(1, 1); }), 1);
    EXPECT_EQ(Updates([&] { zest_->SetCel_Zloz(1, 2); }), 1);
    EXPECT_EQ(Updates([&] { zest_->SetCel_Zloz(1, 2); }), 0);
    EXPECT_EQ(db().scalar("SELECT CEL_ZLOZ FROM ZESTAW"), 2);
    EXPECT_EQ(Updates([&] { zest_->SetDo_Zaplaty(1, Currency(0)); }), 0);  // 0 over null
    EXPECT_EQ(Updates([&] { zest_->SetDo_Zaplaty(1, Currency::fromRaw(12345678)); }), 1);
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE DO_ZAPLATY = 1234.57"), 1);  // written with two decimals
    EXPECT_EQ(Updates([&] { zest_->SetDo_Zaplaty(1, Currency::fromRaw(12345678)); }), 0);

    EXPECT_EQ(Updates([&] { zest_->SetDataUr_MAL(1, Date()); }), 0);  // 0 over null
    EXPECT_EQ(Updates([&] { zest_->SetDataUr_MAL(1, Date::fromYmd(1970, 1, 2).value()); }), 1);
    EXPECT_EQ(Updates([&] { zest_->SetDataUr_MAL(1, Date()); }), 1);  // the date 0 itself, not null
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE DATAUR_MAL = '1899-12-30'"), 1);

    db().exec("UPDATE ZESTAW SET ZAPL_SPOL_POD = 150, ZAPL_SPOL_MAL = 0");
    EXPECT_EQ(Updates([&] { zest_->SetZapl_Spol_Pod(1, recKwota{}); }), 1);  // empty over 150: null
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZAPL_SPOL_POD IS NULL"), 1);
    EXPECT_EQ(Updates([&] { zest_->SetZapl_Spol_Mal(1, recKwota{}); }), 0);  // empty over 0: the 0 stays
    EXPECT_EQ(Updates([&] { zest_->SetZapl_Zdrow_Pod(1, recKwota{Currency(0), false}); }), 0);  // 0 over null
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZAPL_SPOL_MAL = 0 AND ZAPL_ZDROW_POD IS NULL"), 1);
}

TEST_P(SetHeader, UnknownSetAndUnknownColumn) {
    zest_->SetUrzad(99, "X");
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE URZAD IS NOT NULL"), 0);
    EXPECT_THROW(zest_->SetStr(1, "URZAD = 'X', GLOWNY", "Y"), std::invalid_argument);
    zest_->SetStr(1, "  urzad ", "Z");  // blanks and letter case of a known column do not matter
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE URZAD = 'Z'"), 1);
}

KALVAR_DATABASE_BACKENDS(SetHeader);

}  // namespace
