// The windows of the returns of an enterprise in estate (PIT-36S 30 and 31, PIT-36LS 19 and
// 20) over stored sets, opened through the list's dispatch and driven as a user drives them:
// the table of box controls, the monthly advances, the sum of the advances, the ticks of part C,
// the jumps, the typed art. 26i corrections of 2023 and the breakdown lists.
#include "windows/pit36/OknaPit36Spadek.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "model/pit36/custPit36Spadek.h"
#include "shell/FKwotyFrm.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "support/window/WindowTest.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;

constexpr std::int64_t kZl = 10000;

struct Wersja {
    const char* symbol;
    int wersja;
    int rok;
    const char* klasa;
    int N;
    // The boxes of the table of box controls: the amount edits and ticks "F" + n, and the named
    // controls at their boxes. Every amount the user types has its entry, so that a finding on
    // it leads there: the reliefs and the typed art. 26i corrections too.
    Numery pola;
    std::vector<std::pair<int, const char*>> nazwane;
    // The monthly advances: due January, July, the total; paid January, July.
    int nalSty, nalLip, nalRazem, zapSty, zapLip;
    int ostatniaKratka;
    // The business row's advance due ("Suma do poz."), 0 where the window has no such button.
    int suma;
    // A finding's box, the page it leads to and the control that takes the focus.
    int skok;
    int skokStrona;
    const char* skokNa;
};

const Wersja kWersje[] = {
    {"PIT-36S", 30, 2022, "TPit36S_30Frm", 149,
     {{11, 21}, {26, 28}, {30, 35}, {46, 46}, {53, 53}, {62, 91}, {93, 98}, {100, 105}, {107, 112}, {114, 114}, {117, 117},
      {120, 131}, {133, 133}},
     {{1, "FIdPod"}, {5, "FUrzad"}, {6, "F6_1"}, {7, "F7_1"}, {8, "FNazwisko"}, {9, "FImie"}, {10, "FDataUr"},
      {52, "FTytul_Dolicz"}, {132, "FNumerOPP"}, {134, "FCelSzczeg"}, {135, "FZgodaOPP"}, {136, "FDodatInfo"},
      {149, "FZarzadca"}},
     62, 86, 92, 80, 107, 20, 26, 149, 4, "FZarzadca"},
    {"PIT-36S", 31, 2023, "TPit36S_31Frm", 146,
     {{11, 19}, {24, 26}, {28, 33}, {35, 35}, {37, 37}, {41, 42}, {44, 44}, {51, 51}, {60, 89}, {91, 96}, {98, 103}, {105, 110}, {112, 112}, {115, 115},
      {118, 129}, {131, 131}},
     {{1, "FIdPod"}, {5, "FUrzad"}, {6, "F6_1"}, {7, "F7_1"}, {8, "FNazwisko"}, {9, "FImie"}, {10, "FDataUr"},
      {50, "FTytul_Dolicz"}, {130, "FNumerOPP"}, {132, "FCelSzczeg"}, {133, "FZgodaOPP"}, {134, "FDodatInfo"},
      {146, "FZarzadca"}},
     60, 84, 90, 78, 105, 18, 24, 146, 4, "FZarzadca"},
    {"PIT-36LS", 19, 2022, "TPit36LS_19Frm", 150,
     {{11, 19}, {24, 26}, {28, 33}, {44, 44}, {50, 50}, {59, 88}, {90, 95}, {97, 102}, {104, 109}, {114, 114},
      {117, 128}, {130, 130}},
     {{1, "FIdPod"}, {5, "FUrzad"}, {6, "F6_1"}, {7, "F7_1"}, {8, "FNazwisko"}, {9, "FImie"}, {10, "FDataUr"},
      {49, "FTytul_Dolicz"}, {129, "FNumerOPP"}, {131, "FCelSzczeg"}, {132, "FZgodaOPP"}, {133, "FDodatInfo"},
      {145, "FZarzadca"}},
     59, 83, 89, 77, 104, 18, 0, 120, 4, "F120"},
    {"PIT-36LS", 20, 2023, "TPit36LS_20Frm", 143,
     {{11, 19}, {24, 26}, {28, 33}, {35, 35}, {37, 37}, {41, 42}, {44, 44}, {49, 49}, {58, 87}, {89, 94}, {96, 101}, {103, 108}, {113, 113},
      {116, 127}, {129, 129}},
     {{1, "FIdPod"}, {5, "FUrzad"}, {6, "F6_1"}, {7, "F7_1"}, {8, "FNazwisko"}, {9, "FImie"}, {10, "FDataUr"},
      {48, "FTytul_Dolicz"}, {128, "FNumerOPP"}, {130, "FCelSzczeg"}, {131, "FZgodaOPP"}, {132, "FDodatInfo"},
      {143, "FZarzadca"}},
     58, 82, 88, 76, 103, 18, 0, 120, 3, "F120"},
};

