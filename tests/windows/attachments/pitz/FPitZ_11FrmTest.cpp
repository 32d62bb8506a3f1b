// The PIT/Z window over attachments of stored PIT-36 family sets: the part the main return puts
// in use is the only one that takes input, the typed amounts recompute the part at once, and
// "&Zapisz" stores what the main return reads.
#include "windows/attachments/pitz/FPitZ_11Frm.h"

#include <QPushButton>

#include "model/attachments/pitz/uPitZ_11.h"
#include "shell/sets/FormWindows.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class PitZOkno : public test::OknoZalacznikaTest {
protected:
    void kwota(int id, int n, const char* v) {
        database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + S(id) + ", " + S(n) + ", " + v + ")");
    }
    // The person's PIT/B number 1 with its stored revenue, costs, income and loss.
    void pitB(const char* rodz, const char* p, const char* k, const char* d, const char* s) {
        const int id = pit + 5 + (rodz[0] == 'M');
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + S(zest) + ", " +
                        S(id) + ", 1, 'PIT/B', '21', '" + rodz + "')");
        kwota(id, 30, p), kwota(id, 31, k), kwota(id, 32, d), kwota(id, 33, s);
    }
    // The edits the window shows, of those the form has (on whichever page).
    std::vector<int> edycje() const {
        std::vector<int> n;
        for (int i : {10, 11, 18, 32})
            if (!F(i)->isHidden()) n.push_back(i);
        return n;
    }
    TPitZ_11Frm& o() const { return static_cast<TPitZ_11Frm&>(*okno); }
};

// Which part takes input follows the main return and the person: every PIT-36L part C, a 2023
// PIT-36 part B, a 2022 PIT-36 part C for the person whose box (40 taxpayer, 41 spouse) is ticked.
TEST_F(PitZOkno, OnlyThePartInUseTakesInput) {
    struct Przypadek {
        const char* glowny;
        int rok;
        const char* rodz;
        bool zaznaczone41;
        std::vector<int> edycje;
    };
    const Przypadek przypadki[] = {
        {"PIT-36L", 2023, "P", false, {32}},
        {"PIT-36", 2023, "P", false, {10, 11, 18}},
        {"PIT-36", 2022, "M", true, {32}},
        {"PIT-36", 2022, "P", true, {10, 11, 18}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.glowny) + " " + S(p.rok) + " " + p.rodz);
        zest = ostatni += 10, pit = zest + 1;
        zestaw(p.glowny, p.rok, 2);
        if (p.zaznaczone41)
            database().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + S(zest) + ", 41, 0, 'T')");
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + S(zest) + ", " +
                        S(pit) + ", 1, 'PIT/Z', '11', '" + p.rodz + "')");
        otworz<TPitZ_11Frm>();
        EXPECT_EQ(edycje(), p.edycje);
        EXPECT_EQ(okno->Pole(p.edycje.front()), F(p.edycje.front()));
        EXPECT_TRUE(okno->IdzDoPola(p.edycje.front()));
        EXPECT_EQ(strona(), p.edycje.front() == 32 ? 2 : 1);
    }
}

// Opened from the list under a PIT-36L: part C from the PIT/B and the main return's year; the
// entry in 32 adds the income at once; part B shows nothing; "&Zapisz" stores the totals.
TEST_F(PitZOkno, PartCFromTheListAddsTheIncomeAndSaves) {
    zestaw("PIT-36L", 2023, 0);
    kwota(zest, 21, "2020");
    pitB("P", "5000", "3000", "2000", "0");
    zalacznik("PIT/Z", "11");
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZalacznika("PIT/Z", "11", pit);
            return 0;
        },
        [&](QWidget& w) {
            okno.reset();
            auto* p = dynamic_cast<TPitZ_11Frm*>(&w);
            ASSERT_NE(p, nullptr);
            activate(w);
            const auto l = [p](int n) { return p->kit().control<QLabel>(NazwaF(n))->text(); };
            EXPECT_EQ(p->kit().control<QLabel>("FRok")->text(), QStringLiteral("2023"));
            EXPECT_EQ(l(31), QStringLiteral("2020"));
            EXPECT_EQ(l(27), kwotaEkran("5 000,00"));
            for (int n = 6; n <= 26; ++n)
                if (n != 10 && n != 11 && n != 18) {
                    EXPECT_TRUE(l(n).isEmpty()) << n;
                }
            type(p->kit().control<TGSkEditCalc>("F32"), "500");
            tab();
            EXPECT_EQ(l(34), kwotaEkran("500,00"));
            EXPECT_EQ(l(35), kwotaEkran("2 500,00"));
            EXPECT_EQ(l(36), kwotaEkran("5 000,00"));
            EXPECT_EQ(l(37), kwotaEkran("3 000,00"));
            EXPECT_EQ(l(38), kwotaEkran("2 500,00"));
            QTest::mouseClick(p->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    TPitZ_11 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetKwota(32).raw(), 500 * kZl);
    EXPECT_EQ(m.GetKwota(38).raw(), 2500 * kZl);
}

// Part B of a 2023 PIT-36: the loss of the exempt activity against the income of 18, the
// activity outside the exemption, and a verification without findings.
TEST_F(PitZOkno, PartBFollowsEveryEntry) {
    zestaw("PIT-36", 2023, 0);
    pitB("P", "10000", "10300", "0", "300");
    zalacznik("PIT/Z", "11");
    TPitZ_11Frm& w = otworz<TPitZ_11Frm>();
    EXPECT_EQ(L(17), kwotaEkran("300,00"));
    struct Krok {
        const char* p18;
        const char* p19;
        const char* p20;
        const char* p21;
        const char* p26;
    };
    for (const Krok& k : {Krok{"100", "200,00", "0,00", "0,00", "200,00"}, Krok{"500", "0,00", "200,00", "200,00", ""}}) {
        SCOPED_TRACE(k.p18);
        type(F(18), k.p18);
        tab();
        EXPECT_EQ(L(19), kwotaEkran(k.p19));
        EXPECT_EQ(L(20), kwotaEkran(k.p20));
        EXPECT_EQ(L(21), kwotaEkran(k.p21));
        EXPECT_EQ(L(26), kwotaEkran(k.p26));
    }
    type(F(10), "1 000");
    tab();
    type(F(11), "1 500");
    tab();
    EXPECT_TRUE(L(12).isEmpty());  // 0 beside a loss is not printed
    EXPECT_EQ(L(13), kwotaEkran("500,00"));
    for (int n = 27; n <= 39; ++n)
        if (n != 32) {
            EXPECT_TRUE(L(n).isEmpty()) << n;
        }

    w.PageControl->setCurrentWidget(w.TabWeryf);
    EXPECT_EQ(w.BladPan->text(), QStringLiteral(" W formularzu nie znaleziono błędów"));
    EXPECT_EQ(w.BledyGrid->rowCount(), 0);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
