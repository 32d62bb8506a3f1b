/*
 * Builds the modal pickers over the year's code lists and over the public-benefit organisations,
 * on top of PickerDialog. Each CodeListPicker subclass supplies its list and how a given name or
 * code picks the starting row. Some also supply a fallback row or say whether Wybierz stays
 * allowed under a filter. Przygotuj drives these in a fixed order: refill, clear the results,
 * clear the filter, position. Rows pass through cutRows so no text exceeds its field width, and
 * takeCurrent copies the row it is given into the public result fields the caller reads. TOppFrm
 * is filled by the caller from a TListaOPP, shows the current row's details next to the list, and
 * opens either for browsing or for choosing.
 */
#include "shell/Wybory.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "core/dictionaries/defListy.h"
#include "shell/QtText.h"

using kalvar::PickerField;
using kalvar::PickerRow;
using kalvar::qs;

// Null until created at start-up; each window is then reused for every opening.
TWyborUrzad* WyborUrzad = nullptr;
TWyborKraj* WyborKraj = nullptr;
TWyborKrajZagr* WyborKrajZagr = nullptr;
TWyborKrajUE* WyborKrajUE = nullptr;
TWyborNrDzialu* WyborNrDzialu = nullptr;
TOppFrm* OppFrm = nullptr;
TWyborWaluta* WyborWaluta = nullptr;

namespace {

// Texts longer than their field are cut when a list is filled.
std::vector<PickerRow> cutRows(std::vector<PickerRow> rows, int kod, int nazwa, int wojew,
                               int miasto) {
    // Each of the four texts is cut to its own width. The code-list pickers pass 0 for voivodeship
    // and town, which the rows built from a code list leave empty.
    for (PickerRow& r : rows) {
        r.kod = kalvar::cut(r.kod, kod);
        r.nazwa = kalvar::cut(r.nazwa, nazwa);
        r.wojew = kalvar::cut(r.wojew, wojew);
        r.miasto = kalvar::cut(r.miasto, miasto);
    }
    return rows;
}

// Esc is swallowed by the country lists that close only by "&Anuluj" or the close box.
bool escPominiety(QKeyEvent* e) {
    // Only a bare Esc is taken; with a modifier held this returns false and the key goes on as
    // usual. When it returns true the caller skips the base handler, so the base handler never
    // sees the key.
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return false;
    e->accept();
    return true;
}

}  // namespace

// ---------------------------------------------------------------- code lists

namespace kalvar {

CodeListPicker::CodeListPicker(QWidget* parent, const QString& objectName,
                               const QString& caption, const QString& nazwaTitle,
                               const QString& filterTitle, const QString& filterEditName,
                               int kodWidth)
    : PickerDialog(parent, objectName, caption,
                   {{nazwaTitle, PickerField::Nazwa, 400},
                    {QStringLiteral("Kod"), PickerField::Kod, 50}},
                   filterTitle, filterEditName, QStringLiteral("&Anuluj")),
      kodWidth_(kodWidth) {
    setFixedSize(560, 520);
}

CodeListPicker::CodeListPicker(QWidget* parent, const QString& objectName, const QString& caption,
                               std::vector<PickerColumn> columns, const QString& filterTitle,
                               const QString& filterEditName, int kodWidth)
    : PickerDialog(parent, objectName, caption, std::move(columns), filterTitle, filterEditName,
                   QStringLiteral("&Anuluj")),
      kodWidth_(kodWidth) {
    setFixedSize(560, 520);
}

void CodeListPicker::Wypelnij(std::vector<PickerRow> rows) {
    // Codes are cut to the picker's own width (4 for tax offices, 2 for countries and branches, 3
    // for currencies) and names to 100 characters.
    setRows(cutRows(std::move(rows), kodWidth_, 100, 0, 0));
}

void CodeListPicker::Wypelnij() {
    std::vector<PickerRow> rows;
    rows.reserve(lista().size());
    // Each list entry becomes one row, in the list's order, with code and name only.
    for (const CodeEntry& e : lista()) rows.push_back({qs(e.Kod), qs(e.Nazwa), {}, {}});
    Wypelnij(std::move(rows));
}

void CodeListPicker::Przygotuj(const QString& nazwa) {
    Wypelnij();
    // Cleared before showing, so a cancelled window returns both results empty rather than the
    // previous choice.
    WybranaNazwa.clear();
    WybranyKod.clear();
    // Must be read before clearFilter empties the edit; it tells bezDopasowania whether the
    // previous opening left a filter text.
    const bool filtrPozostawiony = !filterEdit()->text().isEmpty();
    clearFilter();
    // When position finds nothing the subclass fallback decides, and a final -1 skips goToRow.
    int r = position(nazwa);
    if (r < 0) r = bezDopasowania(filtrPozostawiony);
    if (r >= 0) goToRow(r);
}

int CodeListPicker::Wybierz(const QString& nazwa) {
    Przygotuj(nazwa);
    // The exec result is returned unchanged; the choice itself is read from WybranaNazwa and
    // WybranyKod.
    return exec();
}

void CodeListPicker::takeCurrent(const PickerRow& row) {
    WybranaNazwa = row.nazwa;
    WybranyKod = row.kod;
}

}  // namespace kalvar

