#pragma once
// TOknoFormularza: the one frame of every form window, a main return's or an attachment's.
//
// The window owns one model of its form version (through ModelOkna), shows every box from the
// model, hands every edit to the model and redisplays what the model computed; it computes
// nothing and keeps no value of its own. Its pages come from the version's box table through
// the window kit (FormKit); after them stand "&Notatki" (the set's notes, "Edycja" opens the
// notes editor) and "&Weryfikacja" (the findings of the verification that runs each time the
// page is opened; a double click on a finding goes to its box). "&Zapisz" saves and closes;
// "&Anuluj" closes and drops every edit. Esc and the close box, easily hit by accident, ask
// "Zapisać wprowadzone zmiany?" when anything was changed since the window was filled ("Tak"
// saves and closes, a refused save keeps the window; "Nie" drops the edits; "Anuluj" stays);
// an unchanged window closes at once. A text the focused box refuses never keeps the window
// open: on the way out it is dropped (the model never took it) and the question is asked only
// for a valid change. The position and size go to the window store under the window's name
// whenever it closes.
//
// An amount box the model keeps at 0 and above (PoleNieujemne) refuses a negative amount where
// it is typed.
//
// A one-line text takes no more than its length (its box's, or its column's): typing beyond it
// stops and a longer paste is refused, so nothing is cut unseen.
//
// Every action of the window (save, the verification page, "...", the pickers, the menus)
// first hands on the value of the box that has the focus (FormKit::commitFocused) and does
// nothing when that box refuses its text.
//
// What differs between windows is data (OpisOkna, OpcjeOkna) and a few virtual steps; the
// main-return frame (TOknoZeznania) adds the header, the ticks, the pickers and the spouse.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "windows/frame/ModelOkna.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QWheelEvent;
class TComboEdit;
class TPoleEx;

