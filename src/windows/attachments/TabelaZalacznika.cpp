/*
 * Appends the taxpayer's and the spouse's rows to page 1 of a box table, each as a heading row
 * followed by two rows of boxes taken from w(1) in turn, the second row spanning 5+4+3 columns.
 */
#include "windows/attachments/TabelaZalacznika.h"

#include <string>

namespace kalvar {

namespace {

std::string_view numerowany(BoxTable& t, int n, std::string_view opis) {
    return tekst(t, std::to_string(n) + ". " + std::string(opis));
}

}  // namespace

void PodatnikZalacznika(BoxTable& t, TableRows& w, std::string_view naglowek, int nazwisko, int rok) {
    auto& b = t.boxes;
    b.push_back(Naglowek(1, w(1), naglowek));
    const int r = w(1);
    b.push_back(Wyliczone(1, 1, r, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika").Nazwa("lblNip").Span(6));
    // The year sits in columns 6–7, beside the identifier in columns 0–5.
    if (rok > 0) b.push_back(Wyliczone(rok, 1, r, 6, numerowany(t, rok, "Rok")).Nazwa("RokLbl").Span(2));
    const int n = w(1);
    b.push_back(Wyliczone(nazwisko, 1, n, 0, numerowany(t, nazwisko, "Nazwisko")).Nazwa("lblNazwisko").Span(5));
    b.push_back(Wyliczone(nazwisko + 1, 1, n, 5, numerowany(t, nazwisko + 1, "Pierwsze imię")).Nazwa("lblImie").Span(4));
    b.push_back(Wyliczone(nazwisko + 2, 1, n, 9, numerowany(t, nazwisko + 2, "Data urodzenia")).Nazwa("lblDataUr").Span(3));
}

void MalzonekZalacznika(BoxTable& t, TableRows& w, std::string_view naglowek, int nazwisko) {
    auto& b = t.boxes;
    b.push_back(Naglowek(1, w(1), naglowek));
    // The spouse's identifier is always box 2, masked to 11 digits.
    b.push_back(Pole(BoxKind::Masked, 2, 1, w(1), 0, "2. Identyfikator podatkowy NIP / numer PESEL małżonka")
                    .Nazwa("Mal_NipPes").Format("99999999999;0;_").Dlugosc(11).Span(6));
    const int n = w(1);
    b.push_back(Tekst(nazwisko, 1, n, 0, numerowany(t, nazwisko, "Nazwisko")).Nazwa("Mal_Nazwisko").Dlugosc(81).Span(5));
    b.push_back(Tekst(nazwisko + 1, 1, n, 5, numerowany(t, nazwisko + 1, "Pierwsze imię")).Nazwa("Mal_Imie").Dlugosc(30).Span(4));
    b.push_back(Pole(BoxKind::Date, nazwisko + 2, 1, n, 9, numerowany(t, nazwisko + 2, "Data urodzenia"))
                    .Nazwa("Mal_DataUr").Span(3));
}

}  // namespace kalvar
