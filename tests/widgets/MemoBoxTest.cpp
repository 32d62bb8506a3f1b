// The layout of the framed text: styles switched by tags, alignment, indent and small text.
#include "widgets/MemoBox.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Joins the texts of all runs in drawing order, so a test can check what is drawn however it is
// split into runs.
QString tekst(const std::vector<TMemoRun>& runs) {
    QString s;
    for (const auto& r : runs) s += r.text;
    return s;
}

// Every test starts from a 300 × 80 box; h is one line's height in the box's font, and each
// following line is expected h pixels below the previous one.
class MemoBox : public ::testing::Test {
protected:
    MemoBox() {
        box.resize(300, 80);
        h = QFontMetrics(box.font()).height();
    }
    TMemoBox box;
    int h = 0;
};

// The bold switched on in the first line stays on into the second until "<-b>", so the two lines
// give three runs.
TEST_F(MemoBox, BoldTagActsAcrossTheLineEnd) {
    box.SetHtml(true);
    box.SetLines({"<+b>Poz. 12 tytuł", "ciąg<-b> dalej"});
    const auto runs = box.Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, QStringLiteral("Poz. 12 tytuł"));
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].pos, QPoint(5, 2));  // GapX + 1, GapY + 1
    EXPECT_EQ(runs[1].text, QStringLiteral("ciąg"));
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].pos, QPoint(5, 2 + h));
    EXPECT_EQ(runs[2].text, QStringLiteral(" dalej"));
    EXPECT_FALSE(runs[2].bold);
}

// With tags on, an unknown tag ("<x>", "<+q>") and an unclosed one ("<+b") are drawn as text,
// joined across lines. With tags off, even "<+b>" is text: one plain run.
TEST_F(MemoBox, WhatIsNoTagIsDrawnAndTagsAreTextWithoutHtml) {
    box.SetHtml(true);
    box.SetLines({"a<x>b <+q> <+b", "<+b"});
    EXPECT_EQ(tekst(box.Runs()), QStringLiteral("a<x>b <+q> <+b<+b"));
    box.SetHtml(false);
    box.SetLines({"<+b>x<-b>"});
    const auto runs = box.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, QStringLiteral("<+b>x<-b>"));
    EXPECT_FALSE(runs[0].bold);
}

TEST_F(MemoBox, CentredLineDrawsEachPartWithTheStylesSwitchedOnBeforeIt) {
    box.SetHtml(true);
    box.SetHorAlignment(haCenter);
    box.SetLines({"a<+b>b<+i>c"});
    const auto runs = box.Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].bold || runs[0].italic);
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    // Centred by the measured width of the drawn characters.
    const int right = runs[2].pos.x() + QFontMetrics([&] {
                          QFont f = box.font();
                          f.setBold(true);
                          f.setItalic(true);
                          return f;
                      }()).horizontalAdvance(u'c');
    // The first run starts at half of what the drawn width leaves of 300. That width runs from the
    // first run's start to the right edge of the last "c", measured in bold italic. For example, a
    // drawn width of 21 gives (300 − 21) / 2 = 139, with integer division.
    EXPECT_EQ(runs[0].pos.x(), (300 - (right - runs[0].pos.x())) / 2);
    // Measuring does not change the state: a second line starts plain again only by its tags.
    box.SetLines({"<+b>x", "y"});
    EXPECT_TRUE(box.Runs()[1].bold);
}

TEST_F(MemoBox, IndentPutsTheFollowingLinesUnderTheFirstWord) {
    box.SetIndent(true);
    box.SetLines({"1. Przychody ze sprzedaży", "dalszy ciąg", "i koniec"});
    const auto runs = box.Runs();
    ASSERT_EQ(runs.size(), 3u);
    const QFontMetrics fm(box.font());
    // A continuation line starts at the left start of 5 plus the advances of "1", "." and the
    // following space, which is where the first line's second word begins.
    const int underWord = 5 + fm.horizontalAdvance(QStringLiteral("1")) + fm.horizontalAdvance(QStringLiteral(".")) +
                          fm.horizontalAdvance(QStringLiteral(" "));
    EXPECT_EQ(runs[1].pos.x(), underWord);
    EXPECT_EQ(runs[2].pos.x(), underWord);
    // Right-aligned lines are never indented.
    box.SetHorAlignment(haRight);
    int width = 0;
    for (QChar c : QStringLiteral("i koniec")) width += fm.horizontalAdvance(c);
    // The right edge mirrors the left start of 5 (GapX + 1). The width is summed character by
    // character, then GapX (4) and one more pixel are taken off 300.
    EXPECT_EQ(box.Runs()[2].pos.x(), 300 - width - 4 - 1);
}

TEST_F(MemoBox, VerticalPlacement) {
    struct Case {
        TVAlignment align;
        QStringList lines;
        std::vector<int> ys;
    };
    const int H = 80;
    const Case cases[] = {
        {vaTop, {"a", "b", "c"}, {2, 2 + h, 2 + 2 * h}},
        {vaJustify, {"a", "b"}, {2, H - h - 1 - 1}},  // pushed to the top and the bottom
        {vaJustify, {"a", "b", "c"}, {2, 2 + h, 2 + 2 * h}},
        {vaCenter, {"a", "b"}, {(H - 2 * h) / 2, (H - 2 * h) / 2 + h}},
        {vaBottom, {"a"}, {H - h - 1 - 1}},
    };
    for (const auto& c : cases) {
        box.SetVertAlignment(c.align);
        box.SetLines(c.lines);
        std::vector<int> ys;
        for (const auto& r : box.Runs()) ys.push_back(r.pos.y());
        EXPECT_EQ(ys, c.ys) << c.align;
    }
    // No lines give no runs.
    box.SetLines({});
    EXPECT_TRUE(box.Runs().empty());
}

TEST_F(MemoBox, SmallTextSize) {
    QFont f = box.font();
    f.setPointSize(10);
    box.setFont(f);
    box.SetHtml(true);
    box.SetLines({"a<+s>bc<-s>d"});
    const auto runs = box.Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].size, 10);
    EXPECT_EQ(runs[1].text, QStringLiteral("bc"));
    EXPECT_EQ(runs[1].size, 6);
    EXPECT_EQ(runs[2].size, 10);
    // Pairs of (base point size, small size) as SmallSize answers them. Text between "<+s>" and
    // "<-s>" uses the small size, so a base size of 10 gives 6.
    const int sizes[][2] = {{8, 6}, {9, 6}, {10, 6}, {11, 7}, {12, 7}, {14, 9}, {6, 4}};
    for (const auto& s : sizes) EXPECT_EQ(TMemoBox::SmallSize(s[0]), s[1]) << s[0];
}

}  // namespace
