// Every window opens inside the screen's available area, frame and all: the list of return sets
// (whose top row of buttons is wider than a small screen: its content then scrolls, with
// "Zamknij" and "ORD-ZU" within reach) and the PIT-36, PIT-38 and PIT/B windows over stored
// sets. The tests run this once more on a screen of 1024 x 768 (tests/CMakeLists.txt).
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <cstdlib>
#include <string>

#include "core/Globals.h"
#include "shell/sets/ZeznaniaFrm.h"
#include "support/window/WindowTest.h"
#include "windows/attachments/pitb/FPitBFrm.h"
#include "windows/main/FPit38_16Frm.h"
#include "windows/pit36/FPit36_31Frm.h"

namespace {

class Ekran : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        RokPodatkowy = 2023;
    }
    void exec(const std::string& sql) { database().exec(sql); }

    // The window shown as the program shows it lies inside the room, frame and all.
    static void wEkranie(QWidget& okno) {
        activate(okno);
        const QRect room = okno.screen()->availableGeometry();
        const QRect ramka = okno.frameGeometry();
        EXPECT_TRUE(room.contains(ramka)) << okno.objectName().toStdString() << ": " << ramka.x() << "," << ramka.y()
                                          << " " << ramka.width() << "x" << ramka.height() << " in " << room.width()
                                          << "x" << room.height();
    }
    // The button, scrolled into view where the window scrolls, lies inside the window.
    static void wZasiegu(QWidget& okno, QWidget& przycisk) {
        if (auto* przewijanie = okno.findChild<QScrollArea*>(QStringLiteral("Przewijanie")))
            przewijanie->ensureWidgetVisible(&przycisk);
        const QRect gdzie(przycisk.mapTo(&okno, QPoint(0, 0)), przycisk.size());
        EXPECT_TRUE(okno.rect().contains(gdzie)) << przycisk.objectName().toStdString();
    }
};

TEST_F(Ekran, TheListOfSetsAndTheFormWindowsOpenInsideTheScreen) {
    // Run on a screen of a given size, the test checks that it got it.
    if (const char* rozmiar = std::getenv("KALVAR_EKRAN")) {
        const QSize s = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_EQ(std::to_string(s.width()) + "x" + std::to_string(s.height()), rozmiar);
    }
    exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITB_POD, NAZWISKO_POD, IMIE_POD) VALUES "
         "(91001, 2023, 'PIT-36', '31', 1, 1, 'NOWAK', 'ANNA')");
    exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (91001, 91002, 1, 'PIT/B', '21', 'P')");
    exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD) VALUES "
         "(91003, 2023, 'PIT-38', '16', 'KOWALSKI', 'JAN')");
    {
        TZeznaniaFrm lista;
        lista.Przygotuj();
        wEkranie(lista);
        wZasiegu(lista, *lista.CloseBtn);
        wZasiegu(lista, *lista.OrdZuBtn);
    }
    {
        TPit36_31Frm okno;
        okno.Przygotuj(91001);
        wEkranie(okno);
    }
    {
        TPit38_16Frm okno;
        okno.Przygotuj(91003);
        wEkranie(okno);
    }
    {
        TPitB_21Frm okno;
        okno.Przygotuj(91002);
        wEkranie(okno);
    }
}

}  // namespace
