// The print windows over a real embedded database: PIT-37 of both versions, a whole set
// with test attachments and its receipt, the explanation, missing templates and forms no
// model class serves.
#include "printing/DrukFrm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Globals.h"
#include "platform/Text.h"
#include "core/storage/dm.h"
#include "model/TworzPIT.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/pit36/uPit36_31.h"
#include "printing/PdfText.h"
#include "printing/WydrukFrm.h"
#include "printing/report/ReportTemplate.h"
#include "support/GatewayAnswers.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/model/TestZal.h"
#include "support/qt/ProgramFolder.h"

namespace fs = std::filesystem;
using kalvar::test::ProgramFolder;
using kalvar::test::RecordingMessages;

namespace {

// The one set every test builds; the main return's amounts, texts and ticks are stored under this
// same id as PIT_ID.
constexpr int kZest = 500;
// The set's reference number: gateway answers and receipts are made for it, and tests look for it
// in the printed text.
const std::string kNr = "5f2a9c0e1d";

// A template of a test attachment: its marker, number and person on one page.
void ZalTemplate(const std::string& path, const std::string& marker) {
    // The three value items print snr_zal, snazwisko and n1 after the marker on one line.
    // Dokumenty takes the first two of these as the words that follow the marker.
    std::ofstream(path) << "<report><page><text x=\"10\" y=\"10\">" << marker
                        << "</text><value x=\"40\" y=\"10\" var=\"snr_zal\"/><value x=\"60\" y=\"10\" var=\"snazwisko\"/>"
                           "<value x=\"100\" y=\"10\" var=\"n1\"/></page></report>";
}

// Each test gets fresh storage from StorageTest, a program folder with linked templates, and a
// print window whose preview exports a PDF instead of showing anything.
class DrukFrmTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        // A skipped backend registers nothing, so poprzednie_ stays empty and TearDown restores
        // nothing.
        if (IsSkipped()) return;
        kalvar::test::resetOptionGlobals();
        // Templates are linked rather than copied, so a test can remove a link to make a template
        // missing without touching the data folder.
        for (const char* t : {"Pit37_29.fr3", "Pit37_30.fr3", "ORD_ZU.fr3", "UPO_6.fr3"})
            fs::create_symlink(fs::path(KALVAR_DATA_DIR) / t, fs::path(folder_.path()) / t);
        // The test attachment (variant 21) under PIT-28/B, PIT/B, PIT/BR, PIT/D and PIT/Z. PIT/B 21 is
        // also a real version: what stood there is put back after the test, so that later tests of
        // the same process print the real form.
        for (int k : kRodzajeTestowe) poprzednie_.push_back(TworcaZalacz(static_cast<std::uint8_t>(k), 21));
        RejestrujZalacz(13, 21, TworzModel<TTestZalRodzaju<13>>);
        RejestrujZalacz(15, 21, TworzModel<TTestZalRodzaju<15>>);
        RejestrujZalacz(16, 21, TworzModel<TTestZalRodzaju<16>>);
        RejestrujZalacz(20, 21, TworzModel<TTestZalRodzaju<20>>);
        RejestrujZalacz(24, 21, TworzModel<TTestZalRodzaju<24>>);
        // Each kind gets its own one-page template with a distinct marker, so the PDF shows which
        // kind printed on each page.
        for (const auto& [file, marker] : {std::pair{"Pit28B_21.fr3", "ZAL-PIT28B"}, {"PitB_21.fr3", "ZAL-PITB"},
                                           {"PitBR_21.fr3", "ZAL-PITBR"}, {"PitD_21.fr3", "ZAL-PITD"},
                                           {"PitZ_21.fr3", "ZAL-PITZ"}})
            ZalTemplate(folder_.path() + file, marker);
        // Counts previews and writes every report to the same pdf_ path, so the checks see the
        // latest print; KALVAR_KEEP_PDF names a path where a copy is kept.
        druk_.Pokaz = [this](const kalvar::report::Report& rap, const std::string&) {
            ++pokazy_;
            rap.exportPdf(pdf_);
            if (const char* keep = std::getenv("KALVAR_KEEP_PDF")) fs::copy_file(pdf_, keep, fs::copy_options::overwrite_existing);
        };
    }
    void TearDown() override {
        // Restores by index, pairing poprzednie_[i] with kRodzajeTestowe[i].
        for (std::size_t i = 0; i < poprzednie_.size(); ++i)
            RejestrujZalacz(static_cast<std::uint8_t>(kRodzajeTestowe[i]), 21, poprzednie_[i]);
        StorageTest::TearDown();
    }

    // Year 2022 selects version 29 of PIT-37 and any other year 30. extraCols and extraVals each
    // begin with a comma and must list matching columns and values.
    void Zestaw(int rok, int sposob, const std::string& extraCols = "", const std::string& extraVals = "") {
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NR_REFER, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
                  "NAZWISKO_MAL, IMIE_MAL, URZAD" + extraCols + ") VALUES (" + std::to_string(kZest) + ", " +
                  std::to_string(rok) + ", 'PIT-37', '" + (rok == 2022 ? "29" : "30") + "', " + std::to_string(sposob) +
                  ", '" + kNr + "', '85010112345', 'ŻÓŁKIEWSKA', 'ANNA', 'NOWAK', 'JAN', 'Urząd Skarbowy w Kole'" +
                  extraVals + ")");
    }
    // v is pasted into the SQL as a literal, so it has to be a plain number such as 45000.5.
    void Kwota(int pit, int n, const char* v) {
        db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(n) + ", " + v + ")");
    }
    void Zal(int pit, const char* symbol, const char* rodz, int nr) {
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(kZest) + ", " +
                  std::to_string(pit) + ", " + std::to_string(nr) + ", '" + symbol + "', '21', '" + rodz + "')");
    }
    void EPity(int nrWpis, const std::string& nr, int status, const std::string& answer) {
        OdpowiedzBramki(nrWpis, kZest, nr, status, answer);
    }
    // The markers of the test attachments, the receipt's heading and the PIT-37 title, in
    // the order of the pages, each with its attachment number and person.
    std::vector<std::string> Dokumenty() {
        std::vector<std::string> out;
        const auto words = kalvar::test::pdfWords(pdf_);
        // A word starting with ZAL- gives the kind after the prefix plus the next two words. A run
        // of PIT-37 titles collapses to one entry, and URZĘDOWE stands for a receipt page.
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& w = words[i].text;
            if (w.rfind("ZAL-", 0) == 0 && i + 2 < words.size())
                out.push_back(w.substr(4) + " " + words[i + 1].text + " " + words[i + 2].text);
            else if (w == "PIT-37" && (out.empty() || out.back() != "PIT-37"))
                out.push_back("PIT-37");  // its pages, however many
            else if (w == "URZĘDOWE")
                out.push_back("UPO");
        }
        return out;
    }

    ProgramFolder folder_;
    QTemporaryDir dir_;
    // dir_ is declared before pdf_, so the temporary folder exists when the path is built from it.
    std::string pdf_ = dir_.filePath("druk.pdf").toStdString();
    RecordingMessages messages_;
    TDrukFrm druk_;
    int pokazy_ = 0;
    // These are the kinds SetUp registers the test attachment under, in the same order as its
    // RejestrujZalacz calls.
    static constexpr int kRodzajeTestowe[] = {13, 15, 16, 20, 24};
    std::vector<TTworzZalacz> poprzednie_;
};

}  // namespace