TWyborUrzad::TWyborUrzad(QWidget* parent)
    : CodeListPicker(parent, QStringLiteral("WyborUrzad"),
                     QStringLiteral("Lista urzędów skarbowych"),
                     QStringLiteral("Nazwa urzędu skarbowego"),
                     QStringLiteral("Filtruj: W nazwie urzędu występuje tekst"),
                     QStringLiteral("EdUrzad"), 4) {}

const kalvar::CodeList& TWyborUrzad::lista() const { return ListaUrzedow; }

int TWyborUrzad::position(const QString& nazwa) const {
    // Searches the name column with the last argument false, as TWyborNrDzialu and TOppFrm do; the
    // country and currency pickers pass true.
    return kalvar::findRow(model(), PickerField::Nazwa, nazwa, false);
}

TWyborKraj::TWyborKraj(QWidget* parent) : TWyborKraj(parent, QStringLiteral("WyborKraj")) {}

TWyborKraj::TWyborKraj(QWidget* parent, const QString& objectName)
    : CodeListPicker(parent, objectName, QStringLiteral("Lista krajów"),
                     QStringLiteral("Nazwa kraju"),
                     QStringLiteral("Filtruj: Nazwa kraju zawiera tekst"), QStringLiteral("EdKraj"),
                     2) {}

const kalvar::CodeList& TWyborKraj::lista() const { return ListaKrajow; }

int TWyborKraj::position(const QString& nazwa) const {
    // An empty name stands for POLSKA, so an empty field opens on Poland. TWyborKrajZagr inherits
    // this, but its list has no Poland, so its bezDopasowania decides instead.
    return kalvar::findRow(model(), PickerField::Nazwa,
                           nazwa.isEmpty() ? QStringLiteral("POLSKA") : nazwa, true);
}

// Wybierz stays allowed as long as the filter leaves at least one visible row.
bool TWyborKraj::wyborAfterFilter() const { return model().visibleCount() > 0; }

TWyborKrajZagr::TWyborKrajZagr(QWidget* parent) : TWyborKraj(parent, QStringLiteral("WyborKrajZagr")) {}

const kalvar::CodeList& TWyborKrajZagr::lista() const { return ListaKrajowZagr; }

int TWyborKrajZagr::bezDopasowania(bool filtrPozostawiony) const {
    // Example: with 180 countries and no filter text left from before, visibleCount is 180 after
    // clearFilter, so the list opens on row 179, its last country. With a filter text left, it
    // returns -1 and the list stays on the first row. An empty list gives -1 either way.
    return filtrPozostawiony ? -1 : model().visibleCount() - 1;
}

void TWyborKrajZagr::keyPressEvent(QKeyEvent* e) {
    // Every other key goes to TWyborKraj's handler, so the parent chain still handles it.
    if (!escPominiety(e)) TWyborKraj::keyPressEvent(e);
}

TWyborKrajUE::TWyborKrajUE(QWidget* parent)
    : CodeListPicker(parent, QStringLiteral("WyborKrajUE"), QStringLiteral("Lista krajów UE"),
                     QStringLiteral("Nazwa kraju"),
                     QStringLiteral("Filtruj: Nazwa kraju zawiera tekst"), QStringLiteral("EdKraj"),
                     2) {}

const kalvar::CodeList& TWyborKrajUE::lista() const { return ListaKrajowUE; }

int TWyborKrajUE::position(const QString& nazwa) const {
    return kalvar::findRow(model(), PickerField::Nazwa, nazwa, true);
}

bool TWyborKrajUE::wyborAfterFilter() const { return model().visibleCount() > 0; }

void TWyborKrajUE::keyPressEvent(QKeyEvent* e) {
    if (!escPominiety(e)) CodeListPicker::keyPressEvent(e);
}

TWyborNrDzialu::TWyborNrDzialu(QWidget* parent)
    : CodeListPicker(parent, QStringLiteral("WyborNrDzialu"),
                     QStringLiteral("Działy specjalne produkcji rolnej"),
                     {{QStringLiteral("Numer"), PickerField::Kod, 60},
                      {QStringLiteral("Nazwa działu"), PickerField::Nazwa, 420}},
                     QStringLiteral("Filtruj: W nazwie działu występuje tekst"),
                     QStringLiteral("EdUrzad"), 2) {}

const kalvar::CodeList& TWyborNrDzialu::lista() const { return ListaDzialowSpec; }

int TWyborNrDzialu::position(const QString& numer) const {
    // Spaces around the number are dropped; a blank number returns -1 without searching, so the
    // list opens on its first branch.
    const QString n = numer.trimmed();
    return n.isEmpty() ? -1 : kalvar::findRow(model(), PickerField::Kod, n, false);
}