void PrintTo(const Wersja& w, std::ostream* os) { *os << w.symbol << " (" << w.wersja << ")"; }

class Pit36SpadekOkno : public test::WindowTest, public ::testing::WithParamInterface<Wersja> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        zest = ++ostatni;
        zestaw();
    }
    void TearDown() override {
        okno.reset();
        KwotyFrm = nullptr;
        WindowTest::TearDown();
    }
    const Wersja& v() const { return GetParam(); }

    void zestaw() {
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD) VALUES (" +
                        std::to_string(zest) + ", " + std::to_string(v().rok) + ", '" + v().symbol + "', '" +
                        std::to_string(v().wersja) + "', 0, '5261040828', 'KOWALSKI')");
    }
    static std::unique_ptr<TPit36JednaOsobaFrm> utworz(const Wersja& w) {
        const std::string s = w.symbol;
        if (s == "PIT-36S") {
            if (w.wersja == 30) return std::make_unique<TPit36S_30Frm>();
            return std::make_unique<TPit36S_31Frm>();
        }
        if (w.wersja == 19) return std::make_unique<TPit36LS_19Frm>();
        return std::make_unique<TPit36LS_20Frm>();
    }
    TPit36JednaOsobaFrm& otworz() {
        okno = utworz(v());
        okno->Przygotuj(zest);
        activate(*okno);
        return *okno;
    }
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return okno->kit().control<QLabel>(NazwaF(n))->text(); }
    template <class T = QWidget>
    T* K(const std::string& nazwa) const {
        return okno->kit().control<T>(nazwa);
    }
    int strona() const { return okno->PageControl->currentIndex() + 1; }
    TCustPit36Spadek& pit() const { return static_cast<TCustPit36Spadek&>(okno->FPit); }

    std::unique_ptr<TPit36JednaOsobaFrm> okno;
    int zest = 0;
    static inline int ostatni = 36500;
};

INSTANTIATE_TEST_SUITE_P(Wersje, Pit36SpadekOkno, ::testing::ValuesIn(kWersje), [](const auto& i) {
    std::string s = i.param.symbol;
    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
    return s + "_" + std::to_string(i.param.wersja);
});

// The list opens the version's window by the set's form and version; its table of box controls
// holds the typed boxes and the named controls at their numbers, and nothing else; the 2023
// windows count no PIT/WZ.
TEST_P(Pit36SpadekOkno, OpensFromTheListWithItsTableOfBoxControls) {
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZeznania(v().symbol, std::to_string(v().wersja), zest);
            return 0;
        },
        [&](QWidget& w) {
            auto* o = dynamic_cast<TPit36JednaOsobaFrm*>(&w);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->objectName().toStdString(), v().klasa);
            std::map<int, std::string> oczekiwane;
            for (int n : Rozwin(v().pola)) oczekiwane[n] = NazwaF(n);
            for (const auto& [n, nazwa] : v().nazwane) oczekiwane[n] = nazwa;
            for (int n = 1; n <= v().N + 5; ++n) {
                const auto it = oczekiwane.find(n);
                if (it == oczekiwane.end())
                    EXPECT_EQ(o->Pole(n), nullptr) << n;
                else
                    EXPECT_EQ(o->Pole(n), o->Kontrolka(it->second)) << n << " " << it->second;
            }
            EXPECT_EQ(o->Kontrolka("PitWZ") != nullptr, v().rok == 2022);
            EXPECT_NE(o->Kontrolka("PitZG"), nullptr);
            QTest::mouseClick(o->CancelBtn, Qt::LeftButton);
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    EXPECT_TRUE(messages.empty());
}

