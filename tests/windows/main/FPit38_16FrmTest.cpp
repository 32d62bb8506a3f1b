// The PIT-38 window over stored sets, driven as a user drives it: boxes typed and left, Enter in
// the rate boxes, the own parts of the boxes fed from PIT/ZG with their "..." (the PIT/ZG dialog
// or the breakdown list), the verification page and "&Zapisz".
#include "windows/main/FPit38_16Frm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "core/StrFun.h"
#include "model/basic/uPit38_16.h"
#include "shell/FKwotyFrm.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;
using test::kwotaEkran;

class Pit38Okno : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        KwotyFrm = &kwoty;
        KwotaZGFrm::KwotaZG = &kwotaZG;
        zest = ++ostatni;
    }
    void TearDown() override {
        okno.reset();
        KwotyFrm = nullptr;
        KwotaZGFrm::KwotaZG = nullptr;
        WindowTest::TearDown();
    }

    void exec(const std::string& sql) { database().exec(sql); }
    // A stored PIT-38 of 2023; with a PIT/ZG of the taxpayer whose row A carries revenue 1 000
    // and costs 400, row B revenue 300 and costs 100.
    void zestaw(bool pitZG) {
        exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, PITZG_POD, NAZWISKO_POD) VALUES (" +
             std::to_string(zest) + ", 2023, 'PIT-38', '16', " + (pitZG ? "1" : "0") + ", 'NOWAK')");
        if (!pitZG) return;
        const std::string pit = std::to_string(zest + 50000);
        exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(zest) +
             ", " + pit + ", 1, 'PIT/ZG', '8', 'P')");
        exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (" + pit + ", 29, 1000, 400, 0)");
        exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (" + pit + ", 31, 300, 100, 0)");
    }
    TPit38_16Frm& otworz() {
        okno = std::make_unique<TPit38_16Frm>();
        okno->Przygotuj(zest);
        activate(*okno);
        return *okno;
    }
    std::unique_ptr<TPit38_16> zapisany() const {
        auto m = std::make_unique<TPit38_16>();
        m->Wczytaj(zest);
        return m;
    }
    recKwota wlasna(const TPitGL& m, int n) const {
        recKwota k;
        m.GetPole2(n, k);
        return k;
    }

    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return okno->kit().control<QLabel>(NazwaF(n))->text(); }
    QString Lbl(int n) const { return okno->kit().control<QLabel>("lbl" + std::to_string(n))->text(); }
    // "..." of box n, with the dialog it opens driven by `krok`.
    void kropki(int n, const std::function<void(QWidget&)>& krok) {
        runModal(
            [&] {
                QTest::mouseClick(okno->kit().control<QToolButton>(NazwaBtn(n)), Qt::LeftButton);
                return 0;
            },
            krok);
    }

    TKwotyFrm kwoty;
    KwotaZGFrm::TKwotaZG kwotaZG;
    std::unique_ptr<TPit38_16Frm> okno;
    int zest = 0;
    static inline int ostatni = 9000;
};

// Opened from the list as any window is; typed boxes recompute, Enter in an empty rate box
// puts in 19 % and the tax follows, "&Zapisz" stores.
TEST_F(Pit38Okno, TypedBoxesRecomputeEnterFillsTheRateAndZapiszStores) {
    zestaw(false);
    runModal(
        [&] {
            EXPECT_EQ(OtworzOknoZeznania("PIT-38", "16", zest), Otwarcie::Otwarte);
            return 0;
        },
        [&](QWidget& w) {
            auto* o = dynamic_cast<TPit38_16Frm*>(&w);
            ASSERT_NE(o, nullptr);
            activate(w);
            const auto f = [o](int n) { return o->kit().control<TGSkEditCalc>(NazwaF(n)); };
            const auto l = [o](int n) { return o->kit().control<QLabel>(NazwaF(n))->text(); };
            type(f(20), "10 000");
            tab();
            type(f(21), "2 000,50");
            tab();
            EXPECT_EQ(l(26), kwotaEkran("7 999,50"));
            EXPECT_EQ(l(29), kwotaEkran("8 000"));
            f(30)->setFocus();
            QTest::keyClick(f(30), Qt::Key_Return);
            EXPECT_EQ(f(30)->text(), QStringLiteral("19,00 %"));
            EXPECT_EQ(o->FPit.GetKwota(30).raw(), 19 * kZl);
            EXPECT_EQ(l(31), kwotaEkran("1 520,00"));
            EXPECT_EQ(l(33), kwotaEkran("1 520"));
            EXPECT_TRUE(o->isVisible());  // Enter in a box does not save this return
            QTest::mouseClick(o->PostBtn, Qt::LeftButton);
        });
    const auto m = zapisany();
    EXPECT_EQ(m->GetKwota(20).raw(), 10000 * kZl);
    EXPECT_EQ(m->GetKwota(21).raw(), 20005000);
    EXPECT_EQ(m->GetKwota(30).raw(), 19 * kZl);
    EXPECT_TRUE(messages.empty());
}

// Enter fills only an empty (or zero) rate, in either rate box; any other key fills nothing.
TEST_F(Pit38Okno, EnterInARateBox) {
    zestaw(false);
    otworz();
    struct Przypadek {
        int n;
        const char* wpisane;
        Qt::Key klawisz;
        std::int64_t stawka;
    };
    for (const Przypadek& p : {Przypadek{30, "", Qt::Key_Return, 19}, Przypadek{40, "", Qt::Key_Enter, 19},
                               Przypadek{40, "0", Qt::Key_Return, 19}, Przypadek{30, "15", Qt::Key_Return, 15},
                               Przypadek{30, "", Qt::Key_Space, 0}}) {
        SCOPED_TRACE(std::to_string(p.n) + " '" + p.wpisane + "'");
        okno->FPit.SetPole(p.n, recKwota{Currency(), true});
        okno->PokazKwoty();
        type(F(p.n), QString::fromUtf8(p.wpisane));
        QTest::keyClick(F(p.n), p.klawisz);
        tab();
        EXPECT_EQ(okno->FPit.GetKwota(p.n).raw(), p.stawka * kZl);
    }
}

