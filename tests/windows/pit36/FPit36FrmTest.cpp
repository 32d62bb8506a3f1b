// The PIT-36 windows of both versions over stored sets, opened through the list's dispatch and
// driven as a user drives them: income sources typed and left, the monthly advances, the jump
// from a finding, "&Zapisz".
#include "windows/pit36/FPit36Frm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "core/storage/dm.h"
#include "shell/dialogs/SumaZaliczekFrm.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "support/window/WindowTest.h"
#include "widgets/zz_EditCalc.h"
#include "windows/pit36/FPit36_30Frm.h"
#include "windows/pit36/FPit36_31Frm.h"
#include "windows/pit36/UtrataPrawaFrm.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;

constexpr std::int64_t kZl = 10000;

class Pit36Okno : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        zest = ++ostatni;
    }
    void TearDown() override {
        okno.reset();
        WindowTest::TearDown();
    }

    // A stored set of the version filed by the method (0 individually, 1 jointly).
    void zestaw(int wersja, int sposob) {
        wersja_ = wersja;
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD) VALUES (" +
                        std::to_string(zest) + ", " + (wersja == 30 ? "2022" : "2023") + ", 'PIT-36', '" +
                        std::to_string(wersja) + "', " + std::to_string(sposob) + ", 'KOWALSKI')");
    }
    TPit36Frm& otworz() {
        if (wersja_ == 30)
            okno = std::make_unique<TPit36_30Frm>();
        else
            okno = std::make_unique<TPit36_31Frm>();
        okno->Przygotuj(zest);
        activate(*okno);
        o_ = okno.get();
        return *okno;
    }
    std::unique_ptr<TCustPit36> zapisany() const {
        std::unique_ptr<TCustPit36> m;
        if (wersja_ == 30)
            m = std::make_unique<TPit36_30>();
        else
            m = std::make_unique<TPit36_31>();
        m->Wczytaj(zest);
        return m;
    }

    TGSkEditCalc* F(int n) const { return o_->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return o_->kit().control<QLabel>(NazwaF(n))->text(); }
    int strona() const { return o_->PageControl->currentIndex() + 1; }

    std::unique_ptr<TPit36Frm> okno;
    TPit36Frm* o_ = nullptr;
    int zest = 0;
    int wersja_ = 31;
    static inline int ostatni = 36000;
};

