// The PIT/DS window over a stored PIT-36 set: the taxpayer's part of a unit run with others
// proposed from the share, the branch numbers typed or picked with their names, and "&Zapisz".
#include "windows/attachments/pitds/FPitDS_6Frm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/dictionaries/defListy.h"
#include "model/attachments/pitds/uPitDS_6.h"
#include "shell/Wybory.h"
#include "widgets/ComboEdit.h"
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

}  // namespace
