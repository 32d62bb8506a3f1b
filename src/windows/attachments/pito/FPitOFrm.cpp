/*
 * Builds the PIT/O box table from a version's layout (UkladPitO) and runs the window over it.
 * TabelaPitO drives Budowa part by part: identification, parts B and C, the donees of part D and
 * the children of part E, starting new pages where the layout says. The donee and child rows come
 * from row templates whose fields take their positions from the model's per-version position
 * tables. opisOkna derives the window's lists from the same table, and the constructor binds
 * memos, row texts and buttons to the model FPit. After loading, PokazSekcje shows or hides parts;
 * PokazKwoty adds the limit labels; the button handlers write into FPit and refresh the window.
 */
#include "windows/attachments/pito/FPitOFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "model/attachments/pito/custPitO.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "shell/kit/RowRecords.h"
#include "windows/attachments/pito/OdlRehabFrm.h"
#include "windows/attachments/WierszeZalacznika.h"
#include "windows/attachments/pito/WyborDzieckaFrm.h"

namespace kalvar {

namespace {

using namespace kalvar::form;

// Used for the spouse's identifier and for each child's PESEL, both 11 characters long.
constexpr std::string_view kMaskaNip = "99999999999;0;_";

// The ten positions of child row k, in the order of WierszDziecka's field indices: 0 PESEL, 1
// first name, 2 surname, 3 birth date, 4–5 months, 6–7 relief amounts, 8–9 family 4+ marks
// (taxpayer, then spouse).
std::array<int, 10> pozDziecka(int k, int wersja) {
    std::array<int, 10> p{};
    poz_PitO_Dziecko(k, wersja, p);
    return p;
}

// The four positions of donee row j: 0 name, 1 country, 2 taxpayer's donation, 3 spouse's
// donation.
std::array<int, 4> pozObdarowanego(int j, int wersja) {
    std::array<int, 4> p{};
    poz_PitO_Obdar(j, wersja, p);
    return p;
}

// For example, nazwa("o", 3, "Kraj") gives "o3Kraj", the name the row field "o{r}Kraj" has in row
// 3.
std::string nazwa(const char* przedrostek, int nr, const char* reszta) {
    return przedrostek + std::to_string(nr) + reszta;
}

// A field of a donee's or a child's row at the position the version gives the row's field i.
RowField Pozycja(RowField f, int wersja, bool dziecko, int i) {
    // The position is looked up for each row r when the row is laid out. A button given the same
    // index as an amount gets that amount's position; "»" and the child's relief amount both use
    // index 6.
    return f.Pozycja([wersja, dziecko, i](int r) {
        return dziecko ? pozDziecka(r, wersja)[static_cast<std::size_t>(i)]
                       : pozObdarowanego(r, wersja)[static_cast<std::size_t>(i)];
    });
}

// A donee: the full name; the country (as many characters as the model keeps: every name of the
// ministry's country list fits) with "PL", the taxpayer's and the spouse's donations.
RowRecord WierszObdarowanego(int wersja) {
    const auto p = [wersja](RowField f, int i) { return Pozycja(std::move(f), wersja, false, i); };
    return {.fields = {p(RowField::Of(BoxKind::Text, "o{r}Nazwa", 0, 0, "Nazwa pełna obdarowanego").At(0, 1, 11).Dlugosc(80), 0),
                       p(RowField::Of(BoxKind::Text, "o{r}Kraj", 0, 0, "Kraj").At(1, 1, 5).Dlugosc(60), 1),
                       p(RowField::Of(BoxKind::Button, "plBtn{r}", 0, 0, "PL").At(1, 1), 1),
                       p(RowField::Of(BoxKind::Amount, "", 0, 0, "Kwota darowizny – podatnik").At(1, 6, 3).Kropki(), 2),
                       p(RowField::Of(BoxKind::Amount, "", 0, 0, "Kwota darowizny – małżonek").At(1, 9, 3).Kropki(), 3)},
            .lines = 2,
            .caption = "D.{r}.",
            .captionName = "lblObd{r}"};
}

// A child: PESEL, names, birth date; the months, the relief amounts with "»" and the family 4+
// marks of both persons.
RowRecord WierszDziecka(int wersja) {
    const auto p = [wersja](RowField f, int i) { return Pozycja(std::move(f), wersja, true, i); };
    return {.fields = {p(RowField::Of(BoxKind::Masked, "d{r}Pesel", 0, 0, "Numer PESEL", kMaskaNip).At(0, 1, 3).Dlugosc(11), 0),
                       p(RowField::Of(BoxKind::Text, "d{r}Imie", 0, 0, "Imię").At(0, 4, 3).Dlugosc(30), 1),
                       p(RowField::Of(BoxKind::Text, "d{r}Nazwisko", 0, 0, "Nazwisko").At(0, 7, 3).Dlugosc(81), 2),
                       p(RowField::Of(BoxKind::Date, "d{r}DataUr", 0, 0, "Data urodzenia").At(0, 10, 2), 3),
                       p(RowField::Of(BoxKind::Months, "", 0, 0, "Liczba miesięcy – podatnik").At(1, 0, 2), 4),
                       p(RowField::Of(BoxKind::Months, "", 0, 0, "Liczba miesięcy – małżonek").At(1, 2, 2), 5),
                       p(RowField::Of(BoxKind::Amount, "", 0, 0, "Kwota odliczenia – podatnik").At(1, 4, 3), 6),
                       p(RowField::Of(BoxKind::Button, "d{r}WstawPod", 0, 0, "»").At(1, 4), 6),
                       p(RowField::Of(BoxKind::Amount, "", 0, 0, "Kwota odliczenia – małżonek").At(1, 7, 3), 7),
                       p(RowField::Of(BoxKind::Button, "d{r}WstawMal", 0, 0, "»").At(1, 7), 7),
                       p(RowField::Of(BoxKind::Tick, "d{r}Pod_Ulga4", 0, 0, "Ulga 4+ podatnik", "1. tak").At(1, 10), 8),
                       p(RowField::Of(BoxKind::Tick, "d{r}Mal_Ulga4", 0, 0, "Ulga 4+ małżonek", "1. tak").At(1, 11), 9)},
            .lines = 2,
            .caption = "E.{r}.",
            .captionName = "lblDz{r}"};
}

// Builds the pages part by part: every part's rows go on below the last of its page.
class Budowa {
public:
    explicit Budowa(BoxTable& t) : t_(t) {}

