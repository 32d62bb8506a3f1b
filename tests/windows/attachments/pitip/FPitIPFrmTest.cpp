// The PIT/IP windows of both versions over an attachment of a stored PIT-36 set: the debts'
// amounts typed in version 5 only, the deduction lowered to the base, the tick of 15 and the
// finding of the rights.
#include "windows/attachments/pitip/FPitIPFrm.h"

#include <QCheckBox>
#include <QPushButton>

#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;

class PitIPOkno : public test::OknoZalacznikaTest, public ::testing::WithParamInterface<int> {
protected:
    int wersja() const { return GetParam(); }
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-36", wersja() == 4 ? 2022 : 2023, 0);
        zalacznik("PIT/IP", wersja() == 4 ? "4" : "5");
    }
    TPitIPFrm& otworz() {
        if (wersja() == 4) return OknoZalacznikaTest::otworz<TPitIP_4Frm>();
        return OknoZalacznikaTest::otworz<TPitIP_5Frm>();
    }
};

INSTANTIATE_TEST_SUITE_P(Wersje, PitIPOkno, ::testing::Values(4, 5),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param); });

// Version 4 shows the debts' amounts its model takes from PIT/WZ; version 5 takes them typed,
// and the loss and the base follow. A deduction above the base is shown lowered to it.
TEST_P(PitIPOkno, DebtAmountsTypedInVersion5AndTheDeductionLowered) {
    otworz();
    for (int n : {30, 32, 36, 37}) {
        EXPECT_EQ(F(n) != nullptr, wersja() == 5) << n;
        EXPECT_EQ(K<QLabel>(NazwaF(n)) != nullptr, wersja() == 4) << n;
        EXPECT_EQ(okno->IdzDoPola(n), wersja() == 5) << n;
    }
    type(F(22), "100");
    tab();
    if (wersja() == 5) {
        const std::pair<int, const char*> wpisy[] = {{30, "50"}, {32, "200"}, {36, "10"}, {37, "5"}};
        for (const auto& [n, v] : wpisy) {
            type(F(n), v);
            tab();
        }
        EXPECT_EQ(L(31), kwotaEkran("150,00"));
        EXPECT_TRUE(L(33).isEmpty());
        EXPECT_EQ(L(34), kwotaEkran("50,00"));
        EXPECT_EQ(L(38), kwotaEkran("55,00"));
    }
    ASSERT_TRUE(okno->IdzDoPola(39));
    type(F(39), "100");
    tab();
    EXPECT_EQ(F(39)->ValueReal().raw(), okno->zal().GetKwota(38).raw());
    EXPECT_EQ(F(39)->ValueReal().raw(), wersja() == 5 ? 550000 : 0);
}

// The tick of 15 is saved and shown ticked again; the finding of no rights leads to 6.
TEST_P(PitIPOkno, TickIsSavedAndTheRightsFindingLeadsToTheFirstKind) {
    TPitIPFrm& w = otworz();
    QTest::mouseClick(K<QCheckBox>("F15"), Qt::LeftButton);
    EXPECT_TRUE(static_cast<TCustPitIP&>(w.zal()).Znacznik15);
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);

    TPitIPFrm& o = otworz();
    EXPECT_TRUE(K<QCheckBox>("F15")->isChecked());
    o.PageControl->setCurrentWidget(o.TabWeryf);
    const char* brak = wersja() == 4 ? TPitIP_4::Wersja.BrakPraw : TPitIP_5::Wersja.BrakPraw;
    const int r = wiersz(*o.BledyGrid, brak);
    ASSERT_GE(r, 0);
    dwuklik(*o.BledyGrid, r);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), F(6));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
