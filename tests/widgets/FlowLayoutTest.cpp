// The row of controls that wraps: where each control stands at a given width, the height the
// rows need, and what it asks of its window.
#include "widgets/FlowLayout.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Controls of fixed preferred sizes in a layout with no margins and 10 px between them.
class FlowLayout : public ::testing::Test {
protected:
    QWidget* dodaj(int w, int h, Qt::Alignment a = {}) {
        auto* c = new QWidget(&okno);
        c->setMinimumSize(w, h);
        c->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        flow->addWidget(c, a);
        kontrolki.push_back(c);
        return c;
    }
    QWidget okno;
    kalvar::FlowLayout* flow = [this] {
        auto* f = new kalvar::FlowLayout(&okno);
        f->setContentsMargins(0, 0, 0, 0);
        f->setSpacing(10);
        return f;
    }();
    std::vector<QWidget*> kontrolki;
};

TEST_F(FlowLayout, ControlsGoOnInANewRowWhereTheWidthRunsOut) {
    dodaj(100, 30);
    dodaj(100, 50);
    dodaj(100, 30);
    struct Przypadek {
        int szerokosc;
        std::vector<QRect> gdzie;
        int wysokosc;
    };
    const std::vector<Przypadek> przypadki = {
        // All in one row: the rows are as high as their highest control, which all fill.
        {320, {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}}, 50},
        // One pixel short: the third goes on below.
        {319, {{0, 0, 100, 50}, {110, 0, 100, 50}, {0, 60, 100, 30}}, 90},
        {150, {{0, 0, 100, 30}, {0, 40, 100, 50}, {0, 100, 100, 30}}, 130},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(flow->heightForWidth(p.szerokosc), p.wysokosc) << p.szerokosc;
        flow->setGeometry(QRect(0, 0, p.szerokosc, p.wysokosc));
        for (std::size_t i = 0; i < kontrolki.size(); ++i)
            EXPECT_EQ(kontrolki[i]->geometry(), p.gdzie[i]) << p.szerokosc << " px, control " << i;
    }
    // It asks for one row, and for no more than its widest control.
    EXPECT_EQ(flow->sizeHint(), QSize(320, 50));
    EXPECT_EQ(flow->minimumSize(), QSize(100, 50));
}

TEST_F(FlowLayout, AnAlignedControlKeepsItsHeightAndAHiddenOneTakesNoPlace) {
    dodaj(100, 50);
    QWidget* ukryta = dodaj(100, 30);
    QWidget* dolem = dodaj(80, 20, Qt::AlignBottom);
    ukryta->hide();
    flow->setGeometry(QRect(0, 0, 400, 50));
    EXPECT_EQ(dolem->geometry(), QRect(110, 30, 80, 20));
    EXPECT_EQ(flow->sizeHint(), QSize(190, 50));
}

}  // namespace
