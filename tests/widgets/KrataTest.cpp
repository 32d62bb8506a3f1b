// Where the form cells draw their frames and lines, and that the painting follows it.
#include "widgets/Krata.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

QImage obraz(QWidget& w) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

bool czarny(const QImage& img, int x, int y) { return img.pixelColor(x, y) == QColor(Qt::black); }

TEST(Krata, FrameAndRowLinesOfACell) {
    TKrata k;
    k.resize(80, 46);
    EXPECT_EQ(k.Ramka(), QRect(0, 0, 80, 46));  // the default pen: the whole control
    k.SetRows(3);
    const std::vector<TKrataLinia> expected{{0, 15, 80, 15}, {0, 30, 80, 30}};
    EXPECT_EQ(k.LinieWierszy(), expected);

    k.SetBrush(QBrush(Qt::white));
    const QImage img = obraz(k);
    for (int y : {0, 15, 30, 45}) EXPECT_TRUE(czarny(img, 40, y)) << y;
    for (int y : {14, 16, 29, 31, 44}) EXPECT_FALSE(czarny(img, 40, y)) << y;
    EXPECT_TRUE(czarny(img, 0, 20));
    EXPECT_TRUE(czarny(img, 79, 20));
}

TEST(Krata, WiderPenMovesTheFrameInside) {
    TKrata k;
    k.resize(66, 46);
    k.SetPen(QPen(Qt::black, 2));
    // h = 1, x2 = 65, y2 = 45: the frame from (1, 1) to (66, 46), corner excluded.
    EXPECT_EQ(k.Ramka(), QRect(QPoint(1, 1), QPoint(65, 45)));
    EXPECT_EQ(k.PozycjaEtykiety(), QPoint(7, 2));
}

TEST(Krata, PropertiesIgnoreValuesThatCannotApply) {
    TKrata k;
    k.SetRows(0);
    k.SetRows(-2);
    k.SetMargLeft(0);
    k.SetMargTop(-1);
    EXPECT_EQ(k.Rows(), 1);
    EXPECT_EQ(k.MargLeft(), 6);
    EXPECT_EQ(k.MargTop(), 1);
    EXPECT_TRUE(k.LinieWierszy().empty());

    TKrata2 k2;
    k2.SetRows(0);
    EXPECT_EQ(k2.Rows(), 1);
    k2.SetWidthA(20);  // a two-column grid's column only grows
    EXPECT_EQ(k2.WidthA(), 33);
    k2.SetWidthA(40);
    EXPECT_EQ(k2.WidthA(), 40);

    TKrata4 k4;
    k4.SetWidth(1, 20);  // three- to six-column grids take any width that is not negative
    EXPECT_EQ(k4.Width(1), 20);
    k4.SetWidth(1, -1);
    EXPECT_EQ(k4.Width(1), 20);
}

TEST(Krata, ColumnsOfTheGrids) {
    struct Case {
        TKrata2* grid;
        int cols;
        int width;
    };
    TKrata2 k2;
    TKrata3 k3;
    TKrata4 k4;
    TKrata5 k5;
    TKrata6 k6;
    const Case cases[] = {{&k2, 2, 66}, {&k3, 3, 99}, {&k4, 4, 132}, {&k5, 5, 165}, {&k6, 6, 198}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.grid->Cols(), c.cols);
        EXPECT_EQ(c.grid->width(), c.width);
        EXPECT_EQ(c.grid->height(), 46);
        EXPECT_EQ(c.grid->LinieKolumn().size(), static_cast<std::size_t>(c.cols - 1));
    }

    k6.resize(246, 46);
    k6.SetEqual(true);
    std::vector<int> xs;
    for (const auto& l : k6.LinieKolumn()) xs.push_back(l.x1);
    EXPECT_EQ(xs, (std::vector<int>{41, 82, 123, 164, 205}));
    const QImage img = obraz(k6);
    for (int x : xs) EXPECT_TRUE(czarny(img, x, 20)) << x;
    EXPECT_FALSE(czarny(img, 40, 20));

    // Unequal columns: lines at the running sums; the last column takes the rest.
    k3.resize(150, 46);
    k3.SetWidth(0, 50);
    k3.SetWidth(1, 70);
    EXPECT_EQ(k3.LinieKolumn(), (std::vector<TKrataLinia>{{50, 0, 50, 46}, {120, 0, 120, 46}}));

    k2.resize(100, 46);
    k2.SetEqual(true);
    EXPECT_EQ(k2.WidthA(), 50);
    EXPECT_TRUE(czarny(obraz(k2), 49, 20));
}

// The height a caption takes is remembered between the layout's questions; every answer must
// still be the caption's as it stands, in the font it stands in, at the width asked, whatever
// was asked before.
TEST(Krata, CaptionHeightFollowsTheCaptionTheFontAndTheWidth) {
    TKrata k;
    k.SetCaption(QStringLiteral("45. Dochód z działalności gospodarczej prowadzonej osobiście przez podatnika"));
    // The height measured afresh, as the cell has it now.
    const auto zmierzona = [&k](int szerokosc) {
        const QPoint at = k.PozycjaEtykiety();
        const QRect miejsce(0, 0, std::max(1, szerokosc - at.x() - 2), 10000);
        return at.y() + QFontMetrics(k.font()).boundingRect(miejsce, Qt::TextWordWrap, k.Caption()).height();
    };
    QFont duza = k.font();
    duza.setPixelSize(k.fontInfo().pixelSize() * 2);
    struct Krok {
        const char* co;
        std::function<void()> zmiana;
    };
    const Krok kroki[] = {
        {"nothing changed", [] {}},
        {"a shorter caption", [&k] { k.SetCaption(QStringLiteral("7. Kwota")); }},
        {"the long caption again", [&k] { k.SetCaption(QStringLiteral("45. Dochód z działalności gospodarczej prowadzonej osobiście przez podatnika")); }},
        {"a larger font", [&k, &duza] { k.setFont(duza); }},
        {"a wider margin", [&k] { k.SetMargLeft(30); }},
    };
    // Three widths in turn, so that an answer is asked again after others came between.
    const int szerokosci[] = {QWIDGETSIZE_MAX, 150, 70, 150, QWIDGETSIZE_MAX, 70};
    for (const Krok& krok : kroki) {
        krok.zmiana();
        for (int w : szerokosci) EXPECT_EQ(k.CaptionHeight(w), zmierzona(w)) << krok.co << ", width " << w;
    }
    // The steps above change what they claim to: a narrow cell wraps the caption, a larger
    // font makes it taller.
    EXPECT_GT(k.CaptionHeight(70), k.CaptionHeight(QWIDGETSIZE_MAX));
    const int wDuzej = k.CaptionHeight(QWIDGETSIZE_MAX);
    k.setFont(QFont());
    EXPECT_LT(k.CaptionHeight(QWIDGETSIZE_MAX), wDuzej);
    EXPECT_EQ(k.CaptionHeight(QWIDGETSIZE_MAX), zmierzona(QWIDGETSIZE_MAX));
}

}  // namespace