TEST_P(DrukFrmTest, Pit37OfBothVersionsPrintsTheTextOfEveryBox) {
    KALVAR_NEEDS_PDF_TOOLS();
    // 2023 prints version 30 and 2022 version 29. pokazy_ is not reset between passes, so the
    // second pass expects a total of 2.
    for (const int rok : {2023, 2022}) {
        SCOPED_TRACE(rok);
        // Tables are emptied on each pass so the second set can be inserted under the same id.
        db().exec("DELETE FROM KWOTY");
        db().exec("DELETE FROM ZESTAW");
        db().exec("DELETE FROM TEKSTY");
        Zestaw(rok, 1, ", PITO", ", 1");
        db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (500, 164, '600100200')");
        Kwota(kZest, 52, "100001");
        Kwota(kZest, 53, "3000");
        Kwota(kZest, 56, "9000");
        Kwota(kZest, 87, "45000.5");
        Kwota(kZest, 88, "3000");
        druk_.DrukujPit(kZest);
        ASSERT_EQ(pokazy_, rok == 2023 ? 1 : 2);
        EXPECT_TRUE(messages_.empty()) << messages_.texts().front();
        EXPECT_EQ(druk_.NazwaPDF(), "ŻÓŁKIEWSKA ANNA - PIT-37 (" + std::string(rok == 2023 ? "30" : "29") + ") " +
                                        std::to_string(rok) + ".pdf");

        // Every box item of the template shows the model's text (pdftotext prints the
        // no-break spaces of the amounts as blanks).
        const auto model = TworzPitGL(kZest);
        const std::string text = kalvar::test::pdfText(pdf_);
        // The template the model names is loaded from the program folder only to list its box
        // items.
        const auto szablon = kalvar::report::loadTemplate(folder_.path() + model->GetNazwaSzablonu());
        int pola = 0;
        for (const auto& page : szablon.pages)
            for (const auto& item : page.items) {
                if (item.kind != kalvar::report::Item::Box) continue;
                std::string v;
                model->GetZmienna(item.variable, v);
                v = kalvar::replaceAll(v, "\u00A0", " ");
                // Boxes the model leaves empty are not counted. At least 20 must show text, so a
                // template whose variables match nothing fails.
                if (v.empty()) continue;
                ++pola;
                EXPECT_NE(text.find(v), std::string::npos) << item.where << " \"" << v << "\"";
            }
        EXPECT_GE(pola, 20);
        // Amounts print with a space every three digits and a comma before two decimals: 100001
        // becomes "100 001,00" and 45000.5 becomes "45 000,50".
        for (const char* expected : {"100 001,00", "45 000,50", "ŻÓŁKIEWSKA", "NOWAK"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

// A PIT-36 of 2023 whose PIT/ZG holds a foreign business prints that business in its business
// row and the tax paid abroad as the credit.
TEST_P(DrukFrmTest, Pit36PrintsAForeignBusinessAndItsCredit) {
    KALVAR_NEEDS_PDF_TOOLS();
    // The PIT-36 template is not among those SetUp links, so this test links it itself.
    fs::create_symlink(fs::path(KALVAR_DATA_DIR) / "Pit36_31.fr3", fs::path(folder_.path()) / "Pit36_31.fr3");
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITZG_POD, NIP_PES_POD, NAZWISKO_POD, "
              "IMIE_POD) VALUES (" + std::to_string(kZest) + ", 2023, 'PIT-36', '31', 0, 1, '85010112345', "
              "'ŻÓŁKIEWSKA', 'ANNA')");
    db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(kZest) +
              ", 601, 1, 'PIT/ZG', '8', 'P')");
    // Row 13 of PIT/ZG 601 gets 200000 and 48765.43, which print as n87 and n88; their difference,
    // 200000 − 48765.43 = 151234.57, prints as n89.
    dm().WriteKwota_ZG(601, 13, recKwotaZG{{Currency(200000), false}, {Currency(48765.43L), false}, {}});
    {
        TPitZG_8 zg;
        zg.Wczytaj(601);
        // Box 14 of the PIT/ZG, 1234.56, is what must appear as n289.
        zg.SetKwota(14, Currency(1234.56L));
        zg.Zapisz();
        TPit36_31 m;
        m.Wczytaj(kZest);
        // Boxes 1 and 2 give 40000 − 3000 = 37000, the first part of the base in the sum below.
        m.SetPolePL(1, recKwota{Currency(40000), false});
        m.SetPolePL(2, recKwota{Currency(3000), false});
        m.Zapisz();
    }
    druk_.DrukujPit(kZest);
    ASSERT_EQ(pokazy_, 1);
    EXPECT_TRUE(messages_.empty()) << messages_.texts().front();

    // Base 37,000 + 151,234.57: 10,800 + 32% of 68,235 = 32,635.20, of which far more than the
    // tax paid abroad falls on the business.
    const auto model = TworzPitGL(kZest);
    const std::string text = kalvar::test::pdfText(pdf_);
    for (const auto& [pole, kwota] : {std::pair{"n87", "200 000,00"}, {"n88", "48 765,43"}, {"n89", "151 234,57"},
                                      {"n286", "32 635,20"}, {"n289", "1 234,56"}}) {
        std::string v;
        model->GetZmienna(pole, v);
        EXPECT_EQ(kalvar::replaceAll(v, "\u00A0", " "), kwota) << pole;
        EXPECT_NE(text.find(kwota), std::string::npos) << pole;
    }
}

TEST_P(DrukFrmTest, Pit37PushesTheTicksOfItsVersion) {
    Zestaw(2023, 0);
    // A single tick, on box 34.
    db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (500, 34, 0, 'T')");
    // No preview and no PDF: the test reads druk_.Rap directly after printing.
    druk_.Pokaz = [](const kalvar::report::Report&, const std::string&) {};
    druk_.DrukujPit(kZest);
    const auto& v = druk_.Rap.variables();
    // Which tick variables exist depends on the version: b34 and b41 are pushed, b33 and b42 are
    // not.
    EXPECT_TRUE(v.contains("b34"));
    EXPECT_TRUE(v.contains("b41"));
    EXPECT_FALSE(v.contains("b42"));
    EXPECT_FALSE(v.contains("b33"));
    EXPECT_EQ(v.at("b34"), kalvar::report::ScriptValue(true));
    EXPECT_EQ(v.at("b35"), kalvar::report::ScriptValue(false));
    EXPECT_EQ(v.at("bRozl_Sposob_1"), kalvar::report::ScriptValue(true));
    EXPECT_EQ(v.at("bCel_Zloz_1"), kalvar::report::ScriptValue(true));
    EXPECT_FALSE(v.contains("FontSize"));

    // The reference number prints only with its option on.
    OpcjaDrukNrRef = false;
    druk_.DrukujPit(kZest);
    // Item 1 of the first page holds the reference number; with the option off it prints empty.
    EXPECT_EQ(druk_.Rap.pages()[0].items[1].runs[0].text, "");
    OpcjaDrukNrRef = true;
    // OpcjaDrukNrRef is a global, and resetOptionGlobals in SetUp keeps this change from reaching
    // other tests.
    druk_.DrukujPit(kZest);
    EXPECT_EQ(druk_.Rap.pages()[0].items[1].runs[0].text, kNr);
}

TEST_P(DrukFrmTest, WholeSetInTheOrderOfTheFormWithTheReceiptLast) {
    KALVAR_NEEDS_PDF_TOOLS();
    // PIT/B 2 for the taxpayer and 3 for the spouse, one PIT-28/B and one PIT/BR, and ticks for
    // PIT/D and PIT/Z.
    Zestaw(2023, 1, ", PITB_POD, PITB_MAL, PIT28B, PITD, PITZ_POD, PITBR_POD",
           ", 2, 3, 1, 'T', 'T', 1");
    // The spouse's counter says 3 while 1 exists: the ids that exist are printed.
    Zal(601, "PIT/B", "P", 1);
    Zal(602, "PIT/B", "P", 2);
    Zal(603, "PIT/B", "M", 1);
    Zal(604, "PIT-28/B", "P", 1);
    Zal(605, "PIT/D", "P", 1);
    Zal(606, "PIT/Z", "P", 1);
    Zal(607, "PIT/BR", "P", 1);
    // Three gateway entries: a sending answer, the receipt for kNr, and an entry with status 301
    // and no text. Only one receipt page is expected in the print.
    EPity(1, kNr, 200, kalvar::test::OdpowiedzWysylki(kNr, 200));
    EPity(2, kNr, 200, kalvar::test::OdpowiedzUPO(kalvar::test::Upo(kNr)));
    EPity(3, kNr, 301, "");

    druk_.DrukujZestaw(kZest);
    ASSERT_EQ(pokazy_, 1);
    EXPECT_TRUE(messages_.empty());
    // Attachments were inserted as B, B, B, 28B, D, Z, BR but print in a fixed order: PIT-28/B,
    // then the taxpayer's PIT/B before the spouse's, then PIT/BR, PIT/D, PIT/Z.
    EXPECT_EQ(Dokumenty(), (std::vector<std::string>{"PIT-37", "PIT28B 1 ŻÓŁKIEWSKA",
                                                     "PITB 1 ŻÓŁKIEWSKA", "PITB 2 ŻÓŁKIEWSKA", "PITB 1 NOWAK",
                                                     "PITBR 1 ŻÓŁKIEWSKA", "PITD 1 ŻÓŁKIEWSKA",
                                                     "PITZ 1 ŻÓŁKIEWSKA", "UPO"}));
    const std::string text = kalvar::test::pdfText(pdf_);
    EXPECT_NE(text.find("Ministerstwo Finansów"), std::string::npos);
    EXPECT_NE(text.find(kNr), std::string::npos);

    // One attachment alone.
    druk_.DrukujZalacz(603);
    EXPECT_EQ(Dokumenty(), (std::vector<std::string>{"PITB 1 NOWAK"}));
    druk_.DrukujZalacz(606);
    EXPECT_EQ(Dokumenty(), (std::vector<std::string>{"PITZ 1 ŻÓŁKIEWSKA"}));
    EXPECT_EQ(druk_.NazwaPDF(), "ŻÓŁKIEWSKA ANNA - PIT-37 (30) 2023.pdf") << "the last main return's name stays";
}

TEST_P(DrukFrmTest, NoReceiptWithoutAReceiptOfTheSetsNumber) {
    Zestaw(2023, 0);
    druk_.Pokaz = [](const kalvar::report::Report&, const std::string&) {};
    EPity(1, kNr, 200, kalvar::test::OdpowiedzWysylki(kNr, 200));
    // A sending answer alone is not a receipt.
    EXPECT_FALSE(TDrukFrm::JestUPO(kZest));
    // A receipt made for another reference number does not count for this set.
    EPity(2, "inny", 200, kalvar::test::OdpowiedzUPO(kalvar::test::Upo("inny")));
    EXPECT_FALSE(TDrukFrm::JestUPO(kZest));
    druk_.DrukujZestaw(kZest);
    EXPECT_EQ(druk_.Rap.pages().size(), 4u) << "PIT-37 alone";
    EPity(3, kNr, 200, kalvar::test::OdpowiedzUPO(kalvar::test::Upo(kNr)));
    EXPECT_TRUE(TDrukFrm::JestUPO(kZest));
    druk_.DrukujZestaw(kZest);
    // The receipt adds one page to the four of the PIT-37.
    EXPECT_EQ(druk_.Rap.pages().size(), 5u);
}

TEST_P(DrukFrmTest, MissingTemplatesAndModelsWarnAndAddNothing) {
    // PITB_POD 2 and a tick for PITM_POD, matching the three attachment rows below.
    Zestaw(2023, 0, ", PITB_POD, PITM_POD", ", 2, 'T'");
    Zal(601, "PIT/B", "P", 1);
    Zal(602, "PIT/B", "P", 2);
    Zal(608, "PIT/M", "P", 1);  // no model class serves PIT/M (21)
    druk_.DrukujPit(kZest);
    ASSERT_EQ(pokazy_, 1);

    // Removing the link makes the main template missing for the following prints.
    fs::remove(folder_.path() + "Pit37_30.fr3");
    druk_.DrukujPit(kZest);
    EXPECT_EQ(pokazy_, 1) << "no preview, even right after another one";
    // A failed print leaves the report empty and raises exactly one warning; its text ends with a
    // space after the path.
    EXPECT_TRUE(druk_.Rap.empty());
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().text, "Brak pliku: " + folder_.path() + "Pit37_30.fr3 ");
    EXPECT_EQ(messages_.last().caption, "Uwaga");

    // The whole set goes on without the main return and without the form nobody serves.
    messages_.clear();
    druk_.DrukujZestaw(kZest);
    // The set still previews with just the two PIT/B pages. The warnings come in order: the
    // missing template first, then the unserved form.
    EXPECT_EQ(pokazy_, 2);
    EXPECT_EQ(druk_.Rap.pages().size(), 2u);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{
                                     "Brak pliku: " + folder_.path() + "Pit37_30.fr3 ",
                                     "Formularz PIT/M (21) nie zostanie wydrukowany: program nie obsługuje tej wersji formularza"}));

    messages_.clear();
    // With the PIT/B and explanation templates gone, neither print previews and each warns once.
    fs::remove(folder_.path() + "PitB_21.fr3");
    fs::remove(folder_.path() + "ORD_ZU.fr3");
    druk_.DrukujZalacz(601);
    druk_.DrukujOrdZu(kZest);
    EXPECT_EQ(pokazy_, 2);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"Brak pliku: " + folder_.path() + "PitB_21.fr3 ",
                                                           "Brak pliku: " + folder_.path() + "ORD_ZU.fr3 "}));
}