// "Zapłac. = Należ." copies every month's advance due into the advance paid (an empty month
// stays empty); "&Zapisz" stores them and the window shows them again when reopened.
TEST_P(Pit36SpadekOkno, PaidAdvancesTakeTheAdvancesDueAndAreStored) {
    TPit36JednaOsobaFrm& o = otworz();
    type(F(v().nalSty), "600");
    tab();
    type(F(v().nalLip), "400");
    tab();
    EXPECT_EQ(L(v().nalRazem), kwotaEkran("1 000"));
    QTest::mouseClick(K<QAbstractButton>("WstawZaplZaliczBtn"), Qt::LeftButton);
    const auto sprawdz = [&] {
        EXPECT_EQ(F(v().zapSty)->ValueReal().raw(), 600 * kZl);
        EXPECT_EQ(F(v().zapLip)->ValueReal().raw(), 400 * kZl);
        for (int k : {1, 2, 3, 4, 5})
            EXPECT_TRUE(F(v().zapSty + k)->IsEmpty()) << v().zapSty + k;
        for (int k : {1, 2, 3, 4, 5})
            EXPECT_TRUE(F(v().zapLip + k)->IsEmpty()) << v().zapLip + k;
    };
    sprawdz();
    EXPECT_EQ(o.FPit.GetKwota(v().zapLip).raw(), 400 * kZl);
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);

    otworz();
    sprawdz();
    EXPECT_EQ(L(v().nalRazem), kwotaEkran("1 000"));
    EXPECT_TRUE(messages.empty());
}

// PIT-36S: "Suma do poz." is there whatever the total of the advances due, and copies it into
// the business row's advance, a total of 0 too; PIT-36LS has no such button.
TEST_P(Pit36SpadekOkno, TheSumOfAdvancesDueGoesIntoTheBusinessRow) {
    otworz();
    auto* b = K<QAbstractButton>("WstawZalicz");
    if (v().suma == 0) {
        EXPECT_EQ(b, nullptr);
        return;
    }
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text().toStdString(), "Suma do poz. " + std::to_string(v().suma));
    EXPECT_FALSE(b->isHidden());
    EXPECT_TRUE(F(v().suma)->IsEmpty());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(F(v().suma)->IsEmpty());
    EXPECT_EQ(F(v().suma)->ValueReal().raw(), 0);
    EXPECT_FALSE(b->isHidden());

    type(F(v().nalSty), "600");
    tab();
    type(F(v().nalLip), "400");
    tab();
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(F(v().suma)->ValueReal().raw(), 1000 * kZl);
    EXPECT_EQ(okno->FPit.GetKwota(v().suma).raw(), 1000 * kZl);
    EXPECT_FALSE(b->isHidden());
}

