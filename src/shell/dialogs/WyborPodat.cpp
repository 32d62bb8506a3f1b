/*
 * Two modal pickers over the taxpayer register share TWyborOsoby and differ only in object name
 * and in the flag passed to OpenPodat. Przygotuj turns each record into a picker row with wiersz,
 * clears the filter and moves to the matching surname. takeCurrent maps the chosen row back, field
 * for field, into Wybrany. Because of this, wiersz and takeCurrent must use the same Dalsze slots
 * for the same fields.
 */
#include "shell/dialogs/WyborPodat.h"

#include <QLineEdit>

#include "shell/QtText.h"

TWybor_Podat* Wybor_Podat = nullptr;
TWybor_Mal* Wybor_Mal = nullptr;

using kalvar::PickerField;
using kalvar::PickerRow;
using kalvar::qs;
using kalvar::ss;

namespace {

// The fourteen columns of a person in a picker row: identifier and surname in kod and nazwa,
// voivodeship and town in wojew and miasto, the rest in the further columns.
enum Dalsze { Imie, DataUr, Urzad, Kraj, Powiat, Gmina, Ulica, Posesja, Lokal, KodPoczt };

// The birth date is carried as ISO text. A zero date becomes an empty string, and takeCurrent
// parses that back into a default Date.
PickerRow wiersz(const recPodUpdate& p) {
    PickerRow r{qs(p.Nip_Pes_Pod), qs(p.Nazwisko_Pod), qs(p.Wojew_Pod), qs(p.Miasto_Pod)};
    r.dalsze[Imie] = qs(p.Imie_Pod);
    r.dalsze[DataUr] = p.DataUr_Pod.isZero() ? QString() : qs(p.DataUr_Pod.toIso());
    r.dalsze[Urzad] = qs(p.Urzad);
    r.dalsze[Kraj] = qs(p.Kraj_Pod);
    r.dalsze[Powiat] = qs(p.Powiat_Pod);
    r.dalsze[Gmina] = qs(p.Gmina_Pod);
    r.dalsze[Ulica] = qs(p.Ulica_Pod);
    r.dalsze[Posesja] = qs(p.Posesja_Pod);
    r.dalsze[Lokal] = qs(p.Lokal_Pod);
    r.dalsze[KodPoczt] = qs(p.Kod_Poczt_Pod);
    return r;
}

}  // namespace

// Three visible columns: the surname, the first name from the further columns, and the identifier.
// The other fields travel in the row but are not shown.
TWyborOsoby::TWyborOsoby(QWidget* parent, const QString& objectName, bool malzonek)
    : PickerDialog(parent, objectName, QStringLiteral("Lista podatników"),
                   {{QStringLiteral("Nazwisko"), PickerField::Nazwa, 220},
                    {QStringLiteral("Imię"), kalvar::dalsze(Imie), 150},
                    {QStringLiteral("Identyfikator podatkowy"), PickerField::Kod, 120}},
                   QStringLiteral("Filtruj: Nazwisko podatnika zawiera tekst"), QStringLiteral("EdNazwisko"),
                   QStringLiteral("&Anuluj")),
      malzonek_(malzonek) {
    resize(560, 520);
}

void TWyborOsoby::Przygotuj(const QString& nazwisko) {
    std::vector<PickerRow> rows;
    // The rows are rebuilt from the register on every call, so edits made since the last opening
    // show up.
    for (const recPodUpdate& p : dm().OpenPodat(malzonek_)) rows.push_back(wiersz(p));
    setRows(std::move(rows));
    clearFilter();
    // With no match, r is -1 and the position is left as it is.
    const int r = kalvar::findRow(model(), PickerField::Nazwa, nazwisko, true);
    if (r >= 0) goToRow(r);
    filterEdit()->setFocus();
}

int TWyborOsoby::Wybierz(const QString& nazwisko) {
    Przygotuj(nazwisko);
    return exec();
}

bool TWyborOsoby::wyborAfterFilter() const { return model().visibleCount() > 0; }

void TWyborOsoby::takeCurrent(const PickerRow& r) {
    recPodUpdate p;
    p.Nip_Pes_Pod = ss(r.kod);
    p.Nazwisko_Pod = ss(r.nazwa);
    p.Wojew_Pod = ss(r.wojew);
    p.Miasto_Pod = ss(r.miasto);
    p.Imie_Pod = ss(r.dalsze[Imie]);
    // A text that is not a valid ISO date gives a default Date instead of failing the choice.
    p.DataUr_Pod = kalvar::Date::parseIso(ss(r.dalsze[DataUr])).value_or(kalvar::Date());
    p.Urzad = ss(r.dalsze[Urzad]);
    p.Kraj_Pod = ss(r.dalsze[Kraj]);
    p.Powiat_Pod = ss(r.dalsze[Powiat]);
    p.Gmina_Pod = ss(r.dalsze[Gmina]);
    p.Ulica_Pod = ss(r.dalsze[Ulica]);
    p.Posesja_Pod = ss(r.dalsze[Posesja]);
    p.Lokal_Pod = ss(r.dalsze[Lokal]);
    p.Kod_Poczt_Pod = ss(r.dalsze[KodPoczt]);
    Wybrany = p;
}

TWybor_Podat::TWybor_Podat(QWidget* parent) : TWyborOsoby(parent, QStringLiteral("Wybor_Podat"), false) {}

TWybor_Mal::TWybor_Mal(QWidget* parent) : TWyborOsoby(parent, QStringLiteral("Wybor_Mal"), true) {}
