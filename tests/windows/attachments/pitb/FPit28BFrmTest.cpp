// The PIT-28/B windows of both years over attachments of stored PIT-28 sets: part D and the
// suspension periods belong to number 1, the taxpayer's parts follow the share in 2022 and change
// only by typing or the partnership's button in 2023, and a NIP failing its check is marked as
// soon as it is left.
#include "windows/attachments/pitb/FPit28BFrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QAbstractButton>
#include <QPushButton>

#include "SpolkiOknaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class Pit28BOkno : public test::SpolkiOknaTest {
protected:
    // A PIT-28 set of the year with PIT-28/B number 1 (pit) and number 2 (pit + 1); each has
    // stored its own part-D sum of 3% at its last save.
    void dwa(int rok) {
        SpolkiOknaTest::dwa("PIT-28", rok, "PIT-28/B", rok == 2022 ? "19" : "20");
        for (const int id : {pit, pit + 1})
            database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + S(id) + ", 48, 100)");
    }
    TOknoZalacznika& otworzNr(int rok, int nr) {
        if (rok == 2022) return otworz<TPit28B_19Frm>(pit + nr - 1);
        return otworz<TPit28B_20Frm>(pit + nr - 1);
    }
    void przycisk(const char* nazwa) { QTest::mouseClick(K<QAbstractButton>(nazwa), Qt::LeftButton); }
};

// Number 1 shows part D (its own sums with the other's stored ones) and takes the suspension
// periods; number 2 shows no part D and hides the memo on a grey frame.
TEST_F(Pit28BOkno, PartDAndTheSuspensionBelongToNumberOne) {
    for (const int rok : {2022, 2023}) {
        zest = ostatni += 10, pit = zest + 1;
        dwa(rok);
        for (const int nr : {1, 2}) {
            SCOPED_TRACE(std::to_string(rok) + " nr " + std::to_string(nr));
            otworzNr(rok, nr);
            const bool pierwszy = nr == 1;
            EXPECT_EQ(K<QLabel>("FLiczZal")->text(), QStringLiteral("2"));
            EXPECT_EQ(L(48), pierwszy ? kwotaEkran("100,00") : QString());
            for (int n = 49; n <= 65; ++n) EXPECT_TRUE(L(n).isEmpty()) << n;
            EXPECT_EQ(!K("Zawiesz_Info")->isHidden(), pierwszy);
            EXPECT_EQ(biala(66), pierwszy);
            EXPECT_TRUE(biala(11));
            EXPECT_EQ(biala(30), rok == 2023);
        }
    }
}

// 2022: the taxpayer's part follows the share and the revenue at once. 2023: it stays as typed
// until the partnership's button fills it from the share (empty where the share or the revenue
// is); the other partnership's parts stay.
TEST_F(Pit28BOkno, TheTaxpayersPartsFollowTheShareOrTheButton) {
    dwa(2022);
    otworzNr(2022, 1);
    wpisz(9, "33,33");
    wpisz(11, "1000");
    EXPECT_EQ(L(30), kwotaEkran("333,30"));
    EXPECT_EQ(L(29), kwotaEkran("333,30"));
    EXPECT_EQ(L(48), kwotaEkran("433,30"));  // with number 2's stored 100,00

    zest = ostatni += 10, pit = zest + 1;
    dwa(2023);
    TOknoZalacznika& w = otworzNr(2023, 1);
    wpisz(9, "50");
    wpisz(11, "1000");
    wpisz(12, "10");
    EXPECT_TRUE(F(30)->IsEmpty());
    wpisz(90, "3");
    wpisz(30, "7");
    EXPECT_EQ(L(29), kwotaEkran("7,00"));
    przycisk("WstawPrzych_SpolkaA");
    EXPECT_EQ(E(30), QStringLiteral("500,00"));
    EXPECT_EQ(E(31), QStringLiteral("5,00"));
    EXPECT_TRUE(F(32)->IsEmpty());
    EXPECT_EQ(L(29), kwotaEkran("505,00"));
    EXPECT_EQ(E(90), QStringLiteral("3,00"));
    EXPECT_EQ(L(48), kwotaEkran("603,00"));
    wpisz(11, "2000");
    EXPECT_EQ(E(30), QStringLiteral("500,00"));

    wpisz(9, "");
    przycisk("WstawPrzych_SpolkaA");
    for (int n = 30; n <= 47; ++n) EXPECT_TRUE(F(n)->IsEmpty()) << n;
    EXPECT_EQ(E(90), QStringLiteral("3,00"));

    wpisz(30, "1");
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    TPit28B_20 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetKwota(30).raw(), 1 * kZl);
    EXPECT_EQ(m.GetKwota(90).raw(), 3 * kZl);
}

// A NIP with a wrong check digit turns red with its hint as soon as it is left and is cleared
// once corrected; its finding leads back to it.
TEST_F(Pit28BOkno, AWrongNipIsMarkedAtOnceAndItsFindingLeadsToIt) {
    dwa(2023);
    TOknoZalacznika& w = otworzNr(2023, 2);
    auto* nip = K<QLineEdit>("FNip2");
    type(nip, "1234563219");
    tab();
    EXPECT_EQ(nip->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(nip->toolTip(), QStringLiteral("Nieprawidłowy NIP"));

    w.PageControl->setCurrentWidget(w.TabWeryf);
    const int r = wiersz(*w.BledyGrid, "Nieprawidłowy NIP spółki");
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.BledyGrid->item(r, 0)->text(), QStringLiteral("poz.8 część C.2."));
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), nip);

    type(nip, "1234563218");
    tab();
    EXPECT_NE(nip->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(nip->toolTip().isEmpty());
}

}  // namespace