// Every tick of part C is the model's flag, stored in LOGICZNE under its box and number 0 and
// shown again when reopened; ticking the correction shows "Przyczyna korekty".
TEST_P(Pit36SpadekOkno, TicksOfPartCAreStored) {
    TPit36JednaOsobaFrm& o = otworz();
    // An amount the window has not shown yet stays unshown: a tick redisplays no amount.
    pit().SetPole(v().nalSty, recKwota{Currency::fromRaw(700 * kZl), false});
    EXPECT_EQ(K<QCheckBox>("F" + std::to_string(v().ostatniaKratka + 1)), nullptr);
    for (int n = 11; n <= v().ostatniaKratka; n += 2) {
        auto* c = K<QCheckBox>("F" + std::to_string(n));
        ASSERT_NE(c, nullptr) << n;
        c->click();
        EXPECT_TRUE(o.FPit.GetKwadrat(n)) << n;
    }
    auto* przyczyna = K<QAbstractButton>("PrzyczynaBtn");
    EXPECT_TRUE(przyczyna->isHidden());
    K<QCheckBox>("F6_2")->click();
    EXPECT_FALSE(przyczyna->isHidden());
    EXPECT_TRUE(F(v().nalSty)->IsEmpty());
    EXPECT_NE(L(v().nalRazem), kwotaEkran("700"));
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);

    const std::string z = std::to_string(zest);
    for (int n = 11; n <= v().ostatniaKratka; ++n) {
        SCOPED_TRACE(n);
        const bool zaznaczona = (n - 11) % 2 == 0;
        EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = " + z + " AND NR_POLA = " +
                                    std::to_string(n) + " AND NUMER = 0 AND ZAZN = 'T'"),
                  zaznaczona ? 1 : 0);
    }
    otworz();
    for (int n = 11; n <= v().ostatniaKratka; ++n)
        EXPECT_EQ(K<QCheckBox>("F" + std::to_string(n))->isChecked(), (n - 11) % 2 == 0) << n;
    EXPECT_TRUE(K<QCheckBox>("F6_2")->isChecked());
}

// The "..." of the business row's advance due, of the losses of earlier years and of the
// addition to tax open the breakdown list of their box in both forms; its sum goes into the box.
TEST_P(Pit36SpadekOkno, BreakdownButtonsOpenTheirBoxesList) {
    TKwotyFrm kwoty;
    KwotyFrm = &kwoty;
    otworz();
    const TCustPit36Spadek& m = pit();
    for (int n : {m.nr_Gos_Zalicz(), m.Poz(25), m.nr_Doliczenia_Kwota()}) {
        SCOPED_TRACE(n);
        auto* b = K<QAbstractButton>("btn" + std::to_string(n));
        ASSERT_NE(b, nullptr);
        QString tytul;
        runModal(
            [&] {
                QTest::mouseClick(b, Qt::LeftButton);
                return 0;
            },
            [&](QWidget& w) {
                tytul = w.windowTitle();
                QTest::mouseClick(kwoty.CancelBtn, Qt::LeftButton);
            });
        EXPECT_EQ(tytul.toStdString(), "[poz. " + std::to_string(n) + "]");
    }
}

// Part A's kinds of correction read as the form words them, and the parts keep the form's
// letters from the advances on: the monthly table is part J, the interest part L, the
// attachment counts part O.
TEST_P(Pit36SpadekOkno, CorrectionKindsAndThePartsLettersAreTheForms) {
    TPit36JednaOsobaFrm& o = otworz();
    EXPECT_EQ(K<QCheckBox>("F7_1")->text().toStdString(),
              "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej");
    EXPECT_EQ(K<QCheckBox>("F7_2")->text().toStdString(),
              "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej");
    std::vector<std::string_view> czesci;
    for (const BoxDef& d : o.opis().tabela->boxes)
        if (d.kind == BoxKind::Heading && d.label.size() > 3 && d.label[1] == '.' && d.label[0] >= 'C')
            czesci.push_back(d.label);
    const std::vector<std::string_view> oczekiwane{
        "C. INFORMACJE DODATKOWE",
        "D. DOCHÓD / STRATA Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ",
        "E. ODLICZENIA OD DOCHODU",
        "F. ZWIĘKSZENIA I ZMNIEJSZENIA Z TYTUŁU NIEUREGULOWANYCH NALEŻNOŚCI I ZOBOWIĄZAŃ (ART. 26i USTAWY)",
        "G. OBLICZENIE PODATKU",
        "I. ZALICZKI NALEŻNE",
        "J. ZALICZKI I PODATEK, O KTÓRYM MOWA W ART. 30g USTAWY, W POSZCZEGÓLNYCH MIESIĄCACH",
        "K. ROZLICZENIE PODATKU",
        "L. ODSETKI NALICZONE W POSZCZEGÓLNYCH MIESIĄCACH (ART. 22e USTAWY)",
        "M. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)",
        "N. INFORMACJE UZUPEŁNIAJĄCE",
        "O. INFORMACJA O ZAŁĄCZNIKACH",
        "P. PODPIS ZARZĄDCY SUKCESYJNEGO"};
    EXPECT_EQ(czesci, oczekiwane);
}

