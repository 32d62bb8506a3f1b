#pragma once
// TGSkEditCalc: the amount edit of every amount, percent, month-count and year box and of the
// dialogs' amounts. Beside its text it keeps an amount and an empty state: a blank box is
// empty, which is not the same as a box holding 0.
//
// Any character may be typed; the text is read when the control is left, when a value is
// asked for and, with coCheckOnChange, on every change. Texts are Polish whatever the machine's
// locale ("1 234,56 zł"; "1234.56" is read with the point as the decimal separator, "100,-" as
// a whole 100, and "1.234", whose point may as well separate thousands, is no number). Reading a
// text that is no number sounds the error beep and gives the amount of its digits; leaving the
// control with such a text, or with an amount beyond what a box takes, is refused: a message
// says why ("Niepoprawna kwota", with coCheckOnExit "Niepoprawna zawartość pola"), the focus
// and the text stay for correction and no exit handler hears of it. An edit of an amount that
// is never negative refuses a negative one the same way ("Kwota nie może być ujemna", or the
// dialog's own text).
//
// Entering by Tab or by a click selects the whole text, so that typing replaces the amount; a
// second click places the caret.
//
// Limits never change the stored value: a value beyond a checked limit is shown in ColorAbove
// or ColorBelow, or cropped on display with coCropBeyondLimit, and clamped only by Value().
#include <QColor>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>

#include "core/Kwota.h"

enum TGSkEditCheckOption : unsigned {
    coCheckLowLimit = 1,
    coCheckHighLimit = 2,
    coCheckOnChange = 4,
    coCheckOnExit = 8,
    coCropBeyondLimit = 16,
};
Q_DECLARE_FLAGS(TGSkEditCheckOptions, TGSkEditCheckOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGSkEditCheckOptions)

class TGSkEditCalc : public QLineEdit {
    Q_OBJECT
public:
    explicit TGSkEditCalc(QWidget* parent = nullptr);

    // The value clamped to the checked limits (read after parsing the text without reporting).
    Currency Value();
    // The value as typed, without any limit.
    Currency ValueReal();
    // What the control shows: the value while it has the focus, else the value cropped as shown.
    Currency ValueDispalyed();
    // Both writers store the value and redisplay it.
    void SetValue(Currency v);
    void SetValueReal(Currency v) { SetValue(v); }

    // Blank text (blanks and control characters only), without parsing.
    bool IsEmpty() const;
    // True: value 0 and a blank text. False: the stored value shown, a 0 as a formatted zero.
    void SetIsEmpty(bool empty);

    Currency LowLimit() const { return low_; }
    void SetLowLimit(Currency v);
    Currency HighLimit() const { return high_; }
    void SetHighLimit(Currency v);
    TGSkEditCheckOptions CheckOptions() const { return options_; }
    void SetCheckOptions(TGSkEditCheckOptions o);
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    QColor ColorAbove() const { return colorAbove_; }
    void SetColorAbove(const QColor& c);
    QColor ColorBelow() const { return colorBelow_; }
    void SetColorBelow(const QColor& c);
    QString DisplayFormat() const { return format_; }
    void SetDisplayFormat(const QString& f);

    // The text blanked and the value 0.
    void Clear();
    // The last parse found text that is not a number (cleared by every change of the text).
    bool BadContent() const { return bad_; }
    // The background the control shows now.
    QColor shownColor() const;

    // The leave of the control run without moving the focus (an action about to act on the
    // window). With coCheckOnExit the text is checked first: a text that is no number is
    // reported, keeps the focus and reaches no exit handler, and Commit answers false (the
    // caller's action stops). Otherwise the exit handlers run, then the text is read (a text
    // that is no number sounds the beep).
    bool Commit();

    // A negative amount is refused on leaving, with the text given: always (`on`), or while
    // `rule` answers true when the control is left (a form's box, as its model keeps it).
    void SetNieujemna(bool on, std::string why = kKwotaUjemna);
    void SetNieujemna(std::function<bool()> rule, std::string why = kKwotaUjemna);

    // Whether a leave would take the text (no message, nothing handed on).
    bool Acceptable() const;
    // The text typed since the control last showed a value is dropped: the control shows that
    // value again (a window closed without saving leaves no trace of a refused text).
    void Revert();

    // Error beeps sounded by every amount edit since the program started.
    static int Beeps() { return beeps_; }

signals:
    // The control was left (or committed): the handler reads ValueReal() and IsEmpty().
    void Exit(TGSkEditCalc* sender);
    void Enter(TGSkEditCalc* sender);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Reads the text into the value; false when `report` is set and the text is no number
    // (the message is then shown and the focus put back).
    bool ParseText(bool report);
    bool Leave();
    // Why a leave refuses the text as it stands; empty when it takes it.
    std::string Refusal() const;
    // Shows why the text is refused and keeps the focus and the text for correction.
    void Refuse(const std::string& why);
    void UpdateDisplay(bool focused);
    void ShowValue(const QColor& colour, Currency amount);
    void Changed();
    static void Beep();

    Currency value_;
    Currency low_;
    Currency high_;
    TGSkEditCheckOptions options_ = coCheckLowLimit | coCheckHighLimit | coCheckOnExit | coCropBeyondLimit;
    QColor color_;
    QColor colorAbove_{0, 255, 255};
    QColor colorBelow_{0, 255, 0};
    QString format_;
    bool bad_ = false;
    std::function<bool()> nonNegative_;
    std::string negativeWhy_;
    QString shownText_;  // what the control last showed of a value, and that value
    Currency shownValue_;
    bool inside_ = false;    // entered and not left yet
    bool updating_ = false;  // the control writes its own text
    bool entryPress_ = false;  // the mouse press that brought the focus is under way
    static int beeps_;
};
