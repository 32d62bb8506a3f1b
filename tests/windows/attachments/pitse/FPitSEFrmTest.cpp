// The PIT/SE windows of both versions over attachments of a stored PIT-36 set, driven as a user
// drives them: the totals follow the amounts typed, the rows' texts show as the model keeps them,
// parts C and F live on the first attachment only, and a finding leads to its row's control on
// its page.
#include "windows/attachments/pitse/FPitSEFrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <ostream>

#include "shell/sets/FormWindows.h"
#include "../OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

// Where the versions differ: their boxes of row 2 and of the totals, and the page of part F.
struct Wersja {
    int wersja;
    int rok;
    int b2Kwota;  // part B, row 2, the first aid amount (field 13)
    int d2Kwota;  // part D, row 2, the exempt income (field 33)
    int e2Kwota;  // part E, row 2, the first amount (field 39)
    int sumaE;
    int kwotaF, tekstF, stronaF;
    const char* sumaEOczekiwana;  // of 39 = 10 and 40 = 3 in row 1, 66/65 = 1 in row 2
};

void PrintTo(const Wersja& w, std::ostream* os) { *os << "wersja " << w.wersja; }

const Wersja kWersje[] = {
    {3, 2022, 51, 61, 66, 42, 43, 44, 4, "14,00"},  // 10 + 3 + 1
    {4, 2023, 50, 60, 65, 41, 42, 43, 3, "8,00"},   // 10 - 3 + 1
};

class PitSEOkno : public test::OknoZalacznikaTest, public ::testing::WithParamInterface<Wersja> {
protected:
    const Wersja& v() const { return GetParam(); }
    std::string wersja() const { return std::to_string(v().wersja); }
    // The set with `ile` PIT/SE of the version, ids pit, pit + 1, ...
    void pitSE(int ile = 1) {
        zestaw("PIT-36", v().rok, 0);
        for (int nr = 1; nr <= ile; ++nr) zalacznik("PIT/SE", wersja().c_str(), nr, pit + nr - 1);
    }
    TPitSEFrm& otworz(int id = 0) {
        if (v().wersja == 3) return OknoZalacznikaTest::otworz<TPitSE_3Frm>(id);
        return OknoZalacznikaTest::otworz<TPitSE_4Frm>(id);
    }
    bool pokazane(int n) const { return !F(n)->isHidden(); }
    void wpisz(int n, const char* kwota) {
        type(F(n), kwota);
        tab();
    }
    // The row of the finding at that position with that message, -1 when none.
    static int wiersz(const QTableWidget& g, const char* pozycja, const char* opis) {
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.item(r, 0)->text() == QString::fromUtf8(pozycja) && g.item(r, 1)->text() == QString::fromUtf8(opis))
                return r;
        return -1;
    }
};

INSTANTIATE_TEST_SUITE_P(Wersje, PitSEOkno, ::testing::ValuesIn(kWersje),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param.wersja); });

// Opened from the list: the part-D total is capped by the incomes of part C and follows a
// cleared amount; the part-E total is the version's; a name shows in upper case at once, a NIP
// takes ten digits only; "&Zapisz" stores amounts and texts, the permit number as typed.
TEST_P(PitSEOkno, TotalsFollowTextsShowAsKeptAndZapiszStores) {
    pitSE();
    runModal(
        [&] {
            EXPECT_EQ(OtworzOknoZalacznika("PIT/SE", wersja(), pit), Otwarcie::Otwarte);
            return 0;
        },
        [&](QWidget& w) {
            okno.reset();
            auto* p = dynamic_cast<TPitSEFrm*>(&w);
            ASSERT_NE(p, nullptr);
            activate(w);
            EXPECT_EQ(p->objectName().toStdString(), "TPitSE_" + wersja() + "Frm");
            const auto f = [p](int n) { return p->kit().control<TGSkEditCalc>(NazwaF(n)); };
            const auto l = [p](int n) { return p->kit().control<QLabel>(NazwaF(n))->text(); };
            const auto k = [p](const char* n) { return p->kit().control<QLineEdit>(n); };
            const std::pair<int, const char*> kwotyCD[] = {{21, "100"}, {26, "20"}, {33, "80"}, {v().d2Kwota, "50"}};
            for (const auto& [n, kwota] : kwotyCD) {
                type(f(n), kwota);
                tab();
            }
            EXPECT_EQ(l(23), kwotaEkran("100,00"));
            EXPECT_EQ(l(36), kwotaEkran("120,00"));  // 130,00 capped by 23 + 28
            f(33)->setFocus();
            f(33)->selectAll();
            QTest::keyClick(f(33), Qt::Key_Delete);
            tab();
            EXPECT_EQ(l(36), kwotaEkran("50,00"));
            const std::pair<int, const char*> kwotyE[] = {{39, "10"}, {40, "3"}, {v().e2Kwota, "1"}};
            for (const auto& [n, kwota] : kwotyE) {
                type(f(n), kwota);
                tab();
            }
            EXPECT_EQ(l(v().sumaE), kwotaEkran(v().sumaEOczekiwana));

            type(k("b2Nazwa"), "  zakład sp. z o.o. ");
            tab();
            EXPECT_EQ(k("b2Nazwa")->text(), QStringLiteral("ZAKŁAD SP. Z O.O."));
            type(k("d1Nip"), "526-000-12-46-77");
            EXPECT_EQ(k("d1Nip")->text(), QStringLiteral("5260001246"));
            tab();
            type(k("b1NrZezw"), " 12/ABC ");
            tab();
            QTest::mouseClick(p->PostBtn, Qt::LeftButton);
        });
    TPitSE_3 m3;
    TPitSE_4 m4;
    TCustPitSE& m = v().wersja == 3 ? static_cast<TCustPitSE&>(m3) : m4;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetKwota(21).raw(), 100 * kZl);
    EXPECT_TRUE(m.GetPusta(33));
    EXPECT_EQ(m.GetKwota(v().d2Kwota).raw(), 50 * kZl);
    EXPECT_EQ(m.GetPrzedsiebiorca(2).Nazwa(), "ZAKŁAD SP. Z O.O.");
    EXPECT_EQ(m.GetBeneficjent(1).Nip(), "5260001246");
    EXPECT_EQ(m.GetPrzedsiebiorca(1).NrZezw(), " 12/ABC ");
    EXPECT_TRUE(messages.empty());
}

