// The PIT/MIT window over attachments of a stored PIT-36 set: the names shown as the model keeps
// them, the monthly base only on number 1, the findings and where they lead, and "&Zapisz".
#include "windows/attachments/majatek/FPitMIT_2Frm.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "model/attachments/majatek/uPitMIT_2.h"
#include "widgets/Krata.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kZl;

class PitMITOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-36", 2023, 0);
        zalacznik("PIT/MIT", "2", 1);
        zalacznik("PIT/MIT", "2", 2, pit + 1);
    }
    TPitMIT_2Frm& o() const { return static_cast<TPitMIT_2Frm&>(*okno); }
};

// Number 2 of the person shows the count and no monthly base: its boxes are grey without edits,
// and a jump to them leads nowhere; number 1 takes the base.
TEST_F(PitMITOkno, OnlyNumberOneTakesTheMonthlyBase) {
    for (const int nr : {2, 1}) {
        SCOPED_TRACE(nr);
        otworz<TPitMIT_2Frm>(nr == 1 ? pit : pit + 1);
        EXPECT_EQ(K<QLabel>("LiczZal")->text(), QStringLiteral("2"));
        for (int n = 11; n <= 22; ++n) EXPECT_EQ(F(n)->isVisibleTo(okno.get()), nr == 1) << n;
        EXPECT_EQ(okno->IdzDoPola(11), nr == 1);
        EXPECT_TRUE(F(10)->isVisibleTo(okno.get()));
    }
}

// Every item of part B shows the boxes its print shows: B.1 9 and 10, B.2 to B.5 23 to 30.
TEST_F(PitMITOkno, EveryItemShowsItsPrintedNumbers) {
    otworz<TPitMIT_2Frm>();
    const std::pair<int, int> pozycje[] = {{9, 10}, {23, 24}, {25, 26}, {27, 28}, {29, 30}};
    for (const auto& [nazwa, liczba] : pozycje) {
        EXPECT_EQ(K<TKrata>(NazwaB(nazwa))->Caption().toStdString(), std::to_string(nazwa) + ". Nazwa środka trwałego");
        EXPECT_EQ(K<TKrata>(NazwaB(liczba))->Caption().toStdString(), std::to_string(liczba) + ". Liczba");
    }
}

// A name is shown trimmed and in upper case once left, and saved so with the numbers.
TEST_F(PitMITOkno, NamesAreShownAsKeptAndSaved) {
    otworz<TPitMIT_2Frm>();
    auto* nazwa = K<QLineEdit>("s1_Nazwa");
    type(nazwa, " wiertarka ");
    tab();
    EXPECT_EQ(nazwa->text(), QStringLiteral("WIERTARKA"));
    EXPECT_EQ(o().FPit.GetNazwa(1), "WIERTARKA");
    type(F(10), "3");
    tab();
    type(K("s5_Nazwa"), "tokarka");
    tab();
    type(F(12), "1 000");
    QTest::mouseClick(o().PostBtn, Qt::LeftButton);

    TPitMIT_2 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetNazwa(1), "WIERTARKA");
    EXPECT_EQ(m.GetNazwa(5), "TOKARKA");
    EXPECT_EQ(m.GetKwota(10).raw(), 3 * kZl);
    EXPECT_EQ(m.GetKwota(12).raw(), 1000 * kZl);
    otworz<TPitMIT_2Frm>();
    EXPECT_EQ(K<QLineEdit>("s5_Nazwa")->text(), QStringLiteral("TOKARKA"));
}

// The findings of an empty number 1 and of an item with a name only, labelled by the printed
// form's numbers, lead to the item's own box.
TEST_F(PitMITOkno, FindingsNameThePrintedBoxAndLeadToTheItem) {
    TPitMIT_2Frm& w = otworz<TPitMIT_2Frm>();
    type(K("s3_Nazwa"), "prasa");
    tab();
    w.PageControl->setCurrentWidget(w.TabWeryf);
    EXPECT_EQ(znaleziska(*w.BledyGrid), (Znaleziska{
                                            {"poz.9 część B.1", "Nazwa środka trwałego nie podana"},
                                            {"poz.10 część B.1", "Liczba nie podana"},
                                            {"poz.10 część B.3", "Liczba nie podana"},
                                            {"11-22", "Podstawa opodatkowania nie podana"},
                                        }));
    EXPECT_EQ(w.BladPan->text(), QStringLiteral(" Liczba błędów: 4"));
    EXPECT_EQ(w.OstPan->text(), QStringLiteral(" Ostrzeżenia"));
    dwuklik(*w.BledyGrid, 2);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), F(26));
}

}  // namespace