namespace kalvar {

class FormKit;

// Box numbers as ranges ({52, 86} is 52 to 86, {148, 148} the box 148).
using Numery = std::vector<BoxRange>;
bool Zawiera(const Numery& numery, int n);
std::vector<int> Rozwin(const Numery& numery);
// Box numbers as the fewest ranges, in order (numbers below 1 and repeats dropped).
Numery Zwin(std::vector<int> numery);

// A fixed entry of the table of box controls: the control named `nazwa` at box `nr`.
struct StalePole {
    int nr;
    std::string nazwa;
};

// A tick of the window: its check box, what it shows of the model and what a click sets (none:
// display only, the check box disabled).
struct Znacznik {
    std::string nazwa;
    std::function<bool()> czytaj;
    std::function<void(bool)> ustaw;
};

// Where a window's lists depart from what its box table gives (ListyZTabeli): box numbers each.
struct WyjatkiList {
    // Typed-in boxes whose frame a rule of the window colours (grey at creation).
    Numery szare = {};
    // Further white frames: boxes the table shows but the user types in (a header's own rule).
    Numery biale = {};
    // Boxes whose redisplay a rule of the window does (the others of the table are redisplayed
    // by every PokazKwoty), and further boxes every redisplay shows.
    Numery bezPokazu = {};
    Numery pokaz = {};
    // Edited boxes that the table of box controls does not hold at their number.
    Numery bezWpisu = {};
};

// What the model decides of a box, applied by the window after every recompute.
enum class RegulaPola : std::uint8_t {
    Aktywne,           // the edit and its frame shown while the model keeps the box in use
    AktywneZKropkami,  // the same, its "..." with them
    TylkoPole,         // the edit alone shown while the box is in use
    ZPitZG,            // shown, not typed in, while the set has a PIT/ZG the model takes it from
    ZPitDS,            // the same with a PIT/DS
    ZPitD,             // the same with a PIT/D
    // An income-source box, partly typed and partly carried from the box's person's PIT/ZG: while
    // the person has one, the label "lbl" + n in the edit's place shows the whole and the edit is
    // hidden; otherwise the edit holds the person's own part (the model's second value, handed
    // to it when left). Out of use: nothing of it shown, the frame grey.
    ZrodloZG,
    // A box carried from the box's person's PIT/DS: while the person has one, the label "lbl" + n
    // shows it on a grey frame, the edit and its "..." hidden; otherwise the edit as any box.
    ZrodloDS,
};
struct RegulaPol {
    RegulaPola regula;
    Numery pola;
};

class TOknoFormularza;

// A key of the boxes, routed by the window's description instead of a filter of the window's own:
// Alt+Up, or Enter (Return or the keypad's Enter, without Alt).
enum class Klawisz : std::uint8_t { AltGora, Enter };
// What the key does in box n: the action answers whether it took the key (a taken key goes no
// further: no typing, no default button). Without an action the key acts as the box's "...".
struct KlawiszPola {
    Klawisz klawisz;
    Numery pola;
    std::function<bool(TOknoFormularza& okno, int n)> akcja = {};
};
// The dialog of a box: its "...", a click on its frame and Alt+Up open it instead of the
// breakdown list; the amount it answers goes into the box as if typed (nothing: the box stays).
struct DialogPola {
    Numery pola;
    std::function<std::optional<Currency>(TOknoFormularza& okno, int n)> dialog;
    bool fokus = true;  // the box takes the focus once the amount is in
};

// What a form version gives its window besides the box table.
struct OpisOkna {
    const BoxTable* tabela = nullptr;
    // The window's class name: its object name and the name its geometry is stored under.
    std::string_view klasa;
    // The highest number of the table of box controls.
    int ostatniePole = 0;
    // The window's size until a stored geometry replaces it.
    int szerokosc = 808;
    int wysokosc = 734;
    // Frames the user types in (white at creation; the others stay grey).
    Numery wprowadzane = {};
    // The fixed entries of the table of box controls, in order (a later one replaces).
    std::vector<StalePole> stale = {};
    // The entered amounts: "F" + n in the table of box controls.
    Numery kwoty = {};
    // Boxes whose "..." opens the breakdown list (or the window's own dialog of the box), and
    // boxes a click on whose frame does the same.
    Numery kropki = {};
    Numery ramki = {};
    // Boxes every redisplay shows.
    Numery pokazywane = {};
    // Pages (from 1) the mouse wheel scrolls; empty: every form page.
    std::vector<int> stronyKolka = {};
    // Where the lists depart from the table (ListyZTabeli).
    WyjatkiList wyjatki = {};
    // The boxes the model shows, hides or makes read-only: their frames are no list's.
    std::vector<RegulaPol> reguly = {};
    // Keys of boxes, and boxes whose "..." opens a dialog of their own.
    std::vector<KlawiszPola> klawisze = {};
    std::vector<DialogPola> dialogi = {};
};

// The lists of the window from its table (opis.tabela):
//  * kwoty: every amount edit "F" + n;
//  * kropki: every box with its "..."; ramki: every box whose frame a click acts on;
//  * pokazywane: every amount edit and computed label "F" + n outside the spouse's column;
//  * wprowadzane: every box the user edits, except squares, the spouse's column and the boxes
//    of a rule (reguly);
//  * stale: every other edited box at its number: its control (a box of squares: the first).
// The departures (opis.wyjatki) are applied last. Lists the description held are replaced.
OpisOkna ListyZTabeli(OpisOkna opis);

// Where a window departs from the common behaviour.
struct OpcjeOkna {
    // The redisplay after an amount leave only when the value changed (otherwise always).
    bool tylkoZmienione = true;
    // Boxes holding the part the user types while the model adds the rest (SetPole2): the edit
    // shows that part, the label "lbl" + n beneath it the whole; the redisplay always follows.
    Numery pola2 = {};
    // The warning grid lists the warning table (otherwise it stays empty).
    bool ostrzezenia = false;
    // "&Zapisz" is the default button: Enter in a box saves, with the box's value handed on
    // first like every other action.
    bool zapiszDomyslny = false;
    // The name of the notes page's "Edycja" button.
    std::string_view edycja = "EditBtn";
};

class TOknoFormularza : public QDialog {
    Q_OBJECT
public:
    // Builds the window of the version: pages, notes and verification pages, bindings, the
    // table of box controls, the geometry stored under the window's name. The window owns
    // the model. A frame that adds entries to the table of box controls (WpisyNaglowka)
    // fills the table again at the end of its own constructor.
    TOknoFormularza(OpisOkna opis, std::unique_ptr<ModelOkna> model, OpcjeOkna opcje = {},
                    QWidget* parent = nullptr);
    ~TOknoFormularza() override;

    // The entry: loads the form by its id, fills the window, shows it modally and returns
    // when it closes.
    void Edit(int id);
    // Everything Edit does before showing the window.
    void Przygotuj(int id);

