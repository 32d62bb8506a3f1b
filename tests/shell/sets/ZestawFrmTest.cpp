// The set editor of both years over an embedded database, driven as a user drives it: the
// set's row and its attachment rows after a save, counts lowered and raised, a changed main
// form or filing method, the checks, what each year offers, and a save that fails.
#include "shell/sets/ZestawFrm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/Deklar.h"
#include "core/storage/dm.h"
#include "core/storage/pom.h"
#include "model/attachments/pitb/uPitB_21.h"
#include "model/attachments/pitds/uPitDS_6.h"
#include "shell/PickerDialog.h"
#include "shell/sets/SetContents.h"
#include "support/window/WindowTest.h"

namespace {

using kalvar::MessageKind;

// Index of a main form in the editor's list.
enum Formularz { PIT28 = 0, PIT36 = 1, PIT37 = 3, PIT38 = 4 };

// Every attachment column of ZESTAW.
const char* const kLiczniki[] = {"PIT28B", "PITWZR", "PITB_POD", "PITB_MAL", "PITBR_POD", "PITBR_MAL", "PITDS_POD",
                                 "PITDS_MAL", "PITO", "PITZG_POD", "PITZG_MAL", "PITMIT_POD", "PITMIT_MAL", "PITNZI_POD",
                                 "PITNZI_MAL", "PITPM_POD", "PITPM_MAL", "PITSE_POD", "PITSE_MAL", "PITWZ_POD", "PITWZ_MAL"};
// Tick columns, stored as 'T' or 'N', unlike the count columns above, which hold numbers.
const char* const kZnaczniki[] = {"PITD", "PIT2K", "PITIP_POD", "PITIP_MAL", "PITM_POD", "PITM_MAL", "PITZ_POD", "PITZ_MAL"};

// One ZALACZ row as the tests compare it; the defaulted == compares all four fields.
struct Zal {
    std::string symbol;
    int nr;
    std::string rodz;
    std::string wersja;
    friend bool operator==(const Zal&, const Zal&) = default;
};
// Lets gtest print a differing row as "PIT/O 2 P (28)" instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Zal& z) {
    return o << z.symbol << " " << z.nr << " " << z.rodz << " (" << z.wersja << ")";
}

class SetEditor : public kalvar::test::WindowTest {
protected:
    // Each test starts with no sets, attachments, values or PIT/B income rows, and generated ids
    // start at 1000, above every hand-inserted id (50 to 81), so comparisons such as n2 > b3 show
    // that the ids are new.
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* t : {"ZESTAW", "ZALACZ", "KWOTY", "PITB_PRZYCH"}) database().exec(std::string("DELETE FROM ") + t);
        database().exec("UPDATE GENER SET NEXT_ID = 1000");
        dataModule();
    }

    // The dialog as the list opens it, shown and active.
    template <class Frm>
    Frm& Nowy() {
        // Prepared and shown as the list opens it, then owned by okno, which destroys any previous
        // dialog; the cast returns the derived type the test asked for.
        auto d = std::make_unique<Frm>();
        d->PrzygotujNowy();
        activate(*d);
        okno.reset(d.release());
        return static_cast<Frm&>(*okno);
    }
    template <class Frm>
    Frm& Popraw(int zestId) {
        auto d = std::make_unique<Frm>();
        d->PrzygotujPopraw(zestId);
        activate(*d);
        okno.reset(d.release());
        return static_cast<Frm&>(*okno);
    }

    // A click on the button's circle.
    static void Klik(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void Formularz(int index) { Klik(okno->EdForm->Item(index)); }
    void Sposob(int index) { Klik(okno->EdSposob->Item(index)); }
    // An ASSERT failure here ends only this helper, not the test. The value is typed, then tab()
    // moves focus on so the edit is finished before the next step.
    void Licz(const char* name, int n) {
        QSpinBox* s = okno->Licznik(QString::fromLatin1(name));
        ASSERT_NE(s, nullptr) << name;
        ASSERT_TRUE(s->isVisible()) << name;
        type(s, QString::number(n));
        tab();
    }
    void Zaznacz(const char* name) {
        QCheckBox* c = okno->Znacznik(QString::fromLatin1(name));
        ASSERT_NE(c, nullptr) << name;
        Klik(c);
    }
    // "&Zapisz"; true when the dialog closed with mrOk.
    bool Zapisz() {
        QTest::mouseClick(okno->ZapiszBtn, Qt::LeftButton);
        return okno->isHidden() && okno->result() == kalvar::mrOk;
    }

    // Every column of the set's row as a string, with NULL as "null"; the map is empty when the
    // row does not exist, and operator[] on a missing column then gives "".
    std::map<std::string, std::string> Kolumny(int zestId) {
        std::map<std::string, std::string> out;
        auto& con = database().connection();
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
        auto rows = kalvar::db::query(con, tr, "SELECT * FROM ZESTAW WHERE ZEST_ID = " + std::to_string(zestId));
        if (!rows.empty())
            for (std::size_t i = 0; i < rows[0].size(); ++i)
                out[rows[0].name(i)] = rows[0].isNull(i) ? "null" : rows[0].getString(i);
        tr.commit();
        return out;
    }
    // Ordered by SYMBOL, RODZ, NR_ZAL, so expected vectors list PIT/D before PIT/O and numbers in
    // rising order.
    std::vector<Zal> Zalaczniki(int zestId) {
        std::vector<Zal> out;
        auto& con = database().connection();
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
        for (const auto& r : kalvar::db::query(con, tr, "SELECT SYMBOL, NR_ZAL, RODZ, WERSJA FROM ZALACZ WHERE ZEST_ID = " +
                                                            std::to_string(zestId) + " ORDER BY SYMBOL, RODZ, NR_ZAL"))
            out.push_back({r.getString(0), r.getInt(1), r.getString(2), r.getString(3)});
        tr.commit();
        return out;
    }
    int PitId(int zestId, const char* symbol, int nr, const char* rodz = "P") {
        return static_cast<int>(database().scalar("SELECT PIT_ID FROM ZALACZ WHERE ZEST_ID = " + std::to_string(zestId) +
                                                  " AND SYMBOL = '" + symbol + "' AND NR_ZAL = " + std::to_string(nr) +
                                                  " AND RODZ = '" + rodz + "'"));
    }

    std::unique_ptr<TZestawFrm> okno;
};

