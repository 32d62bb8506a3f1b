// The PIT-28 windows of both versions over stored sets, driven as a user drives them: boxes
// typed and left, the monthly revenue behind "...", the monthly lump sums, ticks, the
// verification page, "&Zapisz" and "&Anuluj".
#include "windows/main/lumpsum/FPit28Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>
#include <vector>

#include "core/StrFun.h"
#include "core/storage/dm.h"
#include "model/lumpsum/uPit28_25.h"
#include "model/lumpsum/uPit28_26.h"
#include "shell/PickerDialog.h"
#include "shell/dialogs/PrzyczynaFrm.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "windows/main/lumpsum/FPit28_25Frm.h"
#include "windows/main/lumpsum/FPit28_26Frm.h"
#include "windows/main/lumpsum/OknoRyczaltuTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class Pit28Okno : public test::OknoRyczaltuTest<TPit28Frm, TCustPit28> {
protected:
    Pit28Okno() : OknoRyczaltuTest("PIT-28", 70000) {}
    std::unique_ptr<TPit28Frm> noweOkno() const override {
        if (v25()) return std::make_unique<TPit28_25Frm>();
        return std::make_unique<TPit28_26Frm>();
    }
    std::unique_ptr<TCustPit28> nowyModel() const override {
        if (v25()) return std::make_unique<TPit28_25>();
        return std::make_unique<TPit28_26>();
    }
    // The shift of the boxes from 260 on in version 25.
    int przesuniecie() const { return v25() ? 1 : 0; }
    // The monthly revenue of box n: `krok` runs while the dialog is shown.
    void miesiace(int n, const std::function<void(TRyczMiesFrm&)>& krok) {
        dialog("btn" + std::to_string(n), [&](QWidget&) { krok(mies); });
    }
};

INSTANTIATE_TEST_SUITE_P(Wersje, Pit28Okno, ::testing::Values(25, 26),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param); });