    FormKit& kit() const { return *kit_; }
    ModelOkna& modelOkna() const { return *model_; }
    const OpisOkna& opis() const { return opis_; }
    const OpcjeOkna& opcje() const { return opcje_; }
    // The control of box n in the table of box controls (the jump's target), or nullptr.
    QWidget* Pole(int n) const;
    // The control named so (any case), or nullptr.
    QWidget* Kontrolka(std::string_view nazwa) const;

    // The jump to box n: its page becomes current and its control takes the focus, when the
    // control is shown and enabled; false (nothing moves) otherwise.
    bool IdzDoPola(int n);
    // The verification, as opening its page runs it.
    void Weryfikuj();
    // Redisplays of the window.
    virtual void PokazDane();
    virtual void PokazKwoty();
    void PokazNotatki();
    // The rules of the boxes (OpisOkna::reguly), as the model stands now.
    void PokazReguly();
    // The rule of box n among the income-source rules (ZrodloZG, ZrodloDS), if it has one.
    std::optional<RegulaPola> RegulaZrodla(int n) const;
    // The "..." of box n as the user's click on it runs it: the box's dialog (OpisOkna::dialogi),
    // else the breakdown list of a box with "..." or a routed frame; nothing for another box.
    void Kropki(int n);
    // The amount edit of box n gets the value (0 included: it is no longer empty) and its leave
    // hands it on; it takes the focus unless told otherwise.
    void WstawKwote(int n, Currency kwota, bool fokus = true);

    QWidget* Panel2;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;
    QTabWidget* PageControl;
    QWidget* TabNotatki;
    QPushButton* Panel1;  // "Edycja"
    QTextEdit* Editor;
    QWidget* TabWeryf;
    QLabel* BladPan;
    QTableWidget* BledyGrid;
    QLabel* OstPan;
    QTableWidget* OstGrid;

    void done(int r) override;
    // Esc and the close box (see above).
    void reject() override;

protected:
    // The steps a window changes.
    virtual void Wczytaj(int id);
    virtual void PoWczytaniu() {}
    virtual void OtworzSlowniki() {}
    // The table of box controls before the fixed entries and the amounts (the header).
    virtual void WpisyNaglowka(std::vector<QWidget*>& pola) const;
    virtual void KwotaOpuszczona(int n, const recKwota& k);
    virtual void PokazListe(int n);
    virtual void TekstOpuszczony(QWidget* kontrolka);
    virtual void DataOpuszczona(QWidget* kontrolka);
    virtual void MemoOpuszczone(QWidget* kontrolka);
    virtual void ZnacznikKlikniety(QCheckBox* box);
    virtual void WyborZListy(TComboEdit* kontrolka);

    // The button (found by name; nothing when the window has none) runs the action after the
    // focused box is handed on.
    void PodlaczPrzycisk(std::string_view nazwa, std::function<void()> akcja);
    // The ticks set from the model with the click handler detached, so that setting them from
    // code runs no setter; then the handler (ZnacznikKlikniety) attached again.
    void UstawZnaczniki(const std::vector<Znacznik>& znaczniki);
    // A user's click on a tick: the setter of its entry (found by name, any case).
    static void KliknietyZnacznik(const std::vector<Znacznik>& znaczniki, const QCheckBox& box);
    // The table of box controls (WypelnijTabelePol).
    void WypelnijTabelePol();
    // The frame of box n white or grey.
    void Kolor(int n, bool wprowadzane);

    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Zapisz();
    void PageControlChange(int index);
    void PokazBledy();
    void Podloz(int n);
    // Box n of an income-source rule shown and filled as the model stands now.
    void PokazZrodlo(int n, RegulaPola regula);
    void Kolko(int krokow);
    void EdycjaNotatek();
    // What the form's controls show, the model's state as the user sees it.
    QString Stan() const;
    void LimitTekstow();

    OpisOkna opis_;
    std::unique_ptr<ModelOkna> model_;
    OpcjeOkna opcje_;
    FormKit* kit_;
    int poprzedniaStrona_ = 0;
    QString stan_;  // Stan() once the window was filled
    bool limity_ = false;
};

// The text of an edit or a memo, and the text put into it (only when it differs, so that the
// caret of an edit being typed in stays where it is).
QString TekstKontrolki(const QWidget* kontrolka);
void UstawTekstKontrolki(QWidget* kontrolka, const std::string& tekst);

// The remark of a field on its control: font colour (code 255 red, else the usual), hint
// (shown while the remark's flag is set).
void PokazUwage(QWidget* kontrolka, int kod, const std::string& tekst, bool flaga);
void PokazUwage(QWidget* kontrolka, const TPoleEx& uwaga);

}  // namespace kalvar