// Every attachment a main form may carry has its one place in the form's declaration, known
// without the ministry's schema; before 2023 the spouse's element follows the taxpayer's.
TEST(SetContents, EveryAttachmentAFormMayCarryHasItsPlaceInTheDeclaration) {
    namespace f = kalvar::form;
    // Only the taxpayer's elements are keys: a spouse's element met where a taxpayer's is expected
    // fails the ASSERT at the lookup.
    const std::map<TxlZalacz, std::uint8_t> rodzaj = {
        {xlPitB, f::PITB},     {xlPitBR, f::PITBR}, {xlPitD, f::PITD},     {xlPit2K, f::PIT2K}, {xlPitDS, f::PITDS},
        {xlPitO, f::PITO},     {xlPitM, f::PITM},   {xlPitIP, f::PITIP},   {xlPitWZ, f::PITWZ}, {xlPitZ, f::PITZ},
        {xlPitZG, f::PITZG},   {xlPitMIT, f::PITMIT}, {xlPitPM, f::PITPM}, {xlPitSE, f::PITSE}, {xlPitNZI, f::PITNZI},
        {xlPit28B, f::PIT28B}, {xlPitWZR, f::PITWZR}};
    // Every main form from PIT16A to DSF1 in both years.
    for (std::uint8_t glowny = f::PIT16A; glowny <= f::DSF1; ++glowny)
        for (int rok : {2022, 2023}) {
            SCOPED_TRACE(Symbol_PIT(glowny) + " " + std::to_string(rok));
            const std::vector<TxlZalacz> kolejnosc = KolejnoscZalacznikow(glowny, rok);
            std::set<std::uint8_t> maMiejsce, dozwolone;
            for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
                const auto it = rodzaj.find(kolejnosc[i]);
                ASSERT_NE(it, rodzaj.end()) << "a spouse's element without the taxpayer's before it: " << int(kolejnosc[i]);
                EXPECT_TRUE(maMiejsce.insert(it->second).second) << Symbol_PIT(it->second) << " twice";
                const TxlZalacz mal = ElementMalzonka(kolejnosc[i]);
                // Before 2023 the spouse's element must come right after the taxpayer's; ++i steps
                // over it so it is not looked up as a taxpayer's.
                if (rok < 2023 && mal != xlNone) {
                    ASSERT_LT(i + 1, kolejnosc.size());
                    EXPECT_EQ(kolejnosc[++i], mal);
                }
            }
            // The attachment kinds the main form allows; the sets must be equal, so each allowed
            // kind has exactly one place and nothing else has one.
            for (std::uint8_t z = f::PIT28B; z <= f::PITSE; ++z)
                if (kalvar::Dozwolony(glowny, z)) dozwolone.insert(z);
            EXPECT_EQ(maMiejsce, dozwolone);
        }
}

