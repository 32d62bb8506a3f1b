// The payment order record and its two layouts, printed to PDF and read back by position:
// the amount text, the margins of the F-120 form, where every layout writes its fields and
// copies, when a pair of lines goes whole, the operation's mark, the missing picture.
#include "printing/przelew/Przelew.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/Globals.h"
#include "printing/PdfText.h"
#include "support/RecordingMessages.h"
#include "support/qt/ConfigFolder.h"
#include "support/qt/ProgramFolder.h"

namespace fs = std::filesystem;
using kalvar::test::PdfWord;

namespace {

// A record with every field filled: lines short enough for their cells, a cash deposit.
TPrzelew Wzor() {
    TPrzelew p;
    p.Odbiorca1 = "Urząd Skarbowy";
    p.Odbiorca2 = "Centrum Rozliczeniowe";
    p.RachunekOdb = "12345678901234567890123456";
    p.Nadawca1 = "Nowak Anna";
    p.Nadawca2 = "Koło, Długa 5/3";
    p.SlownieLubRachunek = "JED*DWA*TRZ*CZT*56/100";
    p.Wplata = true;
    p.SetKwota(Currency::fromRaw(12345600));
    p.SetIdentyfikator("85010112345");
    p.TypId = "P";
    p.Okres = "23R";
    p.Symbol = "PIT-37";
    p.IdentZobowiazania = "zeznanie roczne";
    return p;
}

void ZapiszMarginesy(const std::string& tekst) {
    fs::create_directories(fs::path(PlikMarginesow()).parent_path());
    std::ofstream(PlikMarginesow(), std::ios::binary) << tekst;
}

// Whether a word of that text lies with its top left corner within 0.05 mm of (x, y) mm.
::testing::AssertionResult SlowoW(const std::vector<PdfWord>& slowa, const std::string& tekst, double x, double y) {
    const PdfWord* best = nullptr;
    double dist = std::numeric_limits<double>::max();
    for (const PdfWord& w : slowa) {
        const double d = std::hypot(w.xMin - x, w.yMin - y);
        if (w.text == tekst && d < dist) {
            dist = d;
            best = &w;
        }
    }
    if (!best) return ::testing::AssertionFailure() << "no word \"" << tekst << "\"";
    if (std::abs(best->xMin - x) <= 0.05 && std::abs(best->yMin - y) <= 0.05) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << tekst << "\" nearest to (" << x << ", " << y << ") lies at ("
                                         << best->xMin << ", " << best->yMin << ")";
}

class PrzelewDruk : public ::testing::Test {
protected:
    void SetUp() override { kalvar::test::resetOptionGlobals(); }

    // A PDF printer as the print setup gives one (its own page margins, so that the printing
    // offset counts); one copy printed by `druk` on it.
    template <class Druk>
    std::vector<PdfWord> Drukuj(Druk druk) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(6.3, 4.2, 6.3, 4.2), QPageLayout::Millimeter);
        druk(printer);
        return kalvar::test::pdfWords(pdf().toStdString());
    }
    QString pdf() const { return dir_.filePath("przelew.pdf"); }

    QTemporaryDir dir_;
    kalvar::test::ConfigFolder config_;
    kalvar::test::ProgramFolder folder_;
    kalvar::test::RecordingMessages messages_;
};

}  // namespace

TEST(Przelew, AmountTextFillsItsTwelveCells) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {12345600, "   **1234,56"},
        {5000, "      **0,50"},
        {12345678900, "**1234567,89"},  // no thousands separator survives
        {50, "      **0,01"},           // a half grosz rounds up
        {0, "      **0,00"},
    };
    for (const auto& [raw, text] : cases) {
        TPrzelew p;
        p.SetKwota(Currency::fromRaw(raw));
        EXPECT_EQ(p.KwotaTekst(), text) << raw;
    }
}

TEST(Przelew, RecordTakesNoNegativeAmountAndTheIdentifierDigitsAlone) {
    TPrzelew p;
    p.SetKwota(Currency(15));
    p.SetKwota(Currency(-3));
    EXPECT_EQ(p.Kwota().raw(), 150000);
    p.SetIdentyfikator("123-456 32 18");
    EXPECT_EQ(p.Identyfikator(), "1234563218");
}

TEST(Przelew, MarginsComeFromTheUsersFileInWholeMillimetres) {
    kalvar::test::ConfigFolder config;
    EXPECT_EQ(TPrzelew::Margines(1), 0) << "no file";
    EXPECT_EQ(TPrzelew::Margines(2), 0);
    ZapiszMarginesy("[Font]\nName=Arial\n[marginesy]\nLEWY=5\ngorny=-12\n");
    EXPECT_EQ(TPrzelew::Margines(1), 5);
    EXPECT_EQ(TPrzelew::Margines(2), -12);
    EXPECT_EQ(TPrzelew::Margines(0), 0);
    EXPECT_EQ(TPrzelew::Margines(3), 0);
    EXPECT_EQ(PlikMarginesow().rfind(config.path(), 0), 0u) << PlikMarginesow();
}