// With a PIT/ZG the edits of the own parts are hidden and their labels show the whole; "..."
// opens the PIT/ZG dialog, whose OK changes the own part alone; cancelling changes nothing.
TEST_F(Pit38Okno, OwnPartsBesideThePitZGTotals) {
    zestaw(true);
    exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(zest) + ", 22, 100)");
    otworz();
    EXPECT_EQ(okno->kit().control<QLabel>("LiczPitZG")->text(), QStringLiteral("1"));
    for (int n : {22, 23, 34, 35}) EXPECT_TRUE(F(n)->isHidden()) << n;
    EXPECT_FALSE(okno->kit().control<QToolButton>("btn22")->isHidden());
    EXPECT_EQ(Lbl(22), kwotaEkran("1 100,00"));
    EXPECT_EQ(Lbl(23), QStringLiteral("400,00"));
    EXPECT_EQ(Lbl(34), QStringLiteral("300,00"));
    EXPECT_EQ(L(26), QStringLiteral("700,00"));

    kropki(22, [&](QWidget& w) {
        ASSERT_EQ(&w, &kwotaZG);
        EXPECT_EQ(kwotaZG.EdKwotaPL->ValueReal().raw(), 100 * kZl);
        EXPECT_EQ(kwotaZG.PitZGLbl->text(), kwotaEkran("1 000,00"));
        EXPECT_EQ(kwotaZG.SumaLbl->text(), kwotaEkran("1 100,00"));
        type(kwotaZG.EdKwotaPL, "250");
        QTest::mouseClick(kwotaZG.PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(wlasna(okno->FPit, 22).Kwota.raw(), 250 * kZl);
    EXPECT_EQ(okno->FPit.GetKwota(22).raw(), 1250 * kZl);
    EXPECT_EQ(Lbl(22), kwotaEkran("1 250,00"));
    EXPECT_EQ(L(26), QStringLiteral("850,00"));

    kropki(35, [&](QWidget&) {
        EXPECT_EQ(kwotaZG.PitZGLbl->text(), QStringLiteral("100,00"));
        type(kwotaZG.EdKwotaPL, "5");
        QTest::mouseClick(kwotaZG.CancelBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(wlasna(okno->FPit, 35).Pusta);
    EXPECT_EQ(Lbl(35), QStringLiteral("100,00"));

    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    const auto m = zapisany();
    EXPECT_EQ(wlasna(*m, 22).Kwota.raw(), 250 * kZl);
    EXPECT_EQ(m->GetKwota(22).raw(), 1250 * kZl);
    EXPECT_EQ(database().scalar("SELECT CAST(KWOTA * 10000 AS BIGINT) FROM KWOTY WHERE PIT_ID = " +
                                std::to_string(zest) + " AND NR_POLA = 22"),
              250 * kZl);
    EXPECT_TRUE(messages.empty());
}

// Without a PIT/ZG the edits show the own parts: a typed amount is the own part, and "..." opens
// the breakdown list whose sum becomes the own part.
TEST_F(Pit38Okno, WithoutPitZGTheEditsHoldTheOwnParts) {
    zestaw(false);
    otworz();
    for (int n : {22, 23, 34, 35}) EXPECT_FALSE(F(n)->isHidden()) << n;
    type(F(22), "500");
    tab();
    EXPECT_EQ(wlasna(okno->FPit, 22).Kwota.raw(), 500 * kZl);
    EXPECT_EQ(Lbl(22), QStringLiteral("500,00"));
    EXPECT_EQ(L(24), QStringLiteral("500,00"));

    kropki(34, [&](QWidget& w) {
        ASSERT_EQ(&w, &kwoty);
        QTimer::singleShot(0, [] {
            auto& d = dynamic_cast<TEditKwota&>(*QApplication::activeModalWidget());
            type(d.EdOpis, "Giełda");
            type(d.EdKwota, "120,40");
            QTest::keyClick(d.EdKwota, Qt::Key_Return);
        });
        QTest::mouseClick(kwoty.InsertBtn, Qt::LeftButton);
        QTest::mouseClick(kwoty.PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(wlasna(okno->FPit, 34).Kwota.raw(), 1204000);
    EXPECT_EQ(F(34)->ValueReal().raw(), 1204000);
    EXPECT_EQ(L(37), QStringLiteral("120,40"));
}

// A rate above 19 % is refused by the verification at its box; the finding leads to it. A
// computed box and the attachment count are no target.
TEST_F(Pit38Okno, VerificationLeadsToTheRate) {
    zestaw(false);
    TPit38_16Frm& o = otworz();
    type(F(20), "1 000");
    tab();
    type(F(30), "20");
    o.PageControl->setCurrentWidget(o.TabWeryf);
    const int wiersz = findingRow(*o.BledyGrid, QStringLiteral("Stawka podatku nie może być większa niż 19%"));
    ASSERT_GE(wiersz, 0);
    doubleClickRow(*o.BledyGrid, wiersz);
    EXPECT_EQ(o.PageControl->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), F(30));
    for (int n : {31, 69}) EXPECT_FALSE(o.IdzDoPola(n)) << n;
    EXPECT_TRUE(o.IdzDoPola(77));
    EXPECT_EQ(QApplication::focusWidget(), o.kit().control("FSWIFT"));
}

}  // namespace