TEST_F(SetEditor, ANewPit37SetGetsItsRowAndOneAttachmentRowPerAttachment) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT37);
    Sposob(0);
    Licz("LiczPitO", 2);
    Zaznacz("PitD");
    ASSERT_TRUE(Zapisz());
    EXPECT_TRUE(messages.empty());
    const int id = okno->GetZestId();
    ASSERT_GT(id, 0);

    auto k = Kolumny(id);
    EXPECT_EQ(k["ROK"], "2023");
    EXPECT_EQ(k["CEL_ZLOZ"], "1");
    EXPECT_EQ(k["GLOWNY"], "PIT-37");
    EXPECT_EQ(k["WERSJA"], "30");
    EXPECT_EQ(k["SPOSOB"], "0");
    // Every count column is 0 except PITO, which holds 2.
    for (const char* c : kLiczniki) EXPECT_EQ(k[c], std::string(c) == "PITO" ? "2" : "0") << c;
    for (const char* c : kZnaczniki) EXPECT_EQ(k[c], std::string(c) == "PITD" ? "T" : "N") << c;
    // New rows take this year's versions: PIT/D 31, PIT/O 28.
    EXPECT_EQ(Zalaczniki(id), (std::vector<Zal>{{"PIT/D", 1, "P", "31"}, {"PIT/O", 1, "P", "28"}, {"PIT/O", 2, "P", "28"}}));
    // Ids in the order of the save: PIT/D before PIT/O.
    EXPECT_LT(PitId(id, "PIT/D", 1), PitId(id, "PIT/O", 1));
    EXPECT_LT(PitId(id, "PIT/O", 1), PitId(id, "PIT/O", 2));
}

TEST_F(SetEditor, ALoweredCountTakesTheRowsAboveItWithTheirValuesAndARaisedOneAddsFreshRows) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT36);
    Licz("LiczPitBPod", 3);
    ASSERT_TRUE(Zapisz());
    const int id = okno->GetZestId();
    const int b1 = PitId(id, "PIT/B", 1), b2 = PitId(id, "PIT/B", 2), b3 = PitId(id, "PIT/B", 3);
    // A value in each PIT/B and a PIT_B_PRZYCH row per number, to see which survive the lowering.
    for (int pit : {b1, b2, b3})
        database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", 30, 1000)");
    for (int nr : {1, 2, 3})
        database().exec("INSERT INTO PITB_PRZYCH (ZEST_ID, NR_PITB, RODZ, PRZYCH) VALUES (" + std::to_string(id) + ", " +
                        std::to_string(nr) + ", 'P', 1000)");

    Popraw<TZestaw2023Frm>(id);
    EXPECT_EQ(okno->Licznik("LiczPitBPod")->value(), 3);
    Licz("LiczPitBPod", 1);
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Kolumny(id)["PITB_POD"], "1");
    // Lowering from 3 to 1 keeps PIT/B 1 under its old id with its value, and deletes 2 and 3 with
    // their values and income rows.
    EXPECT_EQ(PitId(id, "PIT/B", 1), b1);
    EXPECT_EQ(Zalaczniki(id).size(), 1u);
    EXPECT_EQ(database().count("SELECT * FROM KWOTY WHERE PIT_ID = " + std::to_string(b1)), 1);
    EXPECT_EQ(database().count("SELECT * FROM KWOTY WHERE PIT_ID IN (" + std::to_string(b2) + ", " + std::to_string(b3) + ")"), 0);
    EXPECT_EQ(database().count("SELECT * FROM PITB_PRZYCH WHERE ZEST_ID = " + std::to_string(id)), 1);

    Popraw<TZestaw2023Frm>(id);
    Licz("LiczPitBPod", 3);
    ASSERT_TRUE(Zapisz());
    const int n2 = PitId(id, "PIT/B", 2), n3 = PitId(id, "PIT/B", 3);
    // Raising back to 3 adds new rows with ids above the deleted b3 and no values; income row 1
    // stays alone.
    EXPECT_GT(n2, b3);
    EXPECT_GT(n3, n2);
    EXPECT_EQ(database().count("SELECT * FROM KWOTY WHERE PIT_ID IN (" + std::to_string(n2) + ", " + std::to_string(n3) + ")"), 0);
    EXPECT_EQ(database().count("SELECT * FROM PITB_PRZYCH WHERE ZEST_ID = " + std::to_string(id)), 1);
}

