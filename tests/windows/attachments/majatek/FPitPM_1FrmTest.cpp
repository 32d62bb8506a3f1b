// The PIT/PM window over an attachment of a stored PIT-36 set: countries completed from the
// foreign ones or picked from their list (the code follows), the kinds and dates of the rows,
// the findings and where they lead, and "&Zapisz".
#include "windows/attachments/majatek/FPitPM_1Frm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/dictionaries/defListy.h"
#include "model/attachments/majatek/uPitPM_1.h"
#include "shell/Wybory.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kZl;

class PitPMOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zapas_ = ListaKrajowZagr;
        ListaKrajowZagr = {{"DE", "NIEMCY"}, {"NL", "NIDERLANDY"}, {"NO", "NORWEGIA"}};
        zestaw("PIT-36", 2023, 0);
        zalacznik("PIT/PM", "1");
    }
    void TearDown() override {
        WyborKrajZagr = nullptr;
        ListaKrajowZagr = zapas_;
        OknoZalacznikaTest::TearDown();
    }
    TPitPM_1Frm& o() const { return static_cast<TPitPM_1Frm&>(*okno); }
    QString kod(int r) const { return K<QLabel>("sk" + S(r) + "KodKraj")->text(); }

    CodeList zapas_;
};

// Typing the first letters completes the country with the tail selected; leaving shows its
// code. A name not on the list is kept in upper case without a code.
TEST_F(PitPMOkno, CountriesAreCompletedAndTheirCodesFollow) {
    otworz<TPitPM_1Frm>();
    auto* kraj = K<TComboEdit>("sk1Kraj");
    kraj->setFocus();
    keys(kraj, QStringLiteral("NIE"));
    EXPECT_EQ(kraj->text(), QStringLiteral("NIEMCY"));
    EXPECT_EQ(kraj->selectedText(), QStringLiteral("MCY"));
    tab();
    EXPECT_EQ(kod(1), QStringLiteral("DE"));
    EXPECT_EQ(o().FPit.GetSkladnik(1).GetKraj(), "NIEMCY");

    auto* inny = K<TComboEdit>("sk4Kraj");
    ASSERT_TRUE(okno->IdzDoPola(30));
    type(inny, "atlantyda");
    tab();
    EXPECT_EQ(inny->text(), QStringLiteral("ATLANTYDA"));
    EXPECT_TRUE(kod(4).isEmpty());
    EXPECT_EQ(strona(), 2);
}

// The picker of the foreign countries fills the name and the code at once; cancelled, it
// changes nothing.
TEST_F(PitPMOkno, ThePickerFillsNameAndCode) {
    TWyborKrajZagr lista;
    WyborKrajZagr = &lista;
    otworz<TPitPM_1Frm>();
    auto* kraj = K<TComboEdit>("sk2Kraj");
    const auto wybierz = [&](bool wybor) {
        runModal(
            [&] {
                kraj->Button()->trigger();
                return 0;
            },
            [&](QWidget& w) {
                QTest::keyClicks(lista.filterEdit(), "nider");
                QTest::mouseClick(w.findChild<QPushButton*>(wybor ? "WyborBtn" : "AnulujBtn"), Qt::LeftButton);
            });
        activate(*okno);
    };
    wybierz(true);
    EXPECT_EQ(kraj->text(), QStringLiteral("NIDERLANDY"));
    EXPECT_EQ(kod(2), QStringLiteral("NL"));
    EXPECT_EQ(o().FPit.GetSkladnik(2).GetKod(), "NL");
    type(kraj, "norwegia");
    tab();
    wybierz(false);
    EXPECT_EQ(kraj->text(), QStringLiteral("NORWEGIA"));
    EXPECT_EQ(kod(2), QStringLiteral("NO"));
    EXPECT_TRUE(messages.empty());
}

// Dates go to their row's fields when left, a cleared one as 0; the row is saved with its
// value and shown again when reopened.
TEST_F(PitPMOkno, DatesAndRowsAreSaved) {
    otworz<TPitPM_1Frm>();
    type(K("sk5Rodzaj"), " udziały ");
    tab();
    EXPECT_EQ(K<QLineEdit>("sk5Rodzaj")->text(), QStringLiteral("UDZIAŁY"));
    auto* przenies = K<TDateEdit>("sk5Data_Przenies");
    type(przenies, "03022023");
    tab();
    EXPECT_EQ(o().FPit.GetSkladnik(5).DataPrzeniesienia, *Date::fromYmd(2023, 2, 3));
    type(F(41), "12 000");
    tab();
    auto* powrot = K<TDateEdit>("sk5Data_Powrotu");
    type(powrot, "01062023");
    tab();
    powrot->setFocus();
    powrot->clear();
    tab();
    EXPECT_TRUE(o().FPit.GetSkladnik(5).DataPowrotu.isZero());
    QTest::mouseClick(o().PostBtn, Qt::LeftButton);

    TPitPM_1 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetSkladnik(5).GetRodzaj(), "UDZIAŁY");
    EXPECT_EQ(m.GetSkladnik(5).DataPrzeniesienia, *Date::fromYmd(2023, 2, 3));
    EXPECT_TRUE(m.GetSkladnik(5).DataPowrotu.isZero());
    EXPECT_EQ(m.GetKwota(41).raw(), 12000 * kZl);
    otworz<TPitPM_1Frm>();
    EXPECT_EQ(K<TDateEdit>("sk5Data_Przenies")->text(), QStringLiteral("03.02.2023"));
    EXPECT_EQ(F(41)->ValueReal().raw(), 12000 * kZl);
}

// An empty row 1 and a row 2 with only a return date before the tax year: the findings name
// the printed boxes of their rows and lead to the row's own control.
TEST_F(PitPMOkno, FindingsOfTheRowsLeadToTheirControls) {
    TPitPM_1Frm& w = otworz<TPitPM_1Frm>();
    type(K("sk2Data_Powrotu"), "15122022");
    tab();
    w.PageControl->setCurrentWidget(w.TabWeryf);
    EXPECT_EQ(znaleziska(*w.BledyGrid), (Znaleziska{
                                            {"Część B.1. poz.9", "Nazwa kraju nie podana"},
                                            {"Część B.1. poz.11", "Rodzaj składnika majątku nie podany"},
                                            {"Część B.1. poz.12", "Data przeniesienia składnika majątku nie podana"},
                                            {"Część B.1. poz.13", "Kwota nie podana"},
                                            {"Część B.2. poz.9", "Nazwa kraju nie podana"},
                                            {"Część B.2. poz.11", "Rodzaj składnika majątku nie podany"},
                                            {"Część B.2. poz.12", "Data przeniesienia składnika majątku nie podana"},
                                            {"Część B.2. poz.13", "Kwota nie podana"},
                                            {"Część B.2. poz.14", "Data musi późniejsza niż 01-01-2023"},
                                        }));
    dwuklik(*w.BledyGrid, 8);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), K("sk2Data_Powrotu"));
    w.PageControl->setCurrentWidget(w.TabWeryf);
    dwuklik(*w.BledyGrid, 4);
    EXPECT_EQ(QApplication::focusWidget(), K("sk2Kraj"));
    EXPECT_FALSE(w.IdzDoPola(10));  // the code is shown only
}

}  // namespace
