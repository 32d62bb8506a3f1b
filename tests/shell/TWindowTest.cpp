#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/TWindow.h"

namespace {

void store(const QString& name, int left, int top, int width, int height) {
    QSettings s(QStringLiteral("Mirvak"), QStringLiteral("Kalvar 2022"));
    s.beginGroup(name);
    s.setValue(QStringLiteral("Left"), left);
    s.setValue(QStringLiteral("Top"), top);
    s.setValue(QStringLiteral("Width"), width);
    s.setValue(QStringLiteral("Height"), height);
}

TEST(TWindow, LoadRaisesValuesBelowTheirLimits) {
    struct Case {
        int left, top, width, height;
        int eLeft, eTop, eWidth, eHeight;
    };
    const Case cases[] = {
        {-300, 10, 400, 5, 0, 10, 400, 20},   // partly off screen, collapsed
        {100, -1, 19, 20, 100, 0, 20, 20},
        {0, 0, 640, 480, 0, 0, 640, 480},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("Limits%1").arg(n++);
        store(name, c.left, c.top, c.width, c.height);
        TWindow w(QStringLiteral("Kalvar 2022"));
        w.SetNazwa(name);
        ASSERT_TRUE(w.Load());
        EXPECT_EQ(w.Left, c.eLeft);
        EXPECT_EQ(w.Top, c.eTop);
        EXPECT_EQ(w.Width, c.eWidth);
        EXPECT_EQ(w.Height, c.eHeight);
    }
}

TEST(TWindow, LoadOfAnUnknownNameChangesNothing) {
    TWindow w(QStringLiteral("Kalvar 2022"));
    w.SetLeft(11);
    w.SetTop(12);
    w.SetWidth(300);
    w.SetHeight(200);
    w.SetNazwa(QStringLiteral("NeverSaved"));
    EXPECT_FALSE(w.Load());
    EXPECT_EQ(w.Left, 11);
    EXPECT_EQ(w.Top, 12);
    EXPECT_EQ(w.Width, 300);
    EXPECT_EQ(w.Height, 200);
}

TEST(TWindow, SaveWritesUnderTheNameSetLast) {
    TWindow w(QStringLiteral("Kalvar 2022"));
    w.SetNazwa(QStringLiteral("First"));
    w.SetNazwa(QStringLiteral("Second"));
    w.SetLeft(5);
    w.SetTop(6);
    w.SetWidth(700);
    w.SetHeight(500);
    w.Save();

    TWindow r(QStringLiteral("Kalvar 2022"));
    r.SetNazwa(QStringLiteral("First"));
    EXPECT_FALSE(r.Load());
    r.SetNazwa(QStringLiteral("Second"));
    ASSERT_TRUE(r.Load());
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 6);
    EXPECT_EQ(r.Width, 700);
    EXPECT_EQ(r.Height, 500);
}

TEST(TWindow, AWindowKeepsItsDesignUntilItsGeometryWasSaved) {
    QWidget first;
    first.setObjectName(QStringLiteral("FreshWindow"));
    first.move(30, 40);
    first.resize(333, 222);
    kalvar::loadWindowGeometry(first);
    EXPECT_EQ(first.size(), QSize(333, 222));

    first.move(50, 60);
    first.resize(444, 111);
    kalvar::saveWindowGeometry(first);

    QWidget again;
    again.setObjectName(QStringLiteral("FreshWindow"));
    again.resize(100, 100);
    kalvar::loadWindowGeometry(again);
    EXPECT_EQ(again.size(), QSize(444, 111));
    EXPECT_EQ(again.pos(), QPoint(50, 60));
}

// Every window the program shows opens inside the screen's available area: a larger one is
// shrunk to it (not below its minimum size), one standing out is moved in, one that fits stays
// where it is; a geometry remembered from a larger screen is brought in the same way.
TEST(TWindow, EveryWindowOpensInsideTheScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect room = screen->availableGeometry();
    struct Case {
        QRect asked;  // the frame's place, the client's size
        QSize minimum;
        bool staysPut;
    };
    const Case cases[] = {
        {{50, 40, 300, 200}, {}, true},
        {{room.right() - 100, room.bottom() - 50, 300, 200}, {}, false},
        {{-40, -30, 300, 200}, {}, false},
        {{100, 93, room.width() + 8, room.height() + 134}, {}, false},  // larger than the screen
        {{100, 93, 300, room.height() + 134}, {300, room.height() - 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.y());
        QWidget w;
        w.setMinimumSize(c.minimum);
        w.move(c.asked.topLeft());
        w.resize(c.asked.size());
        w.show();
        const QSize extra = w.frameGeometry().size() - w.geometry().size();
        EXPECT_EQ(w.size(), c.asked.size().boundedTo(room.size() - extra).expandedTo(c.minimum));
        EXPECT_TRUE(room.contains(w.frameGeometry()));
        if (c.staysPut) {
            EXPECT_EQ(w.frameGeometry().topLeft(), c.asked.topLeft());
        }
    }
    // A minimum size beyond the screen is kept: the window starts at the top.
    QWidget big;
    big.setMinimumSize(300, room.height() + 50);
    big.move(100, 93);
    big.show();
    EXPECT_EQ(big.height(), room.height() + 50);
    EXPECT_EQ(big.frameGeometry().top(), room.top());

    store(QStringLiteral("BigScreenWindow"), 1500, 900, 1800, 1100);
    QWidget remembered;
    remembered.setObjectName(QStringLiteral("BigScreenWindow"));
    kalvar::loadWindowGeometry(remembered);
    remembered.show();
    EXPECT_TRUE(room.contains(remembered.frameGeometry())) << remembered.x() << "," << remembered.y() << " "
                                                       << remembered.width() << "x" << remembered.height();
}

// A dialog of the program whose layout cannot shrink to the screen gets its content, the same
// layout and widgets, in a scroll area: it then opens inside the screen. Once is enough, and a
// dialog that fits, or one of Qt's own, keeps its layout.
TEST(TWindow, ADialogWiderThanTheScreenScrollsItsContent) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog szeroki;
    szeroki.setObjectName(QStringLiteral("SzerokiFrm"));
    auto* uklad = new QHBoxLayout(&szeroki);
    auto* przycisk = new QPushButton(QStringLiteral("Zamknij"));
    przycisk->setMinimumSize(room.width() + 200, room.height() + 100);
    uklad->addWidget(przycisk);
    szeroki.show();
    EXPECT_TRUE(room.contains(szeroki.frameGeometry()));
    auto* przewijanie = szeroki.findChild<QScrollArea*>(QStringLiteral("Przewijanie"));
    ASSERT_NE(przewijanie, nullptr);
    EXPECT_EQ(przewijanie->widget()->layout(), uklad);
    EXPECT_TRUE(przewijanie->widget()->isAncestorOf(przycisk));
    EXPECT_EQ(przycisk->window(), &szeroki);
    szeroki.hide();
    szeroki.show();
    EXPECT_EQ(szeroki.findChildren<QScrollArea*>().size(), 1);

    QDialog maly;
    auto* ukladMaly = new QHBoxLayout(&maly);
    ukladMaly->addWidget(new QPushButton(QStringLiteral("OK")));
    maly.show();
    EXPECT_EQ(maly.layout(), ukladMaly);
    EXPECT_EQ(maly.findChild<QScrollArea*>(), nullptr);

    QMessageBox pytanie;
    QLayout* ukladPytania = pytanie.layout();
    pytanie.setText(QString(400, QLatin1Char('x')));
    pytanie.show();
    EXPECT_EQ(pytanie.layout(), ukladPytania);
}

}  // namespace
