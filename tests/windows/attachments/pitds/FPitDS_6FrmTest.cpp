// The PIT/DS window over a stored PIT-36 set: the taxpayer's part of a unit run with others
// proposed from the share, the branch numbers typed or picked with their names, and "&Zapisz".
#include "windows/attachments/pitds/FPitDS_6Frm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/defListy.h"
#include "model/attachments/pitds/uPitDS_6.h"
#include "shell/Wybory.h"
#include "widgets/ComboEdit.h"
#include "widgets/Krata.h"
#include "../OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class PitDSOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zapas_ = ListaDzialowSpec;
        ListaDzialowSpec = {{"01", "DZIAŁ PIERWSZY"}, {"05", "DZIAŁ PIĄTY"}, {"07", "DZIAŁ SIÓDMY"}};
        zestaw("PIT-36", 2023, 0);
        zalacznik("PIT/DS", "6");
    }
    void TearDown() override {
        WyborNrDzialu = nullptr;
        ListaDzialowSpec = zapas_;
        OknoZalacznikaTest::TearDown();
    }
    void wpisz(int n, const char* kwota) {
        ASSERT_TRUE(okno->IdzDoPola(n)) << n;
        type(F(n), QString::fromUtf8(kwota));
        tab();
    }
    std::int64_t kwota(int n) const { return F(n)->ValueReal().raw(); }

    CodeList zapas_;
};

// The totals typed first, then the share: the taxpayer's revenue and costs follow from it.
// Leaving a box unchanged keeps a revenue corrected by hand; a share of 0 proposes nothing.
TEST_F(PitDSOkno, TheShareProposesTheTaxpayersPartOfAJointUnit) {
    TPitDS_6Frm& w = otworz<TPitDS_6Frm>();
    wpisz(19, "10000");
    wpisz(21, "4000");
    EXPECT_TRUE(F(20)->IsEmpty());
    wpisz(18, "25");
    EXPECT_EQ(kwota(20), 2500 * kZl);
    EXPECT_EQ(kwota(22), 1000 * kZl);
    EXPECT_EQ(L(24), kwotaEkran("1 500,00"));
    wpisz(20, "2000");
    wpisz(18, "25");
    wpisz(19, "10000");
    EXPECT_EQ(kwota(20), 2000 * kZl);
    wpisz(47, "0");  // C.2: a share of 0 with its totals
    wpisz(48, "800");
    EXPECT_TRUE(F(49)->IsEmpty());
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);

    TPitDS_6 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetKwota(20).raw(), 2000 * kZl);
    EXPECT_EQ(m.GetKwota(22).raw(), 1000 * kZl);
}

// The number's button opens the list on the number typed; a filter that finds no name leaves
// nothing to pick; the branch picked shows its name. A number off the list is kept without one.
TEST_F(PitDSOkno, BranchNumbersArePickedOrTyped) {
    TWyborNrDzialu lista;
    WyborNrDzialu = &lista;
    TPitDS_6Frm& w = otworz<TPitDS_6Frm>();
    auto* numer = K<TComboEdit>("i1Numer");
    type(numer, "05");
    runModal(
        [&] {
            numer->Button()->trigger();
            return 0;
        },
        [&](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Działy specjalne produkcji rolnej"));
            EXPECT_EQ(lista.currentRecord()->kod, QStringLiteral("05"));
            lista.filterEdit()->setText(QStringLiteral("ósmy"));
            EXPECT_FALSE(lista.wyborButton()->isEnabled());
            lista.filterEdit()->setText(QStringLiteral("siódmy"));
            QTest::mouseClick(lista.wyborButton(), Qt::LeftButton);
        });
    EXPECT_EQ(numer->text(), QStringLiteral("07"));
    EXPECT_EQ(K<QLabel>("i1Opis")->text(), QString::fromUtf8("DZIAŁ SIÓDMY"));

    activate(w);
    ASSERT_TRUE(w.IdzDoPola(45));
    type(K("w2Numer"), "77");
    tab();
    EXPECT_EQ(K<QLineEdit>("w2Numer")->text(), QStringLiteral("77"));
    EXPECT_TRUE(K<QLabel>("w2Opis")->text().isEmpty());
    type(K("w2Miejsce"), "gródek 5");
    tab();
    EXPECT_EQ(K<QLineEdit>("w2Miejsce")->text(), QString::fromUtf8("GRÓDEK 5"));
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);

    TPitDS_6 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetDzialIndyw(1).GetNumer(), "07");
    EXPECT_EQ(m.GetDzialWspol(2).GetNumer(), "77");
    EXPECT_EQ(m.GetDzialWspol(2).GetMiejsce(), "GRÓDEK 5");
}

