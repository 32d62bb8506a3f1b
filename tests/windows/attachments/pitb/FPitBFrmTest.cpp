// The PIT/B windows of both years over attachments of stored PIT-36 sets: what only attachment
// number 1 takes, the taxpayer's parts filled from the share as the user types, the partnerships'
// texts as the model keeps them, and a finding of the second partnership leading to its box.
#include "windows/attachments/pitb/FPitBFrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/sets/FormWindows.h"
#include "SpolkiOknaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class PitBOkno : public test::SpolkiOknaTest {
protected:
    // A PIT-36 set of the year with the taxpayer's PIT/B number 1 (pit) and number 2 (pit + 1).
    void dwa(int rok) { SpolkiOknaTest::dwa("PIT-36", rok, "PIT/B", rok == 2022 ? "20" : "21"); }
    template <class Okno>
    Okno& otworzNr(int nr) {
        return otworz<Okno>(pit + nr - 1);
    }
    bool pokazane(int n) const { return !F(n)->isHidden(); }
};

// Part B and parts E to G take input on number 1 only: on number 2 their edits and the memo are
// hidden and their frames grey; both numbers type their partnerships.
TEST_F(PitBOkno, OnlyNumberOneTakesPartBAndTheSuspension) {
    for (const int rok : {2022, 2023}) {
        zest = ostatni += 10, pit = zest + 1;
        dwa(rok);
        for (const int nr : {1, 2}) {
            SCOPED_TRACE(std::to_string(rok) + " nr " + std::to_string(nr));
            if (rok == 2022)
                otworzNr<TPitB_20Frm>(nr);
            else
                otworzNr<TPitB_21Frm>(nr);
            const bool pierwszy = nr == 1;
            EXPECT_EQ(K<QLabel>("FNrZal")->text(), QString::number(nr));
            for (const int n : {7, 8, 34, 35, 36}) {
                EXPECT_EQ(pokazane(n), pierwszy) << n;
                EXPECT_EQ(biala(n), pierwszy) << n;
            }
            EXPECT_EQ(!K("FOpis")->isHidden(), pierwszy);
            EXPECT_EQ(biala(37), pierwszy);
            for (const int n : {12, 14, 15, 16, 17, 39, 41, 42, 43, 44}) {
                EXPECT_TRUE(pokazane(n)) << n;
                EXPECT_TRUE(biala(n)) << n;
            }
        }
    }
}

// A changed share, revenue or costs fills the taxpayer's parts of that partnership, over what was
// typed there; an unchanged leave, or a share without amounts, fills nothing. "&Zapisz" stores
// the parts and the partnerships' texts as the model keeps them.
TEST_F(PitBOkno, TheShareFillsTheTaxpayersParts) {
    dwa(2022);
    TPitB_20Frm& w = otworzNr<TPitB_20Frm>(1);
    wpisz(15, "7");
    wpisz(12, "50");  // 14 and 16 still empty
    EXPECT_EQ(E(15), QStringLiteral("7,00"));
    EXPECT_TRUE(F(17)->IsEmpty());

    wpisz(12, "0");
    wpisz(14, "1000");
    wpisz(16, "400");
    EXPECT_EQ(E(15), QStringLiteral("7,00"));  // share 0
    wpisz(12, "50");
    EXPECT_EQ(E(15), QStringLiteral("500,00"));
    EXPECT_EQ(E(17), QStringLiteral("200,00"));
    EXPECT_EQ(L(19), kwotaEkran("300,00"));
    wpisz(14, "1001");
    EXPECT_EQ(E(15), QStringLiteral("500,50"));
    EXPECT_EQ(E(17), QStringLiteral("200,00"));
    EXPECT_EQ(L(22), kwotaEkran("500,50"));

    wpisz(17, "1");
    F(12)->setFocus();
    tab();  // left unchanged
    EXPECT_EQ(E(17), QStringLiteral("1,00"));

    // Partnership 2 by its own boxes; partnership 1 untouched. 33,33 % of 100,00 is 33,333.
    wpisz(41, "100");
    wpisz(39, "33,33");
    EXPECT_EQ(E(42), QStringLiteral("33,33"));
    EXPECT_EQ(E(44), QStringLiteral("0,00"));
    EXPECT_EQ(E(15), QStringLiteral("500,50"));

    type(K("sp1Nazwa"), "  spółka jawna ");
    tab();
    EXPECT_EQ(K<QLineEdit>("sp1Nazwa")->text(), QStringLiteral("SPÓŁKA JAWNA"));
    type(K("sp1Nip"), "12a3-456-32-18");
    tab();
    EXPECT_EQ(K<QLineEdit>("sp1Nip")->text(), QStringLiteral("1234563218"));
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);

    TPitB_20 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetKwota(15).raw(), 5005 * kZl / 10);
    EXPECT_EQ(m.GetKwota(17).raw(), 1 * kZl);
    EXPECT_EQ(m.GetKwota(42).raw(), 3333 * kZl / 100);
    EXPECT_FALSE(m.GetPole(44).Pusta);
    EXPECT_EQ(m.GetSpolka(1).GetNazwa(), "SPÓŁKA JAWNA");
    EXPECT_EQ(m.GetSpolka(1).GetNip(), "1234563218");
}

// A finding of partnership 2 (its name, position 38) leads to the name's edit on page 1.
TEST_F(PitBOkno, AFindingOfTheSecondPartnershipLeadsToItsName) {
    dwa(2023);
    TPitB_21Frm& w = otworzNr<TPitB_21Frm>(2);
    wpisz(41, "100");
    w.PageControl->setCurrentWidget(w.TabWeryf);
    const int r = wiersz(*w.BledyGrid, "Nazwa spółki nie podana");
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.BledyGrid->item(r, 0)->text(), QStringLiteral("poz.11 część C.2."));
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), K("sp2Nazwa"));
}

// Opened from the list of sets by the attachment's version.
TEST_F(PitBOkno, TheListOpensTheWindowOfTheVersion) {
    dwa(2023);
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZalacznika("PIT/B", "21", pit);
            return 0;
        },
        [&](QWidget& okno) {
            EXPECT_NE(dynamic_cast<TPitB_21Frm*>(&okno), nullptr);
            static_cast<QDialog&>(okno).reject();
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
}

}  // namespace