// The first character of every field on the F-120 form, in both parts, under three pairs of
// margins; the texts go one per cell, 4.98 mm apart; the mark of the operation in size 14.
TEST_F(PrzelewDruk, FormF120WritesEveryFieldInBothPartsShiftedByTheMargins) {
    KALVAR_NEEDS_PDF_TOOLS();
    struct Pole {
        const char* znak;
        double x, y;  // on the form without margins, first part
    };
    const Pole pola[] = {
        {"U", 69.5, 89.5},  {"C", 69.5, 98.0},   {"1", 69.5, 106.0},  {"J", 69.5, 123.0},
        {"N", 69.5, 132.0}, {"K", 69.5, 140.0},  {"8", 69.5, 148.5},  {"P", 144.0, 148.5},
        {"2", 164.0, 148.5}, {"P", 69.5, 157.0}, {"Z", 99.0, 157.0},
        {"*", 144.0 + 3 * 4.98, 114.5},  // "   **1234,56": three blank cells first
        {"R", 69.5 + 4.98, 89.5},         // the next cell
    };
    struct Marginesy {
        const char* ini;
        double lewy, gorny;
    };
    const Marginesy marginesy[] = {{"", 0, 0}, {"[Marginesy]\nLewy=5\n", 5, 0}, {"[Marginesy]\nLewy=-4\nGorny=3\n", -4, 3}};
    for (const Marginesy& m : marginesy) {
        SCOPED_TRACE(m.ini);
        ZapiszMarginesy(m.ini);
        for (const bool wplata : {false, true}) {
            SCOPED_TRACE(wplata);
            TPrzelew p = Wzor();
            p.Wplata = wplata;
            const auto slowa = Drukuj([&](QPrinter& pr) { p.DrukujNaFormularzu(pr); });
            for (const double kopia : {0.0, 106.5}) {
                SCOPED_TRACE(kopia);
                for (const Pole& f : pola) EXPECT_TRUE(SlowoW(slowa, f.znak, f.x + m.lewy, f.y + m.gorny + kopia));
                // The mark: 5.5 mm further right and 0.2 mm lower for a cash deposit.
                EXPECT_TRUE(SlowoW(slowa, "X", (wplata ? 113.5 : 108.0) + m.lewy, (wplata ? 114.7 : 114.5) + m.gorny + kopia));
            }
            EXPECT_EQ(std::count_if(slowa.begin(), slowa.end(), [](const PdfWord& w) { return w.text == "X"; }), 2);
        }
    }
}

// A line of more than 27 characters sends its pair whole, in both layouts; the other pair
// stays in cells.
TEST_F(PrzelewDruk, LongNameLinesArePrintedWholeAsAPair) {
    KALVAR_NEEDS_PDF_TOOLS();
    fs::create_symlink(fs::path(KALVAR_DATA_DIR) / "przelewUS.bmp", fs::path(folder_.path()) / "przelewUS.bmp");
    struct Uklad {
        bool caly;
        double x, yOdb1, yOdb2, yNad1, krok;
    };
    const Uklad uklady[] = {{true, 20.0, 16.5, 24.5, 56.0, 138.0 / 27}, {false, 69.5, 89.5, 98.0, 132.0, 4.98}};
    for (const Uklad& u : uklady) {
        SCOPED_TRACE(u.caly);
        for (const std::size_t dlugosc : {27u, 28u}) {
            SCOPED_TRACE(dlugosc);
            TPrzelew p = Wzor();
            p.Odbiorca1 = "Urząd Skarbowy w " + std::string(dlugosc - 17, 'x');
            const auto slowa = Drukuj([&](QPrinter& pr) {
                if (u.caly)
                    ASSERT_TRUE(p.DrukujCaly(pr));
                else
                    p.DrukujNaFormularzu(pr);
            });
            if (dlugosc == 28) {
                EXPECT_TRUE(SlowoW(slowa, "URZĄD", u.x, u.yOdb1));
                EXPECT_TRUE(SlowoW(slowa, "CENTRUM", u.x, u.yOdb2));
            } else {
                EXPECT_TRUE(SlowoW(slowa, "U", u.x, u.yOdb1));
                EXPECT_TRUE(SlowoW(slowa, "X", u.x + 26 * u.krok, u.yOdb1));  // the last cell
                EXPECT_TRUE(SlowoW(slowa, "C", u.x, u.yOdb2));
            }
            EXPECT_TRUE(SlowoW(slowa, "N", u.x, u.yNad1));
            EXPECT_TRUE(SlowoW(slowa, "O", u.x + u.krok, u.yNad1));
        }
    }
}