// PIT/B number 1 stores totals over the person's PIT/B: a deleted one leaves them at once.
TEST_F(SetEditor, ALoweredPitBCountLeavesTheTotalsOfNumberOneWithoutTheDeletedOnes) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT36);
    Licz("LiczPitBPod", 2);
    ASSERT_TRUE(Zapisz());
    const int id = okno->GetZestId();
    const int b1 = PitId(id, "PIT/B", 1), b2 = PitId(id, "PIT/B", 2);
    // b2 is saved before b1; field 30 of b1 then reads 2000 = 1000 + 500 + 300 + 200, and after
    // the lowering 1500 = 1000 + 500.
    for (auto [pit, kwoty] : {std::pair{b2, std::vector<std::pair<int, int>>{{15, 300}, {42, 200}}},
                              {b1, std::vector<std::pair<int, int>>{{7, 1000}, {15, 500}}}}) {
        TPitB_21 m;
        m.Wczytaj(pit);
        for (auto [n, zl] : kwoty) m.SetKwota(n, zl);
        m.Zapisz();
    }
    const std::string przych30 = "SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE NR_POLA = 30 AND PIT_ID = " + std::to_string(b1);
    EXPECT_EQ(database().scalar(przych30), 2000);

    Popraw<TZestaw2023Frm>(id);
    Licz("LiczPitBPod", 1);
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(database().scalar(przych30), 1500);
    EXPECT_EQ(database().count("SELECT * FROM PITB_PRZYCH WHERE NR_PITB = 2 AND ZEST_ID = " + std::to_string(id)), 0);
    EXPECT_TRUE(messages.empty());
}

// The returns add up the PIT/DS sums of the person's attachments up to the count: a deleted
// one's sums go with it.
TEST_F(SetEditor, ALoweredPitDSCountLeavesThePersonsSumsWithoutTheDeletedOnes) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT36);
    Licz("LiczPitDSPod", 2);
    ASSERT_TRUE(Zapisz());
    const int id = okno->GetZestId();
    // Field 11 is 300 in PIT/DS 2 and 200 in 1, so the sum over both is 500 and over the one that
    // remains 200.
    for (auto [nr, zl] : {std::pair{2, 300}, {1, 200}}) {
        TPitDS_6 m;
        m.Wczytaj(PitId(id, "PIT/DS", nr));
        m.SetKwota(11, zl);
        m.Zapisz();
    }
    EXPECT_EQ(pom().Sumy_PitDS(id, 0, 2, "P").DI_Przych.raw(), Currency(500).raw());

    Popraw<TZestaw2023Frm>(id);
    Licz("LiczPitDSPod", 1);
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(pom().Sumy_PitDS(id, 0, 1, "P").DI_Przych.raw(), Currency(200).raw());
    EXPECT_EQ(database().count("SELECT * FROM PITDS_PRZYCH WHERE NR_PITDS = 2 AND ZEST_ID = " + std::to_string(id)), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SetEditor, UntickingAnAttachmentTakesItsRow) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT36);
    Licz("LiczPitBPod", 1);
    Zaznacz("PitZPod");
    ASSERT_TRUE(Zapisz());
    const int id = okno->GetZestId();
    ASSERT_GT(PitId(id, "PIT/Z", 1), 0);

    Popraw<TZestaw2023Frm>(id);
    EXPECT_TRUE(okno->Znacznik("PitZPod")->isChecked());
    // Clicking the ticked box again unticks it.
    Zaznacz("PitZPod");
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Kolumny(id)["PITZ_POD"], "N");
    EXPECT_EQ(Zalaczniki(id), (std::vector<Zal>{{"PIT/B", 1, "P", "21"}}));
}

