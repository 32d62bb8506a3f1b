// Every window opens inside the screen's available area, frame and all: the list of return sets
// (whose rows of buttons wrap; on a screen narrower than 1024 its content scrolls, with
// "Zamknij" and "ORD-ZU" within reach) and the PIT-36, PIT-38 and PIT/B windows over stored
// sets. The tests run this once more on screens of 1024 x 768 and 1280 x 800
// (tests/CMakeLists.txt): there the list of sets fits without scrolling sideways.
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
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
    // The control is shown whole, as it stands: inside the window and clipped by nothing.
    static void wCalosci(QWidget& okno, QWidget& kontrolka) {
        const auto opis = [](const QRect& r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                   std::to_string(r.height());
        };
        const std::string nazwa = kontrolka.objectName().toStdString();
        const QRect gdzie(kontrolka.mapTo(&okno, QPoint(0, 0)), kontrolka.size());
        EXPECT_TRUE(kontrolka.isVisible()) << nazwa;
        EXPECT_TRUE(okno.rect().contains(gdzie)) << nazwa << " at " << opis(gdzie) << " in " << opis(okno.rect());
        EXPECT_EQ(opis(kontrolka.visibleRegion().boundingRect()), opis(kontrolka.rect())) << nazwa << " clipped";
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

TEST_F(Ekran, TheListOfSetsFitsAScreenOf1024x768WithoutScrollingSideways) {
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    if (ekran.width() < 1024 || ekran.height() < 768)
        GTEST_SKIP() << "wants a screen of at least 1024 x 768 (ctest runs it on one: Windows.Ekran1024x768)";
    exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, CEL_ZLOZ, PRZYCZYNA, NAZWISKO_POD, IMIE_POD) VALUES "
         "(91011, 2023, 'PIT-36', '31', 2, 'Korekta przychodu', 'BRZĘCZYSZCZYKIEWICZ-WIERZBICKA', 'MAŁGORZATA')");
    exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (91011, 91012, 1, 'PIT/B', '21', 'P')");
    TZeznaniaFrm lista;
    lista.Przygotuj();
    lista.IdzDoZestawu(lista.Zestawy().rowOf(91011));
    wEkranie(lista);
    const auto* przewijanie = lista.findChild<QScrollArea*>(QStringLiteral("Przewijanie"));
    EXPECT_FALSE(przewijanie && przewijanie->horizontalScrollBar()->isVisible())
        << "the list of sets scrolls sideways, " << lista.width() << " px wide";
    EXPECT_FALSE(lista.MainGrid->horizontalScrollBar()->isVisible());
    // Every control of the rows of buttons and the set's grids, as they stand.
    for (QWidget* w : std::initializer_list<QWidget*>{
             lista.CloseBtn, lista.PodatnikBtn, lista.EditBtn, lista.PreviewBtn, lista.PrzelewBtn, lista.EdRok,
             lista.SpeedButton1, lista.PoprawZestawBtn, lista.DrukujZestawBtn, lista.WysylkaBtn, lista.WydanieBtn,
             lista.ZestawBtn, lista.PoprawZalaczBtn, lista.PodgladZalaczBtn, lista.OrdZuBtn, lista.NotatkiBtn,
             lista.MainGrid, lista.DetailGrid, lista.EdSearch})
        wCalosci(lista, *w);
    EXPECT_TRUE(lista.OrdZuBtn->isEnabled());
    // Where the screen has the room, the groups of buttons stand in one row, as ever.
    if (ekran.width() >= 1280) {
        EXPECT_EQ(lista.GroupBox3->y(), lista.GroupBox2->y());
        EXPECT_EQ(lista.OrdZuBtn->y(), lista.PoprawZalaczBtn->y());
    }
}

}  // namespace
