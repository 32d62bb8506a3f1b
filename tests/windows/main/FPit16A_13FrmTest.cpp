// The PIT-16A window over stored sets: Enter saves with the amount just typed, the warnings of
// the months lead to their boxes, an office picked is the model's at once.
#include "windows/main/FPit16A_13Frm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "core/StrFun.h"
#include "core/dictionaries/defListy.h"
#include "model/basic/uPit16A_13.h"
#include "shell/PickerDialog.h"
#include "shell/Wybory.h"
#include "shell/dialogs/WyborPodat.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "widgets/ComboEdit.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;

class Pit16AOkno : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        zest = ++ostatni;
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD) VALUES (" +
                        std::to_string(zest) + ", 2023, 'PIT-16A', '13', 'NOWAK')");
    }
    void TearDown() override {
        okno.reset();
        WindowTest::TearDown();
    }
    TPit16A_13Frm& otworz() {
        okno = std::make_unique<TPit16A_13Frm>();
        okno->Przygotuj(zest);
        activate(*okno);
        return *okno;
    }
    std::unique_ptr<TPit16A_13> zapisany() const {
        auto m = std::make_unique<TPit16A_13>();
        m->Wczytaj(zest);
        return m;
    }
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }

    std::unique_ptr<TPit16A_13Frm> okno;
    int zest = 0;
    static inline int ostatni = 9700;
};

// "&Zapisz" is the default button: Enter in a box saves, with the amount typed in that box.
TEST_F(Pit16AOkno, EnterSavesWithTheAmountJustTyped) {
    bool zamkniete = false;
    runModal(
        [&] {
            EXPECT_EQ(OtworzOknoZeznania("PIT-16A", "13", zest), Otwarcie::Otwarte);
            zamkniete = true;
            return 0;
        },
        [&](QWidget& w) {
            auto* o = dynamic_cast<TPit16A_13Frm*>(&w);
            ASSERT_NE(o, nullptr);
            activate(w);
            auto* f11 = o->kit().control<TGSkEditCalc>(NazwaF(11));
            type(o->kit().control<TGSkEditCalc>(NazwaF(10)), "500,00");
            tab();
            type(f11, "500");
            QTest::keyClick(f11, Qt::Key_Return);
        });
    EXPECT_TRUE(zamkniete);
    const auto m = zapisany();
    EXPECT_EQ(m->GetKwota(10).raw(), 500 * kZl);
    EXPECT_EQ(m->GetKwota(11).raw(), 500 * kZl);
    EXPECT_TRUE(messages.empty());
}

// A month deducting more than was paid is a warning; its row leads to that month's deducted
// box. Leaving a box unchanged still redisplays every month.
TEST_F(Pit16AOkno, WarningsOfTheMonthsLeadToTheirBoxes) {
    TPit16A_13Frm& o = otworz();
    type(F(14), "300");
    tab();
    type(F(15), "350,01");
    tab();
    o.PageControl->setCurrentWidget(o.TabWeryf);
    const int wiersz = findingRow(*o.OstGrid, QStringLiteral("Odliczona składka jest większa od składki zapłaconej"));
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(o.OstGrid->rowCount(), 1);
    EXPECT_EQ(o.OstGrid->item(wiersz, 0)->text(), QStringLiteral("15"));
    doubleClickRow(*o.OstGrid, wiersz);
    EXPECT_EQ(o.PageControl->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), F(15));

    F(33)->setText(QStringLiteral("7"));  // shown but not left: the next redisplay puts it back
    type(F(15), "350,01");
    tab();
    EXPECT_TRUE(F(33)->text().isEmpty());
}

// An office chosen in the picker is the model's at once: saved straight away, it is stored.
TEST_F(Pit16AOkno, OfficePickedIsStoredWhenSavedAtOnce) {
    const auto urzedy = ListaUrzedow;
    ListaUrzedow = {{"0202", "URZĄD SKARBOWY W BOLESŁAWCU"}};
    TWyborUrzad picker;
    WyborUrzad = &picker;
    otworz();
    auto* urzad = okno->kit().control<TComboEdit>("FUrzad");
    type(urzad, "bolesł");
    runModal(
        [&] {
            urzad->Button()->trigger();
            return 0;
        },
        [](QWidget& w) { QTest::mouseClick(w.findChild<QPushButton*>("WyborBtn"), Qt::LeftButton); });
    EXPECT_EQ(urzad->text(), QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    EXPECT_EQ(zapisany()->GetUrzad(), "URZĄD SKARBOWY W BOLESŁAWCU");
    WyborUrzad = nullptr;
    ListaUrzedow = urzedy;
}

// The taxpayer from the register: the form has no address, so the address stays out of it.
TEST_F(Pit16AOkno, TaxpayerFromTheRegisterWithoutTheAddress) {
    TWybor_Podat podatnicy;
    Wybor_Podat = &podatnicy;
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, URZAD, MIASTO_POD, ULICA_POD) "
                    "VALUES (" + std::to_string(zest) + ", '5260250995', 'WIŚNIEWSKA', 'EWA', "
                    "'URZĄD SKARBOWY W RADOMIU', 'RADOM', 'LEŚNA')");
    otworz();
    runModal(
        [&] {
            QTest::mouseClick(okno->kit().control("WyborPodBtn"), Qt::LeftButton);
            return 0;
        },
        [](QWidget& w) {
            auto& d = dynamic_cast<PickerDialog&>(w);
            QTest::keyClicks(d.filterEdit(), "niewska");
            QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
        });
    EXPECT_EQ(okno->kit().control<QLineEdit>("FIdPod")->text(), QStringLiteral("5260250995"));
    EXPECT_EQ(okno->kit().control<QLineEdit>("FNazwisko")->text(), QStringLiteral("WIŚNIEWSKA"));
    EXPECT_EQ(okno->pit().GetUrzad(), "URZĄD SKARBOWY W RADOMIU");
    EXPECT_TRUE(okno->pit().Pod().Miasto.empty());
    EXPECT_TRUE(okno->pit().Pod().Ulica.empty());
    Wybor_Podat = nullptr;
    EXPECT_TRUE(messages.empty());
}

}  // namespace