// Opened from the list by the set's form and version: a typed amount keeps its grosze and the
// totals follow; the ticks go to the model; "&Zapisz" stores both.
TEST_P(Pit28Okno, TypedBoxesRecomputeTicksSetTheModelAndZapiszStores) {
    zestaw();
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZeznania("PIT-28", std::to_string(wersja()), zest);
            return 0;
        },
        [&](QWidget& w) {
            o_ = dynamic_cast<TPit28Frm*>(&w);
            ASSERT_NE(o_, nullptr);
            activate(w);
            EXPECT_EQ(o_->objectName().toStdString(), "TPit28_" + std::to_string(wersja()) + "Frm");
            type(F(25), "1 234,56");
            tab();
            type(F(29), "10 000");
            tab();
            EXPECT_EQ(F(25)->text(), kwotaEkran("1 234,56"));
            EXPECT_EQ(L(34), kwotaEkran("11 234,56"));
            EXPECT_EQ(L(62), kwotaEkran("11 234,56"));
            EXPECT_EQ(L(231), kwotaEkran("1 237"));  // 3% of 1 235 and 12% of 10 000

            // The squares of the exemption exclude each other; the reliefs and the additional
            // information are flags of the model.
            kliknij("FZwol_1");
            kliknij("FZwol_2");
            EXPECT_FALSE(K<QCheckBox>("FZwol_1")->isChecked());
            EXPECT_TRUE(K<QCheckBox>("FZwol_2")->isChecked());
            EXPECT_FALSE(K<QCheckBox>("FZwol_3")->isChecked());
            kliknij("F21");
            kliknij("FDod_Info_2");
            kliknij("FKDR");
            EXPECT_TRUE(o_->FPit.Ulga2);
            // The spouse's data of a PIT/D attached to the spouse's return, a memo of its own.
            ASSERT_TRUE(o_->IdzDoPola(262 + przesuniecie()));
            QTest::keyClicks(K("FPitD_Info"), "1234567890 Anna Nowak");
            tab();
            EXPECT_EQ(o_->FPit.GetPitD_Info(), "1234567890 ANNA NOWAK");
            QTest::mouseClick(o_->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    const auto m = zapisany();
    EXPECT_EQ(m->GetKwota(25).raw(), 12345600);
    EXPECT_EQ(m->GetKwota(29).raw(), 10000 * kZl);
    EXPECT_TRUE(m->Zwol2);
    EXPECT_FALSE(m->Zwol1);
    EXPECT_TRUE(m->Ulga2);
    EXPECT_FALSE(m->Ulga1);
    EXPECT_TRUE(m->DodInfo2);
    EXPECT_TRUE(m->KdrPod);
    EXPECT_EQ(m->GetPitD_Info(), "1234567890 ANNA NOWAK");
    EXPECT_TRUE(messages.empty());
}

// "..." of a revenue box opens the months of that box under its rate; "&Zapisz" there stores
// the months in one row per box and puts their sum into the box, which the totals follow. The
// months stay stored when the window is cancelled, while the box keeps its saved value.
TEST_P(Pit28Okno, MonthlyRevenueOfARateBoxGivesTheBoxItsSum) {
    zestaw();
    otworz();
    const std::map<int, const char*> stawki{{25, "3,0"}, {26, "5,5"}, {27, "8,5"}, {28, "10"},
                                            {29, "12"},  {30, "12,5"}, {31, "14"}, {32, "15"},
                                            {33, "17"},  {45, "8,5"}, {46, "12,5"}, {48, "2,0"}};
    for (const auto& [n, stawka] : stawki)
        miesiace(n, [&](TRyczMiesFrm& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Przychody - stawka ") + QString::fromUtf8(stawka) +
                                           QStringLiteral(" %"))
                << n;
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        });
    EXPECT_TRUE(F(25)->IsEmpty());

    miesiace(25, [&](TRyczMiesFrm& d) {
        type(d.F[0], "1 000,00");
        type(d.F[2], "2 500,50");
        tab();
        EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("3500,50 "));
        QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(F(25)->text(), kwotaEkran("3 500,50"));
    EXPECT_EQ(okno->FPit.GetKwota(25).raw(), 35005000);
    EXPECT_EQ(L(34), kwotaEkran("3 500,50"));
    EXPECT_EQ(wierszyMiesiecy(25), 1);

    // A second call shows the stored months and updates their row.
    miesiace(25, [&](TRyczMiesFrm& d) {
        EXPECT_EQ(d.F[2]->ValueReal().raw(), 25005000);
        type(d.F[0], "2 000");
        QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(L(34), kwotaEkran("4 500,50"));
    EXPECT_EQ(wierszyMiesiecy(25), 1);
    EXPECT_EQ(dataModule().ReadKwoty_Mies(zest, 25)->Ms[0].Kwota.raw(), 2000 * kZl);

    QTest::mouseClick(okno->CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(zapisany()->GetWypelniona(25));
    EXPECT_EQ(wierszyMiesiecy(25), 1);
    EXPECT_TRUE(messages.empty());
}

// "Wstaw kwoty ->" writes one amount into the months of a range, each recomputed as if typed;
// "»" puts the sum of the months into the lump sum paid, 0 while they are empty.
TEST_P(Pit28Okno, MonthlyLumpSumsAreFilledByRangeAndSummedIntoThePaidLumpSum) {
    zestaw();
    otworz();
    type(F(25), "100 000");
    tab();
    EXPECT_EQ(L(231), kwotaEkran("3 000"));
    kliknij("WstawBtn");
    EXPECT_EQ(F(235)->text(), QStringLiteral("0"));
    EXPECT_FALSE(F(235)->IsEmpty());
    EXPECT_EQ(L(236), kwotaEkran("3 000"));

    wstawKwoty(3, 3, "100");
    for (int n = 238; n <= 249; ++n) EXPECT_EQ(F(n)->IsEmpty(), n != 240) << n;
    EXPECT_EQ(F(240)->ValueReal().raw(), 100 * kZl);
    wstawKwoty(1, 12, "250");
    for (int n = 238; n <= 249; ++n) EXPECT_EQ(okno->FPit.GetKwota(n).raw(), 250 * kZl) << n;
    kliknij("WstawBtn");
    EXPECT_EQ(F(235)->text(), kwotaEkran("3 000"));
    EXPECT_EQ(L(236), QStringLiteral("0"));

    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    const auto m = zapisany();
    EXPECT_EQ(m->GetKwota(235).raw(), 3000 * kZl);
    EXPECT_EQ(m->GetKwota(249).raw(), 250 * kZl);
    EXPECT_TRUE(messages.empty());
}

// With a PIT/D the three carried boxes show its amounts and cannot be typed; without, they are
// typed and stored.
TEST_P(Pit28Okno, BoxesFedFromPitD) {
    zestaw({{11, "500"}, {21, "700"}, {30, "90"}});
    otworz();
    type(F(25), "100 000");
    tab();
    for (int n : {100, 102, 230}) {
        EXPECT_TRUE(F(n)->isReadOnly()) << n;
        EXPECT_EQ(F(n)->focusPolicy(), Qt::ClickFocus) << n;
        EXPECT_EQ(K<TKrata>(NazwaB(n))->Brush().color(), KolorPola(TKolorPola::TloPrzycisku)) << n;
    }
    EXPECT_EQ(F(100)->ValueReal().raw(), 500 * kZl);
    EXPECT_EQ(F(102)->ValueReal().raw(), 700 * kZl);
    EXPECT_EQ(F(230)->ValueReal().raw(), 90 * kZl);
    EXPECT_EQ(K<QLabel>("PitD")->text(), QStringLiteral("1"));

    nastepnyZestaw();
    zestaw();
    otworz();
    EXPECT_TRUE(K<QLabel>("PitD")->text().isEmpty());
    type(F(25), "100 000");
    for (int n : {100, 102, 230}) {
        EXPECT_FALSE(F(n)->isReadOnly()) << n;
        type(F(n), "10");
    }
    tab();
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    const auto m = zapisany();
    for (int n : {100, 102, 230}) EXPECT_EQ(m->GetKwota(n).raw(), 10 * kZl) << n;
}

// The table of box controls and the jump of each version: the correction kind under the last
// number, the refund account and its page, a computed box that is no target.
TEST_P(Pit28Okno, JumpsLeadToTheControlsOfTheVersionsBoxes) {
    zestaw();
    TPit28Frm& o = otworz();
    const std::map<int, std::string> pola{
        {1, "FIdPod"},      {5, "FUrzad"},     {6, "FCel_Zloz_1"}, {7, "FNazwisko"},   {9, "FDataUr"},
        {18, "FKodPoczt"},  {19, "F19"},       {24, "F24"},        {234, "FZwol_1"},   {251, "FNrKrs"},
        {253, "FCelSzczeg"}, {254, "FZgodaOPP"}, {255, "FDodatInfo"}, {250, "F250"},
        {260 + przesuniecie(), "FPitD_Kto_1"}, {261 + przesuniecie(), "FPitD_Form_1"}, {262 + przesuniecie(), "FPitD_Info"}, {263 + przesuniecie(), "FKDR"},
        {266 + przesuniecie(), "FPosiadacz"},  {269 + przesuniecie(), "FIBAN"},        {271 + przesuniecie(), "FPelnomocnik"},
        {272 + przesuniecie(), "FSWIFT"},      {273 + przesuniecie(), "FRodz_Kor_1"}};
    EXPECT_EQ(o.kit().maxBox(), 273 + przesuniecie());
    for (const auto& [n, nazwa] : pola) EXPECT_EQ(o.Pole(n) ? o.Pole(n)->objectName().toStdString() : "", nazwa) << n;
    EXPECT_EQ(o.Pole(97), nullptr);
    EXPECT_EQ(o.Pole(264 + przesuniecie()), nullptr);

    struct Skok {
        int nr, strona;
        const char* kontrolka;
    };
    const bool v25 = wersja() == 25;
    const Skok skoki[] = {
        {273 + przesuniecie(), 1, "FRodz_Kor_1"}, {272 + przesuniecie(), v25 ? 9 : 10, "FSWIFT"}, {266 + przesuniecie(), v25 ? 9 : 10, "FPosiadacz"},
        {183, 7, "F183"},              {235, v25 ? 8 : 9, "F235"},          {240, 9, "F240"},
        {25, 2, "F25"},
    };
    for (const Skok& s : skoki) {
        EXPECT_TRUE(o.IdzDoPola(s.nr)) << s.nr;
        EXPECT_EQ(strona(), s.strona) << s.nr;
        EXPECT_EQ(QApplication::focusWidget(), K(s.kontrolka)) << s.nr;
    }
    // A computed box is no target; the increases of revenue are typed in 2023 only.
    EXPECT_FALSE(o.IdzDoPola(97));
    EXPECT_EQ(o.IdzDoPola(144), !v25);
    EXPECT_EQ(QApplication::focusWidget(), v25 ? K("F25") : K("F144"));
}

// The computed boxes stand on the pages of the printed form, which turns its pages inside the
// sections; the typed boxes beside them are still reached by a jump.
TEST_P(Pit28Okno, ComputedBoxesStandOnTheirFormsPages) {
    zestaw();
    TPit28Frm& o = otworz();
    const bool v25 = wersja() == 25;
    struct Pole_ {
        int nr, strona;
    };
    std::vector<Pole_> pola{{118, 3}, {119, 4}, {120, 4}, {143, 4}, {156, 5}, {169, 6}, {194, 7}};
    const std::vector<Pole_> wersji = v25
        ? std::vector<Pole_>{{157, 5}, {158, 5}, {159, 6}, {170, 6}, {181, 6}, {182, 7}, {202, 7}, {203, 8}, {207, 8}}
        : std::vector<Pole_>{{158, 6}, {175, 6}, {176, 7}, {181, 7}, {182, 7}, {196, 7}, {197, 8}, {207, 8}};
    pola.insert(pola.end(), wersji.begin(), wersji.end());
    for (const Pole_& p : pola) {
        QWidget* c = K("F" + std::to_string(p.nr));
        ASSERT_NE(c, nullptr) << p.nr;
        EXPECT_TRUE(o.kit().page(p.strona)->isAncestorOf(c)) << p.nr << " not on page " << p.strona;
    }

    struct Skok {
        int nr, strona;
    };
    std::vector<Skok> skoki{{183, 7}, {208, 8}, {224, 8}};
    if (!v25) skoki.insert(skoki.end(), {{144, 5}, {157, 6}, {170, 6}});
    for (const Skok& s : skoki) {
        EXPECT_TRUE(o.IdzDoPola(s.nr)) << s.nr;
        EXPECT_EQ(strona(), s.strona) << s.nr;
        EXPECT_EQ(QApplication::focusWidget(), F(s.nr)) << s.nr;
    }
    // A computed box is shown on its page but is no target of a jump.
    EXPECT_FALSE(o.IdzDoPola(v25 ? 203 : 197));
    EXPECT_FALSE(o.IdzDoPola(119));
}

// A correction of the second kind without its reason: the finding labelled "6a" leads to the
// correction kind; the warnings are listed and lead to their boxes in both versions.
TEST_P(Pit28Okno, FindingsOfTheVerificationLeadToTheirBoxes) {
    zestaw();
    TPit28Frm& o = otworz();
    kliknij("FRodz_Kor_2");
    EXPECT_TRUE(K<QCheckBox>("FCel_Zloz_2")->isChecked());
    EXPECT_FALSE(K("PrzyczynaBtn")->isHidden());
    // Private rental at 8.5% above the version's limits: a warning in 2023, an error in 2022.
    type(F(45), "150 000");
    o.PageControl->setCurrentWidget(o.TabWeryf);

    const auto wiersz = [](QTableWidget& g, const char* tekst) {
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.item(r, 1)->text() == QString::fromUtf8(tekst)) return r;
        return -1;
    };
    const auto dwuklik = [](QTableWidget& g, int r) {
        g.setCurrentCell(r, 1);
        const QPoint at = g.visualItemRect(g.item(r, 1)).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
    };
    const char* const brakPrzyczyny = "Należy podać przyczynę złożenia korekty";
    const int r = wiersz(*o.BledyGrid, brakPrzyczyny);
    ASSERT_GE(r, 0);
    EXPECT_EQ(o.BledyGrid->item(r, 0)->text(), QStringLiteral("6a"));
    dwuklik(*o.BledyGrid, r);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), K("FRodz_Kor_1"));

    // The reason given in its dialog counts at the next visit of the page.
    TPrzyczynaFrm przyczyny;
    PrzyczynaFrm = &przyczyny;
    dialog("PrzyczynaBtn", [](QWidget&) {
        PrzyczynaFrm->EdPrzyczyna->setPlainText(QStringLiteral("Pominięty przychód"));
        QTest::mouseClick(PrzyczynaFrm->findChild<QPushButton*>("PostBtn"), Qt::LeftButton);
    });
    PrzyczynaFrm = nullptr;
    activate(o);
    o.PageControl->setCurrentWidget(o.TabWeryf);
    EXPECT_LT(wiersz(*o.BledyGrid, brakPrzyczyny), 0);

    o.PageControl->setCurrentWidget(o.TabWeryf);
    QTableWidget& najem = wersja() == 25 ? *o.BledyGrid : *o.OstGrid;
    const int n = wiersz(najem, "Kwota przekracza 100\u00A0000,00 zł");
    ASSERT_GE(n, 0) << (wersja() == 25 ? "errors" : "warnings");
    dwuklik(najem, n);
    EXPECT_EQ(strona(), 2);
    EXPECT_EQ(QApplication::focusWidget(), F(45));
}

// The paid social contributions come only from their dialog behind "...", limited by the revenue.
TEST_P(Pit28Okno, PaidContributionsComeFromTheirDialog) {
    TSkladkaFrm skladki;
    SkladkaFrm = &skladki;
    zestaw();
    otworz();
    type(F(25), "50 000");
    dialog("sklSpol", [](QWidget&) {
        type(SkladkaFrm->EdKwota, "1 000");
        QTest::mouseClick(SkladkaFrm->PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(okno->FPit.GetKwota(25).raw(), 50000 * kZl);  // typed before the dialog opened
    EXPECT_EQ(L(97), kwotaEkran("1 000,00"));
    EXPECT_EQ(L(99), kwotaEkran("49 000,00"));
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    EXPECT_EQ(zapisany()->GetZaplSpolPod().Kwota.raw(), 1000 * kZl);
    SkladkaFrm = nullptr;
    EXPECT_TRUE(messages.empty());
}

}  // namespace
