#include "widgets/zz_EditCalc.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>

#include "core/Kwota.h"
#include "core/komun.h"
#include "platform/NumberPattern.h"
#include "widgets/FocusLeave.h"

int TGSkEditCalc::beeps_ = 0;

TGSkEditCalc::TGSkEditCalc(QWidget* parent) : QLineEdit(parent) {
    color_ = palette().color(QPalette::Base);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(121, 21);
    connect(this, &QLineEdit::textChanged, this, &TGSkEditCalc::Changed);
}

void TGSkEditCalc::Beep() {
    ++beeps_;
    QApplication::beep();
}

bool TGSkEditCalc::IsEmpty() const { return kalvar::isBlankText(text().toStdString()); }

bool TGSkEditCalc::ParseText(bool report) {
    const kalvar::ParsedAmount r = kalvar::parseAmountText(text().toStdString(), format_.toStdString());
    value_ = Currency::fromRaw(r.units);
    switch (r.how) {
    case kalvar::AmountRead::Empty:
        return true;
    case kalvar::AmountRead::Number:
    case kalvar::AmountRead::ZeroSection:
        bad_ = false;
        return true;
    case kalvar::AmountRead::Fallback:
        break;
    }
    bad_ = true;
    if (!report) {
        Beep();
        return true;
    }
    Refuse("Niepoprawna zawartość pola");
    return false;
}

