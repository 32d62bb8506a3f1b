// Attachment sums and the record of sent declarations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StorageFixture.h"

namespace {

// Empty fixture: StorageTest supplies pom_, ed_, db() and Sent(), and TEST_P makes each test run
// once for every value the KALVAR_DATABASE_BACKENDS instantiation at the end gives.
class AttachmentSums : public StorageTest {};

TEST_P(AttachmentSums, SumsLeaveOneAttachmentOutAndStopAtTheHighest) {
    for (int nr = 1; nr <= 3; ++nr)
        pom_->WritePitO_Odlicz(1, nr, {Currency(0), Currency(0), Currency(100 * nr), Currency(10 * nr)});
    // The second argument is the attachment left out and the third the highest one summed: 100 +
    // 300 = 400, and 10 + 30 = 40 in the next line.
    EXPECT_EQ(pom_->GetDziecko_Pod(1, 2, 3).raw(), Currency(400).raw());
    EXPECT_EQ(pom_->GetDziecko_Mal(1, 2, 3).raw(), Currency(40).raw());
    // Leaving out attachment 1 when summing up to 1 leaves nothing, so the sum is 0 rather than an
    // error.
    EXPECT_EQ(pom_->GetDziecko_Pod(1, 1, 1).raw(), 0);
    // Without a left-out attachment the sums run from the first attachment up to the given one:
    // 100 + 200 = 300 up to 2, and 10 + 20 + 30 = 60 up to 3.
    EXPECT_EQ(pom_->GetPod_Dziec_Suma(1, 2).raw(), Currency(300).raw());
    EXPECT_EQ(pom_->GetMal_Dziec_Suma(1, 3).raw(), Currency(60).raw());
    EXPECT_EQ(pom_->GetPod_Dziec_Suma(2, 9).raw(), 0);  // another set

    pom_->WritePitB_Przych(1, 1, "P", {Currency(1000), Currency(100)});
    pom_->WritePitB_Przych(1, 2, "P", {Currency(2000), Currency(200)});
    pom_->WritePitB_Przych(1, 1, "M", {Currency(5000), Currency(500)});
    // Attachment 1 is left out and the sum runs up to 9, so only attachment 2 of kind "P" counts
    // (2000 and 200), while the "M" row is never mixed in.
    auto b = pom_->Sumy_PitB(1, 1, 9, "P");
    EXPECT_EQ(b.Przych.raw(), Currency(2000).raw());
    EXPECT_EQ(b.Koszty.raw(), Currency(200).raw());
    auto none = pom_->Sumy_PitB(1, 1, 9, "M");  // the spouse has no other PIT/B
    EXPECT_EQ(none.Przych.raw(), 0);
    EXPECT_EQ(none.Koszty.raw(), 0);

    pom_->WritePitDS_Przych(1, 1, "P", {Currency(1), Currency(2), Currency(3), Currency(4)});
    pom_->WritePitDS_Przych(1, 2, "P", {Currency(10), Currency(20), Currency(30), Currency(40)});
    // Attachment 3 does not exist, so nothing is left out, and the sum stops at 2: 1 + 10 = 11
    // from the first column and 4 + 40 = 44 from the fourth.
    auto ds = pom_->Sumy_PitDS(1, 3, 2, "P");
    EXPECT_EQ(ds.DI_Przych.raw(), Currency(11).raw());
    EXPECT_EQ(ds.DW_Koszty.raw(), Currency(44).raw());
    // The third written value is read back as Przych_Spol.
    EXPECT_EQ(pom_->ReadPitDS_Przych(1, 2, "P")->Przych_Spol.raw(), Currency(30).raw());

    Sent();
    pom_->WritePitB_Przych(1, 2, "P", {Currency(2000), Currency(200)});  // unchanged
    // Rewriting a row with the values it already holds sends no INSERT or UPDATE.
    EXPECT_EQ(Sent().writes(), 0);

    // The child-relief columns alone: the donation columns keep what they hold, null too.
    pom_->WritePitO_Odlicz(1, 9, {Currency(5), Currency(6), Currency(1), Currency(1)});
    // Only the child-relief columns of attachment 9 change; Obdar_Mal keeps the 6 that
    // WritePitO_Odlicz stored.
    pom_->WritePitO_Dzieci(1, 9, Currency(7), Currency(8));
    // A new attachment gets a row whose donation columns stay NULL and are not set to 0.
    pom_->WritePitO_Dzieci(1, 10, Currency(9), Currency(0));
    const auto o = pom_->ReadPitO_Odlicz(1, 9);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Obdar_Mal.raw(), Currency(6).raw());
    EXPECT_EQ(o->Dziecko_Mal.raw(), Currency(8).raw());
    EXPECT_EQ(db().count("SELECT * FROM PITO_ODLICZ WHERE NR_PITO = 10 AND OBDAR_POD IS NULL AND DZIECKO_POD = 9"), 1);
}