bool TWyborNrDzialu::wyborAfterFilter() const { return model().visibleCount() > 0; }

TWyborWaluta::TWyborWaluta(QWidget* parent)
    : CodeListPicker(parent, QStringLiteral("WyborWaluta"), QStringLiteral("Lista walut"),
                     QStringLiteral("Nazwa waluty"),
                     QStringLiteral("Filtruj: Nazwa waluty zawiera tekst"), QStringLiteral("EdNazwa"),
                     3) {}

const kalvar::CodeList& TWyborWaluta::lista() const { return ListaWalut; }

int TWyborWaluta::position(const QString& kod) const {
    const QString k = kod.trimmed();
    // A blank code stands for PLN. The search is on the code column, not the name, so callers pass
    // a currency code.
    return kalvar::findRow(model(), PickerField::Kod, k.isEmpty() ? QStringLiteral("PLN") : k, true);
}

bool TWyborWaluta::wyborAfterFilter() const { return model().visibleCount() > 0; }

// ---------------------------------------------------------------- public-benefit organisations

TOppFrm::TOppFrm(QWidget* parent)
    : PickerDialog(parent, QStringLiteral("OppFrm"),
                   QStringLiteral("ORGANIZACJE POŻYTKU PUBLICZNEGO"),
                   {{QStringLiteral("Numer KRS"), PickerField::Kod, 90},
                    {QStringLiteral("Nazwa"), PickerField::Nazwa, 600}},
                   QStringLiteral("Filtruj: W nazwie występuje tekst"), QStringLiteral("EdNazwa"),
                   QStringLiteral("&Zamknij")) {
    // Unlike the code-list pickers, this window can be resized, down to a 600 by 400 minimum.
    setMinimumSize(600, 400);
    resize(780, 560);
    auto* form = new QFormLayout;
    krs_ = new QLabel(this);
    nazwa_ = new QLabel(this);
    nazwa_->setWordWrap(true);
    miasto_ = new QLabel(this);
    wojew_ = new QLabel(this);
    // The details can be selected with the mouse, so their text can be copied.
    for (QLabel* l : {krs_, nazwa_, miasto_, wojew_})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QStringLiteral("Numer KRS:"), krs_);
    form->addRow(QStringLiteral("Nazwa:"), nazwa_);
    form->addRow(QStringLiteral("Miejscowość:"), miasto_);
    form->addRow(QStringLiteral("Województwo:"), wojew_);
    // The form sits in PickerDialog's details area; currentChanged refreshes its four labels.
    detailsArea()->addLayout(form);
}

void TOppFrm::Wypelnij(std::vector<PickerRow> rows) {
    // Widths per field: KRS 10, name 120, voivodeship 30, town 50.
    setRows(cutRows(std::move(rows), 10, 120, 30, 50));
}

void TOppFrm::PrzygotujPokaz() {
    goToRow(0);
    clearFilter();
    // Browsing hides the choose button and PrzygotujWybierz shows it again, so each entry sets it
    // explicitly.
    wyborButton()->hide();
}

int TOppFrm::Pokaz() {
    PrzygotujPokaz();
    return exec();
}

void TOppFrm::PrzygotujWybierz(const QString& krs) {
    clearFilter();
    // Unlike CodeListPicker::Przygotuj, nothing is refilled and WybranyKRS and WybranaNazwa are
    // not cleared, so a cancelled window keeps the previous choice. A KRS that finds no row skips
    // goToRow.
    const int r = kalvar::findRow(model(), PickerField::Kod, krs, false);
    if (r >= 0) goToRow(r);
    wyborButton()->show();
}

int TOppFrm::Wybierz(const QString& krs) {
    PrzygotujWybierz(krs);
    return exec();
}

void TOppFrm::currentChanged() {
    const PickerRow* r = currentRecord();
    // Choosing needs a current row with a non-empty KRS; with no current row every detail label is
    // emptied.
    wyborButton()->setEnabled(r && !r->kod.isEmpty());
    krs_->setText(r ? r->kod : QString());
    nazwa_->setText(r ? r->nazwa : QString());
    miasto_->setText(r ? r->miasto : QString());
    wojew_->setText(r ? r->wojew : QString());
}

void TOppFrm::takeCurrent(const PickerRow& row) {
    WybranyKRS = row.kod;
    WybranaNazwa = row.nazwa;
}

void TOppFrm::Wypelnij(const TListaOPP& lista) {
    std::vector<PickerRow> rows;
    rows.reserve(lista.Count());
    // The four getters are read at the same index i, so the rows keep the order of TListaOPP.
    for (std::size_t i = 0; i < lista.Count(); ++i)
        rows.push_back({kalvar::qs(lista.GetKRS(i)), kalvar::qs(lista.GetNazwa(i)),
                        kalvar::qs(lista.GetWojew(i)), kalvar::qs(lista.GetMiasto(i))});
    Wypelnij(std::move(rows));
}
