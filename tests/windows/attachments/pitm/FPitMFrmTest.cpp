// The PIT/M windows of both versions over an attachment of a stored PIT-36 set: the rows of the
// version recompute as they are typed, "..." puts its breakdown list's sum into its box, and a
// PIT/M has no findings.
#include "windows/attachments/pitm/FPitMFrm.h"

#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "shell/FKwotyFrm.h"
#include "shell/sets/FormWindows.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class PitMOkno : public test::OknoZalacznikaTest, public ::testing::WithParamInterface<int> {
protected:
    int wersja() const { return GetParam(); }
    const TCechyPitM& v() const { return wersja() == 9 ? TPitM_9::Wersja : TPitM_10::Wersja; }
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        KwotyFrm = &kwoty;
        zestaw("PIT-36", wersja() == 9 ? 2022 : 2023, 0);
        zalacznik("PIT/M", wersja() == 9 ? "9" : "10");
    }
    void TearDown() override {
        KwotyFrm = nullptr;
        OknoZalacznikaTest::TearDown();
    }
    TPitMFrm& otworz() {
        if (wersja() == 9) return OknoZalacznikaTest::otworz<TPitM_9Frm>();
        return OknoZalacznikaTest::otworz<TPitM_10Frm>();
    }
    TKwotyFrm kwoty;
};

INSTANTIATE_TEST_SUITE_P(Wersje, PitMOkno, ::testing::Values(9, 10),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param); });

// Opened from the list: costs above the revenue show the loss and no income; the B.2 income is
// halved into part B.3 with the B.1 income, and "&Zapisz" keeps part B.3 for the PIT-36.
TEST_P(PitMOkno, RowsRecomputeAndPartB3IsSaved) {
    const TWierszPitM& b1 = v().B1.Wiersze.back();
    const TWierszPitM& b2 = v().B2.Wiersze.back();
    runModal(
        [&] {
            OtworzOknoZalacznika("PIT/M", std::to_string(wersja()), pit);
            return 0;
        },
        [&](QWidget& w) {
            okno.reset();
            auto* p = dynamic_cast<TPitMFrm*>(&w);
            ASSERT_NE(p, nullptr);
            activate(w);
            const auto f = [p](int n) { return p->kit().control<TGSkEditCalc>(NazwaF(n)); };
            const auto l = [p](int n) { return p->kit().control<QLabel>(NazwaF(n))->text(); };
            type(f(b1.Przychod), "100");
            tab();
            type(f(b1.Koszty), "150");
            tab();
            EXPECT_EQ(l(b1.Strata), kwotaEkran("50,00"));
            EXPECT_TRUE(l(b1.Dochod).isEmpty());
            type(f(b2.Przychod), "101,01");
            tab();
            type(f(b2.Zaliczka), "101");
            tab();
            EXPECT_EQ(l(v().PolowaDochodu), kwotaEkran("50,51"));
            EXPECT_EQ(l(v().PolowaZaliczki), kwotaEkran("50,50"));
            EXPECT_EQ(l(v().Dochod), kwotaEkran("50,51"));
            QTest::mouseClick(p->PostBtn, Qt::LeftButton);
        });
    TPitM_9 m9;
    TPitM_10 m10;
    TCustPitM& m = wersja() == 9 ? static_cast<TCustPitM&>(m9) : m10;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetKwota(v().Dochod).raw(), 505100);
    EXPECT_EQ(database().scalar("SELECT CAST(KWOTA * 100 AS BIGINT) FROM KWOTY WHERE PIT_ID = " + S(pit) +
                                " AND NR_POLA = " + S(v().Zaliczka)),
              5050);
}

// "..." beside the advance of the other sources opens its list; the sum goes into the box and the
// totals follow; closed without a change it leaves the box. Alt+Up opens the list of the first
// revenue only. The verification finds nothing.
TEST_P(PitMOkno, BreakdownListAndNoFindings) {
    TPitMFrm& w = otworz();
    const int n = v().B1.Wiersze.back().Zaliczka;
    const auto lista = [&](const std::function<void()>& krok) {
        runModal(
            [&] {
                QTest::mouseClick(K<QToolButton>("btn" + S(n)), Qt::LeftButton);
                return 0;
            },
            [&](QWidget&) { krok(); });
    };
    lista([&] {
        QTimer::singleShot(0, [] {
            auto& d = dynamic_cast<TEditKwota&>(*QApplication::activeModalWidget());
            type(d.EdOpis, "Umowa");
            type(d.EdKwota, "40");
            QTest::keyClick(d.EdKwota, Qt::Key_Return);
        });
        QTest::mouseClick(kwoty.InsertBtn, Qt::LeftButton);
        QTest::mouseClick(kwoty.PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(F(n)->ValueReal().raw(), 40 * kZl);
    EXPECT_EQ(L(v().B1.Razem.Zaliczka), kwotaEkran("40"));
    EXPECT_EQ(L(v().Zaliczka), kwotaEkran("40,00"));
    lista([&] { QTest::mouseClick(kwoty.CancelBtn, Qt::LeftButton); });
    EXPECT_EQ(F(n)->ValueReal().raw(), 40 * kZl);

    // Alt+Up in the first revenue opens its list; in the costs beside it nothing opens.
    runModal(
        [&] {
            F(6)->setFocus();
            QTest::keyClick(F(6), Qt::Key_Up, Qt::AltModifier);
            return 0;
        },
        [&](QWidget& d) {
            EXPECT_EQ(&d, static_cast<QWidget*>(&kwoty));
            QTest::mouseClick(kwoty.CancelBtn, Qt::LeftButton);
        });
    bool otwarta = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            otwarta = true;
            m->close();
        }
    });
    F(7)->setFocus();
    QTest::keyClick(F(7), Qt::Key_Up, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_FALSE(otwarta);

    w.PageControl->setCurrentWidget(w.TabWeryf);
    EXPECT_EQ(w.BladPan->text(), QStringLiteral(" W formularzu nie znaleziono błędów"));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
