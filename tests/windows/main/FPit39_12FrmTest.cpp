// The PIT-39 window over stored sets: typed own parts recompute and are stored, the totals of a
// PIT/ZG stand beside them, and findings lead to their boxes on both pages.
#include "windows/main/FPit39_12Frm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/StrFun.h"
#include "model/basic/uPit39_12.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

// Raw Currency units per złoty, so 300 000,40 zł is stored as 300 000,40 × 10 000 = 3000004000.
constexpr std::int64_t kZl = 10000;
using test::kwotaEkran;

// Each test gets a fresh ZEST_ID. The fixture's own PIT/ZG dialog is installed in
// KwotaZGFrm::KwotaZG, so the "..." buttons open that instance and the tests can drive it.
class Pit39Okno : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        KwotaZGFrm::KwotaZG = &kwotaZG;
        // The first test runs on set 9501 and the next on 9502, so no two tests in this run write
        // rows under the same set.
        zest = ++ostatni;
    }
    void TearDown() override {
        // The window is destroyed before KwotaZG is cleared and before the base teardown runs.
        okno.reset();
        KwotaZGFrm::KwotaZG = nullptr;
        WindowTest::TearDown();
    }
    // A stored PIT-39 of 2022; with a PIT/ZG whose row carries revenue 10 000, costs 4 000 and
    // depreciation 1 000.
    void zestaw(bool pitZG) {
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, PITZG_POD) VALUES (" +
                        std::to_string(zest) + ", 2022, 'PIT-39', '12', " + (pitZG ? "1" : "0") + ")");
        if (!pitZG) return;
        // Offsetting by 50000 keeps the attachment's PIT_ID apart from the set ids used by these
        // tests.
        const std::string pit = std::to_string(zest + 50000);
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" +
                        std::to_string(zest) + ", " + pit + ", 1, 'PIT/ZG', '7', 'P')");
        // Row 36 feeds the totals behind boxes 20, 21 and 22: revenue, costs and depreciation.
        database().exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (" + pit +
                        ", 36, 10000, 4000, 1000)");
    }
    std::unique_ptr<TPit39_12> zapisany() const {
        auto m = std::make_unique<TPit39_12>();
        m->Wczytaj(zest);
        return m;
    }
    // Finds the calculator edit of box n by the control name NazwaF(n) gives it.
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(const std::string& nazwa) const { return okno->kit().control<QLabel>(nazwa)->text(); }

    KwotaZGFrm::TKwotaZG kwotaZG;
    std::unique_ptr<TPit39_12Frm> okno;
    int zest = 0;
    static inline int ostatni = 9500;
};

TEST_F(Pit39Okno, TypedOwnPartsRecomputeAndZapiszStoresThem) {
    zestaw(false);
    runModal(
        [&] {
            EXPECT_EQ(OtworzOknoZeznania("PIT-39", "12", zest), Otwarcie::Otwarte);
            return 0;
        },
        [&](QWidget& w) {
            auto* o = dynamic_cast<TPit39_12Frm*>(&w);
            ASSERT_NE(o, nullptr);
            activate(w);
            const auto f = [o](int n) { return o->kit().control<TGSkEditCalc>(NazwaF(n)); };
            const auto l = [o](const std::string& n) { return o->kit().control<QLabel>(n)->text(); };
            // Traced: 500 000 − 300 000,40 gives the income 199 999,60. The tax 38 000,00 is 19 %
            // of that income rounded to 200 000.
            type(f(20), "500 000");
            tab();
            type(f(21), "300 000,40");
            tab();
            EXPECT_EQ(l("lbl20"), kwotaEkran("500 000,00"));
            EXPECT_EQ(l("F23"), kwotaEkran("199 999,60"));
            EXPECT_EQ(l("F27"), kwotaEkran("38 000,00"));
            EXPECT_EQ(l("F29"), kwotaEkran("38 000"));
            QTest::mouseClick(o->PostBtn, Qt::LeftButton);
        });
    const auto m = zapisany();
    EXPECT_EQ(m->GetKwota(20).raw(), 500000 * kZl);
    // Checks that the grosze survive the store: 300 000,40 × 10 000.
    EXPECT_EQ(m->GetKwota(21).raw(), 3000004000);
    EXPECT_TRUE(messages.empty());
}

// The PIT/ZG's totals stand in the labels; an own part changed through "..." moves the shown
// total by as much.
TEST_F(Pit39Okno, OwnPartsBesideThePitZGTotals) {
    zestaw(true);
    okno = std::make_unique<TPit39_12Frm>();
    okno->Przygotuj(zest);
    activate(*okno);
    // With a PIT/ZG attached, the own-part edits are hidden and the labels show the combined
    // totals instead.
    for (int n : {20, 21, 22}) EXPECT_TRUE(F(n)->isHidden()) << n;
    EXPECT_EQ(L("lbl20"), kwotaEkran("10 000,00"));
    EXPECT_EQ(L("lbl22"), kwotaEkran("1 000,00"));
    EXPECT_EQ(L("LiczPitZG"), QStringLiteral("1"));
    runModal(
        [&] {
            // The dialog opens modally, so runModal clicks the button and its second callback
            // drives the dialog.
            QTest::mouseClick(okno->kit().control<QToolButton>("btn21"), Qt::LeftButton);
            return 0;
        },
        [&](QWidget&) {
            EXPECT_EQ(kwotaZG.PitZGLbl->text(), kwotaEkran("4 000,00"));
            type(kwotaZG.EdKwotaPL, "500");
            QTest::mouseClick(kwotaZG.PostBtn, Qt::LeftButton);
        });
    // Traced: 4 000 from the PIT/ZG plus the typed 500 own part gives 4 500. F23 is then 10 000 −
    // 4 500 + 1 000 = 6 500.
    EXPECT_EQ(L("lbl21"), kwotaEkran("4 500,00"));
    EXPECT_EQ(L("F23"), kwotaEkran("6 500,00"));  // the write-offs deducted from the costs count as income
}

// Each page's findings lead to their boxes; a count or a box without a control is no target.
TEST_F(Pit39Okno, FindingsLeadToTheirPages) {
    zestaw(false);
    okno = std::make_unique<TPit39_12Frm>();
    okno->Przygotuj(zest);
    activate(*okno);
    struct Skok {
        int n;
        int strona;  // 0: no jump
        const char* kontrolka;
    };
    // strona is the page index plus one. A case with 0 expects IdzDoPola to refuse the jump.
    for (const Skok& s : {Skok{48, 2, "FNumerOPP"}, Skok{8, 1, "FNazwisko"}, Skok{41, 2, "F41"}, Skok{25, 1, "F25"},
                          Skok{53, 0, ""}, Skok{54, 0, ""}, Skok{23, 0, ""}}) {
        SCOPED_TRACE(s.n);
        // The page is recorded first, so a refused jump can be shown to leave it unchanged.
        const int przed = okno->PageControl->currentIndex();
        EXPECT_EQ(okno->IdzDoPola(s.n), s.strona > 0);
        if (s.strona == 0) {
            EXPECT_EQ(okno->PageControl->currentIndex(), przed);
            continue;
        }
        // On a successful jump, the target page must be current and the named control must hold
        // focus.
        EXPECT_EQ(okno->PageControl->currentIndex(), s.strona - 1);
        EXPECT_EQ(QApplication::focusWidget(), okno->kit().control(s.kontrolka));
    }
}

}  // namespace