    BoxTable& t_;
    int strona = 1;
    // Must stay declared after t_: it is initialised from t_.pages.size(), and members are
    // initialised in declaration order.
    TableRows wiersze{t_.pages.size()};
    // The next row of the current page.
    int wiersz(int ile = 1) { return wiersze(strona, ile); }

    std::string_view tekst(std::string s) { return kalvar::tekst(t_, std::move(s)); }
    // For example, etykieta(12, "X") gives "12. X".
    std::string_view etykieta(int n, const char* opis) { return tekst(std::to_string(n) + ". " + opis); }
    void dodaj(BoxDef d) { t_.boxes.push_back(d); }
    void nowaStrona() { ++strona; }
    void naglowek(std::string_view tekst) { dodaj(Naglowek(strona, wiersz(), tekst)); }
    // The headings cover columns 6–8 and 9–11, over the amount cells that wiersz2, inne and razem
    // place at columns 6 and 9.
    void kolumny() {
        const int r = wiersz();
        dodaj(Pole(BoxKind::Heading, 0, strona, r, 6, "Podatnik").Span(3));
        dodaj(Pole(BoxKind::Heading, 0, strona, r, 9, "Małżonek").Span(3));
    }
    // A row of a part: its description and the taxpayer's and the spouse's amounts with "...".
    void wiersz2(int pod, std::string_view opis, bool kropki = true) {
        // The spouse's amount takes the next position; with pod = 11, box 11 goes to column 6 and
        // box 12 to column 9.
        const int r = wiersz();
        dodaj(Etykieta(tekst("lblWiersz" + std::to_string(pod)), strona, r, 0, opis).Span(6));
        for (int i = 0; i < 2; ++i) {
            BoxDef d = Kwota(pod + i, strona, r, 6 + 3 * i, tekst(std::to_string(pod + i) + ".")).Span(3);
            dodaj(kropki ? d.Kropki() : d);
        }
    }
    // The other reliefs of a part: the kind (a memo) and the two amounts.
    void inne(int rodzaj, const char* memo, const char* opis) {
        // The memo at position rodzaj spans columns 0–5. The amounts rodzaj + 1 and rodzaj + 2 go
        // to columns 6 and 9 (3 + 3 * i for i = 1, 2).
        const int r = wiersz();
        dodaj(Pole(BoxKind::Memo, rodzaj, strona, r, 0, etykieta(rodzaj, opis)).Nazwa(memo).Span(6));
        for (int i = 1; i <= 2; ++i)
            dodaj(Kwota(rodzaj + i, strona, r, 3 + 3 * i, tekst(std::to_string(rodzaj + i) + ".")).Kropki().Span(3));
    }
    // A part's total and, beneath it, the labels of its limit.
    void razem(int suma, std::string_view opis, std::string_view lblPod, std::string_view lblMal) {
        int r = wiersz();
        dodaj(Etykieta(tekst("lblRazem" + std::to_string(suma)), strona, r, 0, opis).Span(6));
        dodaj(Wyliczone(suma, strona, r, 6, tekst(std::to_string(suma) + ".")).Span(3));
        dodaj(Wyliczone(suma + 1, strona, r, 9, tekst(std::to_string(suma + 1) + ".")).Span(3));
        r = wiersz();
        // With no spouse label, a single label spans both amount columns; part C calls it this
        // way.
        if (lblMal.empty()) {
            dodaj(Etykieta(lblPod, strona, r, 6, "").Span(6));
        } else {
            dodaj(Etykieta(lblPod, strona, r, 6, "").Span(3));
            dodaj(Etykieta(lblMal, strona, r, 9, "").Span(3));
        }
    }
    // Adds a single row (j to j), so TabelaPitO can start a new page between any two rows.
    void obdarowany(int j, int wersja) { addRows(t_, wiersze, strona, WierszObdarowanego(wersja), j, j); }
    void dziecko(int k, int wersja) { addRows(t_, wiersze, strona, WierszDziecka(wersja), k, k); }
};

}  // namespace

BoxTable TabelaPitO(const UkladPitO& u) {
    const TCechyPitO& c = *u.cechy;
    BoxTable t{form::PITO, u.wersja, u.strony, {}};
    Budowa b(t);

    b.naglowek("A. Dane identyfikacyjne");
    int r = b.wiersz();
    // Boxes 1 and 3–7 are computed from the person. The spouse's 2 and 8–10 are typed in, with 2
    // on a row of its own.
    b.dodaj(Wyliczone(1, 1, r, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika").Nazwa("lblNip").Span(6));
    b.dodaj(Wyliczone(3, 1, r, 6, "3. Rok").Nazwa("FRok").Span(3));
    b.dodaj(Wyliczone(4, 1, r, 9, "4. Nr załącznika").Nazwa("FNrZal").Span(3));
    r = b.wiersz();
    b.dodaj(Wyliczone(5, 1, r, 0, "5. Nazwisko").Nazwa("lblNazwisko").Span(5));
    b.dodaj(Wyliczone(6, 1, r, 5, "6. Pierwsze imię").Nazwa("lblImie").Span(4));
    b.dodaj(Wyliczone(7, 1, r, 9, "7. Data urodzenia").Nazwa("lblDataUr").Span(3));
    b.dodaj(Pole(BoxKind::Masked, 2, 1, b.wiersz(), 0, "2. Identyfikator podatkowy NIP / numer PESEL małżonka")
                .Nazwa("Mal_Nip")
                .Format(kMaskaNip)
                .Dlugosc(11)
                .Span(6));
    r = b.wiersz();
    b.dodaj(Tekst(8, 1, r, 0, "8. Nazwisko małżonka").Nazwa("Mal_Nazwisko").Dlugosc(81).Span(5));
    b.dodaj(Tekst(9, 1, r, 5, "9. Pierwsze imię małżonka").Nazwa("Mal_Imie").Dlugosc(30).Span(4));
    b.dodaj(Pole(BoxKind::Date, 10, 1, r, 9, "10. Data urodzenia małżonka").Nazwa("Mal_DataUr").Span(3));

    b.naglowek("B. Odliczenia od dochodu (przychodu)");
    b.kolumny();
    // Part B's rows, in the layout's order.
    for (const auto& [pod, opis] : u.wierszeB) b.wiersz2(pod, opis);
    // Exactly one of this break and the one before part C happens, so part C always starts on page
    // 2.
    if (!u.inneBNaStronie1) {
        b.nowaStrona();
        b.naglowek("B. Odliczenia od dochodu (przychodu) – ciąg dalszy");
        b.kolumny();
    }
    b.inne(c.InneOdDoch, "Rodz_Ulgi_OdDoch", "Inne odliczenia od dochodu – rodzaj ulgi");
    // PokazKwoty looks these label names up by the totals' positions to show each column's limit.
    const std::string maxPod = "Max" + std::to_string(c.SumaB) + "Lbl";
    const std::string maxMal = "Max" + std::to_string(c.SumaB + 1) + "Lbl";
    b.razem(c.SumaB, "Razem odliczenia od dochodu", b.tekst(maxPod), b.tekst(maxMal));

    if (u.inneBNaStronie1) b.nowaStrona();
    b.naglowek("C. Odliczenia od podatku");
    b.kolumny();
    b.wiersz2(c.UlgaSzkoleniowa, "Ulga z tytułu szkolenia uczniów przyznana decyzją");
    b.wiersz2(c.Aktywizacja, "Składki na ubezpieczenia społeczne z umowy aktywizacyjnej z bezrobotnym");
    r = b.wiersz();
    // The child relief row: label, count of children at column 3, then the two amounts with "»"
    // buttons sharing their positions.
    b.dodaj(Etykieta("lblUlgaNaDzieci", b.strona, r, 0, "Ulga na dzieci (art. 27f ustawy)").Span(3));
    b.dodaj(Zlote(c.LiczbaDzieci, b.strona, r, 3, b.etykieta(c.LiczbaDzieci, "Liczba dzieci")).Span(3));
    b.dodaj(Kwota(c.UlgaNaDzieci, b.strona, r, 6, b.tekst(std::to_string(c.UlgaNaDzieci) + ".")).Span(3));
    b.dodaj(Przycisk(c.UlgaNaDzieci, b.strona, r, 6, "Pod_DzieciBtn", "»"));
    b.dodaj(Kwota(c.UlgaNaDzieci + 1, b.strona, r, 9, b.tekst(std::to_string(c.UlgaNaDzieci + 1) + ".")).Span(3));
    b.dodaj(Przycisk(c.UlgaNaDzieci + 1, b.strona, r, 9, "Mal_DzieciBtn", "»"));
    b.wiersz2(c.Abolicja, "Ulga abolicyjna (art. 27g ustawy)");
    b.inne(c.InneOdPodat, "Rodz_Ulgi_OdPodat", "Inne odliczenia od podatku – rodzaj ulgi");
    // PokazKwoty writes the part C limit into this one label under both columns.
    b.razem(c.SumaC, "Razem odliczenia od podatku", "PrzekroczPodLbl", {});

    const int obdarowani = Ilosc_Obdar_NaPit(u.wersja);
    b.naglowek("D. Informacja o obdarowanych");
    for (int j = 1; j <= obdarowani; ++j) {
        // Row obdarowaniNaStronie2 + 1 starts the next page; with 5, rows 1–5 stay on the current
        // page and row 6 begins the next.
        if (j == u.obdarowaniNaStronie2 + 1) {
            b.nowaStrona();
            b.naglowek("D. Informacja o obdarowanych – ciąg dalszy");
        }
        b.obdarowany(j, u.wersja);
    }
    r = b.wiersz();
    b.dodaj(Pole(BoxKind::Heading, 0, b.strona, r, 0, "E. Informacja o dzieciach").Span(10));
    b.dodaj(Przycisk(0, b.strona, r, 10, "WstawDzieciBtn", "Wstaw").Span(2));
    for (int k = 1; k <= Ilosc_Dzieci_NaPit(u.wersja); ++k) {
        // Row 1 stays on the page of part E's heading; row 2 starts a page; row 2 +
        // dzieciNaStronie4 starts another. With dzieciNaStronie4 = 4, rows 2–5 share one page and
        // row 6 begins the next.
        if (k == 2 || k == 2 + u.dzieciNaStronie4) {
            b.nowaStrona();
            b.naglowek("E. Informacja o dzieciach – ciąg dalszy");
        }
        b.dziecko(k, u.wersja);
    }
    return t;
}

namespace {

// Enter in a donee's country: an empty one gets Poland, stored as any country typed; the country
// is handed on as a leave would, and Enter saves nothing there.
bool WstawKraj(TOknoFormularza& okno, int n) {
    auto* e = qobject_cast<QLineEdit*>(okno.Pole(n));
    // Returns false when position n is not a line edit; that case goes no further here.
    if (!e) return false;
    if (trim(ss(e->text())).empty()) e->setText(QStringLiteral("Polska"));
    okno.kit().commitFocused();
    return true;
}

// The window's lists from its table. The frames the user types in at creation are the spouse's
// data and the donees' names, countries and the taxpayer's amounts; the parts shown by the main
// return and the attachment's number colour the others.
OpisOkna opisOkna(const UkladPitO& u, const BoxTable& t, std::string_view klasa) {
    // White starts with the spouse's positions 2, 8, 9, 10. Each donee adds its name, country and
    // taxpayer's donation. Any other editable non-tick box with a position goes grey, so the
    // spouse's donation is grey. Ticks never go grey.
    std::vector<int> biale{2, 8, 9, 10}, szare, bezWpisu, kraje;
    // The children's family 4+ marks have no entry.
    for (int k = 1; k <= Ilosc_Dzieci_NaPit(u.wersja); ++k) {
        const auto p = pozDziecka(k, u.wersja);
        // Both family 4+ marks of each child.
        bezWpisu.insert(bezWpisu.end(), {p[8], p[9]});
    }
    for (int j = 1; j <= Ilosc_Obdar_NaPit(u.wersja); ++j) {
        const auto p = pozObdarowanego(j, u.wersja);
        biale.insert(biale.end(), {p[0], p[1], p[2]});
        // Enter runs WstawKraj only in the donees' country boxes.
        kraje.push_back(p[1]);
    }
    for (const BoxDef& d : t.boxes)
        if (d.nr > 0 && isEditable(d.kind) && d.kind != BoxKind::Tick &&
            std::find(biale.begin(), biale.end(), d.nr) == biale.end())
            szare.push_back(d.nr);
    return ListyZTabeli({.tabela = &t,
                         .klasa = klasa,
                         .ostatniePole = 169,
                         .szerokosc = 1000,
                         .wysokosc = 760,
                         .stronyKolka = u.stronyKolka,
                         .wyjatki = {.szare = Zwin(szare), .bezWpisu = Zwin(bezWpisu)},
                         .klawisze = {{Klawisz::Enter, Zwin(kraje), WstawKraj}},
                         .dialogi = {{{{u.rehabilitacja, u.rehabilitacja + 1}}, [r = u.rehabilitacja](TOknoFormularza& o, int n) {
                                          // The rehabilitation expenses of the person, their total into the row.
                                          if (!OdlRehabFrm || OdlRehabFrm->Edit(o.modelOkna().Id(), n, o.modelOkna().ZestId(), n == r ? "P" : "M") != mrOk)
                                              return std::optional<Currency>();
                                          // Reached only after Edit returned mrOk. n == r opened
                                          // the taxpayer's expenses ("P"), else the spouse's
                                          // ("M").
                                          return std::optional<Currency>(OdlRehabFrm->Suma());
                                      }}}});
}

}  // namespace

TPitOFrm::TPitOFrm(const UkladPitO& u, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(
          opisOkna(u, *findBoxTable(form::PITO, u.wersja), u.klasa), std::move(model),
          [this, &u] {
              // The accessors stored here capture this and reach FPit when they are called; FPit
              // is bound only after the base is built.
              DaneZalacznika d;
              d.malNip = "Mal_Nip";
              // Each memo shows the model's lines through LinieMemo and stores the typed text back
              // through Linie.
              d.teksty.push_back({"Rodz_Ulgi_OdDoch", [this] { return LinieMemo(FPit.OpisInneOdDoch); },
                                  [this](const std::string& s) { FPit.OpisInneOdDoch = Linie(s); }});
              d.teksty.push_back({"Rodz_Ulgi_OdPodat", [this] { return LinieMemo(FPit.OpisInneOdPodat); },
                                  [this](const std::string& s) { FPit.OpisInneOdPodat = Linie(s); }});
              const std::function<TCustPitO&()> model = [this]() -> TCustPitO& { return FPit; };
              // Only the named text fields of donee rows 1..n are bound here; the amounts have no
              // names.
              WiazWiersze<TCustPitO>(
                  d, WierszObdarowanego(u.wersja), 1, Ilosc_Obdar_NaPit(u.wersja), model,
                  {TekstWiersza<TCustPitO>(
                       "o{r}Nazwa", [](TCustPitO& m, int j) { return m.GetObdarowany(j).GetNazwa(); },
                       [](TCustPitO& m, int j, const std::string& s) { m.GetObdarowany(j).SetNazwa(s); }),
                   TekstWiersza<TCustPitO>(
                       "o{r}Kraj", [](TCustPitO& m, int j) { return m.GetObdarowany(j).GetKraj(); },
                       [](TCustPitO& m, int j, const std::string& s) { m.SetObdarKraj(j, s); })});
              // The country boxes by name, for completion from the year's countries.
              for (int j = 1; j <= Ilosc_Obdar_NaPit(u.wersja); ++j) d.kraje.push_back(nazwa("o", j, "Kraj"));
              WiazWiersze<TCustPitO>(
                  d, WierszDziecka(u.wersja), 1, Ilosc_Dzieci_NaPit(u.wersja), model,
                  {TekstWiersza<TCustPitO>(
                       "d{r}Pesel", [](TCustPitO& m, int k) { return m.GetDziecko(k).GetPesel(); },
                       [](TCustPitO& m, int k, const std::string& s) { m.SetDzieckoPesel(k, s); },
                       [](TCustPitO& m, int k) { return &m.GetDziecko(k).Uwaga(); }),
                   TekstWiersza<TCustPitO>(
                       "d{r}Imie", [](TCustPitO& m, int k) { return m.GetDziecko(k).GetImie(); },
                       [](TCustPitO& m, int k, const std::string& s) { m.SetDzieckoImie(k, s); }),
                   TekstWiersza<TCustPitO>(
                       "d{r}Nazwisko", [](TCustPitO& m, int k) { return m.GetDziecko(k).GetNazwisko(); },
                       [](TCustPitO& m, int k, const std::string& s) { m.SetDzieckoNazwisko(k, s); }),
                   DataWiersza<TCustPitO>(
                       "d{r}DataUr", [](TCustPitO& m, int k) { return m.GetDziecko(k).GetDataUr(); },
                       [](TCustPitO& m, int k, Date data) { m.SetDzieckoDataUr(k, data); }),
                   ZnacznikWiersza<TCustPitO>(
                       "d{r}Pod_Ulga4", [](TCustPitO& m, int k) { return m.GetDziecko(k).Ulga4Pod; },
                       [](TCustPitO& m, int k, bool c) { m.GetDziecko(k).Ulga4Pod = c; }),
                   ZnacznikWiersza<TCustPitO>(
                       "d{r}Mal_Ulga4", [](TCustPitO& m, int k) { return m.GetDziecko(k).Ulga4Mal; },
                       [](TCustPitO& m, int k, bool c) { m.GetDziecko(k).Ulga4Mal = c; })});
              // The first-name boxes, for completion from first names.
              for (int k = 1; k <= Ilosc_Dzieci_NaPit(u.wersja); ++k) d.imiona.push_back(nazwa("d", k, "Imie"));
              // The limits the compute marks.
              std::vector<int> uwagi;
              // Both columns of each part B limit; the abolition limit's pair only when its Uwaga
              // flag is set.
              for (const TLimitPitO& l : u.cechy->LimityB) uwagi.insert(uwagi.end(), {l.Pod, l.Mal});
              if (u.cechy->LimitAbolicji.Uwaga)
                  uwagi.insert(uwagi.end(), {u.cechy->LimitAbolicji.Pod, u.cechy->LimitAbolicji.Mal});
              d.uwagi = Zwin(uwagi);
              return d;
          }(),
          [&u] {
              OpcjeOkna o;
              // The abolition relief above its limit is a warning from 2023.
              o.ostrzezenia = u.cechy->LimitAbolicji.Ostrzezenie;
              return o;
          }(),
          parent),
      FPit(static_cast<TCustPitO&>(zal())),
      uklad_(u) {
    for (int j = 1; j <= Ilosc_Obdar_NaPit(u.wersja); ++j) PodlaczPrzycisk(nazwa("plBtn", j, ""), [this, j] { Polska(j); });
    for (int k = 1; k <= Ilosc_Dzieci_NaPit(u.wersja); ++k)
        for (const bool mal : {false, true}) {
            const std::string n = nazwa("d", k, mal ? "WstawMal" : "WstawPod");
            PodlaczPrzycisk(n, [this, k, mal] { WstawOdlNaDziecko(k, mal); });
            // A button that was not built is skipped here.
            if (QWidget* b = Kontrolka(n)) b->setToolTip(QStringLiteral("Wstaw kwotę"));
        }
    PodlaczPrzycisk("Pod_DzieciBtn", [this] { WstawUlgeNaDzieci(false); });
    PodlaczPrzycisk("Mal_DzieciBtn", [this] { WstawUlgeNaDzieci(true); });
    PodlaczPrzycisk("WstawDzieciBtn", [this] { WstawDzieci(); });
    for (const char* b : {"Pod_DzieciBtn", "Mal_DzieciBtn"})
        if (QWidget* w = Kontrolka(b)) w->setToolTip(QStringLiteral("Wstaw kwotę"));
    if (QWidget* w = Kontrolka("WstawDzieciBtn")) w->setToolTip(QStringLiteral("Wstaw dzieci"));
}

// ---- parts shown ----------------------------------------------------------------------------------

void TPitOFrm::Widoczna(std::string_view nazwa, bool widoczna) {
    // A missing control is reported through MsgBrakKomponentu, not ignored.
    if (QWidget* w = Kontrolka(nazwa))
        w->setVisible(widoczna);
    else
        MsgBrakKomponentu(std::string(nazwa));
}

void TPitOFrm::PokazSekcje() {
    const TCechyPitO& c = *uklad_.cechy;
    // Only the attachment numbered "1" is the person's first PIT/O.
    const bool pierwszy = FPit.GetNrZal() == "1";
    const bool wspolnie = FPit.GetWspolnie();
    // Positions with a "..." button are shown or hidden together with their button.
    const auto pozycja = [this](int n, bool widoczna) {
        if (Zawiera(opis().kropki, n))
            PokazPoleBoxBtn(kit(), n, widoczna);
        else
            PokazPoleBox(kit(), n, widoczna);
    };
    // Parts B and C: the amounts the model keeps active (none but on the first PIT/O).
    for (int n = 11; n <= c.InneOdDoch + 2; ++n)
        if (n != c.InneOdDoch) pozycja(n, pierwszy && FPit.ZakresB().test(static_cast<std::size_t>(n)));
    for (int n = c.UlgaSzkoleniowa; n <= c.InneOdPodat + 2; ++n)
        if (n != c.InneOdPodat) pozycja(n, pierwszy && FPit.ZakresC().test(static_cast<std::size_t>(n)));
    // These buttons follow ZakresC alone, whatever the attachment's number.
    Widoczna("Pod_DzieciBtn", FPit.ZakresC().test(static_cast<std::size_t>(c.UlgaNaDzieci)));
    Widoczna("Mal_DzieciBtn", FPit.ZakresC().test(static_cast<std::size_t>(c.UlgaNaDzieci + 1)));
    for (const auto& [rodzaj, memo] : {std::pair{c.InneOdDoch, "Rodz_Ulgi_OdDoch"}, std::pair{c.InneOdPodat, "Rodz_Ulgi_OdPodat"}}) {
        Widoczna(memo, pierwszy);
        Kolor(rodzaj, pierwszy);
    }

    // Part E: the children may be named under PIT-28, PIT-36, PIT-36L and PIT-37; months and
    // relief amounts stand where the main return claims the child relief.
    const std::uint8_t g = FPit.GetGlowny();
    const bool dzieci = FPit.DzieciDozwolone();
    // PIT-28 and PIT-36L (with their S variants) may name children but get no months or relief
    // amounts.
    const bool ulgaPod = dzieci && g != PIT28 && g != PIT28S && g != PIT36L && g != PIT36LS;
    const bool malzonek = dzieci && wspolnie;
    for (int k = 1; k <= FPit.Ilosc_Dzieci(); ++k) {
        const auto p = FPit.nr_Dziecko(k);
        // The four identification boxes are coloured by whether children are allowed at all.
        for (int i = 0; i < 4; ++i) Kolor(p[static_cast<std::size_t>(i)], dzieci);
        PokazPoleBox(kit(), p[4], ulgaPod);
        PokazPoleBox(kit(), p[6], ulgaPod);
        Widoczna(nazwa("d", k, "WstawPod"), ulgaPod);
        PokazPoleBox(kit(), p[5], malzonek);
        PokazPoleBox(kit(), p[7], malzonek);
        Widoczna(nazwa("d", k, "WstawMal"), malzonek);
        Widoczna(nazwa("d", k, "Mal_Ulga4"), malzonek);
        Kolor(p[9], malzonek);
        // The taxpayer's 4+ mark is always coloured active; the spouse's follows the joint filing.
        Kolor(p[8], true);
    }
    // Wstaw is offered only when the register holds children for this person's NIP/PESEL.
    Widoczna("WstawDzieciBtn", dzieci && dm().MaDzieci(FPit.GetNipPes()));

    // The spouse's donations while filing jointly.
    for (int j = 1; j <= FPit.Ilosc_Obdar(); ++j) PokazPoleBoxBtn(kit(), FPit.nr_Obd_Kw_Mal(j), wspolnie);
}

void TPitOFrm::PokazKwoty() {
    // The base fills the amounts first; the labels below only read them.
    TOknoZalacznika::PokazKwoty();
    const TCechyPitO& c = *uklad_.cechy;
    // A total of part B above the limit of deductions from income the main return left.
    const auto limit = [this](int suma, Currency max, int n) {
        auto* l = kit().control<QLabel>("Max" + std::to_string(n) + "Lbl");
        if (!l) return;
        if (FPit.GetKwota(suma).raw() <= max.raw())
            l->clear();
        else
            l->setText(max.raw() != 0 ? qs("Maks. " + KwotaEkran(max)) : QStringLiteral("Brak dochodu"));
    };
    // The label number equals the total's position, matching the names TabelaPitO gave.
    limit(c.SumaB, FPit.MaxOdDochPod(), c.SumaB);
    limit(c.SumaB + 1, FPit.MaxOdDochMal(), c.SumaB + 1);
    if (auto* l = kit().control<QLabel>("PrzekroczPodLbl")) {
        // Part C checks both columns together against one limit. For example, 400 + 300 against a
        // limit of 500 shows the message. A zero limit with zero deductions clears the label,
        // since 0 >= 0.
        const std::int64_t razem = FPit.GetKwota(c.SumaC).raw() + FPit.GetKwota(c.SumaC + 1).raw();
        const Currency max = FPit.MaxOdPodat();
        if (max.raw() >= razem)
            l->clear();
        else if (max.raw() != 0)
            l->setText(qs("Odliczenia nie mogą przekroczyć " + KwotaEkran(max) + " zł"));
        else
            l->setText(QStringLiteral("Nie można odliczyć żadnej kwoty od podatku"));
    }
}

// ---- what the user does ----------------------------------------------------------------------------

void TPitOFrm::PoTekscie(QWidget* kontrolka) {
    // A child's identification counts in the child rows' amounts and checks.
    const std::string n = ss(kontrolka->objectName());
    // Matches child-row names such as "d3Pesel" or "d12Imie": a 'd' followed by a digit.
    if (n.size() > 1 && n[0] == 'd' && std::isdigit(static_cast<unsigned char>(n[1]))) PokazKwoty();
}

void TPitOFrm::Polska(int j) {
    if (QWidget* e = Kontrolka(nazwa("o", j, "Kraj"))) e->setFocus(Qt::OtherFocusReason);
    // The model keeps "POLSKA", and PokazTeksty brings it back into the box.
    FPit.SetObdarKraj(j, "POLSKA");
    PokazTeksty();
}

void TPitOFrm::WstawOdlNaDziecko(int k, bool malzonek) {
    // The months are read from the months box and rounded to a whole number.
    const int miesiace = static_cast<int>(
        Zaokraglij(static_cast<long double>(FPit.GetKwota(malzonek ? FPit.nr_Mies_Mal(k) : FPit.nr_Mies_Pod(k))), 0));
    // The rows of a further PIT/O of the person are its children 9 to 16 and so on.
    const int n = k + FPit.Ilosc_Dzieci() * (std::stoi(FPit.GetNrZal()) - 1);
    WstawKwote(malzonek ? FPit.nr_Odl_Mal(k) : FPit.nr_Odl_Pod(k), TCustPitO::KwotaUlgiNaDziecko(n, miesiace));
}

void TPitOFrm::WstawUlgeNaDzieci(bool malzonek) {
    // Nothing is proposed until child row 1 is filled.
    if (!FPit.GetDziecko(1).Wypelnione()) return;
    const int n = uklad_.cechy->UlgaNaDzieci + (malzonek ? 1 : 0);
    WstawKwote(n, malzonek ? FPit.UlgaNaDzieciMal() : FPit.UlgaNaDzieciPod());
}

void TPitOFrm::WstawDzieci() {
    // Nothing changes when the form is missing or the choice isn't confirmed with OK.
    if (!WyborDzieckaFrm || WyborDzieckaFrm->Wybierz(FPit.GetNipPes()) != mrOk) return;
    int k = 0;
    for (const TDzieckoWyboru& d : WyborDzieckaFrm->Dzieci())
        if (d.Zazn && k < FPit.Ilosc_Dzieci()) WpiszDziecko(++k, d);
    // WpiszDziecko writes only the model, so the texts, dates and amounts are reread from it.
    PokazTeksty();
    PokazDaty();
    PokazKwoty();
}

void TPitOFrm::WpiszDziecko(int k, const TDzieckoWyboru& d) {
    // A child with a PESEL is named by it alone; otherwise by the names and the birth date.
    const std::string pesel = trim(d.Pesel);
    const bool zPeselem = !pesel.empty();
    // With a PESEL the names and birth date are cleared, so nothing from a previous child stays in
    // the row.
    FPit.SetDzieckoPesel(k, pesel);
    FPit.SetDzieckoImie(k, zPeselem ? std::string() : d.Imie);
    FPit.SetDzieckoNazwisko(k, zPeselem ? std::string() : d.Nazwisko);
    FPit.SetDzieckoDataUr(k, zPeselem ? Date() : d.DataUr);
}

}  // namespace kalvar