// The whole form: its picture and texts from 10 mm + the text origin, the copy 102.8 mm
// lower, the user's margins ignored; words longer than 26 characters whole, shorter ones in
// cells; an account with two leading blanks keeps them.
TEST_F(PrzelewDruk, WholeFormWritesBothPartsAndIgnoresTheMargins) {
    KALVAR_NEEDS_PDF_TOOLS();
    fs::create_symlink(fs::path(KALVAR_DATA_DIR) / "przelewUS.bmp", fs::path(folder_.path()) / "przelewUS.bmp");
    ZapiszMarginesy("[Marginesy]\nLewy=5\nGorny=7\n");
    struct Przypadek {
        const char* slownie;
        const char* slowo;  // the first word written at the field's origin
        double x;
    };
    const Przypadek przypadki[] = {
        {"JED*DWA*TRZ*CZT*PIĘ*SZE*78/100", "JED*DWA*TRZ*CZT*PIĘ*SZE*78/100", 20.0},  // 30: whole
        {"PL6110901014000007121981287", "PL6110901014000007121981287", 20.0},    // 27: whole
        {"61 1090 1014 0000 0712 1981 2874", "6", 20.0},                          // 26 without blanks: cells
        {"  12 3456-7890", "1", 20.0 + 2 * 133.0 / 26},                             // blanks kept in front
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.slownie);
        TPrzelew p = Wzor();
        p.SlownieLubRachunek = c.slownie;
        const auto slowa = Drukuj([&](QPrinter& pr) { ASSERT_TRUE(p.DrukujCaly(pr)); });
        for (const double kopia : {0.0, 102.8}) {
            SCOPED_TRACE(kopia);
            EXPECT_TRUE(SlowoW(slowa, "U", 20.0, 16.5 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "R", 20.0 + 138.0 / 27, 16.5 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "1", 20.0, 32.5 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "*", 97.0 + 3 * 61.0 / 12, 39.9 + kopia));
            EXPECT_TRUE(SlowoW(slowa, c.slowo, c.x, 48.5 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "8", 20.0, 73.0 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "5", 20.0 + 72.0 / 14, 73.0 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "P", 97.0, 73.0 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "2", 118.0, 73.0 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "P", 20.0, 81.0 + kopia));
            EXPECT_TRUE(SlowoW(slowa, "Z", 56.5, 81.0 + kopia));
        }
    }
    EXPECT_TRUE(messages_.empty());
}

// The cross of the operation on the whole form: in the square at x0 + 43 mm for a transfer,
// 5 mm further right for a cash deposit, in both parts. Read from the rendered page over a
// blank picture.
TEST_F(PrzelewDruk, WholeFormCrossesTheSquareOfTheOperation) {
    KALVAR_NEEDS_PDF_TOOLS();
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QImage bialy(8, 8, QImage::Format_Mono);
    bialy.fill(1);
    bialy.setColor(1, qRgb(255, 255, 255));
    ASSERT_TRUE(bialy.save(QString::fromStdString(PlikTlaPrzelewu()), "BMP"));
    constexpr int dpi = 150;
    // Darkest pixel within 0.5 mm of (x, y) mm.
    const auto ciemny = [](const QImage& strona, double x, double y) {
        int min = 255;
        const int r = static_cast<int>(0.5 * dpi / 25.4);
        const int cx = static_cast<int>(x * dpi / 25.4), cy = static_cast<int>(y * dpi / 25.4);
        for (int j = cy - r; j <= cy + r; ++j)
            for (int i = cx - r; i <= cx + r; ++i) min = std::min(min, qGray(strona.pixel(i, j)));
        return min < 128;
    };
    for (const bool wplata : {false, true}) {
        SCOPED_TRACE(wplata);
        TPrzelew p = Wzor();
        p.Wplata = wplata;
        Drukuj([&](QPrinter& pr) { ASSERT_TRUE(p.DrukujCaly(pr)); });
        QProcess::execute("pdftoppm", {"-gray", "-r", QString::number(dpi), "-singlefile", pdf(), dir_.filePath("strona")});
        const QImage strona(dir_.filePath("strona.pgm"));
        ASSERT_FALSE(strona.isNull());
        for (const double kopia : {0.0, 102.8}) {
            // The centres of the two squares, where a cross's diagonals meet.
            EXPECT_EQ(ciemny(strona, 62.5, 42.25 + kopia), !wplata) << kopia;
            EXPECT_EQ(ciemny(strona, 67.5, 42.25 + kopia), wplata) << kopia;
        }
    }
}

TEST_F(PrzelewDruk, WholeFormWithoutItsPictureSaysSoAndStartsNoJob) {
    TPrzelew p = Wzor();
    QPdfWriter writer(pdf());
    EXPECT_FALSE(p.DrukujCaly(writer));
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().kind, kalvar::MessageKind::Error);
    EXPECT_EQ(messages_.last().text, "Brak pliku: " + folder_.path() + "przelewUS.bmp");
    EXPECT_FALSE(QFile::exists(pdf()));
}
