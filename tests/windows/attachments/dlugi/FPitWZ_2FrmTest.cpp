// The bad-debt windows over attachments of a stored set: PIT/WZ under a PIT-36 (names in capitals,
// the PIT/IP ticks only with a PIT/IP, the sums on the last attachment only) and PIT/WZR under a
// PIT-28 (names as typed, sums over every attachment), and the jumps from their findings.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "windows/attachments/OknoZalacznikaTest.h"
#include "widgets/Krata.h"
#include "windows/attachments/dlugi/FPitWZR_2Frm.h"
#include "windows/attachments/dlugi/FPitWZ_2Frm.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;

class PitWZOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-36", 2022, 0);
        zalacznik("PIT/WZ", "2");
    }
    // The set's mark that the taxpayer files a PIT/IP.
    void pitIP(bool jest) {
        database().exec(std::string("UPDATE ZESTAW SET PITIP_POD = '") + (jest ? "T" : "N") + "' WHERE ZEST_ID = " + S(zest));
    }
    QString tekst(const char* nazwa) const { return K<QLineEdit>(nazwa)->text(); }
    // The ticks as stored.
    std::vector<bool> zapisaneZnaczniki() const {
        TPitWZ_2 m;
        m.Wczytaj(pit);
        std::vector<bool> z;
        for (int k = 0; k < 4; ++k)
            for (int r : {1, 2}) z.push_back(m.GetZnacznikWiersza(k, r));
        return z;
    }
};

// The ticks go to PIT/IP only while the person has one: without it they are hidden and what was
// stored is saved again unchanged.
TEST_F(PitWZOkno, TicksOnlyWithPitIPAndHiddenOnesKept) {
    pitIP(true);
    TOknoZalacznika& w = otworz<TPitWZ_2Frm>();
    for (const char* n : {"b_1", "b_2", "c_1", "c_2", "d_1", "d_2", "e_1", "e_2"}) EXPECT_FALSE(K<QCheckBox>(n)->isHidden()) << n;
    EXPECT_EQ(K<QCheckBox>("f_1"), nullptr);
    QTest::mouseClick(K<QCheckBox>("b_2"), Qt::LeftButton);
    QTest::mouseClick(K<QCheckBox>("e_1"), Qt::LeftButton);
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    const std::vector<bool> zaznaczone{false, true, false, false, false, false, true, false};
    EXPECT_EQ(zapisaneZnaczniki(), zaznaczone);

    pitIP(false);
    TOknoZalacznika& o = otworz<TPitWZ_2Frm>();
    for (const char* n : {"b_1", "b_2", "e_1"}) EXPECT_TRUE(K<QCheckBox>(n)->isHidden()) << n;
    type(K("b1Nazwa"), "x");
    tab();
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);
    EXPECT_EQ(zapisaneZnaczniki(), zaznaczone);
}

// A name is shown trimmed and in capitals once left; the identifier takes eleven digits and no
// letters; row 2 carries the box numbers of row 1.
TEST_F(PitWZOkno, RowFieldsAsTheModelKeepsThem) {
    otworz<TPitWZ_2Frm>();
    type(K("b1Nazwa"), " kowalski ");
    tab();
    EXPECT_EQ(tekst("b1Nazwa"), "KOWALSKI");
    type(K("b1Nip"), "12a3456789012345");
    tab();
    EXPECT_EQ(tekst("b1Nip"), "12345678901");
    EXPECT_TRUE(K<TKrata>("b79")->Caption().startsWith("7. Nazwa dłużnika"));
    EXPECT_TRUE(K<TKrata>("b84")->Caption().startsWith("13. Nazwa wierzyciela"));
    EXPECT_TRUE(K<TKrata>("b83")->Caption().startsWith("11. Wartość wierzytelności"));
    EXPECT_EQ(K<TKrata>("b12")->Caption(), "12. Suma kwot z poz. 11");
}