TEST_F(SetEditor, AnotherMainFormAsksAndTakesWhatTheNewFormDoesNotAllowWithTheOldFormsValues) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT36);
    Licz("LiczPitBPod", 1);
    Licz("LiczPitO", 1);
    Zaznacz("PitD");
    ASSERT_TRUE(Zapisz());
    const int id = okno->GetZestId();
    // A value of the main form, keyed by the set's own id, to see it go with the form.
    database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(id) + ", 60, 500)");

    Popraw<TZestaw2023Frm>(id);
    Formularz(PIT37);
    // The question is declined: the save stops, the dialog stays open and the stored set keeps
    // PIT-36 with its three attachments.
    messages.answer(false);
    EXPECT_FALSE(Zapisz());
    EXPECT_EQ(messages.last().kind, MessageKind::QuestionNo);
    EXPECT_EQ(messages.last().text, "Zmiana formularza usunie dane wpisane w zeznaniu PIT-36. Kontynuować?");
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(Kolumny(id)["GLOWNY"], "PIT-36");
    EXPECT_EQ(Zalaczniki(id).size(), 3u);

    // Accepted: PIT/B, which PIT-37 does not allow, and the main form's values are deleted; PIT/D
    // and PIT/O stay.
    messages.answer(true);
    ASSERT_TRUE(Zapisz());
    auto k = Kolumny(id);
    EXPECT_EQ(k["GLOWNY"], "PIT-37");
    EXPECT_EQ(k["WERSJA"], "30");
    EXPECT_EQ(k["PITB_POD"], "0");
    EXPECT_EQ(k["PITO"], "1");
    EXPECT_EQ(Zalaczniki(id), (std::vector<Zal>{{"PIT/D", 1, "P", "31"}, {"PIT/O", 1, "P", "28"}}));
    EXPECT_EQ(database().count("SELECT * FROM KWOTY WHERE PIT_ID = " + std::to_string(id)), 0);
}

TEST_F(SetEditor, FilingAloneAgainTakesTheSpousesAttachments) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT36);
    Sposob(1);
    // The LiczPitBMal cell is shown only once filing method 1 is chosen.
    ASSERT_TRUE(okno->Komorka("LiczPitBMal")->isVisible());
    Licz("LiczPitBPod", 1);
    Licz("LiczPitBMal", 2);
    Zaznacz("PitIPMal");
    ASSERT_TRUE(Zapisz());
    const int id = okno->GetZestId();
    EXPECT_EQ(Kolumny(id)["SPOSOB"], "1");
    // Four rows: one PIT/B under LiczPitBPod, two under LiczPitBMal and the PitIPMal tick.
    EXPECT_EQ(Zalaczniki(id).size(), 4u);

    Popraw<TZestaw2023Frm>(id);
    EXPECT_EQ(okno->Licznik("LiczPitBMal")->value(), 2);
    // Method 0 hides the LiczPitBMal cell; the save then zeroes its count and the tick and deletes
    // their rows.
    Sposob(0);
    EXPECT_FALSE(okno->Komorka("LiczPitBMal")->isVisible());
    ASSERT_TRUE(Zapisz());
    auto k = Kolumny(id);
    EXPECT_EQ(k["SPOSOB"], "0");
    EXPECT_EQ(k["PITB_MAL"], "0");
    EXPECT_EQ(k["PITIP_MAL"], "N");
    EXPECT_EQ(Zalaczniki(id), (std::vector<Zal>{{"PIT/B", 1, "P", "21"}}));
}

