// The PIT/NZI window over attachments of a stored PIT-36 set: the member state typed or picked
// (its code only for a state of the Union), the paired answers of each row, the number over the
// count, the findings and where they lead, and "&Zapisz".
#include "windows/attachments/majatek/FPitNZI_1Frm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/dictionaries/defListy.h"
#include "model/attachments/majatek/uPitNZI_1.h"
#include "shell/Wybory.h"
#include "widgets/ComboEdit.h"
#include "widgets/Krata.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kZl;

class PitNZIOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zapas_ = {ListaKrajowZagr, ListaKrajowUE};
        ListaKrajowZagr = {{"CZ", "CZECHY"}, {"DE", "NIEMCY"}, {"NO", "NORWEGIA"}};
        ListaKrajowUE = {{"CZ", "CZECHY"}, {"DE", "NIEMCY"}};
        zestaw("PIT-36", 2022, 0);
        for (int nr = 1; nr <= 3; ++nr) zalacznik("PIT/NZI", "1", nr, pit + nr - 1);
    }
    void TearDown() override {
        WyborKrajUE = nullptr;
        ListaKrajowZagr = zapas_[0];
        ListaKrajowUE = zapas_[1];
        OknoZalacznikaTest::TearDown();
    }
    TPitNZI_1Frm& o() const { return static_cast<TPitNZI_1Frm&>(*okno); }
    QCheckBox* C(const std::string& nazwa) const { return K<QCheckBox>(nazwa); }

    std::array<CodeList, 2> zapas_;
};

// A state outside the Union is kept without a code, which the verification reports at box 9;
// the finding leads to the country's edit. A member state gets its code.
TEST_F(PitNZIOkno, OnlyAMemberStateGetsACode) {
    TPitNZI_1Frm& w = otworz<TPitNZI_1Frm>(pit + 1);
    EXPECT_EQ(K<QLabel>("FLiczZal")->text(), QStringLiteral("2/3"));
    auto* kraj = K<TComboEdit>("sKraj");
    kraj->setFocus();
    keys(kraj, QStringLiteral("nor"));
    EXPECT_EQ(kraj->text(), QStringLiteral("NORWEGIA"));  // completed from every foreign country
    tab();
    EXPECT_TRUE(K<QLabel>("sKodKraj")->text().isEmpty());
    w.PageControl->setCurrentWidget(w.TabWeryf);
    const int r = wiersz(*w.BledyGrid, "Kraj - niedozwolona wartość");
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.BledyGrid->item(r, 0)->text(), QStringLiteral("9"));
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(QApplication::focusWidget(), kraj);

    type(kraj, " niemcy");
    tab();
    EXPECT_EQ(kraj->text(), QStringLiteral("NIEMCY"));
    EXPECT_EQ(K<QLabel>("sKodKraj")->text(), QStringLiteral("DE"));
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    TPitNZI_1 m;
    m.Wczytaj(pit + 1);
    EXPECT_EQ(m.GetKraj(), "NIEMCY");
    EXPECT_EQ(m.GetKodKraju(), "DE");
}

// Every row of part C shows the boxes its print shows: C.1 11 to 15, C.2 16 to 20, C.3 21 to 25,
// C.4 26 to 30, on whichever page they stand.
TEST_F(PitNZIOkno, EveryRowShowsItsPrintedNumbers) {
    TPitNZI_1Frm& w = otworz<TPitNZI_1Frm>();
    const char* opisy[] = {"Rodzaj składnika majątku", "Wartość rynkowa",
                           "Wartość rynkowa została określona przez właściwy organ państwa",
                           "Metoda określenia wartości rynkowej",
                           "Wartość rynkowa została potwierdzona przez właściwy organ państwa"};
    for (int r = 1; r <= 4; ++r)
        for (int k = 0; k < 5; ++k) {
            const int n = 11 + 5 * (r - 1) + k;
            w.PageControl->setCurrentIndex(w.opis().tabela->pageOf(n) - 1);
            ASSERT_NE(K<TKrata>(NazwaB(n)), nullptr) << n;
            EXPECT_EQ(K<TKrata>(NazwaB(n))->Caption().toStdString(), std::to_string(n) + ". " + opisy[k]);
        }
}