// "&Zapisz" is no default button here: Enter in a box neither saves nor closes the window; the
// button saves when pressed.
TEST_P(PitSEOkno, EnterInABoxDoesNotSave) {
    pitSE();
    TPitSEFrm& w = otworz();
    EXPECT_EQ(w.PostBtn->text(), QStringLiteral("&Zapisz"));
    EXPECT_FALSE(w.PostBtn->isDefault());
    type(F(21), "100");
    QTest::keyClick(F(21), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    const auto zapisana = [this] {
        TPitSE_3 m3;
        TPitSE_4 m4;
        TCustPitSE& m = v().wersja == 3 ? static_cast<TCustPitSE&>(m3) : m4;
        m.Wczytaj(pit);
        return m.GetPusta(21) ? std::int64_t{-1} : m.GetKwota(21).raw();
    };
    EXPECT_EQ(zapisana(), -1);
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(zapisana(), 100 * kZl);
}

// Parts C and F belong to the person's first attachment: on the second they are hidden, the text
// of part F too; on the first they are shown.
TEST_P(PitSEOkno, PartsCAndFOnlyOnTheFirstAttachment) {
    pitSE(2);
    const int czescCiF[] = {21, 22, 24, 26, 27, 29, v().kwotaF};
    otworz(pit + 1);
    EXPECT_EQ(K<QLabel>("FNrZal")->text(), QStringLiteral("2"));
    for (int n : czescCiF) EXPECT_FALSE(pokazane(n)) << n;
    EXPECT_TRUE(K("BR_NrZezw")->isHidden());
    EXPECT_TRUE(L(23).isEmpty());
    EXPECT_TRUE(pokazane(33));  // its own rows stay

    otworz(pit);
    EXPECT_EQ(K<QLabel>("FNrZal")->text(), QStringLiteral("1"));
    for (int n : czescCiF) EXPECT_TRUE(pokazane(n)) << n;
    EXPECT_FALSE(K("BR_NrZezw")->isHidden());
    EXPECT_EQ(okno->Pole(v().tekstF), K("BR_NrZezw"));
}

// A finding on a row's field leads to that row's control on its page, one of part F to the
// version's page of part F; a total has no control: nothing moves.
TEST_P(PitSEOkno, FindingsLeadToTheirRowsControls) {
    pitSE();
    TPitSEFrm& w = otworz();
    wpisz(v().b2Kwota, "1");
    wpisz(v().d2Kwota, "1");
    wpisz(v().kwotaF, "1");
    w.PageControl->setCurrentWidget(w.TabWeryf);
    const std::string tekstF = std::to_string(v().tekstF);
    const struct {
        const char* pozycja;
        const char* opis;
        int strona;
        const char* kontrolka;
    } przypadki[] = {
        {"poz. 10 część B.2.", "Nazwisko i imię lub nazwa spółki nie podane", 1, "b2Nazwa"},
        {"poz. 8 część B.2.", "Data nie podana", 1, "b2DataWyd"},
        {"poz. 35 część D.2.", "NIP spółki nie podany", 3, "d2Nip"},
        {tekstF.c_str(), "Pozycja nie została wypełniona", v().stronaF, "BR_NrZezw"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pozycja);
        const int r = wiersz(*w.BledyGrid, p.pozycja, p.opis);
        ASSERT_GE(r, 0);
        w.PageControl->setCurrentWidget(w.TabWeryf);
        dwuklik(*w.BledyGrid, r);
        EXPECT_EQ(strona(), p.strona);
        EXPECT_EQ(QApplication::focusWidget(), K(p.kontrolka));
    }
    w.PageControl->setCurrentIndex(1);
    for (int n : {TCustPitSE::nr_SumaD, v().sumaE}) {
        EXPECT_FALSE(w.IdzDoPola(n)) << n;
        EXPECT_EQ(strona(), 2);
    }
}

}  // namespace