TEST_F(SetEditor, TheChecksStopTheSaveWithTheFirstBrokenRule) {
    struct Case {
        const char* what;
        int form;
        int sposob;
        std::vector<std::pair<const char*, int>> liczniki;
        std::vector<const char*> znaczniki;
        const char* message;  // nullptr: saved
    } const cases[] = {
        {"PIT/BR without PIT/B", PIT36, 0, {{"LiczPitBRPod", 1}}, {}, "Gdy składany jest PIT/BR do zestawu należy dołączyć PIT/B "},
        {"PIT/BR and PIT/SE without PIT/B", PIT36, 0, {{"LiczPitBRPod", 1}, {"LiczPitSEPod", 1}}, {},
         "Gdy składany jest PIT/BR do zestawu należy dołączyć PIT/B "},
        {"PIT/Z without PIT/B", PIT36, 0, {}, {"PitZPod"}, "Gdy składany jest PIT/Z do zestawu należy dołączyć PIT/B "},
        {"the spouse's PIT/SE", PIT36, 1, {{"LiczPitBPod", 1}, {"LiczPitSEMal", 1}}, {},
         "Gdy składany jest PIT/SE do zestawu należy dołączyć PIT/B "},
        {"PIT-2K without PIT/D", PIT37, 0, {}, {"Pit2K"}, "Gdy składany jest PIT-2K do zestawu należy dołączyć PIT/D "},
        {"PIT-2K with PIT/D", PIT37, 0, {}, {"Pit2K", "PitD"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        Nowy<TZestaw2023Frm>();
        Formularz(c.form);
        Sposob(c.sposob);
        for (auto [name, n] : c.liczniki) Licz(name, n);
        for (const char* name : c.znaczniki) Zaznacz(name);
        // The row count before the save shows that a refused save adds no set.
        const long long sets = database().count("SELECT * FROM ZESTAW");
        const bool saved = Zapisz();
        EXPECT_EQ(saved, c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(messages.count(), 1u);
            EXPECT_EQ(messages.last().kind, MessageKind::Information);
            EXPECT_EQ(messages.last().text, c.message);
            EXPECT_TRUE(okno->isVisible());
            EXPECT_EQ(database().count("SELECT * FROM ZESTAW"), sets);
        }
    }
}

TEST_F(SetEditor, WhatAMainFormDoesNotCarryIsNeitherCheckedNorSaved) {
    Nowy<TZestaw2023Frm>();
    Formularz(PIT36);
    Sposob(1);
    // Left behind in fields PIT-38 hides or disables, so neither the rule nor these values may
    // affect the save.
    Licz("LiczPitBRPod", 1);  // no PIT/B: refused while PIT-36 is chosen
    Zaznacz("PitZMal");
    Formularz(PIT38);
    // PIT-38 files alone and carries only the taxpayer's PIT/ZG.
    EXPECT_FALSE(okno->EdSposob->isEnabled());
    EXPECT_TRUE(okno->EdSposob->Item(0)->isChecked());
    EXPECT_FALSE(okno->Komorka("LiczPitBRPod")->isVisible());
    EXPECT_TRUE(okno->Komorka("LiczPitZGPod")->isVisible());
    EXPECT_FALSE(okno->Komorka("LiczPitZGMal")->isVisible());
    EXPECT_FALSE(okno->Znacznik("PitZPod")->isEnabled());
    Licz("LiczPitZGPod", 1);
    ASSERT_TRUE(Zapisz());
    EXPECT_TRUE(messages.empty());
    const int id = okno->GetZestId();
    auto k = Kolumny(id);
    EXPECT_EQ(k["SPOSOB"], "0");
    EXPECT_EQ(k["PITBR_POD"], "0");
    EXPECT_EQ(k["PITZ_MAL"], "N");
    // Only the PIT/ZG counted on PIT-38, in version 8; the stored PITBR_POD and PITZ_MAL stay 0
    // and 'N'.
    EXPECT_EQ(Zalaczniki(id), (std::vector<Zal>{{"PIT/ZG", 1, "P", "8"}}));
}

TEST_F(SetEditor, AStoredMethodOutsideTheListOpensWithNoneChosenAndMustBeChosen) {
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB) VALUES (50, 2023, 'PIT-37', '30', 5)");
    Popraw<TZestaw2023Frm>(50);
    // Stored method 5 has no radio button, so none is chosen; the choice stays open and the save
    // demands one, leaving 5 stored.
    EXPECT_EQ(okno->EdSposob->ItemIndex(), -1);
    EXPECT_TRUE(okno->EdSposob->isEnabled());
    EXPECT_EQ(okno->EdForm->ItemIndex(), PIT37);
    EXPECT_FALSE(Zapisz());
    EXPECT_EQ(messages.last().text, "Należy wybrać sposób opodatkowania.");
    EXPECT_EQ(Kolumny(50)["SPOSOB"], "5");

    // An unknown main form reports an error on opening and selects no form.
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (51, 2023, 'PIT-99', '1')");
    Popraw<TZestaw2023Frm>(51);
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_EQ(messages.last().text, "Nieznany rodzaj deklaracji: PIT-99");
    EXPECT_EQ(okno->EdForm->ItemIndex(), -1);
}

TEST_F(SetEditor, EachYearOffersOnlyTheAttachmentsItHasFormsFor) {
    TZestaw2023Frm d2023;
    TZestaw2022Frm d2022;
    // PIT/WZR and PIT/WZ counters exist only in the 2022 dialog, PIT/BR only in 2023.
    for (const char* n : {"LiczPitWZR", "LiczPitWZPod", "LiczPitWZMal"}) {
        EXPECT_EQ(d2023.Licznik(n), nullptr) << n;
        EXPECT_NE(d2022.Licznik(n), nullptr) << n;
    }
    for (const char* n : {"LiczPitBRPod", "LiczPitBRMal"}) {
        EXPECT_NE(d2023.Licznik(n), nullptr) << n;
        EXPECT_EQ(d2022.Licznik(n), nullptr) << n;
    }

    // Sets stored with what the year no longer offers lose it when they are modified.
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITB_POD, PITWZ_POD, PITBR_POD) "
                    "VALUES (60, 2023, 'PIT-36', '31', 0, 1, 1, 1)");
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITB_POD, PITWZ_POD, PITBR_POD) "
                    "VALUES (70, 2022, 'PIT-36', '30', 0, 1, 1, 1)");
    // Each set gets a PIT/B, a PIT/WZ and a PIT/BR at ids zest+1 to zest+3.
    for (auto [zest, b, wz, br] : {std::tuple{60, 61, 62, 63}, std::tuple{70, 71, 72, 73}}) {
        const std::string z = std::to_string(zest);
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                        std::to_string(b) + ", 1, 'PIT/B', '1', 'P')");
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                        std::to_string(wz) + ", 1, 'PIT/WZ', '2', 'P')");
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                        std::to_string(br) + ", 1, 'PIT/BR', '7', 'P')");
    }
    Popraw<TZestaw2023Frm>(60);
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Kolumny(60)["PITWZ_POD"], "0");
    // The 2023 save drops PIT/WZ; PIT/B and PIT/BR keep their stored versions '1' and '7'.
    EXPECT_EQ(Zalaczniki(60), (std::vector<Zal>{{"PIT/B", 1, "P", "1"}, {"PIT/BR", 1, "P", "7"}}));
    Popraw<TZestaw2022Frm>(70);
    ASSERT_TRUE(Zapisz());
    EXPECT_EQ(Kolumny(70)["PITBR_POD"], "0");
    // The 2022 save drops PIT/BR and keeps the stored form version '30'.
    EXPECT_EQ(Kolumny(70)["WERSJA"], "30");
    EXPECT_EQ(Zalaczniki(70), (std::vector<Zal>{{"PIT/B", 1, "P", "1"}, {"PIT/WZ", 1, "P", "2"}}));

    // A new 2022 set takes the versions of 2022.
    Nowy<TZestaw2022Frm>();
    Formularz(PIT36);
    Licz("LiczPitWZPod", 1);
    ASSERT_TRUE(Zapisz());
    const int id = okno->GetZestId();
    EXPECT_EQ(Kolumny(id)["ROK"], "2022");
    EXPECT_EQ(Kolumny(id)["WERSJA"], "30");
    EXPECT_EQ(Zalaczniki(id), (std::vector<Zal>{{"PIT/WZ", 1, "P", "2"}}));
}