// A finding leads to its box's page and control; a computed box leaves the page as it is.
TEST_P(Pit36SpadekOkno, JumpsLeadToTheBoxesPage) {
    TPit36JednaOsobaFrm& o = otworz();
    EXPECT_FALSE(o.IdzDoPola(o.FPit.nr_Do_Zaplaty()));
    EXPECT_EQ(strona(), 1);
    ASSERT_TRUE(o.IdzDoPola(v().skok));
    EXPECT_EQ(strona(), v().skokStrona);
    EXPECT_EQ(o.PageControl->tabText(o.PageControl->currentIndex()).toStdString(),
              "Strona &" + std::to_string(v().skokStrona));
    EXPECT_EQ(QApplication::focusWidget(), K(v().skokNa));

    // A finding of the verification page leads there too: the addition to tax without its title.
    const int tytul = pit().nr_Doliczenia_Tytul();
    ASSERT_TRUE(o.IdzDoPola(pit().nr_Doliczenia_Kwota()));
    type(F(pit().nr_Doliczenia_Kwota()), "100");
    o.PageControl->setCurrentWidget(o.TabWeryf);
    int wiersz = -1;
    for (int i = 0; i < o.BledyGrid->rowCount(); ++i)
        if (o.BledyGrid->item(i, 0)->text() == QString::number(tytul)) wiersz = i;
    ASSERT_GE(wiersz, 0);
    doubleClickRow(*o.BledyGrid, wiersz);
    EXPECT_EQ(strona(), o.opis().tabela->pageOf(tytul));
    EXPECT_EQ(QApplication::focusWidget(), K("FTytul_Dolicz"));
    EXPECT_TRUE(o.opcje().ostrzezenia);
}

// The art. 26i corrections (increase and decrease of the loss, of the base) are typed into the
// 2023 forms, on frames in use, and stored; the 2022 forms compute them from PIT/WZ: labels on
// grey frames.
TEST_P(Pit36SpadekOkno, CorrectionsOfArt26iAreTypedIn2023Only) {
    TPit36JednaOsobaFrm& o = otworz();
    const bool wpisywane = v().rok == 2023;
    const QBrush wUzyciu = K<TKrata>(NazwaB(o.FPit.nr_Gos_Zalicz()))->Brush();
    int kwota = 100;
    for (int k : {35, 37, 41, 42}) {
        const int n = pit().Poz(k);
        SCOPED_TRACE(n);
        EXPECT_EQ(K<TKrata>(NazwaB(n))->Brush() == wUzyciu, wpisywane);
        if (!wpisywane) {
            EXPECT_EQ(F(n), nullptr);
            EXPECT_NE(K<QLabel>(NazwaF(n)), nullptr);
            continue;
        }
        type(F(n), QString::number(kwota += 100));
        tab();
    }
    if (!wpisywane) return;
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);
    otworz();
    kwota = 100;
    for (int k : {35, 37, 41, 42}) EXPECT_EQ(F(pit().Poz(k))->ValueReal().raw(), (kwota += 100) * kZl) << k;
}

// Every amount left redisplays the whole return, also unchanged: what the model holds shows.
TEST_P(Pit36SpadekOkno, LeavingAnAmountUnchangedRedisplays) {
    otworz();
    pit().SetPole(v().nalSty, recKwota{Currency::fromRaw(700 * kZl), false});
    EXPECT_NE(L(v().nalRazem), kwotaEkran("700"));
    F(v().nalLip)->setFocus();
    tab();
    EXPECT_EQ(L(v().nalRazem), kwotaEkran("700"));
    EXPECT_EQ(F(v().nalSty)->ValueReal().raw(), 700 * kZl);
}

}  // namespace
