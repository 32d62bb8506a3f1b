#include "windows/pit36/TabelaPit36.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/Deklar.h"
#include "model/pit36/custPit36.h"
#include "shell/kit/MonthlyTable.h"
#include "windows/main/TabelaPit37.h"
#include "windows/pit36/LicznikiPit36.h"
#include "windows/pit36/UkladPit36.h"
#include "windows/pit36/ZaliczkiPit36.h"

namespace kalvar::pit36 {

namespace {

// The header: identifiers, filing method, tax office and purpose, both persons.
void naglowek(BoxTable& t, TableRows& w) {
    auto& b = t.boxes;
    const int r0 = w(1);
    b.push_back(Pole(BoxKind::Masked, 1, 1, r0, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika")
                    .Nazwa("Pod_Nip").Format(pit37::kMaskaNip).Dlugosc(11).Span(2));
    b.push_back(Wyliczone(5, 1, r0, 2, "5. Rok").Nazwa("FRok"));
    int r = w(1);
    b.push_back(Pole(BoxKind::Masked, 2, 1, r, 0, "2. Identyfikator podatkowy NIP / numer PESEL małżonka")
                    .Nazwa("Mal_Nip").Format(pit37::kMaskaNip).Dlugosc(11).Span(2).Malzonek());
    b.push_back(Etykieta("NiePotrzLbl", 1, r, 2, "(niepotrzebne skreślić)").Span(2));
    pit37::sposob(t, w,
                  "1. indywidualnie|2. wspólnie z małżonkiem|3. jako wdowa/wdowiec|"
                  "4. jako osoba samotnie wychowująca dzieci");
    pit37::czescA(t, w, "1. złożenie zeznania|2. korekta zeznania", "FCel_Zloz",
                  "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej|"
                  "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej",
                  "FRodz_Kor");
    b.push_back(Naglowek(1, w(1), "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    b.push_back(Naglowek(1, w(1), "B.1. DANE PODATNIKA"));
    pit37::osoba(t, 1, w(1, 4), 12, "Pod_", "WyborPodBtn", "WstawDomBtn");
    b.push_back(Naglowek(1, w(1), "B.2. DANE MAŁŻONKA"));
    pit37::osoba(t, 1, w(1, 4), 24, "Mal_", "WyborMalBtn", "WstawDaneMal");
}

const NazwanePole* nazwane(const CechyTabeliPit36& c, int n) {
    for (const NazwanePole& p : c.nazwane)
        if (p.nr == n) return &p;
    return nullptr;
}

// A row of a person's income-source table: its caption and, anchored on the model's box of the
// row's revenue, the offsets of its cells in the columns revenue, costs, income, loss and
// advance (-1: the form has no such cell).
using NrPola = int (TCustPit36::*)() const;
struct WierszZrodel {
    std::string_view opis;
    NrPola pod, mal;
    std::array<int, 5> komorki;
    bool dochodPitZ = false;  // the business income carried from PIT/Z, caption naming its tick
};

constexpr int kBrak = -1;
using Z = TCustPit36;
const WierszZrodel kZrodla[] = {
    {"Stosunek pracy, stosunek służbowy, spółdzielczy stosunek pracy, praca nakładcza", &Z::nr_Wyn_Przych_Pod,
     &Z::nr_Wyn_Przych_Mal, {0, 1, 2, 3, 4}},
    {"w tym przychody, do których stosuje się koszty 50%", &Z::nr_Wyn50_Przych_Pod, &Z::nr_Wyn50_Przych_Mal,
     {0, 1, kBrak, kBrak, kBrak}},
    {"Emerytury – renty oraz inne krajowe świadczenia", &Z::nr_Em_Przych_Pod, &Z::nr_Em_Przych_Mal,
     {0, kBrak, 1, kBrak, 2}},
    {"Pozarolnicza działalność gospodarcza", &Z::nr_Gos_Przych_Pod, &Z::nr_Gos_Przych_Mal, {0, 1, 2, 3, 4}},
    {{}, &Z::nr_Gos_Przych_Pod, &Z::nr_Gos_Przych_Mal, {kBrak, kBrak, 5, kBrak, kBrak}, true},
    {"Działy specjalne produkcji rolnej", &Z::nr_Rol_Przych_Pod, &Z::nr_Rol_Przych_Mal, {0, 1, 2, 3, 4}},
    {"Działalność wykonywana osobiście (art. 13 ustawy)", &Z::nr_Os_Przych_Pod, &Z::nr_Os_Przych_Mal,
     {0, 1, 2, 3, 4}},
    {"w tym umowy zlecenia, o których mowa w art. 13 pkt 8 ustawy", &Z::nr_Zlec_Przych_Pod, &Z::nr_Zlec_Przych_Mal,
     {0, 1, kBrak, kBrak, kBrak}},
    {"Najem lub dzierżawa", &Z::nr_Naj_Przych_Pod, &Z::nr_Naj_Przych_Mal, {0, 1, 2, 3, kBrak}},
    {"Prawa autorskie i inne prawa (art. 18 ustawy)", &Z::nr_Aut_Przych_Pod, &Z::nr_Aut_Przych_Mal, {0, 1, 2, 3, 4}},
    {"w tym przychody, do których stosuje się koszty 50%", &Z::nr_Aut50_Przych_Pod, &Z::nr_Aut50_Przych_Mal,
     {0, 1, kBrak, kBrak, kBrak}},
    {"Odpłatne zbycie rzeczy (art. 10 ust. 1 pkt 8 lit. d ustawy)", &Z::nr_Zbycie_Przych_Pod,
     &Z::nr_Zbycie_Przych_Mal, {0, 1, 2, 3, kBrak}},
    {"Działalność nierejestrowana (art. 20 ust. 1ba ustawy)", &Z::nr_Nierej_Przych_Pod, &Z::nr_Nierej_Przych_Mal,
     {0, 1, 2, 3, kBrak}},
    {"Sprzedaż przetworzonych produktów roślinnych i zwierzęcych", &Z::nr_Przetw_Przych_Pod,
     &Z::nr_Przetw_Przych_Mal, {0, 1, 2, 3, kBrak}},
    {"Inne źródła", &Z::nr_Inne_Przych_Pod, &Z::nr_Inne_Przych_Mal, {0, 1, 2, 3, 4}},
    {"w tym praktyki absolwenckie i staże uczniowskie", &Z::nr_Prakt_Przych_Pod, &Z::nr_Prakt_Przych_Mal,
     {0, kBrak, kBrak, kBrak, kBrak}},
    {"w tym zasiłek macierzyński", &Z::nr_Macierz_Przych_Pod, &Z::nr_Macierz_Przych_Mal,
     {0, kBrak, kBrak, kBrak, kBrak}},
    // The totals follow the last row.
    {"Razem", &Z::nr_Macierz_Przych_Pod, &Z::nr_Macierz_Przych_Mal, {1, 2, 3, kBrak, 4}},
};
constexpr std::array<std::string_view, 5> kKolumnyZrodel{"Przychody", "Koszty uzyskania przychodów", "Dochód",
                                                         "Strata", "Zaliczka pobrana przez płatnika"};
constexpr std::array<std::string_view, 5> kKomorkiZrodel{"Przychody", "Koszty", "Dochód", "Strata", "Zaliczka"};

// The statements of part C, a row each for the taxpayer's box and the spouse's after it, in the
// numbers of the form of 2022 (the form of 2023 dropped the first row and the last rows; its
// other rows keep their order).
struct WierszC {
    int nr;
    std::string_view opis;
};
constexpr std::string_view kInnaInformacja = "Inna informacja dodatkowa";
const WierszC kCzescC[] = {
    {36, "Przychody wyłącznie z emerytury (renty) zagranicznej"},
    {38, "Korzystał w roku podatkowym ze zwolnienia na podstawie art. 44 ust. 7a ustawy (PIT/Z, część B)"},
    {40, "Korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy w jednym z pięciu poprzednich lat – "
         "doliczenie na podstawie art. 44 ust. 7f (PIT/Z, część C)"},
    {42, "Zwrot odliczenia, o którym mowa w art. 26ea ustawy, niewykorzystanego wcześniej"},
    {44, "Korzystał ze zwolnienia na podstawie art. 21 ust. 1 pkt 63a lub 63b ustawy"},
    {46, kInnaInformacja},
    {48, "Wybór metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"},
    {50, "Rezygnacja ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"},
    {52, kInnaInformacja},
    {54, "Kwartalny sposób wpłacania zaliczek"},
    {56, "Uproszczona forma wpłacania zaliczek"},
    {58, kInnaInformacja},
    {60, kInnaInformacja},
    {62, kInnaInformacja},
    {64, kInnaInformacja},
    {66, kInnaInformacja},
    {68, kInnaInformacja},
};

// Lays out pages 2 to 10 part by part, written once in the numbers of the form of 2022: every
// number passes through the version's model (TCustPit36::Poz and the version's ticks), so the
// form of 2023 takes the same wording where its rows agree and leaves out what it dropped. Each
// box is made as the version's lists say (typed or computed, "...", frame, buttons); the page of
// a box is the one the version's list of pages gives it.
class Uklad {
public:
    Uklad(BoxTable& t, TableRows& w, const CechyTabeliPit36& c)
        : t_(t), w_(w), c_(c), m_(*c.model), strony_(static_cast<std::size_t>(kMaksPole), 0),
          polozone_(static_cast<std::size_t>(kMaksPole), false) {
        for (std::size_t s = 1; s < c.naStronie.size(); ++s)
            for (int n : Rozwin(c.naStronie[s]))
                if (n > 0 && n < kMaksPole) strony_[static_cast<std::size_t>(n)] = static_cast<int>(s) + 1;
        // The pages of the monthly tables are wider: a caption, six months and the total.
        for (const TKolumnaMiesieczna& k : miesieczne())
            for (int n : {k.Miesiac(1), k.Miesiac(12)})
                if (const int s = strona(n); s > 0) szerokie_.push_back(s);
    }

    void czesci();

private:
    static constexpr int kMaksPole = 600;

    int strona(int n) const { return n > 0 && n < kMaksPole ? strony_[static_cast<std::size_t>(n)] : 0; }
    int kolumny(int s) const {
        return std::find(szerokie_.begin(), szerokie_.end(), s) != szerokie_.end() ? 9 : 6;
    }
    // The columns of the monthly tables: both persons' advances and tax of art. 30g (L.1, L.2),
    // then parts O, P and Q, the taxpayer's twelve months and the spouse's each.
    std::vector<TKolumnaMiesieczna> miesieczne() const {
        std::vector<TKolumnaMiesieczna> k;
        for (int osoba = 0; osoba < 2; ++osoba)
            for (auto q : {TCustPit36::zNalZalicz, TCustPit36::zNalPodatek30g, TCustPit36::zZaplPodatek30g,
                           TCustPit36::zZaplZalicz})
                k.push_back(m_.Zaliczki(q, osoba));
        for (int n30 = 447; n30 < 519; n30 += 12)
            if (const int n = m_.Poz(n30); n > 0) k.push_back({n, n + 6});
        return k;
    }
    // The version's number of a tick of part C or D given in the numbers of the form of 2022.
    int kratkaC(int n30) const {
        const TCechyPit36& v = m_.Wersja();
        const int n = n30 - 38 + v.KwadratPitZ;
        return n >= 36 && n <= v.KwadratyC_Do ? n : -1;
    }
    int kratkaD(int n30) const {
        const TCechyPit36& v = m_.Wersja();
        const int n = n30 - 71 + v.KwadratyD_Od;
        return n <= v.KwadratyD_Do ? n : -1;
    }

    // A part of the form: its heading stands before its first row, and again, continued, at the
    // top of the next page when the part goes on there (with the income table's column captions).
    void czesc(std::string_view tytul, bool zrodla = false) {
        tytul_ = tytul;
        zrodla_ = zrodla;
        stronaCzesci_ = 0;
        polowa_ = false;
    }
    // The next row of the part on page s.
    int wiersz(int s) {
        polowa_ = false;
        if (s != stronaCzesci_) {
            const std::string tytul = stronaCzesci_ == 0 ? std::string(tytul_) : std::string(tytul_) + " (cd.)";
            t_.boxes.push_back(Naglowek(s, w_(s), tekst(t_, tytul)));
            if (zrodla_) {
                const int r = w_(s);
                t_.boxes.push_back(Pole(BoxKind::Heading, 0, s, r, 0, "Źródła przychodów").Span(1));
                for (std::size_t k = 0; k < kKolumnyZrodel.size(); ++k)
                    t_.boxes.push_back(
                        Pole(BoxKind::Heading, 0, s, r, static_cast<int>(k) + 1, kKolumnyZrodel[k]).Span(1));
            }
            stronaCzesci_ = s;
        }
        return w_(s);
    }
    // A caption of its own on a row of the part.
    void podpis(int s, std::string_view opis) {
        const int r = wiersz(s);
        t_.boxes.push_back(Etykieta(tekst(t_, "lblPodpis" + std::to_string(s) + "_" + std::to_string(r)), s, r, 0,
                                    opis)
                               .Span(kolumny(s)));
    }

    // Box n at its place, made as the version's lists say: a named box, a tick, an amount the
    // user types (with its "..." and the frame that acts as one) or the model's computed text;
    // the spouse's column when the model says so; the buttons the version puts in its frame.
    void pole(int n, int s, int r, int col, int span, std::string_view opis) {
        const std::string etykieta = std::to_string(n) + ". " + std::string(opis);
        BoxDef d;
        if (const NazwanePole* p = nazwane(c_, n)) {
            d = Pole(p->kind, n, s, r, col, tekst(t_, etykieta)).Nazwa(p->nazwa).Dlugosc(p->dlugosc);
            if (!p->format.empty()) d = d.Format(p->format);
        } else if (Zawiera(c_.kratki, n)) {
            d = Pole(BoxKind::Tick, n, s, r, col, tekst(t_, etykieta));
        } else {
            const bool wpisywane = Zawiera(c_.kwoty, n) ||
                                   (n >= c_.zapisywane.from && n <= c_.zapisywane.to && m_.GetZapisOdczyt(n));
            d = Pole(wpisywane ? rodzajKwoty(m_, n) : BoxKind::Computed, n, s, r, col, tekst(t_, etykieta));
            if (wpisywane && Zawiera(c_.kropki, n)) d = d.Kropki();
            // A count (the residence certificates) is a whole number of two digits at most.
            if (wpisywane && m_.GetTypPola(n) == tpLiczba) d = d.Format("##").Dlugosc(2);
            // A press on the frame of the taxpayer's loss of right opens its dialog.
            d.frameClick = Zawiera(c_.ramki, n) || n == c_.utrataPod;
        }
        d = d.Span(span);
        if (m_.PoleMalzonka(n)) d = d.Malzonek();
        t_.boxes.push_back(d);
        if (n == c_.utrataPod || n == c_.utrataMal)
            t_.boxes.push_back(Przycisk(n, s, r, col, tekst(t_, "btn" + std::to_string(n)), "..."));
        for (const auto& p : c_.przyciski)
            if (p.nr == n) t_.boxes.push_back(Przycisk(n, s, r, col, p.nazwa, p.tekst));
        for (const NazwanePole& p : c_.dalsze)
            if (p.nr == n)
                t_.boxes.push_back(Pole(p.kind, n, s, r, col, tekst(t_, std::to_string(n) + ". " + std::string(p.opis)))
                                       .Nazwa(p.nazwa)
                                       .Dlugosc(p.dlugosc));
        polozone_[static_cast<std::size_t>(n)] = true;
    }

    // A row of the taxpayer's box and the spouse's (the version's numbers) under one caption.
    void paraNr(int pod, int mal, std::string_view opis) {
        const int s = strona(pod > 0 ? pod : mal);
        if (s == 0) return;
        const int k = kolumny(s);
        const int r = wiersz(s);
        t_.boxes.push_back(
            Etykieta(tekst(t_, "lblOpis" + std::to_string(pod > 0 ? pod : mal)), s, r, 0, opis).Span(k - 2));
        if (strona(pod) == s) pole(pod, s, r, k - 2, 1, "Podatnik");
        if (strona(mal) == s) pole(mal, s, r, k - 1, 1, "Małżonek");
    }
    // The same from the taxpayer's box in the numbers of 2022, the spouse's the next one.
    void para(int n30, std::string_view opis) { paraNr(m_.Poz(n30), m_.Poz(n30 + 1), opis); }
    // A box with its caption in half a row (the version's number), or in a whole row.
    void jedno(int n, std::string_view opis, bool caly = false) {
        const int s = strona(n);
        if (s == 0) return;
        const int k = kolumny(s);
        if (!caly && polowa_ && polowaStrony_ == s) {
            polowa_ = false;
            pole(n, s, polowaWiersza_, k / 2, k - k / 2, opis);
            return;
        }
        const int r = wiersz(s);
        pole(n, s, r, 0, caly ? k : k / 2, opis);
        polowa_ = !caly;
        polowaStrony_ = s;
        polowaWiersza_ = r;
    }
    void jedno30(int n30, std::string_view opis, bool caly = false) { jedno(m_.Poz(n30), opis, caly); }
    // A named box under the caption the version's list gives it.
    void nazwane30(int n, bool caly) {
        if (const NazwanePole* p = nazwane(c_, n)) jedno(n, p->opis, caly);
    }

    void zrodla(int osoba);
    void miesieczna(const MonthlyTable& tab);
    void czescPQ(std::string_view tytul, int pod30);
    void reszta();

    BoxTable& t_;
    TableRows& w_;
    const CechyTabeliPit36& c_;
    const TCustPit36& m_;
    std::vector<int> strony_;
    std::vector<bool> polozone_;
    std::vector<int> szerokie_;
    std::string_view tytul_;
    bool zrodla_ = false;
    int stronaCzesci_ = 0;
    bool polowa_ = false;
    int polowaStrony_ = 0, polowaWiersza_ = 0;
};

// A person's income-source table: a row per source the version has, the cells under the
// columns' captions.
void Uklad::zrodla(int osoba) {
    czesc(osoba == 0 ? "E.1. DOCHODY I STRATY PODATNIKA ZE ŹRÓDEŁ PRZYCHODÓW"
                     : "E.2. DOCHODY I STRATY MAŁŻONKA ZE ŹRÓDEŁ PRZYCHODÓW",
          true);
    for (const WierszZrodel& z : kZrodla) {
        const int kotwica = (m_.*(osoba == 0 ? z.pod : z.mal))();
        if (kotwica <= 0) continue;
        int pierwsze = 0;
        for (int o : z.komorki)
            if (o >= 0 && pierwsze == 0) pierwsze = kotwica + o;
        const int s = strona(pierwsze);
        if (s == 0) continue;
        const int r = wiersz(s);
        std::string opis(z.opis);
        if (z.dochodPitZ)
            opis = "Dochód wykazany w PIT/Z – wypełniają podatnicy, którzy zaznaczyli kwadrat w poz. " +
                   std::to_string(m_.Wersja().KwadratPitZ + osoba) + ".";
        t_.boxes.push_back(Etykieta(tekst(t_, "lblZrodlo" + std::to_string(pierwsze)), s, r, 0, tekst(t_, opis)));
        for (std::size_t k = 0; k < z.komorki.size(); ++k)
            if (z.komorki[k] >= 0) pole(kotwica + z.komorki[k], s, r, static_cast<int>(k) + 1, 1, kKomorkiZrodel[k]);
    }
}

// A monthly table where its first box stands; the rows whose boxes the form prints on the next
// page go there under the table's heading, continued.
void Uklad::miesieczna(const MonthlyTable& tab) {
    polowa_ = false;
    stronaCzesci_ = 0;
    const int s = strona(tab.quantities.front().column.Miesiac(1));
    if (s == 0) return;
    const std::size_t od = t_.boxes.size();
    addMonthlyTable(t_, w_, s, tab);
    const std::size_t doKonca = t_.boxes.size();
    std::vector<int> wiersze;
    int dalej = 0;
    for (std::size_t i = od; i < doKonca; ++i) {
        BoxDef& d = t_.boxes[i];
        if (d.nr <= 0) continue;
        polozone_[static_cast<std::size_t>(d.nr)] = true;
        if (m_.PoleMalzonka(d.nr)) d.spouse = true;
        const int sd = strona(d.nr);
        if (sd == 0 || sd == s) continue;
        dalej = sd;
        if (std::find(wiersze.begin(), wiersze.end(), d.row) == wiersze.end()) wiersze.push_back(d.row);
    }
    if (dalej == 0) return;
    t_.boxes.push_back(Naglowek(dalej, w_(dalej), tekst(t_, std::string(tab.heading) + " (cd.)")));
    std::vector<int> nowe;
    for (std::size_t k = 0; k < wiersze.size(); ++k) nowe.push_back(w_(dalej));
    for (std::size_t i = od; i < doKonca; ++i) {
        BoxDef& d = t_.boxes[i];
        const auto it = std::find(wiersze.begin(), wiersze.end(), d.row);
        if (d.page != s || it == wiersze.end()) continue;
        d.page = dalej;
        d.row = nowe[static_cast<std::size_t>(it - wiersze.begin())];
    }
}

// One of parts O, P and Q: twelve months of the taxpayer, then twelve of the spouse.
void Uklad::czescPQ(std::string_view tytul, int pod30) {
    const int pod = m_.Poz(pod30), mal = m_.Poz(pod30 + 12);
    if (pod <= 0 || mal <= 0) return;
    const auto ilosc = [&](int n, std::string_view opis) {
        return MonthQuantity{.column = {n, n + 6}, .caption = opis, .kind = rodzajKwoty(m_, n), .total = false};
    };
    miesieczna({.quantities = {ilosc(pod, "Podatnik"), ilosc(mal, "Małżonek")}, .captionSpan = 2, .heading = tytul});
}

void Uklad::czesci() {
    // C: the statements, by person.
    czesc("C. INFORMACJE DODATKOWE");
    for (const WierszC& w : kCzescC) {
        paraNr(kratkaC(w.nr), kratkaC(w.nr + 1), w.opis);
        if (w.nr == 40)
            paraNr(m_.nr_Rok_Zwol_Pod(), m_.nr_Rok_Zwol_Mal(),
                   "Rok, w którym korzystano ze zwolnienia na podstawie art. 44 ust. 7a ustawy");
    }
    // D: the kinds of the exemption (the taxpayer's box first), then the exempt amounts.
    czesc("D. PRZYCHODY ZWOLNIONE OD PODATKU");
    paraNr(kratkaD(71), kratkaD(72), "Ulga dla młodych – art. 21 ust. 1 pkt 148 ustawy");
    paraNr(kratkaD(73), kratkaD(74), "Ulga na powrót – art. 21 ust. 1 pkt 152 ustawy");
    paraNr(kratkaD(75), kratkaD(76), "Ulga dla rodzin 4+ – art. 21 ust. 1 pkt 153 ustawy");
    paraNr(kratkaD(77), kratkaD(78), "Ulga dla pracujących seniorów – art. 21 ust. 1 pkt 154 ustawy");
    podpis(strona(m_.Poz(79)), "Kwoty przychodów zwolnionych od podatku:");
    para(79, "Przychody ze stosunku pracy");
    para(81, "Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy");
    para(83, "Przychody z praktyk absolwenckich i staży uczniowskich");
    para(85, "Zasiłek macierzyński");
    para(87, "Przychody z pozarolniczej działalności gospodarczej");

    zrodla(0);
    zrodla(1);
    czesc("E.3. DOCHODY MAŁOLETNICH DZIECI (PIT/M)");
    para(213, "Dochody małoletnich dzieci wykazane w PIT/M");
    para(215, "Zaliczki wykazane w PIT/M");

    czesc("F. DOCHÓD PO ODLICZENIU STRAT Z LAT UBIEGŁYCH I SKŁADEK NA UBEZPIECZENIA SPOŁECZNE");
    nazwane30(m_.Poz(217), true);
    para(218, "Straty z lat ubiegłych");
    para(220, "Składki na ubezpieczenia społeczne");
    para(222, "Dochód po odliczeniu strat i składek");

    czesc("G. ODLICZENIA OD DOCHODU");
    para(224, "Odliczenia od dochodu wykazane w PIT/O");
    para(226, "Ulga badawczo-rozwojowa (art. 26e ustawy)");
    para(228, "Ulga na prototyp – próbna produkcja nowego produktu (art. 26ga ustawy)");
    para(230, "Ulga na ekspansję – koszty zwiększenia przychodów ze sprzedaży (art. 26gb ustawy)");
    para(232, "Ulga sponsoringowa – sport, kultura, szkolnictwo wyższe i nauka (art. 26ha ustawy)");
    para(234, "Ulga na terminal płatniczy (art. 26hd ustawy)");
    para(236, "Ulga na robotyzację (art. 52jb ustawy)");
    para(238, "Ulga odsetkowa (PIT/D)");
    para(240, "Dodatkowe obniżenie dochodu (rozporządzenie z 24 stycznia 1995 r.)");
    para(242, "Dochód po odliczeniach");
    para(244, "Odliczenia mieszkaniowe od dochodu (PIT/D)");
    para(246, "Dochód zwolniony z działalności w specjalnej strefie ekonomicznej");

    czesc("H.1. UTRATA PRAWA DO ODLICZEŃ LUB ZWOLNIENIA");
    para(248, "Odliczenia, do których utracono prawo");
    para(250, "Zwiększenie podstawy opodatkowania");
    para(252, "Zmniejszenie straty z pozarolniczej działalności gospodarczej");
    para(254, "Zmniejszenie straty z działów specjalnych produkcji rolnej");
    para(256, "Strata z pozarolniczej działalności gospodarczej po zmniejszeniu");
    para(258, "Strata z działów specjalnych produkcji rolnej po zmniejszeniu");
    // H.2 to H.4: the same five quantities for the three sources with a loss.
    const std::pair<std::string_view, int> korekty[] = {
        {"H.2. WIERZYTELNOŚCI I ZOBOWIĄZANIA (ART. 26i) – POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA", 260},
        {"H.3. WIERZYTELNOŚCI I ZOBOWIĄZANIA (ART. 26i) – DZIAŁY SPECJALNE PRODUKCJI ROLNEJ", 270},
        {"H.4. WIERZYTELNOŚCI I ZOBOWIĄZANIA (ART. 26i) – SPRZEDAŻ PRZETWORZONYCH PRODUKTÓW ROŚLINNYCH I "
         "ZWIERZĘCYCH",
         280}};
    for (const auto& [tytul, n30] : korekty) {
        czesc(tytul);
        para(n30, "Kwota zwiększająca stratę");
        para(n30 + 2, "Strata po zwiększeniu");
        para(n30 + 4, "Kwota zmniejszająca stratę");
        para(n30 + 6, "Strata po zmniejszeniu – do odliczenia w latach następnych");
        para(n30 + 8, "Nadwyżka zmniejszenia doliczana do podstawy opodatkowania");
    }
    czesc("H.5. PODSTAWA OPODATKOWANIA PO KOREKTACH Z CZĘŚCI H.1–H.4");
    para(290, "Podstawa opodatkowania po korektach");
    czesc("H.6. KOREKTA PODSTAWY OPODATKOWANIA (ART. 26i)");
    para(292, "Zwiększenie podstawy opodatkowania");
    para(294, "Zmniejszenie podstawy opodatkowania");
    para(296, "Podstawa opodatkowania po korekcie");
    para(298, "Wartości z lat ubiegłych odliczane w roku podatkowym");
    para(300, "Podstawa opodatkowania po odliczeniu");
    jedno30(302, "Podstawa opodatkowania – razem", true);

    czesc("I. OBLICZENIE PODATKU");
    para(303, "Dochody zagraniczne wpływające na stopę podatku (PIT/ZG)");
    jedno30(305, "Podstawa obliczenia podatku po zaokrągleniu");
    jedno30(306, "Podatek według skali");
    nazwane30(m_.nr_Doliczenia_Tytul(), false);
    jedno30(308, "Kwota doliczenia do podatku");
    para(309, "Podatek zapłacony za granicą, odliczany od podatku");
    jedno30(311, "Podatek", true);

    czesc("J. ODLICZENIA OD PODATKU");
    para(312, "Odliczenia od podatku wykazane w PIT/O");
    jedno30(314, "Podatek po odliczeniach");
    jedno30(315, "Odliczenia mieszkaniowe od podatku (PIT/D)");

    czesc("K. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO");
    jedno30(316, "Podatek należny");
    jedno30(317, "Suma należnych zaliczek");
    jedno30(318, "Różnica do zapłaty (podatek należny ponad zaliczki)");
    jedno30(319, "Nadwyżka zaliczek ponad podatek należny");

    miesieczna(
        Zaliczki(m_, {.naglowek = "L.1. ZALICZKI I PODATEK (ART. 30g) – PODATNIK", .zaplacone = "WstawZaplZaliczPodBtn"},
                 0));
    miesieczna(Zaliczki(m_,
                        {.naglowek = "L.2. ZALICZKI I PODATEK (ART. 30g) – MAŁŻONEK",
                         .zaplacone = "WstawZaplZaliczMalBtn",
                         .malzonek = true},
                        1));

    czesc("M. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI");
    para(424, "Składki na ubezpieczenia społeczne i zdrowotne – limit zwrotu");
    para(426, "Ulga na dzieci nieodliczona w PIT/O");
    jedno30(428, "Kwota dodatkowego zwrotu", true);

    czesc("N. OBLICZENIE KWOTY DO ZAPŁATY LUB NADPŁATY");
    jedno30(429, "Wpłacone zaliczki i podatek (art. 30g)");
    jedno30(430, "Nadwyżka podatku (art. 30g) ponad podatek należny");
    para(431, "Zryczałtowany podatek niepobrany przez płatnika");
    para(433, "Zryczałtowany podatek od przychodów zagranicznych");
    para(435, "Podatek od tych przychodów zapłacony za granicą");
    para(437, "Różnica zryczałtowanego podatku do zapłaty");
    para(439, "Podatek wykazany w PIT/IP");
    para(441, "Podatek od dochodu z cofniętego zezwolenia lub decyzji o wsparciu");
    jedno30(443, "Podatek do zapłaty");
    jedno30(444, "Do zapłaty po odliczeniu zwrotu ulgi na dzieci");
    jedno30(445, "Nadpłata");
    jedno30(446, "Łączna kwota zwrotu");

    czescPQ("O. ZRYCZAŁTOWANY PODATEK – KWOTY MIESIĘCZNE", 447);
    czescPQ("P. ODSETKI – KWOTY MIESIĘCZNE", 471);
    czescPQ("Q. ZALICZKI – KWOTY MIESIĘCZNE", 495);

    czesc("R. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY");
    jedno30(519, "Kwota dochodów (przychodów)");
    czesc("S. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO");
    nazwane30(m_.nr_KRS(), false);
    jedno(m_.nr_Kwota_OPP(), "Wnioskowana kwota");
    nazwane30(m_.nr_Cel_Szczeg(), true);
    nazwane30(m_.nr_Zgoda_OPP(), true);
    czesc("T. INFORMACJE UZUPEŁNIAJĄCE");
    nazwane30(m_.nr_Dodat_Info(), true);

    czesc("U. INFORMACJA O ZAŁĄCZNIKACH");
    if (const int s = strona(c_.liczniki.from); s > 0) {
        const std::vector<CountRow> wiersze = WierszeLicznikow(t_, LicznikiPit36(c_.licznikPitWZ));
        wiersz(s);  // the part's heading
        addCountRows(t_, s, w_(s, static_cast<int>(wiersze.size())), 0, 2, wiersze);
        for (int n = c_.liczniki.from; n <= c_.liczniki.to; ++n) polozone_[static_cast<std::size_t>(n)] = true;
    }
    jedno(m_.nr_Certyfikaty(), "Liczba certyfikatów rezydencji");
    for (int k = 0; k < 3; ++k) nazwane30(m_.Poz(542 + k), true);

    czesc("V. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY");
    nazwane30(m_.Poz(545), true);
    nazwane30(m_.nr_Posiad(), true);
    nazwane30(m_.nr_Bank_Kraj(), false);
    nazwane30(m_.nr_Waluta(), false);
    nazwane30(m_.nr_IBAN(), false);
    nazwane30(m_.nr_SWIFT(), false);
    czesc("W. KARTA DUŻEJ RODZINY (KDR)");
    nazwane30(m_.Poz(550), true);
    czesc("X. OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / OSOBY REPREZENTUJĄCEJ");
    nazwane30(m_.Poz(553), true);

    reszta();
}

// A box of the version's pages that no part above lays out stands at the end of its page with
// its number alone, so that no box the version shows is lost.
void Uklad::reszta() {
    czesc("");
    for (int n = 1; n < kMaksPole; ++n)
        if (strona(n) > 0 && !polozone_[static_cast<std::size_t>(n)]) {
            const int s = strona(n);
            pole(n, s, w_(s), 0, 1, "");
        }
}

}  // namespace

std::vector<NazwanePole> nazwane(int straty, int tytul, int krs, int pitD, int rachunek, int kdr, int pelnomocnik,
                                 int swift) {
    const std::string_view osoba = "1. podatnik|2. małżonek";
    return {
        {straty, BoxKind::Text, "Pod_Straty", "Źródło przychodów, z którego poniesiono stratę", {}, 0},
        {tytul, BoxKind::Text, "FTytul", "Tytuł doliczenia do podatku", {}, 0},
        {krs, BoxKind::Text, "FNumerOPP", "Numer KRS", {}, 10},
        {krs + 2, BoxKind::Text, "FCelSzczeg", "Cel szczegółowy 1,5%", {}, 80},
        {krs + 3, BoxKind::Tick, "FZgodaOPP", "Zgoda", "Wyrażam zgodę", 0},
        {krs + 4, BoxKind::Text, "FDodatInfo", "Informacje uzupełniające", {}, 80},
        {pitD, BoxKind::Tick, "FPitD_Kto", "PIT/D składa", osoba, 0},
        {pitD + 1, BoxKind::Tick, "FPitD_Form", "PIT/D dołączono do zeznania", "1. PIT-28|2. PIT-36|3. PIT-37", 0},
        {pitD + 2, BoxKind::Text, "FPitD_Info", "Dane małżonka, do którego zeznania dołączono PIT/D", {}, 0},
        {rachunek, BoxKind::Tick, "FOsobaZgl", "Rachunek wskazuje", osoba, 0},
        {rachunek + 1, BoxKind::Text, "FPosiadacz", "Posiadacz rachunku", {}, 70},
        {rachunek + 2, BoxKind::Combo, "FBank_Kraj", "Kraj siedziby banku", {}, 0},
        {rachunek + 3, BoxKind::Combo, "FWaluta", "Waluta rachunku", pit37::kMaskaWaluty, 0},
        {rachunek + 4, BoxKind::Masked, "FIBAN", "Numer rachunku (IBAN)", pit37::kMaskaIBAN, 34},
        {kdr, BoxKind::Tick, "FKDR", "Posiadacz Karty Dużej Rodziny", osoba, 0},
        {pelnomocnik, BoxKind::Text, "FPelnomocnik", "Imię i nazwisko osoby reprezentującej", {}, 80},
        {swift, BoxKind::Masked, "FSWIFT", "Kod SWIFT banku", pit37::kMaskaSWIFT, 11},
    };
}

BoxTable TabelaPit36(const CechyTabeliPit36& c) {
    BoxTable t = versionTable(form::PIT36, {.version = c.wersja, .pages = c.strony});
    TableRows w(t.pages.size());
    naglowek(t, w);
    Uklad u(t, w, c);
    u.czesci();
    return t;
}

}  // namespace kalvar::pit36