TEST_F(SetEditor, ASaveThatFailsWritesNothingAndKeepsTheDialogOpen) {
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO) VALUES (80, 2023, 'PIT-37', '30', 0, 1)");
    database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (80, 81, 1, 'PIT/O', '28', 'P')");
    const auto kolumny = Kolumny(80);
    const auto zalaczniki = Zalaczniki(80);
    // The data module is disconnected while the trigger is created and connected again after, so
    // its statements are prepared with the trigger in place.
    dataModule().Rozlacz();
    database().exec("CREATE EXCEPTION ZALACZ_ZABRONIONE 'nie wolno'");
    // Every ZALACZ insert fails, so the second PIT/O and the PIT/D cannot be added.
    database().exec("CREATE TRIGGER ZALACZ_NIE_DODAWAJ FOR ZALACZ BEFORE INSERT AS BEGIN EXCEPTION ZALACZ_ZABRONIONE; END");
    dataModule().Polacz(database().database());

    Popraw<TZestaw2023Frm>(80);
    Licz("LiczPitO", 2);
    Zaznacz("PitD");
    EXPECT_FALSE(Zapisz());

    // Dropped again under the same disconnection before the checks, so later reads run without the
    // trigger.
    dataModule().Rozlacz();
    database().exec("DROP TRIGGER ZALACZ_NIE_DODAWAJ");
    database().exec("DROP EXCEPTION ZALACZ_ZABRONIONE");
    dataModule().Polacz(database().database());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_TRUE(okno->isVisible());
    // The row and its attachments equal the copies taken before, so the failed save left nothing
    // behind.
    EXPECT_EQ(Kolumny(80), kolumny);
    EXPECT_EQ(Zalaczniki(80), zalaczniki);
}