// The sums show on the person's last PIT/WZ only: there a typed row-2 amount raises them at once.
TEST_F(PitWZOkno, SumsOnlyOnTheLastAttachment) {
    otworz<TPitWZ_2Frm>();
    type(F(11), "50");
    tab();
    EXPECT_EQ(L(12), kwotaEkran("50,00"));
    type(F(83), "100");
    tab();
    EXPECT_EQ(L(12), kwotaEkran("150,00"));
    for (int n : {83, 11}) {
        type(F(n), "");
        tab();
    }
    EXPECT_TRUE(L(12).isEmpty());  // a sum of 0 stays empty

    zalacznik("PIT/WZ", "2", 2, pit + 1);
    otworz<TPitWZ_2Frm>();
    type(F(83), "100");
    tab();
    EXPECT_TRUE(L(12).isEmpty());
}

// A finding of row K.2's number leads to page 5 and its edit.
TEST_F(PitWZOkno, FindingOfARow2NumberLeadsToItsEdit) {
    TOknoZalacznika& w = otworz<TPitWZ_2Frm>();
    type(K("k2Nazwa"), "ABC");
    tab();
    w.PageControl->setCurrentWidget(w.TabWeryf);
    const int r = wiersz(*w.BledyGrid, "Numer faktury/rachunku/umowy nie podany");
    ASSERT_GE(r, 0);
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(strona(), 5);
    EXPECT_EQ(QApplication::focusWidget(), K("k2Numer"));
    EXPECT_TRUE(messages.empty());
}

class PitWZROkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-28", 2022, 0);
        zalacznik("PIT/WZR", "2");
        zalacznik("PIT/WZR", "2", 2, pit + 1);
    }
};

// On attachment 2 of 2 the sums cover both, attachment 1 as saved; on attachment 1 they stay
// empty. Names keep their case.
TEST_F(PitWZROkno, SumsCoverEveryAttachmentOnTheLast) {
    TOknoZalacznika& w1 = otworz<TPitWZR_2Frm>();
    type(F(11), "100");
    tab();
    EXPECT_TRUE(L(12).isEmpty());
    type(K("b1Nazwa"), "  nowak sp. j. ");
    tab();
    EXPECT_EQ(K<QLineEdit>("b1Nazwa")->text(), "nowak sp. j.");
    QTest::mouseClick(w1.PostBtn, Qt::LeftButton);

    otworz<TPitWZR_2Frm>(pit + 1);
    EXPECT_EQ(L(12), kwotaEkran("100,00"));
    type(F(59), "50,50");
    tab();
    EXPECT_EQ(L(12), kwotaEkran("150,50"));
    type(F(59), "");
    tab();
    EXPECT_EQ(L(12), kwotaEkran("100,00"));
}

// A missing name of row D.2 leads to page 2 and "d2Nazwa"; one of G.2 to page 3.
TEST_F(PitWZROkno, FindingsOfRow2LeadToTheirPage) {
    TOknoZalacznika& w = otworz<TPitWZR_2Frm>();
    for (int n : {69, 84}) {
        type(F(n), "10");
        tab();
    }
    w.PageControl->setCurrentWidget(w.TabWeryf);
    struct Przypadek {
        const char* pole;
        int strona;
    };
    const Przypadek przypadki[] = {{"d2Nazwa", 2}, {"g2Nazwa", 3}};
    for (const Przypadek& p : przypadki) {
        int r = -1;
        for (int i = 0; i < w.BledyGrid->rowCount(); ++i)
            if (w.BledyGrid->item(i, 1)->text() == QString::fromUtf8(p.pole[0] == 'd' ? "Nazwa dłużnika nie podana"
                                                                                      : "Nazwa wierzyciela nie podana"))
                r = i;
        ASSERT_GE(r, 0) << p.pole;
        w.PageControl->setCurrentWidget(w.TabWeryf);
        dwuklik(*w.BledyGrid, r);
        EXPECT_EQ(strona(), p.strona) << p.pole;
        EXPECT_EQ(QApplication::focusWidget(), K(p.pole)) << p.pole;
    }
}

}  // namespace
