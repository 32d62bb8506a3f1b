#pragma once
// FormKit: the one window kit. It builds the form pages of a window from the version's box
// table, is the only source of box controls, finds every control of the window by name
// (without regard to case), and routes what the user does with a box to the window's handlers:
//
//  * pages "Strona &1" ... (tab pages "Tab" + k, each a scroll area "ScrollBox" + k) are added
//    to the window's page control; per box the frame "b" + n (TKrata, caption = the printed
//    label), the value control "F" + n (an amount edit TGSkEditCalc with no limit checks, a
//    label for a computed box, an edit, a masked edit, a combo edit, a date edit, check boxes,
//    a memo, or the name the table gives) and the "..." button "btn" + n;
//  * the table of box controls Pola (the control the user edits for box n);
//  * a leave of an amount edit calls onAmountLeft(n, value as typed, empty); a leave of a text
//    edit, a date edit or a memo and a user's click on a check box call one handler each (a
//    text that the database's code page cannot hold is refused first, like a date that is no
//    date: the message, the focus back, no handler); the
//    "..." of a box and the button of a combo edit call theirs; a click on the frame of a box
//    the table marks (frameClick) calls the handler of its "...". A leave is the focus moving to
//    another control of the window; focus that goes to a popup or a message box is no leave.
//    The keys of the boxes the window names (routeKeys) call one handler with the box's number.
//  * every action of the window runs through commitFocused() first (the kit's own "..."
//    buttons and the buttons bound with bindAction do): the focused control's leave handler
//    runs without the focus moving, so a value typed and not yet left is never lost when a
//    shortcut or the default button acts. When the control refuses its text the action stops.
//
// The window's frame binds the handlers to its model; the kit computes nothing.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "core/Kwota.h"
#include "shell/kit/BoxTable.h"

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QScrollArea;
class QTabWidget;
class QWidget;
class TGSkEditCalc;

namespace kalvar {

class FormKit : public QObject {
    Q_OBJECT
public:
    // Builds the table's pages into `pageControl` (appended after any pages it has).
    FormKit(const BoxTable& table, QTabWidget& pageControl);
    ~FormKit() override;

    const BoxTable& table() const { return *table_; }
    QTabWidget& pageControl() const { return *pages_; }
    // The tab page of form page k (from 1) and its scroll area.
    QWidget* page(int k) const;
    QScrollArea* scrollBox(int k) const;

    // The control of the window with that name, without regard to case; nullptr when none.
    QWidget* control(std::string_view name) const;
    QWidget* control(const QString& name) const;
    QWidget* control(const char* name) const { return control(std::string_view(name)); }
    template <class T, class Name>
    T* control(const Name& name) const {
        return qobject_cast<T*>(control(name));
    }
    // Takes in the named controls the window added after the kit built its pages.
    void reindex();

    // The control the user edits for box n (1..maxBox()), or nullptr.
    QWidget* Pole(int n) const;
    // Replaces the table of box controls (index 0 unused): a window whose table differs from
    // the box table's (entries at the numbers its model gives) sets its own.
    void UstawPola(std::vector<QWidget*> pola);
    int maxBox() const { return static_cast<int>(pola_.size()) - 1; }
    // The boxes of the spouse's column, in table order.
    const std::vector<int>& spouseBoxes() const { return spouse_; }

    // ---- routing (the window's frame sets these)
    std::function<void(int n, Currency value, bool empty)> onAmountLeft;
    // Box n holds no negative amount: its amount edit refuses one where it is typed ("Kwota
    // nie może być ujemna"), asked when the edit is left.
    std::function<bool(int n)> amountNonNegative;
    std::function<void(QWidget* control)> onTextLeft;  // edits, masked edits, combo edits
    std::function<void(QWidget* control)> onDateLeft;
    std::function<void(QWidget* control)> onMemoLeft;
    std::function<void(QCheckBox* box)> onTickClicked;  // see PodlaczCheckBoxy
    std::function<void(int n)> onDots;                  // "..." of box n, a click on its frame
    std::function<void(QWidget* control)> onPicker;     // "..." of a combo edit
    // A key pressed in the control of a box routed by routeKeys; true: the handler took the key,
    // which then goes no further (no typing, no default button).
    std::function<bool(int n, const QKeyEvent& key)> onKey;

    // The keys pressed in box n's controls (its edit, whatever its kind) reach onKey.
    void routeKeys(int n);
    // The label "lbl" + n in the place of box n's amount edit, beneath it: the edit, while
    // shown, covers the label, and a hidden edit leaves the label in view. The label the table
    // gives is taken; without one it is made when `make` (right-aligned, as the box's value).
    // nullptr when the box has no amount edit or no label can be had.
    QLabel* stackLabel(int n, bool make);

    // Runs the leave of box n's amount edit as if the user left it (after the window put a
    // value into it, e.g. the sum of its breakdown): a value the edit refuses is refused so.
    void amountLeave(int n);
    // Runs the focused control's leave handler without moving the focus; false when the
    // control refuses its text (an amount edit with coCheckOnExit, a date that is no date):
    // the caller's action stops. True when nothing of the window is focused.
    bool commitFocused();
    // Whether the focused control's leave would take its text, asked without a message.
    bool focusedAcceptable() const;
    // The text of the focused amount edit is dropped: it shows its box's value again.
    void revertFocused();
    // The button runs `action` after commitFocused(), and not at all when that refuses.
    void bindAction(QAbstractButton* button, std::function<void()> action);

    // The jump to box n: the page whose range holds n becomes current (without the page
    // control's change signal) and the box's control takes the focus, when it is shown and
    // enabled. False (nothing changed) otherwise.
    bool IdzDoPola(int n);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Route { None, Text, Date, Memo };
    void build();
    QWidget* buildControl(const BoxDef& d, QWidget* parent, std::vector<QWidget*>& made);
    void watch(QWidget* w, Route r);
    void index(QWidget* w);
    bool leave(QWidget* w);
    bool textStorable(QWidget* w);
    static bool storable(const QWidget* w);
    void amountExit(TGSkEditCalc* e);

    const BoxTable* table_;
    QTabWidget* pages_;
    std::vector<QWidget*> tabs_;
    std::vector<QScrollArea*> scrolls_;
    std::vector<QWidget*> pola_;  // index 0 unused
    std::vector<int> spouse_;
    QHash<QString, QWidget*> names_;
    QHash<QObject*, Route> routes_;
    QHash<QObject*, int> frames_;  // the cells whose frame a click acts on, and their boxes
    QHash<QObject*, int> keys_;    // the controls whose keys are routed, and their boxes
    QSet<QObject*> entered_;
};

}  // namespace kalvar