TEST_F(SetEditor, AChangeCommittedElsewhereWhileTheSaveWaitsForTheSetIsNotWrittenOver) {
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO) VALUES (80, 2023, 'PIT-37', '30', 0, 1)");
    database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (80, 81, 1, 'PIT/O', '28', 'P')");
    Popraw<TZestaw2023Frm>(80);
    Licz("LiczPitO", 2);
    // Another workstation saves the set at the same time (it adds PIT/D, and moves the set's
    // stamp on as every save does) and commits while this save waits for the set's row.
    kalvar::db::Connection inne = kalvar::db::Connection::attach(database().database());
    // The other connection's update holds the set's row uncommitted; the editor's save has to wait
    // for it.
    kalvar::db::Transaction tr(inne, kalvar::db::Isolation::ReadCommitted);
    kalvar::db::Statement(inne, "UPDATE ZESTAW SET PITD = 'T', NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = 80").execute(tr);
    std::thread zatwierdza([&] {
        // The commit comes 300 ms later, while the save waits; join before the checks so the
        // transaction is committed before it is destroyed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        tr.commit();
    });
    const bool zapisany = Zapisz();
    zatwierdza.join();
    // NR_ZMIANY moved on under the editor, so the save is refused instead of writing over PITD
    // 'T'; PITO stays 1 and no attachment is added.
    EXPECT_FALSE(zapisany);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(messages.last().text.find("Zestaw został zmieniony w innym oknie lub na innym stanowisku"), std::string::npos)
        << messages.last().text;
    EXPECT_EQ(Kolumny(80).at("PITD"), "T");
    EXPECT_EQ(Kolumny(80).at("PITO"), "1");
    EXPECT_EQ(Zalaczniki(80), (std::vector<Zal>{{"PIT/O", 1, "P", "28"}}));
}

TEST_F(SetEditor, ASaveOverAChangeSavedElsewhereSinceOpeningIsRefusedAndTheOtherChangeStays) {
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO) VALUES (80, 2023, 'PIT-37', '30', 0, 1)");
    database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (80, 81, 1, 'PIT/O', '28', 'P')");
    // This window opens the set; another one (a second copy of the program) opens it too,
    // adds PIT/D and saves first.
    Popraw<TZestaw2023Frm>(80);
    {
        // A second dialog on the same set, saved and closed before the first one saves.
        TZestaw2023Frm drugie;
        drugie.PrzygotujPopraw(80);
        activate(drugie);
        QTest::mouseClick(drugie.Znacznik("PitD"), Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(drugie.ZapiszBtn, Qt::LeftButton);
        ASSERT_EQ(drugie.result(), kalvar::mrOk);
    }
    const auto kolumny = Kolumny(80);
    const auto zalaczniki = Zalaczniki(80);
    ASSERT_EQ(kolumny.at("PITD"), "T");

    // The first dialog gets focus back before its count is changed.
    activate(*okno);
    Licz("LiczPitO", 2);
    EXPECT_FALSE(Zapisz());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_NE(messages.last().text.find("zmieniony w innym oknie lub na innym stanowisku"), std::string::npos)
        << messages.last().text;
    EXPECT_TRUE(okno->isVisible());
    // The refused save changed nothing the second dialog stored.
    EXPECT_EQ(Kolumny(80), kolumny);
    EXPECT_EQ(Zalaczniki(80), zalaczniki);

    // Opened again, it shows the other change and saves.
    messages.clear();
    // Reopened, the dialog reads the new stamp and the PIT/D tick, so its save goes through and
    // adds the second PIT/O.
    Popraw<TZestaw2023Frm>(80);
    EXPECT_TRUE(okno->Znacznik("PitD")->isChecked());
    Licz("LiczPitO", 2);
    ASSERT_TRUE(Zapisz());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Zalaczniki(80), (std::vector<Zal>{{"PIT/D", 1, "P", "31"}, {"PIT/O", 1, "P", "28"}, {"PIT/O", 2, "P", "28"}}));
}

}  // namespace