// Rows another program wrote: 99 attachments at the largest amount an entry takes (the engine's
// SUM of them overflows its 64 bits), and one row beyond that amount in each table, which
// counts as 0 and is handed back with its attachment number and column.
TEST_P(AttachmentSums, AmountsBeyondTheEntryRangeCountAsZeroAndSumsNeverOverflow) {
    // Each of the 99 rows holds the largest entry amount; one attachment sums exactly, while 99 of
    // them exceed what a sum may hold.
    const std::string max = "9999999999999.99";
    for (int nr = 1; nr <= 99; ++nr) {
        const std::string n = std::to_string(nr);
        db().exec("INSERT INTO PITB_PRZYCH (ZEST_ID, NR_PITB, RODZ, PRZYCH, KOSZTY) VALUES (1, " + n + ", 'P', " + max + ", 0)");
        db().exec("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, DZIECKO_POD, DZIECKO_MAL) VALUES (1, " + n + ", " + max + ", 1)");
        db().exec("INSERT INTO PITDS_PRZYCH (ZEST_ID, NR_PITDS, RODZ, PRZYCH_INDYW, KOSZTY_SPOL) VALUES (1, " + n + ", 'P', " +
                  max + ", 2)");
    }
    db().exec("INSERT INTO PITB_PRZYCH (ZEST_ID, NR_PITB, RODZ, PRZYCH, KOSZTY) VALUES (2, 2, 'P', 1, 10000000000000)");
    db().exec("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, DZIECKO_POD, DZIECKO_MAL) VALUES (2, 3, -922337203685477.5808, 5)");
    db().exec("INSERT INTO PITDS_PRZYCH (ZEST_ID, NR_PITDS, RODZ, PRZYCH_INDYW, KOSZTY_SPOL) VALUES (2, 4, 'P', 3, "
              "922337203685477.5807)");
    // The raw value a sum returns when its total leaves the range, as opposed to 0 for an amount
    // that is skipped.
    const std::int64_t poza = kKwotaPozaZakresem.raw();
    // Each skipped value becomes "attachment column amount", so whole lists can be compared as
    // strings.
    auto pominiete = [](const std::vector<recPominieta>& p) {
        std::vector<std::string> w;
        for (const recPominieta& q : p) w.push_back(std::to_string(q.NrZal) + " " + q.Kolumna + " " + KwotaXML(q.Kwota));
        return w;
    };
    using V = std::vector<std::string>;

    const recPitBPrzych b = pom_->Sumy_PitB(1, 0, 99, "P");
    EXPECT_EQ(b.Przych.raw(), poza);
    EXPECT_EQ(b.Koszty.raw(), 0);
    EXPECT_TRUE(b.Pominiete.empty());
    // A single maximal entry stays inside the range and comes back unchanged.
    EXPECT_EQ(pom_->Sumy_PitB(1, 0, 1, "P").Przych.raw(), kMaxKwotaWpisu.raw());  // one is exact
    // The out-of-range KOSZTY counts as 0, but the same row's PRZYCH of 1 is still summed, and
    // both the sum and a single read report the skipped value.
    const recPitBPrzych b2 = pom_->Sumy_PitB(2, 0, 9, "P");
    EXPECT_EQ(b2.Przych.raw(), Currency(1).raw());
    EXPECT_EQ(b2.Koszty.raw(), 0);
    EXPECT_EQ(pominiete(b2.Pominiete), V{"2 KOSZTY 10000000000000.00"});
    EXPECT_EQ(pominiete(pom_->ReadPitB_Przych(2, 2, "P")->Pominiete), V{"2 KOSZTY 10000000000000.00"});

    // 99 rows of 1 give 99 for the second column, while the first overflows to the sentinel.
    const recSumaCalDzieci c = pom_->Suma_Cal_Dzieci(1, 99);
    EXPECT_EQ(c.Pod_Dziec_Suma.raw(), poza);
    EXPECT_EQ(c.Mal_Dziec_Suma.raw(), Currency(99).raw());
    // Leaving out attachment 5 still leaves 98 maximal amounts, which is still too many.
    EXPECT_EQ(pom_->Sumy_PitO(1, 5, 99).Dziecko_Pod.raw(), poza);
    const recSumyPitO o2 = pom_->Sumy_PitO(2, 0, 9);
    EXPECT_EQ(o2.Dziecko_Pod.raw(), 0);
    EXPECT_EQ(o2.Dziecko_Mal.raw(), Currency(5).raw());
    EXPECT_EQ(pominiete(o2.Pominiete), V{"3 DZIECKO_POD -922337203685477.58"});
    EXPECT_EQ(pominiete(pom_->Suma_Cal_Dzieci(2, 9).Pominiete), V{"3 DZIECKO_POD -922337203685477.58"});
    EXPECT_EQ(pominiete(pom_->ReadPitO_Odlicz(2, 3)->Pominiete), V{"3 DZIECKO_POD -922337203685477.58"});

    // Costs stay exact at 99 × 2 = 198 while the income column overflows.
    const recSumyPitDS ds = pom_->Sumy_PitDS(1, 0, 99, "P");
    EXPECT_EQ(ds.DI_Przych.raw(), poza);
    EXPECT_EQ(ds.DW_Koszty.raw(), Currency(198).raw());
    // The out-of-range KOSZTY_SPOL is skipped and the income of 3 is kept.
    const recSumyPitDS ds2 = pom_->Sumy_PitDS(2, 0, 9, "P");
    EXPECT_EQ(ds2.DI_Przych.raw(), Currency(3).raw());
    EXPECT_EQ(ds2.DW_Koszty.raw(), 0);
    EXPECT_EQ(pominiete(ds2.Pominiete), V{"4 KOSZTY_SPOL 922337203685477.58"});
}