void TGSkEditCalc::Refuse(const std::string& why) {
    // The re-entry keeps the typed text for correction.
    bad_ = true;
    // The focus goes back first, so that the message box returns it to this control.
    inside_ = true;
    setFocus(Qt::OtherFocusReason);
    MsgBlad(why);
    // Whatever closed the message (a key, a click, a window manager that activated another
    // window meanwhile), the correction is typed here and taken by the next leave.
    if (QWidget* w = window(); w && !w->isActiveWindow()) w->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

Currency TGSkEditCalc::ValueReal() {
    ParseText(false);
    return value_;
}

Currency TGSkEditCalc::Value() {
    ParseText(false);
    if (options_.testFlag(coCheckHighLimit) && value_.raw() > high_.raw()) return high_;
    if (options_.testFlag(coCheckLowLimit) && value_.raw() < low_.raw()) return low_;
    return value_;
}

Currency TGSkEditCalc::ValueDispalyed() {
    ParseText(false);
    if (inside_) return value_;
    const bool crop = options_.testFlag(coCropBeyondLimit);
    if (crop && options_.testFlag(coCheckHighLimit) && value_.raw() > high_.raw()) return high_;
    if (crop && options_.testFlag(coCheckLowLimit) && value_.raw() < low_.raw()) return low_;
    return value_;
}

void TGSkEditCalc::SetValue(Currency v) {
    value_ = v;
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetIsEmpty(bool empty) {
    if (empty) {
        Clear();
        return;
    }
    updating_ = true;
    setText(QStringLiteral("0"));
    updating_ = false;
    SetValue(value_);
}

void TGSkEditCalc::Clear() {
    updating_ = true;
    clear();
    updating_ = false;
    value_ = Currency();
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetLowLimit(Currency v) {
    low_ = v;
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetHighLimit(Currency v) {
    high_ = v;
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetCheckOptions(TGSkEditCheckOptions o) {
    options_ = o;
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetColor(const QColor& c) {
    color_ = c;
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetColorAbove(const QColor& c) {
    colorAbove_ = c;
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetColorBelow(const QColor& c) {
    colorBelow_ = c;
    UpdateDisplay(inside_);
}

void TGSkEditCalc::SetDisplayFormat(const QString& f) {
    format_ = f;
    UpdateDisplay(inside_);
}

QColor TGSkEditCalc::shownColor() const { return palette().color(QPalette::Base); }

void TGSkEditCalc::UpdateDisplay(bool focused) {
    if (IsEmpty() && value_.raw() == 0) {
        ShowValue(color_, value_);
        return;
    }
    if (focused) {
        ShowValue(color_, value_);
    } else if (options_.testFlag(coCheckHighLimit) && value_.raw() > high_.raw()) {
        if (options_.testFlag(coCropBeyondLimit))
            ShowValue(color_, high_);
        else
            ShowValue(colorAbove_, value_);
    } else if (options_.testFlag(coCheckLowLimit) && value_.raw() < low_.raw()) {
        if (options_.testFlag(coCropBeyondLimit))
            ShowValue(color_, low_);
        else
            ShowValue(colorBelow_, value_);
    } else {
        ShowValue(color_, value_);
    }
}

void TGSkEditCalc::ShowValue(const QColor& colour, Currency amount) {
    // A blank control holding 0 stays blank: an empty box is not a 0.
    if (!(IsEmpty() && value_.raw() == 0)) {
        const std::string shown = format_.isEmpty() ? kalvar::formatMoney(amount.raw())
                                                    : kalvar::formatPattern(amount.raw(), format_.toStdString());
        updating_ = true;
        setText(QString::fromStdString(shown));
        updating_ = false;
    }
    shownText_ = text();
    shownValue_ = value_;
    if (shownColor() != colour) {
        QPalette p = palette();
        p.setColor(QPalette::Base, colour);
        setPalette(p);
    }
}

void TGSkEditCalc::Changed() {
    bad_ = false;
    // The control's own writing of its text is never read back.
    if (updating_ || !options_.testFlag(coCheckOnChange)) return;
    ParseText(false);
}

void TGSkEditCalc::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Back from a message box or a popup: the control was never left, its text stays.
    if (inside_) return;
    inside_ = true;
    if (!bad_) UpdateDisplay(true);
    emit Enter(this);
    selectAll();
    // Entered by a click, the whole amount is selected as by Tab, so that typing replaces it:
    // the press that follows would otherwise drop the selection and put the caret among the
    // old digits. A second click places the caret.
    entryPress_ = e->reason() == Qt::MouseFocusReason;
}

void TGSkEditCalc::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (entryPress_) selectAll();
}

void TGSkEditCalc::mouseMoveEvent(QMouseEvent* e) {
    // The hand trembling on the entering click does not shrink the selection.
    if (entryPress_ && e->buttons() != Qt::NoButton) return;
    QLineEdit::mouseMoveEvent(e);
}

void TGSkEditCalc::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    entryPress_ = false;
}

void TGSkEditCalc::focusOutEvent(QFocusEvent* e) {
    entryPress_ = false;
    QLineEdit::focusOutEvent(e);
    if (!inside_ || !kalvar::isLeave(*this, *e)) return;
    inside_ = false;
    if (!Leave()) return;
    UpdateDisplay(false);
}

bool TGSkEditCalc::Leave() {
    // A text the control refuses reaches no exit handler: the handler would take its digits
    // as the value and, redisplaying, overwrite what the user is to correct.
    if (options_.testFlag(coCheckOnExit) && !ParseText(true)) return false;
    if (const std::string why = Refusal(); !why.empty()) {
        Refuse(why);
        return false;
    }
    emit Exit(this);
    ParseText(false);
    return true;
}

std::string TGSkEditCalc::Refusal() const {
    const kalvar::ParsedAmount typed = kalvar::parseAmountText(text().toStdString(), format_.toStdString());
    // An amount beyond what any box of a form takes: the model would refuse it while the
    // screen went on showing it, and a save would then keep the old value unseen. A number too
    // long to be read at all is refused too: it would otherwise be taken as 0.
    if (typed.units > kMaxKwotaWpisu.raw() || typed.units < -kMaxKwotaWpisu.raw() || typed.tooLarge)
        return KwotaPozaZakresem().what();
    // A text that is no amount: its digits alone (or 0) would replace the box's value with no
    // more than a beep, which nobody hears in an office.
    if (typed.bad()) return options_.testFlag(coCheckOnExit) ? "Niepoprawna zawartość pola" : "Niepoprawna kwota";
    // A negative amount where the form holds none would lower a tax unseen.
    if (typed.units < 0 && nonNegative_ && nonNegative_()) return negativeWhy_;
    return {};
}

bool TGSkEditCalc::Acceptable() const { return Refusal().empty(); }

void TGSkEditCalc::Revert() {
    updating_ = true;
    setText(shownText_);
    updating_ = false;
    value_ = shownValue_;
    bad_ = false;
}

void TGSkEditCalc::SetNieujemna(bool on, std::string why) {
    SetNieujemna(on ? std::function<bool()>([] { return true; }) : std::function<bool()>(), std::move(why));
}

void TGSkEditCalc::SetNieujemna(std::function<bool()> rule, std::string why) {
    nonNegative_ = std::move(rule);
    negativeWhy_ = std::move(why);
}

bool TGSkEditCalc::Commit() { return Leave(); }