// Both versions open from the list by the set's form and version; the income sources typed
// recompute the income at once and "&Zapisz" stores them; a source cleared is stored empty.
TEST_F(Pit36Okno, BothVersionsOpenFromTheListRecomputeAndSave) {
    struct Przypadek {
        int wersja;
        int przychod, koszty, dochod;
    };
    for (const Przypadek p : {Przypadek{31, 77, 78, 79}, Przypadek{30, 89, 90, 91}}) {
        SCOPED_TRACE(p.wersja);
        zest = ++ostatni;
        zestaw(p.wersja, 0);
        Otwarcie otwarcie = Otwarcie::Brak;
        runModal(
            [&] {
                otwarcie = OtworzOknoZeznania("PIT-36", std::to_string(p.wersja), zest);
                return 0;
            },
            [&](QWidget& w) {
                o_ = dynamic_cast<TPit36Frm*>(&w);
                ASSERT_NE(o_, nullptr);
                activate(w);
                EXPECT_EQ(o_->objectName().toStdString(), "TPit36_" + std::to_string(p.wersja) + "Frm");
                type(F(p.przychod), "10 000");
                tab();
                type(F(p.koszty), "3 000");
                tab();
                EXPECT_EQ(L(p.dochod), kwotaEkran("7 000,00"));
                QTest::mouseClick(o_->PostBtn, Qt::LeftButton);
            });
        EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
        auto m = zapisany();
        EXPECT_EQ(m->GetKwota(p.przychod).raw(), 10000 * kZl);
        EXPECT_EQ(m->GetKwota(p.koszty).raw(), 3000 * kZl);

        TPit36Frm& o = otworz();
        EXPECT_EQ(F(p.przychod)->ValueReal().raw(), 10000 * kZl);
        type(F(p.koszty), "");
        tab();
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        m = zapisany();
        recKwota wlasna;
        m->GetPole2(p.koszty, wlasna);
        EXPECT_TRUE(wlasna.Pusta);
        EXPECT_EQ(m->GetKwota(p.koszty).raw(), 0);
        EXPECT_EQ(m->GetKwota(p.dochod).raw(), 10000 * kZl);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// "Zapłac. = Należ." copies each month's advance due into the advance paid; an empty month
// stays empty.
TEST_F(Pit36Okno, PaidAdvancesTakeTheAdvancesDue) {
    zestaw(31, 0);
    TPit36Frm& o = otworz();
    const TKolumnaMiesieczna nalezne = o.FPit.Zaliczki(TCustPit36::zNalZalicz, 0);
    const TKolumnaMiesieczna zaplacone = o.FPit.Zaliczki(TCustPit36::zZaplZalicz, 0);
    ASSERT_EQ(nalezne.Miesiac(4), 303);
    type(F(303), "500");
    QTest::mouseClick(o.kit().control<QToolButton>("WstawZaplZaliczPodBtn"), Qt::LeftButton);
    EXPECT_EQ(F(zaplacone.Miesiac(4))->ValueReal().raw(), 500 * kZl);
    EXPECT_TRUE(F(zaplacone.Miesiac(3))->IsEmpty());
    EXPECT_EQ(o.FPit.GetKwota(zaplacone.Miesiac(4)).raw(), 500 * kZl);
}

// A finding leads to its box's page and control; a box outside every page's range, or shown
// only as a computed label, leaves the page as it is.
TEST_F(Pit36Okno, JumpsLeadToTheBoxesPage) {
    struct Skok {
        int wersja, pole, strona;
        const char* kontrolka;
    };
    for (const Skok s : {Skok{30, 250, 0, ""}, Skok{30, 553, 11, "FPelnomocnik"}, Skok{31, 534, 10, "FSWIFT"},
                         Skok{31, 77, 3, "F77"}}) {
        SCOPED_TRACE(std::to_string(s.wersja) + ": " + std::to_string(s.pole));
        zest = ++ostatni;
        zestaw(s.wersja, 0);
        TPit36Frm& o = otworz();
        EXPECT_EQ(o.IdzDoPola(s.pole), s.strona != 0);
        if (s.strona == 0) {
            EXPECT_EQ(strona(), 1);
            continue;
        }
        EXPECT_EQ(strona(), s.strona);
        EXPECT_EQ(QApplication::focusWidget(), o.kit().control<QWidget>(s.kontrolka));
    }
}

// Filed individually, the spouse's part is hidden: the header edits, the spouse's boxes and
// the spouse's loss-of-right button.
TEST_F(Pit36Okno, FiledIndividuallyTheSpousesPartIsHidden) {
    zestaw(31, 0);
    TPit36Frm& o = otworz();
    // (A page's controls are hidden with their page while another is shown: what counts is
    // whether the control itself is hidden.)
    EXPECT_TRUE(o.kit().control<QWidget>("Mal_Nazwisko")->isHidden());
    EXPECT_TRUE(o.kit().control<QWidget>("F135")->isHidden());
    EXPECT_TRUE(o.kit().control<QWidget>("btn229")->isHidden());
    EXPECT_FALSE(o.kit().control<QWidget>("btn228")->isHidden());
    EXPECT_FALSE(o.kit().control<QWidget>("F77")->isHidden());
}

// The loss-of-right dialog stores the chosen person's two amounts in the set's row (the other
// person's stay null until that person's own "&Zapisz"), hands them to the model, refuses a
// negative amount, and "&Anuluj" changes nothing.
TEST_F(Pit36Okno, LossOfRightStoresOnePersonsAmounts) {
    zestaw(31, 1);
    TPit36Frm& o = otworz();
    const auto dialog = [&](const char* przycisk, const char* gosp, const char* rol, bool zapisz) {
        runModal(
            [&] {
                QTest::mouseClick(o.kit().control<QToolButton>(przycisk), Qt::LeftButton);
                return 0;
            },
            [&](QWidget& w) {
                auto* d = dynamic_cast<TUtrataPrawaFrm*>(&w);
                ASSERT_NE(d, nullptr);
                type(d->FKwotaGosp, gosp);
                type(d->FKwotaRol, rol);
                QTest::mouseClick(zapisz ? d->PostBtn : d->CancelBtn, Qt::LeftButton);
            });
    };
    dialog("btn228", "1 000", "0", true);
    auto w = dm().ReadUtrata_Prawa(zest);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->Gosp_Pod.raw(), 1000 * kZl);
    EXPECT_EQ(w->Rol_Pod.raw(), 0);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM UTRATA_PRAWA WHERE ZEST_ID = " + std::to_string(zest) +
                                   " AND GOSP_MAL IS NULL AND ROL_MAL IS NULL"),
              1);
    EXPECT_EQ(o.FPit.Utrata_Gos_Pod().raw(), 1000 * kZl);

    dialog("btn229", "-5", "300", true);
    w = dm().ReadUtrata_Prawa(zest);
    EXPECT_EQ(w->Gosp_Pod.raw(), 1000 * kZl);
    EXPECT_EQ(w->Gosp_Mal.raw(), 0);
    EXPECT_EQ(w->Rol_Mal.raw(), 300 * kZl);

    dialog("btn228", "7", "7", false);
    w = dm().ReadUtrata_Prawa(zest);
    EXPECT_EQ(w->Gosp_Pod.raw(), 1000 * kZl);
    EXPECT_EQ(o.FPit.Utrata_Gos_Pod().raw(), 1000 * kZl);
}

// "  Wstaw  »" asks first; "&Anuluj" leaves the box, "&Wstaw" puts the sum of the advances in.
TEST_F(Pit36Okno, TheSumOfAdvancesGoesInOnlyWhenConfirmed) {
    TSumaZaliczekFrm suma;
    SumaZaliczekFrm = &suma;
    zestaw(31, 0);
    TPit36Frm& o = otworz();
    type(F(81), "5 000");
    tab();
    type(F(86), "1 000");
    tab();
    const auto wstaw = [&](bool tak) {
        runModal(
            [&] {
                QTest::mouseClick(o.kit().control<QToolButton>("WstawZaliczBtn"), Qt::LeftButton);
                return 0;
            },
            [&](QWidget& w) {
                EXPECT_EQ(w.windowTitle().toStdString(), "Suma zaliczek");
                QTest::mouseClick(tak ? suma.WstawBtn : suma.CancelBtn, Qt::LeftButton);
            });
    };
    const Currency przed = F(409)->ValueReal();
    wstaw(false);
    EXPECT_EQ(F(409)->ValueReal(), przed);
    wstaw(true);
    EXPECT_EQ(F(409)->ValueReal(), o.FPit.SumaZaliczek());
    EXPECT_GT(F(409)->ValueReal().raw(), 0);
    SumaZaliczekFrm = nullptr;
}

}  // namespace