// "2. nie" unticks "1. tak" of its own row only; the answers are saved.
TEST_F(PitNZIOkno, AnswersArePairedWithinTheirRow) {
    otworz<TPitNZI_1Frm>();
    QTest::mouseClick(C("TakOrganOkresl1"), Qt::LeftButton);
    QTest::mouseClick(C("TakOrganOkresl2"), Qt::LeftButton);
    QTest::mouseClick(C("NieOrganOkresl1"), Qt::LeftButton);
    EXPECT_FALSE(C("TakOrganOkresl1")->isChecked());
    EXPECT_TRUE(C("NieOrganOkresl1")->isChecked());
    EXPECT_TRUE(C("TakOrganOkresl2")->isChecked());
    EXPECT_FALSE(o().FPit.GetSkladnik(1).OkreslonaTak());
    ASSERT_TRUE(okno->IdzDoPola(30));
    QTest::mouseClick(C("TakOrganPotw4"), Qt::LeftButton);
    QTest::mouseClick(C("NieOrganPotw4"), Qt::LeftButton);
    EXPECT_FALSE(C("TakOrganPotw4")->isChecked());
    QTest::mouseClick(o().PostBtn, Qt::LeftButton);

    TPitNZI_1 m;
    m.Wczytaj(pit);
    EXPECT_TRUE(m.GetSkladnik(1).OkreslonaNie());
    EXPECT_TRUE(m.GetSkladnik(2).OkreslonaTak());
    EXPECT_TRUE(m.GetSkladnik(4).PotwierdzonaNie());
    EXPECT_FALSE(m.GetSkladnik(4).PotwierdzonaTak());
}

// A row with only "1. tak" and a method: the findings of its kind, value, method and box 15,
// labelled by the row's printed boxes; the method's finding leads to page 2 for row 3.
TEST_F(PitNZIOkno, FindingsOfARowLeadToItsControls) {
    TPitNZI_1Frm& w = otworz<TPitNZI_1Frm>();
    type(K("sKraj"), "czechy");
    tab();
    QTest::mouseClick(C("TakOrganOkresl3"), Qt::LeftButton);
    ASSERT_TRUE(okno->IdzDoPola(24));
    EXPECT_EQ(strona(), 2);
    type(K("sMetoda3"), "porównawcza");
    tab();
    EXPECT_EQ(K<QLineEdit>("sMetoda3")->text(), QStringLiteral("PORÓWNAWCZA"));
    w.PageControl->setCurrentWidget(w.TabWeryf);
    EXPECT_EQ(znaleziska(*w.BledyGrid), (Znaleziska{
                                            {"Część C.3. poz.11", "Rodzaj składnika majątku nie podany"},
                                            {"Część C.3. poz.12", "Kwota nie podana"},
                                            {"Część C.3. poz.14", "Gdy zaznaczono poz. 13.1 nie należy podawać metody"},
                                            {"Część C.3. poz.15", "Nie zaznaczono żadnego kwadratu"},
                                        }));
    dwuklik(*w.BledyGrid, 0);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), K("sRodzaj3"));
    w.PageControl->setCurrentWidget(w.TabWeryf);
    dwuklik(*w.BledyGrid, 3);
    EXPECT_EQ(strona(), 2);
    EXPECT_EQ(QApplication::focusWidget(), C("TakOrganPotw3"));
}

// The button of the state opens the list of member states on the state typed; the one picked
// goes into the edit with its code.
TEST_F(PitNZIOkno, ThePickerOfMemberStates) {
    TWyborKrajUE lista;
    WyborKrajUE = &lista;
    otworz<TPitNZI_1Frm>();
    auto* kraj = K<TComboEdit>("sKraj");
    type(kraj, "niemcy");
    runModal(
        [&] {
            kraj->Button()->trigger();
            return 0;
        },
        [&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Lista krajów UE"));
            EXPECT_EQ(lista.currentRecord()->nazwa, QStringLiteral("NIEMCY"));
            QTest::keyClicks(lista.filterEdit(), "cze");
            QTest::mouseClick(lista.wyborButton(), Qt::LeftButton);
        });
    activate(*okno);
    EXPECT_EQ(kraj->text(), QStringLiteral("CZECHY"));
    EXPECT_EQ(K<QLabel>("sKodKraj")->text(), QStringLiteral("CZ"));
    EXPECT_EQ(o().FPit.GetKraj(), "CZECHY");
    EXPECT_TRUE(messages.empty());
}

}  // namespace
