// Millimetre printing helpers on a PDF writer: conversions, placement of texts by their top
// left corner, letter-spaced text and cells.
#include "printing/PitPrn.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "printing/PdfText.h"

namespace {

// A4 with no margins puts the device origin at the paper's corner, so millimetres given to the
// printer match the millimetres pdftotext reports.
std::unique_ptr<QPdfWriter> Writer(const QString& path, int dpi) {
    auto w = std::make_unique<QPdfWriter>(path);
    w->setPageSize(QPageSize(QPageSize::A4));
    w->setPageMargins(QMarginsF(0, 0, 0, 0));
    w->setResolution(dpi);
    return w;
}

}  // namespace

TEST(PitPrn, MillimetresToDeviceUnits) {
    struct Case {
        int dpi;
        float mm;
        int pitPrn;  // truncated
        int prn;     // rounded in single precision
    };
    // Trace for 300 dpi and 155 mm: 155 / 25.4 × 300 = 1830.7, which TPitPrn truncates to 1830 and
    // TPrn rounds to 1831; 210 mm at 1200 dpi is 9921.26, so 9921 either way.
    const Case cases[] = {
        {600, 25.4f, 599, 600},  // 25.4 in single precision lies just below 25.4
        {300, 155.0f, 1830, 1831},
        {600, 10.0f, 236, 236},
        {600, 0.0f, 0, 0},
        {1200, 210.0f, 9921, 9921},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        SCOPED_TRACE(c.mm);
        auto w = Writer(dir.filePath("mm.pdf"), c.dpi);
        TPitPrn p(*w);
        p.Rozpocznij();
        EXPECT_EQ(p.RozdzielczoscX(), c.dpi);
        EXPECT_EQ(p.OffsetX(), 0);
        EXPECT_EQ(p.MmX(c.mm), c.pitPrn);
        EXPECT_EQ(p.MmY(c.mm), c.pitPrn);
        p.Zakoncz();
        // This printer has no device; its conversions use only the resolutions set just below.
        QPainter painter;
        TPrn prn(painter);
        prn.UstawDpiX(c.dpi);
        prn.UstawDpiY(c.dpi);
        EXPECT_EQ(prn.MmX(c.mm), c.prn);
        EXPECT_EQ(prn.MmY(c.mm), c.prn);
    }
}

TEST(PitPrn, TextsLieWhereTheirTopLeftCornerIsPlaced) {
    KALVAR_NEEDS_PDF_TOOLS();
    QTemporaryDir dir;
    const QString path = dir.filePath("prn.pdf");
    {
        auto w = Writer(path, 600);
        TPrnExt p(*w);
        p.Zakoncz();  // without a job: nothing happens
        EXPECT_FALSE(p.Drukuje());
        p.Rozpocznij();
        EXPECT_TRUE(p.Drukuje());
        p.Czcionka().setPointSize(10);
        p.PiszRozstrzelone(QStringLiteral("ŻÓŁW12"), 20.0f, 50.0f);
        p.Pisz(QStringLiteral("UJEMNE"), -0.5f, 80.0f);
        p.Pisz(QStringLiteral("GÓRA"), 100.0f, -1.0f);
        p.ZnakX(150.0f, 100.0f);
        p.Zakoncz();
        // A second end after the job has ended must pass without failing.
        p.Zakoncz();
    }
    const auto words = kalvar::test::pdfWords(path.toStdString());
    std::vector<std::string> texts;
    for (const auto& w : words) texts.push_back(w.text);
    // The expected words leave out UJEMNE and GÓRA, so text placed at a negative coordinate must
    // not be found on the page.
    EXPECT_EQ(texts, (std::vector<std::string>{"Ż", "Ó", "Ł", "W", "1", "2", "X"}));
    // The loop also stops at the word count, so a wrong count still reports the positions before
    // the assertion below ends the test. Letter i is expected at 20 + 4.98·i mm, e.g. Ł at 29.96.
    for (std::size_t i = 0; i < 6 && i < words.size(); ++i) {
        SCOPED_TRACE(words[i].text);
        EXPECT_NEAR(words[i].xMin, 20.0 + 4.98 * static_cast<double>(i), 0.3);
        EXPECT_NEAR(words[i].yMin, 50.0, 0.3);
    }
    ASSERT_EQ(words.size(), 7u);
    EXPECT_NEAR(words[6].xMin, 150.0, 0.3);
    EXPECT_NEAR(words[6].yMin, 100.0, 0.3);
}

TEST(PitPrn, CellsSpreadTheTextAtTheirStepAndRunPastTheRow) {
    KALVAR_NEEDS_PDF_TOOLS();
    QTemporaryDir dir;
    const QString path = dir.filePath("cells.pdf");
    const int dpi = 600;
    {
        auto w = Writer(path, dpi);
        QPainter painter(w.get());
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        TPrn p(painter);
        p.UstawDpiX(dpi);
        p.UstawDpiY(dpi);
        p.WielkoscLiter = 1;
        // Case mode 1 turns text into capitals, Polish letters included.
        EXPECT_EQ(p.ZmienWielkosc(QStringLiteral("żółw")), QStringLiteral("ŻÓŁW"));
        // 30 characters over 27 cells of 138 mm: 5.111 mm apart, three past the row.
        p.PiszWKratkach(p.MmX(10), p.MmY(20), QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd"), 138.0f, 27);
        p.WielkoscLiter = 2;
        p.Pisz(p.MmX(10), p.MmY(40), QStringLiteral("MAŁE"));
    }
    // In the order of the lines, left to right (pdftotext may read the row in blocks).
    auto words = kalvar::test::pdfWords(path.toStdString());
    // Rows are grouped by their rounded top edge, so letters of one row whose tops differ by a
    // fraction of a millimetre still sort by x.
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return std::round(a.yMin) != std::round(b.yMin) ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    ASSERT_EQ(words.size(), 31u);
    for (std::size_t i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // Letters 26 to 29 wrap to A–D, and the capitals come from case mode 1.
        EXPECT_EQ(words[i].text, std::string(1, static_cast<char>('A' + i % 26)));
        // Cell i starts at 10 + 5.111·i mm, so the last character (i = 29) stands at 158.2 mm,
        // past the row's right edge at 148 mm.
        EXPECT_NEAR(words[i].xMin, 10.0 + 138.0 / 27.0 * static_cast<double>(i), 0.3);
        EXPECT_NEAR(words[i].yMin, 20.0, 0.3);
    }
    EXPECT_GT(words[29].xMin, 10.0 + 138.0) << "the characters past the last cell are not cut";
    // Case mode 2 prints MAŁE in small letters.
    EXPECT_EQ(words[30].text, "małe");
}
