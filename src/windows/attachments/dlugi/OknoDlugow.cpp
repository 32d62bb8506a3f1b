/*
 * Builds a bad-debt window from one UkladDlugow. TabelaDlugow lays out the box table page by page,
 * OpisDlugow turns that table into the window description, and the TOknoDlugow constructor binds
 * each row's controls to the model. All three take a section's row record from WierszDlugu, so the
 * names in the table, in the bindings and in the tick lookups of PokazWlasne agree. Rows are
 * placed in section order, two per section, and the next page opens once the current page holds
 * its quota from wierszeNaStronie.
 */
#include "windows/attachments/dlugi/OknoDlugow.h"

#include <QCheckBox>
#include <set>

#include "shell/kit/RowRecords.h"
#include "windows/attachments/WierszeZalacznika.h"
#include "windows/main/OknoJednejOsoby.h"

namespace kalvar {

namespace {

// The row records name their controls by views: the names of every section live as long as the
// program.
std::string_view stala(std::string s) {
    // A std::set never moves its nodes, so a view into one of its strings stays valid. Inserting a
    // name that is already present returns the stored string instead of a second copy.
    static std::set<std::string> nazwy;
    return *nazwy.insert(std::move(s)).first;
}

// Gives the section's letter in lower case, so 'B' becomes 'b'.
char litera(const TSekcjaDlugow& s) { return static_cast<char>(s.Litera - 'A' + 'a'); }

// Builds a name pattern such as "b{r}Nazwa" for section B, where {r} stands for the row, giving
// b1Nazwa and b2Nazwa.
std::string_view wzor(const TSekcjaDlugow& s, const char* pole) { return stala(std::string(1, litera(s)) + "{r}" + pole); }

// Any r other than 1 uses row 2's base. The field f is an offset from that base, so row 2's amount
// box is Wiersz2 + pdKwota.
int poz(const TSekcjaDlugow& s, int r, TPoleDlugu f) { return (r == 1 ? s.Wiersz1 : s.Wiersz2) + f; }

std::string_view kwotaSekcji(int k) {
    // The sections come in fours: unsettled receivables, unsettled liabilities, then both settled.
    static constexpr std::string_view opisy[] = {
        "Wartość wierzytelności w części, w jakiej nie została uregulowana lub zbyta",
        "Wartość zobowiązania w części, w jakiej nie zostało uregulowane",
        "Wartość wierzytelności w części, w jakiej została uregulowana lub zbyta w roku podatkowym",
        "Wartość zobowiązania w części, w jakiej zostało uregulowane w roku podatkowym"};
    // Takes k modulo 4, so section index 5 gives 1, the wording for an unsettled liability.
    return opisy[k % 4];
}

// One debt row of section k: its boxes at the row's own positions, labelled with row 1's numbers.
RowRecord WierszDlugu(const TSekcjaDlugow& s, int k, bool zeZnacznikiem, std::string_view znacznik) {
    // Debtor sections name the debtor in their captions; all other sections name the creditor.
    const char* kto = s.Dluznik ? "dłużnika" : "wierzyciela";
    // Gives a field the box number of each row r, so one record serves both rows of the section.
    const auto p = [&s](RowField f, TPoleDlugu i) {
        return f.Pozycja([s, i](int r) { return poz(s, r, i); });
    };
    RowRecord w{.fields = {p(RowField::Of(BoxKind::Text, wzor(s, "Nazwa"), 0, 0, stala(std::string("Nazwa ") + kto)).At(0, 0, 8),
                             pdNazwa),
                           p(RowField::Of(BoxKind::Masked, wzor(s, "Nip"), 0, 0,
                                          stala(std::string("Identyfikator podatkowy NIP / numer PESEL ") + kto),
                                          jednaOsoba::kMaskaNipPesel)
                                 .At(0, 8, 4)
                                 .Dlugosc(11),
                             pdNip),
                           p(RowField::Of(BoxKind::Text, wzor(s, "Numer"), 0, 0, "Numer faktury / rachunku / umowy").At(1, 0, 4),
                             pdNumer),
                           p(RowField::Of(BoxKind::Date, wzor(s, "DataWyst"), 0, 0,
                                          "Data wystawienia faktury / rachunku lub zawarcia umowy")
                                 .At(1, 4, 3),
                             pdData),
                           p(RowField::Of(BoxKind::Amount, "", 0, 0, kwotaSekcji(k)).At(1, 7, 5), pdKwota)},
                .lines = 2,
                .row1Numbers = true};
    // The tick stands beside the amount it sends to PIT/IP, in the amount's frame.
    if (zeZnacznikiem)
        w.fields.push_back(
            p(RowField::Of(BoxKind::Tick, stala(std::string(1, litera(s)) + "_{r}"), 0, 0, {}, znacznik).At(1, 7, 5), pdKwota));
    return w;
}

std::string naglowekSekcji(const TSekcjaDlugow& s, std::string_view dzialalnosc) {
    // Produces, for example, "B. DANE DOTYCZĄCE DŁUŻNIKA ..." followed by the section's activity
    // in brackets.
    return std::string(1, s.Litera) +
           (s.Dluznik ? ". DANE DOTYCZĄCE DŁUŻNIKA I WIERZYTELNOŚCI WYNIKAJĄCEJ Z TRANSAKCJI"
                      : ". DANE DOTYCZĄCE WIERZYCIELA I ZOBOWIĄZANIA WYNIKAJĄCEGO Z TRANSAKCJI") +
           " (" + std::string(dzialalnosc) + ")";
}

std::string naglowekWiersza(const TSekcjaDlugow& s, int r) {
    const std::string nr = std::to_string(r);
    // Row 1 of section B gives "B.1. DANE ... (1)".
    return std::string(1, s.Litera) + "." + nr +
           (s.Dluznik ? ". DANE DOTYCZĄCE DŁUŻNIKA I WIERZYTELNOŚCI (" : ". DANE DOTYCZĄCE WIERZYCIELA I ZOBOWIĄZANIA (") + nr +
           ")";
}

}  // namespace

std::string NazwaZnacznikaDlugu(const TSekcjaDlugow& s, int r) {
    // Must match the tick pattern, letter + "_{r}", used in WierszDlugu and in the constructor, or
    // PokazWlasne finds no control. Row 1 of section B gives "b_1".
    return std::string(1, litera(s)) + "_" + std::to_string(r);
}

BoxTable TabelaDlugow(const UkladDlugow& u) {
    // Makes one page per entry of wierszeNaStronie, named "Strona &1" onwards. Each page's box
    // ranges are added as rows land on it.
    BoxTable t{u.rodzaj, u.wersja, {}, {}};
    for (std::size_t p = 0; p < u.wierszeNaStronie.size(); ++p) t.pages.push_back({stala("Strona &" + std::to_string(p + 1)), {}});
    TableRows w(t.pages.size());
    DodajGlowe(t, w, 1,
               {.tytul = u.tytul,
                .nrRoku = 2,
                .nrLiczby = 3,
                .liczba = "3. Nr załącznika",
                .nazwaLiczby = "FNrZal",
                .nrNazwiska = 4});
    t.boxes.push_back(Etykieta("lblUwaga", 1, w(1), 0, u.uwaga).Span(0));

    int strona = 1;
    int naStronie = 0;
    // Places row r of section k on the current page and moves on once that page holds its quota.
    // The while loop also skips any page whose quota is 0. The quotas must add up to at least two
    // rows per section, or strona runs past the last page. With {3, 5, 5, 5, 5, 1} and 12
    // sections, the first three rows fill page 1 and the 24th row stands alone on page 6.
    const auto wiersz = [&](const TSekcjaDlugow& s, int k, int r) {
        while (naStronie == u.wierszeNaStronie[static_cast<std::size_t>(strona - 1)]) {
            ++strona;
            naStronie = 0;
        }
        ++naStronie;
        auto& zakresy = t.pages[static_cast<std::size_t>(strona - 1)].ranges;
        // A row's boxes run from its name to its amount, so each page's ranges cover the rows
        // shown on it.
        zakresy.push_back({poz(s, r, pdNazwa), poz(s, r, pdKwota)});
        // The section heading goes only before row 1. Its activity comes from the section's group
        // of four, so k = 5 takes dzialalnosci[1].
        if (r == 1)
            t.boxes.push_back(Naglowek(strona, w(strona),
                                       tekst(t, naglowekSekcji(s, u.dzialalnosci[static_cast<std::size_t>(k / 4)]))));
        t.boxes.push_back(Pole(BoxKind::Heading, 0, strona, w(strona), 0, tekst(t, naglowekWiersza(s, r))).Span(0));
        // Only sections whose index is below sekcjeZeZnacznikami get the tick. Passing r as both
        // bounds places just this one row.
        addRows(t, w, strona, WierszDlugu(s, k, k < u.sekcjeZeZnacznikami, u.znacznik), r, r);
        // After row 2 comes the section's computed sum, in the amount's columns 7 to 11. Its
        // caption names row 1's amount box.
        if (r == 2) {
            const std::string_view opis =
                tekst(t, std::to_string(s.Suma()) + ". Suma kwot z poz. " + std::to_string(s.Wiersz1 + pdKwota));
            t.boxes.push_back(Wyliczone(s.Suma(), strona, w(strona), 7, opis).Span(5));
        }
    };
    for (std::size_t k = 0; k < u.sekcje.size(); ++k)
        for (int r : {1, 2}) wiersz(u.sekcje[k], static_cast<int>(k), r);

    // What the last page explains: where the sums of several attachments go.
    std::string kwoty, sumy;
    // Lists each section's row-1 amount box and its sum box in section order. The form's short
    // name in the text is the title up to its first space.
    for (const TSekcjaDlugow& s : u.sekcje) {
        kwoty += (kwoty.empty() ? "" : ", ") + std::to_string(s.Wiersz1 + pdKwota);
        sumy += (sumy.empty() ? "" : ", ") + std::to_string(s.Suma());
    }
    // The explanation goes on the page of the last row, since strona is not advanced after the
    // loop.
    t.boxes.push_back(Naglowek(strona, w(strona), "Objaśnienia"));
    t.boxes.push_back(Etykieta("lblObjasnienia", strona, w(strona), 0,
                               tekst(t, "Sumy kwot z poz. " + kwoty + " wszystkich załączników " +
                                            std::string(u.tytul.substr(0, u.tytul.find(' '))) + " wykazuje się w poz. " +
                                            sumy + " ostatniego załącznika."))
                          .Span(0));
    return t;
}

OpisOkna OpisDlugow(const BoxTable& t, const UkladDlugow& u) {
    // u.sekcje must not be empty. The window's last field is the amount of row 2 of the last
    // section.
    const TSekcjaDlugow& ostatnia = u.sekcje.back();
    return ListyZTabeli({.tabela = &t,
                         .klasa = u.klasa,
                         .ostatniePole = poz(ostatnia, 2, pdKwota),
                         .szerokosc = 1000,
                         .wysokosc = 740});
}

// u is kept by reference in uklad_, so it must outlive the window.
TOknoDlugow::TOknoDlugow(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, const UkladDlugow& u, QWidget* parent)
    : TOknoZalacznika(
          opis, std::move(model),
          [this, &u] {
              // This list is built while the base is still being constructed. The model is reached
              // through m, a function that calls dlugi() when invoked, and not through a reference
              // taken here.
              DaneZalacznika d;
              const std::function<TZalacznikDlugow&()> m = [this]() -> TZalacznikDlugow& { return dlugi(); };
              using Z = TZalacznikDlugow;
              for (std::size_t i = 0; i < u.sekcje.size(); ++i) {
                  const TSekcjaDlugow& s = u.sekcje[i];
                  const int k = static_cast<int>(i);
                  // Each binding reads and writes row r of section k through the model's
                  // accessors, with k captured by value.
                  std::vector<WiazanieWiersza<Z>> wiazania{
                      TekstWiersza<Z>(
                          wzor(s, "Nazwa"), [k](Z& z, int r) { return z.GetDlug(k, r).Nazwa(); },
                          [k](Z& z, int r, const std::string& t) { z.SetNazwa(k, r, t); }),
                      TekstWiersza<Z>(
                          wzor(s, "Nip"), [k](Z& z, int r) { return z.GetDlug(k, r).Nip(); },
                          [k](Z& z, int r, const std::string& t) { z.SetNip(k, r, t); }),
                      TekstWiersza<Z>(
                          wzor(s, "Numer"), [k](Z& z, int r) { return z.GetDlug(k, r).Numer(); },
                          [k](Z& z, int r, const std::string& t) { z.SetNumer(k, r, t); }),
                      DataWiersza<Z>(
                          wzor(s, "DataWyst"), [k](Z& z, int r) { return z.GetDlug(k, r).DataWyst(); },
                          [k](Z& z, int r, Date data) { z.SetDataWyst(k, r, data); })};
                  // Uses the same rule as the table, so each tick placed there is bound here too.
                  const bool zeZnacznikiem = k < u.sekcjeZeZnacznikami;
                  if (zeZnacznikiem)
                      wiazania.push_back(ZnacznikWiersza<Z>(
                          stala(std::string(1, litera(s)) + "_{r}"), [k](Z& z, int r) { return z.GetZnacznikWiersza(k, r); },
                          [k](Z& z, int r, bool c) { z.SetZnacznikWiersza(k, r, c); }));
                  // Reusing WierszDlugu keeps the bound names equal to those in the table, for
                  // rows 1 and 2.
                  WiazWiersze<Z>(d, WierszDlugu(s, k, zeZnacznikiem, u.znacznik), 1, 2, m, wiazania);
              }
              return d;
          }(),
          {}, parent),
      uklad_(u) {}

void TOknoDlugow::PokazWlasne() {
    // Only the first sekcjeZeZnacznikami sections have ticks. A tick whose control is not found is
    // skipped.
    const bool widoczne = ZnacznikiWidoczne();
    for (int k = 0; k < uklad_.sekcjeZeZnacznikami; ++k)
        for (int r : {1, 2})
            if (QWidget* c = Kontrolka(NazwaZnacznikaDlugu(uklad_.sekcje[static_cast<std::size_t>(k)], r))) c->setVisible(widoczne);
}

}  // namespace kalvar
