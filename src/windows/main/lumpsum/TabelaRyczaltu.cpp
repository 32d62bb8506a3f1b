/*
 * Builds the parts of the lump-sum returns' box tables by appending box definitions to a BoxTable.
 * Every builder asks the TableRows object `w` for its rows, so the parts land on the page in the
 * order the caller calls them. Box numbers always come from the caller. Labels are made by Opis,
 * whose views refer to text held by the table. The rate arrays reach PoStawkach and
 * RyczaltWedlugStawek as spans.
 */
#include "windows/main/lumpsum/TabelaRyczaltu.h"

#include <array>
#include <string>

#include "shell/kit/MonthlyTable.h"

namespace kalvar::ryczalt {

// Each array's order is the order in which PoStawkach numbers boxes from `pierwszy`. For example,
// with `pierwszy` 10, "17%" of kStawki12 becomes box 21, so moving an entry renumbers every box
// after it.
const std::string_view kStawki12[12] = {"2%",  "3%",  "5,5%", "8,5% (najem prywatny)",  "8,5%", "10%",
                                        "12%", "12,5% (najem prywatny)", "12,5%", "14%", "15%", "17%"};
const std::string_view kStawki10[10] = {"2%", "3%", "5,5%", "8,5%", "10%", "12%", "12,5%", "14%", "15%", "17%"};
const std::string_view kStawki9[9] = {"3%", "5,5%", "8,5%", "10%", "12%", "12,5%", "14%", "15%", "17%"};

// The separating space is added only for a non-empty description: (t, 1, "") gives "1." and (t, 4,
// "Rok") gives "4. Rok". The view returned is the one tekst gives back for the text kept by `t`.
std::string_view Opis(BoxTable& t, int n, std::string_view opis) {
    return tekst(t, std::to_string(n) + "." + (opis.empty() ? "" : " ") + std::string(opis));
}

void IdentyfikatorIUrzad(BoxTable& t, TableRows& w, std::string_view opis, std::string_view maska, int dlugosc,
                         int kolumn) {
    auto& b = t.boxes;
    // One row holds the identifier across columns 0–2 and the year at column 4. Each further w(1)
    // takes a fresh row of page 1 for the heading and the tax office.
    const int r = w(1);
    b.push_back(Pole(BoxKind::Masked, 1, 1, r, 0, Opis(t, 1, opis)).Nazwa("FIdPod").Format(maska).Dlugosc(dlugosc).Span(3));
    b.push_back(Wyliczone(4, 1, r, 4, "4. Rok").Nazwa("FRok"));
    b.push_back(Naglowek(1, w(1), "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"));
    b.push_back(Pole(BoxKind::Combo, 5, 1, w(1), 0, "5. Urząd skarbowy, do którego adresowane jest zeznanie")
                    .Nazwa("FUrzad").Span(kolumn).Dlugosc(60));
}

// The picker shares box 7 and column 0 with the surname. The first name takes columns 3–4 and the
// date starts at column 5. The row is returned so a caller can add boxes beside them.
int Osoba(BoxTable& t, TableRows& w, std::string_view naglowek, int spanDaty) {
    auto& b = t.boxes;
    b.push_back(Naglowek(1, w(1), naglowek));
    const int r = w(1);
    b.push_back(Tekst(7, 1, r, 0, "7. Nazwisko").Nazwa("FNazwisko").Span(3).Dlugosc(81));
    b.push_back(Przycisk(7, 1, r, 0, "WyborPodBtn", "..."));
    b.push_back(Tekst(8, 1, r, 3, "8. Pierwsze imię").Nazwa("FImie").Span(2).Dlugosc(30));
    b.push_back(Pole(BoxKind::Date, 9, 1, r, 5, "9. Data urodzenia").Nazwa("FDataUr").Span(spanDaty));
    return r;
}

void PoStawkach(BoxTable& t, TableRows& w, int strona, int pierwszy, std::span<const std::string_view> stawki,
                BoxKind kind, int kolumn) {
    const int n = static_cast<int>(stawki.size());
    // The rows reserved are the rates divided by `kolumn`, rounded up: 12 rates at 6 a row give
    // (12+5)/6 = 2, and 9 rates also give 2. Rate i goes to row r + i/kolumn, column i%kolumn, so
    // i = 7 lands in the second row, column 1.
    const int r = w(strona, (n + kolumn - 1) / kolumn);
    for (int i = 0; i < n; ++i)
        t.boxes.push_back(Pole(kind, pierwszy + i, strona, r + i / kolumn, i % kolumn,
                               Opis(t, pierwszy + i, stawki[static_cast<std::size_t>(i)])));
}

void TytulyKolumn(BoxTable& t, TableRows& w, int strona, std::initializer_list<std::string_view> tytuly) {
    const int r = w(strona);
    int k = 0;
    // The titles fill columns 0, 1, 2… of one row, in the order given.
    for (std::string_view tytul : tytuly) t.boxes.push_back(Pole(BoxKind::Heading, 0, strona, r, k++, tytul).Span(1));
}

void RyczaltWedlugStawek(BoxTable& t, TableRows& w, int strona, int pierwszy, std::span<const std::string_view> stawki,
                         std::string_view naglowekDoliczen) {
    auto& b = t.boxes;
    b.push_back(Etykieta("lblRyczalt", strona, w(strona), 0, "Ryczałt według stawek:").Span(6));
    PoStawkach(t, w, strona, pierwszy, stawki);
    // `n` is the first box after the rates. With `pierwszy` 10 and kStawki12, the rates are 10–21,
    // box 22 holds the lump sum set by the authority, 23 the total, 24 the additions, 25 "of them"
    // and 26 the tax paid abroad.
    const int n = pierwszy + static_cast<int>(stawki.size());
    int r = w(strona);
    b.push_back(Wyliczone(n, strona, r, 0, Opis(t, n, "Ryczałt od przychodów ustalonych przez organ")).Span(3));
    b.push_back(Wyliczone(n + 1, strona, r, 3, Opis(t, n + 1, "Razem ryczałt")).Span(3));
    // An empty heading takes no row, so the additions follow straight after the total.
    if (!naglowekDoliczen.empty()) b.push_back(Naglowek(strona, w(strona), naglowekDoliczen));
    r = w(strona);
    b.push_back(Kwota(n + 2, strona, r, 0, Opis(t, n + 2, "Kwoty doliczone do ryczałtu")).Span(2));
    b.push_back(Kwota(n + 3, strona, r, 2, Opis(t, n + 3, "W tym z poz. " + std::to_string(n + 2))).Span(2));
    b.push_back(Kwota(n + 4, strona, r, 4, Opis(t, n + 4, "Podatek zapłacony za granicą")).Span(2));
}

void Zaplata(BoxTable& t, TableRows& w, int strona, int n, std::string_view naglowek) {
    auto& b = t.boxes;
    b.push_back(Naglowek(strona, w(strona), naglowek));
    const int r = w(strona);
    b.push_back(Zlote(n, strona, r, 0, Opis(t, n, "Suma wpłaconych ryczałtów za miesiące (kwartały)")).Span(2));
    // The "»" button is attached to box n at column 0, beside the amount it fills.
    b.push_back(Przycisk(n, strona, r, 0, "WstawBtn", "»"));
    b.push_back(Wyliczone(n + 1, strona, r, 2, Opis(t, n + 1, "Do zapłaty")).Span(2));
    b.push_back(Wyliczone(n + 2, strona, r, 4, Opis(t, n + 2, "Nadpłata")).Span(2));
}

void Miesiace(BoxTable& t, TableRows& w, int strona, int styczen, std::string_view naglowek) {
    // The quarterly payers pay in the last month of each quarter.
    static const std::array<std::string_view, 12> miesiace = {
        "Styczeń", "Luty",     "Marzec (I kwartał)",     "Kwiecień",    "Maj",      "Czerwiec (II kwartał)",
        "Lipiec",  "Sierpień", "Wrzesień (III kwartał)", "Październik", "Listopad", "Grudzień (IV kwartał)"};
    // The month captions are static because only their address is passed as `.months`.
    addMonthlyTable(t, w, strona,
                    {.quantities = {{.column = KolumnaMiesiecy(styczen), .kind = BoxKind::Zlote, .total = false}},
                     .months = &miesiace,
                     .heading = naglowek,
                     .buttons = {{"WstawKwotyBtn", "Wstaw kwoty ->"}}});
}

// The column is derived from January's box alone: 40 gives {40, 46}.
TKolumnaMiesieczna KolumnaMiesiecy(int styczen) { return {styczen, styczen + 6}; }

void Opp(BoxTable& t, TableRows& w, int strona, int krs, std::string_view naglowek) {
    auto& b = t.boxes;
    b.push_back(Naglowek(strona, w(strona), naglowek));
    int r = w(strona);
    // First row: KRS in columns 0–1 with its picker, the amount in 2–3 with "»", and the found
    // name in 4–5 (empty until set). The second row holds the purpose and the consent.
    b.push_back(Tekst(krs, strona, r, 0, Opis(t, krs, "Numer KRS")).Nazwa("FNrKrs").Span(2).Dlugosc(10));
    b.push_back(Przycisk(krs, strona, r, 0, "OppBtn", "..."));
    b.push_back(Kwota(krs + 1, strona, r, 2, Opis(t, krs + 1, "Wnioskowana kwota")).Span(2));
    b.push_back(Przycisk(krs + 1, strona, r, 2, "WstawPozytekBtn", "»"));
    b.push_back(Etykieta("FNazwaOPP", strona, r, 4, "").Span(2));
    r = w(strona);
    b.push_back(Tekst(krs + 2, strona, r, 0, Opis(t, krs + 2, "Cel szczegółowy 1,5%")).Nazwa("FCelSzczeg").Span(4).Dlugosc(80));
    b.push_back(Kratki(krs + 3, strona, r, 4, Opis(t, krs + 3, "Zgoda"), "Wyrażam zgodę").Nazwa("FZgodaOPP").Span(2));
}

void LiczbyZalacznikow(BoxTable& t, TableRows& w, int strona,
                       std::span<const std::pair<std::string_view, std::string_view>> liczby) {
    std::vector<CountRow> wiersze;
    // Each pair's first string names the label ("lbl" + name) and the row. As many rows are
    // reserved as there are pairs.
    for (const auto& [nazwa, opis] : liczby) wiersze.push_back({tekst(t, "lbl" + std::string(nazwa)), nazwa, opis});
    addCountRows(t, strona, w(strona, static_cast<int>(wiersze.size())), 0, 2, wiersze);
}

void DodatkoweInformacje(BoxTable& t, TableRows& w, int strona, int n, std::string_view pierwsza,
                         std::string_view druga) {
    // Each tick takes its own row across all six columns. Its box label is just "n." because the
    // text sits in the tick.
    t.boxes.push_back(Kratki(n, strona, w(strona), 0, Opis(t, n), pierwsza).Nazwa("FDod_Info_1").Span(6));
    t.boxes.push_back(Kratki(n + 1, strona, w(strona), 0, Opis(t, n + 1), druga).Nazwa("FDod_Info_2").Span(6));
}

}  // namespace kalvar::ryczalt