// The shipped list of special branches (both years read the one file): the picker offers its
// branches, the row shows the branch's name, page 3 lists every number with its name and unit.
// The header numbers the attachment as the print does, and every unit shows its own boxes.
TEST_F(PitDSOkno, TheShippedBranchesAndThePrintedNumbers) {
    ListaDzialowSpec.clear();
    WczytajXSD(std::string(KALVAR_DATA_DIR) + "/Pliki_XSD/KodyDzialowSpecjalnychProdukcjiRolnej_v2-0E.xsd",
               ListaDzialowSpec);
    ASSERT_EQ(ListaDzialowSpec.size(), 46u);
    EXPECT_EQ(ListaDzialowSpec.front(),
              (CodeEntry{"01", "SZKLARNIE OGRZEWANE – ROŚLINY OZDOBNE", "m2"}));
    EXPECT_EQ(ListaDzialowSpec.back(), (CodeEntry{"85", "KOTY RASOWE", "szt."}));
    EXPECT_EQ(NazwaDzialuSpec("81"), "PASIEKI");

    TWyborNrDzialu lista;
    WyborNrDzialu = &lista;
    TPitDS_6Frm& w = otworz<TPitDS_6Frm>();
    EXPECT_EQ(K<TKrata>(NazwaB(3))->Caption().toStdString(), "3. Nr załącznika");
    EXPECT_EQ(K<QLabel>("FNrZal")->text(), QStringLiteral("1"));
    EXPECT_EQ(K<QLabel>("FRok")->text(), QStringLiteral("2023"));
    const char* opisy[] = {"Miejsce prowadzenia działu (adres)", "Rodzaj produkcji", "Nr działu", "Rozmiar",
                           "Przychód", "Koszty uzyskania przychodu", "Dochód / strata"};
    for (const int pierwsza : {7, 29, 36})
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(K<TKrata>(NazwaB(pierwsza + k))->Caption().toStdString(),
                      std::to_string(pierwsza + k) + ". " + opisy[k]);
    ASSERT_TRUE(w.IdzDoPola(43));
    EXPECT_EQ(K<TKrata>(NazwaB(43))->Caption().toStdString(), "43. Miejsce prowadzenia działu (adres)");
    EXPECT_EQ(K<TKrata>(NazwaB(53))->Caption().toStdString(), "53. Dochód / strata podatnika");

    ASSERT_TRUE(w.IdzDoPola(31));
    auto* numer = K<TComboEdit>("i2Numer");
    runModal(
        [&] {
            numer->Button()->trigger();
            return 0;
        },
        [&](QWidget&) {
            EXPECT_EQ(lista.model().allCount(), 46);
            lista.filterEdit()->setText(QStringLiteral("pasieki"));
            EXPECT_EQ(lista.model().visibleCount(), 1);
            QTest::mouseClick(lista.wyborButton(), Qt::LeftButton);
        });
    EXPECT_EQ(numer->text(), QStringLiteral("81"));
    EXPECT_EQ(K<QLabel>("i2Opis")->text(), QStringLiteral("PASIEKI"));

    w.PageControl->setCurrentIndex(2);
    EXPECT_EQ(w.PageControl->tabText(2), QStringLiteral("Strona &3"));
    const QString strona3 = K<QLabel>("lblDzialy")->text();
    for (const char* wpis : {"<td>01</td><td>SZKLARNIE OGRZEWANE – ROŚLINY OZDOBNE</td><td>m2</td>",
                             "<td>80</td><td>JEDWABNIKI (PRODUKCJA KOKONÓW)</td><td>dm3</td>",
                             "<td>81</td><td>PASIEKI</td><td>rodzina</td>"})
        EXPECT_TRUE(strona3.contains(QString::fromUtf8(wpis))) << wpis;
    EXPECT_EQ(strona3.count(QStringLiteral("<tr>")), 47);  // the captions and the 46 branches
}

}  // namespace