TEST_P(DrukFrmTest, ExplanationAndTheFixedPrints) {
    KALVAR_NEEDS_PDF_TOOLS();
    // The reason and the second person's number must both appear in the printed explanation.
    Zestaw(2023, 1, ", PRZYCZYNA, NIP_PES_MAL", ", 'Korekta przychodu z umowy zlecenia.', '5261040828'");
    druk_.DrukujOrdZu(kZest);
    ASSERT_EQ(pokazy_, 1);
    const std::string text = kalvar::test::pdfText(pdf_);
    for (const char* expected : {"Korekta przychodu z umowy zlecenia.", "ŻÓŁKIEWSKA", "5261040828", "NOWAK"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    {
        // A long reason starts at the top of its 120 mm box (y 85 mm), under the label, and wraps
        // inside the box's width.
        std::string dlugi = "Korekta";
        // 41 words in all, one Korekta and 40 przychodu, which the count below checks.
        for (int i = 0; i < 40; ++i) dlugi += " przychodu";
        // The reason is pasted into the SQL; it holds no quote, so the statement stays valid.
        db().exec("UPDATE ZESTAW SET PRZYCZYNA = '" + dlugi + "' WHERE ZEST_ID = " + std::to_string(kZest));
        druk_.DrukujOrdZu(kZest);
        double gora = 1e9, dol = 0;
        int slowa = 0;
        for (const kalvar::test::PdfWord& w : kalvar::test::pdfWords(pdf_)) {
            if (w.text != "Korekta" && w.text != "przychodu") continue;
            ++slowa;
            // gora ends as the smallest top and dol as the largest bottom over all of the reason's
            // words.
            gora = std::min(gora, w.yMin);
            dol = std::max(dol, w.yMax);
            EXPECT_LE(w.xMax, 200.0);
        }
        EXPECT_EQ(slowa, 41);
        EXPECT_GT(gora, 85.0);
        EXPECT_LT(gora, 93.0);
        EXPECT_GT(dol, gora + 5);  // more than one line
        EXPECT_LT(dol, 130.0);
    }

    TWydrukFrm wydruk;
    int pokazy = 0;
    wydruk.Pokaz = [&](const kalvar::report::Report& rap, const std::string&) {
        ++pokazy;
        rap.exportPdf(pdf_);
    };
    // Kinds without a routine return at once.
    for (std::uint8_t k : {3, 16, 19, 8, 15}) wydruk.Drukuj(k, 601);
    EXPECT_EQ(pokazy, 0);
    EXPECT_TRUE(messages_.empty());

    // PIT/WZ of 2023 by the class of version 2 and its fixed template.
    const TTworzZalacz pitWZ = TworcaZalacz(29, 2), pitWZR = TworcaZalacz(14, 2);
    RejestrujZalacz(29, 2, TworzModel<TTestZalRodzaju<29>>);
    ZalTemplate(folder_.path() + "PitWZ_2.fr3", "ZAL-PITWZ");
    Zal(620, "PIT/WZ", "M", 1);
    wydruk.Drukuj(29, 620);
    RejestrujZalacz(29, 2, pitWZ);
    ASSERT_EQ(pokazy, 1);
    EXPECT_EQ(Dokumenty(), (std::vector<std::string>{"PITWZ 1 NOWAK"}));
    // With no creator registered, kind 14 prints nothing and warns that the version is not served.
    RejestrujZalacz(14, 2, nullptr);
    wydruk.Drukuj(14, 620);
    RejestrujZalacz(14, 2, pitWZR);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{
                                     "Formularz PIT/WZR (2) nie zostanie wydrukowany: program nie obsługuje tej wersji formularza"}));

    // The receipt of a reference number; no receipt, no preview.
    EPity(1, kNr, 200, kalvar::test::OdpowiedzUPO(kalvar::test::Upo(kNr)));
    // Prints a receipt from the reference number alone, using the entry stored just above.
    wydruk.DrukujUPO(kNr);
    ASSERT_EQ(pokazy, 2);
    EXPECT_EQ(Dokumenty(), (std::vector<std::string>{"UPO"}));
    EXPECT_EQ(wydruk.NazwaPDF(), "") << "the receipt sets no PDF name";
    messages_.clear();
    // An unknown number gives no preview and exactly one message.
    wydruk.DrukujUPO("brak");
    EXPECT_EQ(pokazy, 2);
    EXPECT_EQ(messages_.count(), 1u);
}

KALVAR_DATABASE_BACKENDS(DrukFrmTest);