TEST_P(AttachmentSums, FirstPitOBoxHoldsOne) {
    NowyZestaw(1);
    EXPECT_FALSE(pom_->PitO_PoleRowneJeden(1, 20));  // no PIT/O number 1
    Zalacznik(1, 5, "PIT/O", "P", 1);
    EXPECT_FALSE(pom_->PitO_PoleRowneJeden(1, 20));  // no row
    // The stored 1.0000 counts as equal to one, while 2 in the neighbouring box does not.
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (5, 20, 1.0000)");
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (5, 21, 2)");
    EXPECT_TRUE(pom_->PitO_PoleRowneJeden(1, 20));
    EXPECT_FALSE(pom_->PitO_PoleRowneJeden(1, 21));
}

TEST_P(AttachmentSums, SentDeclarations) {
    recEPity e;
    e.Nr_Wpis = 7;
    e.Zest_Id = 1;
    e.Nr_Refer = "abc123";
    e.Rodz = "U";
    e.Status = 200;
    e.Xml_Send = "<Deklaracja>Zażółć</Deklaracja>";
    e.Data_Wysl = kalvar::Date::fromYmd(2024, 3, 1).value();
    ed_->ZapiszEPity(e);
    e.Nr_Wpis = 8;
    e.Rodz = "u";
    ed_->ZapiszEPity(e);
    e.Status = 300;
    // The entry is keyed by Nr_Wpis, so OpenEPity still returns two rows.
    ed_->ZapiszEPity(e);  // the same entry again: updated
    auto rows = ed_->OpenEPity(1);
    ASSERT_EQ(rows.size(), 2u);
    // Bramka is derived from Rodz: only upper-case "U" gives "Urząd", and the loop below shows
    // that "T", an empty string and lower-case "u" all give "Test".
    EXPECT_EQ(rows[0].Bramka, "Urząd");
    EXPECT_EQ(rows[1].Bramka, "Test");
    EXPECT_EQ(rows[1].Status, 300);
    EXPECT_EQ(rows[0].Xml_Send, e.Xml_Send);
    EXPECT_EQ(Ted::DataWyslTekst(rows[0]), "01-03-2024");
    for (const char* rodz : {"T", "", "u"}) {
        recEPity r;
        r.Rodz = rodz;
        Ted::ePityCalcFields(r);
        EXPECT_EQ(r.Bramka, "Test") << rodz;
    }
    ed_->UsunEPity(7);
    EXPECT_EQ(ed_->OpenEPity(1).size(), 1u);
}

// Polish letters survive the Windows-1250 storage; Cyrillic and an emoji come back as hexadecimal
// character references.
TEST_P(AttachmentSums, SentDeclarationsKeepWhatWin1250LacksAsCharacterReferences) {
    recEPity e;
    e.Nr_Wpis = 9;
    e.Zest_Id = 2;
    e.Rodz = "U";
    e.Opis_Stat = "Opis Жанна";
    e.Xml_Send = e.Xml_Send_PL = "<a>ŁUKASZ ŻÓŁĆ Жанна</a>";
    e.Xml_Answ = e.Xml_Answ_PL = "<b x=\"😀\"/>";
    e.Data_Wysl = kalvar::Date::fromYmd(2024, 3, 1).value();
    ed_->ZapiszEPity(e);
    const auto rows = ed_->OpenEPity(2);
    ASSERT_EQ(rows.size(), 1u);
    // Each Cyrillic letter becomes one &#x...; reference, and the Polish letters in the XML below
    // stay literal.
    EXPECT_EQ(rows[0].Opis_Stat, "Opis &#x416;&#x430;&#x43D;&#x43D;&#x430;");
    EXPECT_EQ(rows[0].Xml_Send, "<a>ŁUKASZ ŻÓŁĆ &#x416;&#x430;&#x43D;&#x43D;&#x430;</a>");
    EXPECT_EQ(rows[0].Xml_Send_PL, rows[0].Xml_Send);
    EXPECT_EQ(rows[0].Xml_Answ, "<b x=\"&#x1F600;\"/>");
    EXPECT_EQ(rows[0].Xml_Answ_PL, rows[0].Xml_Answ);
}

// Instantiates the parameterized suite, so every TEST_P above runs against each database backend.
KALVAR_DATABASE_BACKENDS(AttachmentSums);

}  // namespace
