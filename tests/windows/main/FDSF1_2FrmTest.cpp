// The DSF-1 window over stored sets: the year the levy is due, the levy computed from a typed
// income and redisplayed at every leave, the purpose ticks, the jumps of findings.
#include "windows/main/FDSF1_2Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/StrFun.h"
#include "model/basic/uDSF1_2.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;
using test::kwotaEkran;

class DSF1Okno : public test::FormWindowTest<TDSF1_2Frm> {
protected:
    TDSF1_2Frm& otworz(int rok) {
        zest = ++ostatni;
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (" + std::to_string(zest) + ", " +
                        std::to_string(rok) + ", 'DSF-1', '2')");
        okno = std::make_unique<TDSF1_2Frm>();
        okno->Przygotuj(zest);
        activate(*okno);
        return *okno;
    }
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return okno->kit().control<QLabel>(NazwaF(n))->text(); }

    int zest = 0;
    static inline int ostatni = 9800;
};

// Box 4 holds the year after the tax year, whichever year the set is of.
TEST_F(DSF1Okno, YearOfTheLevyFollowsTheTaxYear) {
    for (const auto& [rok, rokDaniny] : {std::pair{2023, "2024"}, std::pair{2022, "2023"}}) {
        otworz(rok);
        EXPECT_EQ(okno->kit().control<QLabel>("FRok")->text(), QString::fromLatin1(rokDaniny)) << rok;
    }
}

// Box 1 takes a NIP or a PESEL: a NIP, stored or typed, is shown under a NIP's own mask, with no
// blank of an eleventh digit after it; a PESEL keeps its eleven.
TEST_F(DSF1Okno, ANipInBox1IsShownAsANip) {
    otworz(2023);
    database().exec("UPDATE ZESTAW SET NIP_PES_POD = '5260250274' WHERE ZEST_ID = " + std::to_string(zest));
    okno->Przygotuj(zest);
    auto* id = okno->kit().control<QLineEdit>("FIdPod");
    ASSERT_NE(id, nullptr);
    F(20)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(id->displayText(), QStringLiteral("5260250274"));
    type(id, "44051401359");
    tab();
    EXPECT_EQ(id->displayText(), QStringLiteral("44051401359"));
    type(id, "5260250274");
    tab();
    EXPECT_EQ(id->displayText(), QStringLiteral("5260250274"));
    EXPECT_EQ(okno->FPit.Pod().NipPes, "5260250274");
}

// The levy of a typed income; every leave redisplays the computed boxes, even of an unchanged
// amount; "&Zapisz" stores the typed amount.
TEST_F(DSF1Okno, LevyComputedRedisplayedAndStored) {
    otworz(2023);
    type(F(20), "1 500 000,00");
    tab();
    EXPECT_EQ(L(23), kwotaEkran("1 500 000,00"));
    EXPECT_EQ(L(24), kwotaEkran("500 000"));
    EXPECT_EQ(L(25), kwotaEkran("20 000,00"));
    EXPECT_EQ(L(27), kwotaEkran("20 000"));

    okno->kit().control<QLabel>(NazwaF(25))->setText(QStringLiteral("?"));
    type(F(20), "1 500 000,00");
    tab();
    EXPECT_EQ(L(25), kwotaEkran("20 000,00"));

    type(F(26), "5 000,40");
    tab();
    EXPECT_EQ(L(27), kwotaEkran("15 000"));
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    TDSF1_2 m;
    m.Wczytaj(zest);
    EXPECT_EQ(m.GetKwota(20).raw(), 1500000 * kZl);
    EXPECT_EQ(m.GetKwota(26).raw(), 50004000);
    EXPECT_TRUE(messages.empty());
}

// A correction kind makes the return a correction, with its reason button.
TEST_F(DSF1Okno, CorrectionKindTicksTheCorrection) {
    otworz(2023);
    QWidget* przyczyna = okno->kit().control("PrzyczynaBtn");
    EXPECT_TRUE(przyczyna->isHidden());
    QTest::mouseClick(okno->kit().control("F7_1"), Qt::LeftButton);
    EXPECT_TRUE(okno->kit().control<QCheckBox>("F6_2")->isChecked());
    EXPECT_FALSE(okno->kit().control<QCheckBox>("F6_1")->isChecked());
    EXPECT_FALSE(przyczyna->isHidden());
    EXPECT_TRUE(okno->FPit.JestKorekta());
}

// Findings lead to the boxes of page 1; a computed box or one without a control is no target.
TEST_F(DSF1Okno, FindingsLeadToTheirBoxes) {
    otworz(2023);
    okno->PageControl->setCurrentIndex(1);
    for (const auto& [n, nazwa] : {std::pair{11, "FKraj"}, std::pair{26, "F26"}, std::pair{29, "FPelnomocnik"}}) {
        EXPECT_TRUE(okno->IdzDoPola(n)) << n;
        EXPECT_EQ(okno->PageControl->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), okno->kit().control(nazwa)) << n;
    }
    for (int n : {25, 28}) EXPECT_FALSE(okno->IdzDoPola(n)) << n;
}

}  // namespace
