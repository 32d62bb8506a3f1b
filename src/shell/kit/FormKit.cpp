/*
 * Builds the form pages of a window from a box table and passes what the user does with the box
 * controls to handler callbacks the window sets. The constructor builds every page, then indexes
 * the window's named widgets by lower-cased name, so control() finds the kit's controls and the
 * window's own; widgets added later need reindex(). Watched controls report focus to eventFilter:
 * a FocusIn marks the control entered, and a FocusOut that isLeave accepts runs leave(), which
 * checks the text and calls the matching handler. Buttons and frame clicks first call
 * commitFocused(), which runs that same check on the focused control without moving the focus, and
 * the action stops when it refuses.
 */
#include "shell/kit/FormKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "core/StrFun.h"
#include "core/komun.h"
#include "platform/Text.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/FocusLeave.h"
#include "widgets/Krata.h"
#include "widgets/MaskedEdit.h"
#include "widgets/zz_EditCalc.h"

namespace kalvar {

namespace {

// Converts from a pointer and a length, so the view need not end in a null character.
QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The text of a one-line edit or of a memo.
QString textOf(const QWidget* w) {
    // Any other widget gives an empty string, which storable() accepts.
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    return {};
}

// A "..." button of the window: it takes no focus, so the box being typed in is not left by
// a click on it (the kit commits it instead).
QToolButton* kropki(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The room the printed label of a box takes above its controls: as high as the label is when
// wrapped to the width of the cell.
class MiejsceEtykiety : public QWidget {
public:
    // Shares row 0 of the cell's grid with the frame, which spans rows 0 and 1, so the row of
    // controls in row 1 starts below the printed caption and inside the frame.
    MiejsceEtykiety(TKrata* frame, QWidget* parent) : QWidget(parent), frame_(frame) {
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Fixed);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    bool hasHeightForWidth() const override { return true; }
    // One pixel more than the caption needs when wrapped to width w.
    int heightForWidth(int w) const override { return frame_->CaptionHeight(w) + 1; }
    // One line of label until the layout knows the width.
    QSize sizeHint() const override { return {0, heightForWidth(QWIDGETSIZE_MAX)}; }
    // The minimum equals the hint, so the layout cannot shrink this room below what the hint
    // gives.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    // Not owned: the frame and this widget share the cell as parent and are deleted with it.
    TKrata* frame_;
};

// A control of a box that a window hides leaves its place empty, as on the printed form: the
// box keeps its size and the page does not move.
void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// The row of controls that holds w, found from the layout l down.
QBoxLayout* rowOf(QLayout* l, QWidget* w) {
    // A widget item has no layout, so the search through nested layouts ends there.
    if (!l) return nullptr;
    if (auto* b = qobject_cast<QBoxLayout*>(l); b && b->indexOf(w) >= 0) return b;
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout* b = rowOf(l->itemAt(i)->layout(), w)) return b;
    return nullptr;
}

}  // namespace

// The kit is a child of the page control and is deleted with it. pola_ gets maxBox() + 1 slots so
// that box n sits at index n; build() fills them, and reindex() then indexes every named widget of
// the window.
FormKit::FormKit(const BoxTable& table, QTabWidget& pageControl)
    : QObject(&pageControl), table_(&table), pages_(&pageControl) {
    pola_.assign(static_cast<std::size_t>(table.maxBox()) + 1, nullptr);
    build();
    reindex();
}

FormKit::~FormKit() = default;

QWidget* FormKit::page(int k) const {
    // Pages count from 1; page 0 or a page past the last gives nullptr.
    return k >= 1 && k <= static_cast<int>(tabs_.size()) ? tabs_[static_cast<std::size_t>(k - 1)] : nullptr;
}

QScrollArea* FormKit::scrollBox(int k) const {
    return k >= 1 && k <= static_cast<int>(scrolls_.size()) ? scrolls_[static_cast<std::size_t>(k - 1)] : nullptr;
}

// Two passes. The first measures each page, so that its grid gets equal column stretch and a
// stretch row below the last row; the second places the boxes. Example: a box at row 7, column 2,
// span 3 makes the page at least 5 columns wide, and its stretch row is row 8.
void FormKit::build() {
    std::vector<QGridLayout*> grids;
    std::vector<int> columns(table_->pages.size(), 1), rows(table_->pages.size(), 0);
    for (const BoxDef& d : table_->boxes) {
        // A box whose page is outside 1..pages.size() is skipped here and in the second pass; a
        // span of 0 or less counts as one column.
        if (d.page < 1 || d.page > static_cast<int>(table_->pages.size())) continue;
        auto p = static_cast<std::size_t>(d.page - 1);
        columns[p] = std::max(columns[p], d.col + std::max(d.span, 1));
        rows[p] = std::max(rows[p], d.row + 1);
    }
    for (std::size_t p = 0; p < table_->pages.size(); ++p) {
        const int k = static_cast<int>(p) + 1;
        auto* tab = new QWidget;
        tab->setObjectName(QStringLiteral("Tab%1").arg(k));
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(tab);
        scroll->setObjectName(QStringLiteral("ScrollBox%1").arg(k));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // A click on a frame or a "..." button must not take the focus from the box.
        scroll->setFocusPolicy(Qt::NoFocus);
        tabLayout->addWidget(scroll);
        auto* content = new QWidget;
        auto* grid = new QGridLayout(content);
        grid->setSpacing(2);
        grid->setContentsMargins(8, 8, 8, 8);
        for (int c = 0; c < columns[p]; ++c) grid->setColumnStretch(c, 1);
        grid->setRowStretch(rows[p], 1);  // the form starts at the top of the page
        scroll->setWidget(content);
        // With no title the tab reads "Strona &k", the & making digit k its mnemonic.
        const QString title = table_->pages[p].title.empty() ? QStringLiteral("Strona &%1").arg(k)
                                                             : qstr(table_->pages[p].title);
        pages_->addTab(tab, title);
        tabs_.push_back(tab);
        scrolls_.push_back(scroll);
        grids.push_back(grid);
    }

    // All definitions with one box number share one framed cell. Only the first places the cell at
    // its row, column and span; later ones just add their controls to its row.
    std::map<int, QHBoxLayout*> cells;  // box number -> the row of its controls
    for (const BoxDef& d : table_->boxes) {
        if (d.page < 1 || d.page > static_cast<int>(grids.size())) continue;
        QGridLayout* grid = grids[static_cast<std::size_t>(d.page - 1)];
        QWidget* content = grid->parentWidget();
        // A span of 0 or less covers every column the grid has.
        const int span = d.span > 0 ? d.span : grid->columnCount();
        std::vector<QWidget*> made;

        // A definition without a box number gets no frame and no "..." button, and never enters
        // pola_ or the spouse list.
        if (d.nr <= 0) {
            QWidget* w = buildControl(d, content, made);
            grid->addWidget(w, d.row, d.col, 1, span);
            continue;
        }
        auto cell = cells.find(d.nr);
        if (cell == cells.end()) {
            auto* box = new QWidget(content);
            auto* boxGrid = new QGridLayout(box);
            boxGrid->setContentsMargins(0, 0, 0, 0);
            boxGrid->setSpacing(0);
            auto* frame = new TKrata(box);
            frame->setObjectName(qstr(NazwaB(d.nr)));
            frame->SetCaption(qstr(d.label));
            boxGrid->addWidget(frame, 0, 0, 2, 1);
            boxGrid->addWidget(new MiejsceEtykiety(frame, box), 0, 0);
            auto* row = new QHBoxLayout;
            row->setContentsMargins(4, 0, 4, 4);
            row->setSpacing(2);
            boxGrid->addLayout(row, 1, 0);
            grid->addWidget(box, d.row, d.col, 1, span);
            cell = cells.emplace(d.nr, row).first;
            // A click on the frame or the printed label reaches the cell: the controls in it
            // take their own clicks.
            const int n = d.nr;
            // A frameClick on any definition of the number arms the whole cell, not only the
            // definition that made it.
            if (std::any_of(table_->boxes.begin(), table_->boxes.end(),
                            [n](const BoxDef& b) { return b.nr == n && b.frameClick; })) {
                frames_.insert(box, n);
                box->installEventFilter(this);
            }
        }
        QHBoxLayout* row = cell->second;
        QWidget* w = buildControl(d, row->parentWidget(), made);
        keepPlaceWhenHidden(w);
        // Labels and buttons keep their natural width; the other controls share the rest of the
        // row with stretch 1.
        row->addWidget(w, d.kind == BoxKind::Label || d.kind == BoxKind::Button ? 0 : 1);
        if (d.dots) {
            QToolButton* b = kropki(row->parentWidget(), qstr(NazwaBtn(d.nr)), QStringLiteral("..."));
            keepPlaceWhenHidden(b);
            const int n = d.nr;
            connect(b, &QToolButton::clicked, this, [this, n] {
                if (commitFocused() && onDots) onDots(n);
            });
            row->addWidget(b);
        }
        // The box's Pole is its first editable control; for check boxes it is the first check box
        // that buildControl collected.
        if (isEditable(d.kind) && !pola_[static_cast<std::size_t>(d.nr)])
            pola_[static_cast<std::size_t>(d.nr)] = made.empty() ? w : made.front();
        // Keeps the spouse's boxes in table order, each once.
        if (d.spouse && std::find(spouse_.begin(), spouse_.end(), d.nr) == spouse_.end()) spouse_.push_back(d.nr);
    }
}

// Returns the widget to be placed. For a group (the check boxes) `made` collects the controls
// inside it, so build() can record the first of them as the box's Pole.
QWidget* FormKit::buildControl(const BoxDef& d, QWidget* parent, std::vector<QWidget*>& made) {
    const QString name = qstr(controlName(d));
    switch (d.kind) {
    case BoxKind::Amount:
    case BoxKind::Zlote:
    case BoxKind::Percent:
    case BoxKind::Months:
    case BoxKind::Year: {
        auto* e = new TGSkEditCalc(parent);
        e->setObjectName(name);
        e->SetCheckOptions(d.checkOnExit ? TGSkEditCheckOptions(coCheckOnExit) : TGSkEditCheckOptions{});
        e->SetDisplayFormat(qstr(displayFormat(d)));
        // Months allow 2 characters and Year 4, unless the table gives its own maxLength; other
        // amount kinds are limited only by the table's maxLength.
        const int own = d.kind == BoxKind::Months ? 2 : d.kind == BoxKind::Year ? 4 : 0;
        if (d.maxLength > 0 || own > 0) e->setMaxLength(d.maxLength > 0 ? d.maxLength : own);
        // Amount edits are not watched through leave(): their own Exit signal carries the leave to
        // amountExit.
        connect(e, &TGSkEditCalc::Exit, this, &FormKit::amountExit);
        // The box number is read from the edit's name at each check; with no amountNonNegative
        // handler the edit accepts negative amounts.
        e->SetNieujemna([this, e] { return amountNonNegative && amountNonNegative(NrZNazwyF(e->objectName().toStdString())); });
        return e;
    }
    case BoxKind::Computed: {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // One line of the font plus 6 pixels, so the row stays the same height while the label is
        // empty.
        l->setMinimumHeight(QFontMetrics(l->font()).height() + 6);
        return l;
    }
    case BoxKind::Text:
    case BoxKind::Masked: {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        if (d.kind == BoxKind::Masked) {
            e->setInputMask(qstr(qtInputMask(d.format)));
            caretToFirstBlankOnClick(*e);
        }
        if (d.maxLength > 0) e->setMaxLength(d.maxLength);
        watch(e, Route::Text);
        return e;
    }
    case BoxKind::Combo: {
        auto* e = new TComboEdit(parent);
        e->setObjectName(name);
        if (!d.format.empty()) {
            e->setInputMask(qstr(qtInputMask(d.format)));
            caretToFirstBlankOnClick(*e);
        }
        if (d.maxLength > 0) e->setMaxLength(d.maxLength);
        watch(e, Route::Text);
        connect(e, &TComboEdit::ButtonClick, this, [this](TComboEdit* c) {
            if (commitFocused() && onPicker) onPicker(c);
        });
        return e;
    }
    case BoxKind::Date: {
        auto* e = new TDateEdit(parent);
        e->setObjectName(name);
        watch(e, Route::Date);
        return e;
    }
    case BoxKind::Memo: {
        auto* e = new QPlainTextEdit(parent);
        e->setObjectName(name);
        // Tab moves to the next control instead of typing a tab. The height is fixed at three
        // lines of the font plus 10 pixels.
        e->setTabChangesFocus(true);
        e->setFixedHeight(QFontMetrics(e->font()).height() * 3 + 10);
        watch(e, Route::Memo);
        return e;
    }
    case BoxKind::Tick: {
        auto* group = new QWidget(parent);
        auto* layout = new QGridLayout(group);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setHorizontalSpacing(12);
        const auto names = tickNames(d);
        const auto captions = tickCaptions(d);
        // maxLength is used here as the number of check boxes per row. Example: 5 boxes at 2 a row
        // go to (0,0), (0,1), (1,0), (1,1) and (2,0).
        const int perRow = d.maxLength > 0 ? d.maxLength : static_cast<int>(names.size());
        for (std::size_t k = 0; k < names.size(); ++k) {
            auto* c = new QCheckBox(qstr(captions[k]), group);
            c->setObjectName(qstr(names[k]));
            // clicked comes from a click or from click(), not from setChecked(), so a value the
            // window sets does not reach the handler.
            connect(c, &QCheckBox::clicked, this, [this, c] {
                if (onTickClicked) onTickClicked(c);
            });
            layout->addWidget(c, static_cast<int>(k) / perRow, static_cast<int>(k) % perRow);
            made.push_back(c);
        }
        // The stretch column after the last check box holds the boxes to the left.
        layout->setColumnStretch(perRow, 1);
        return group;
    }
    case BoxKind::Heading: {
        auto* l = new QLabel(qstr(d.label), parent);
        // With no name in the table the heading stays unnamed, so it is never indexed.
        if (!d.name.empty()) l->setObjectName(name);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setWordWrap(true);
        l->setContentsMargins(0, 6, 0, 2);
        return l;
    }
    case BoxKind::Label: {
        // A longer note wraps within its cell rather than widening the page.
        auto* l = new QLabel(qstr(d.label), parent);
        l->setObjectName(name);
        l->setWordWrap(true);
        return l;
    }
    case BoxKind::Button:
        return kropki(parent, name, qstr(d.label));
    }
    // Only a kind outside those listed above reaches here.
    return nullptr;
}

// The destroyed hook removes the widget from both sets, so a later widget created at the same
// address cannot inherit its route or its entered mark.
void FormKit::watch(QWidget* w, Route r) {
    routes_.insert(w, r);
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this](QObject* o) {
        routes_.remove(o);
        entered_.remove(o);
    });
}

// Starts over: the window itself first, then its descendants in findChildren order. Where two
// widgets share a name, the first one seen is kept.
void FormKit::reindex() {
    names_.clear();
    QWidget* root = pages_->window();
    index(root);
    for (QWidget* w : root->findChildren<QWidget*>()) index(w);
}

void FormKit::index(QWidget* w) {
    const QString name = w->objectName();
    if (name.isEmpty()) return;
    const QString key = name.toLower();
    if (names_.contains(key)) return;
    names_.insert(key, w);
    // The key is removed only if it still points at this widget, not at a later one of the same
    // name.
    connect(w, &QObject::destroyed, this, [this, key, w] {
        if (names_.value(key) == w) names_.remove(key);
    });
}

// Both the stored keys and the lookup are lower-cased, so "F12" and "f12" find the same control.
QWidget* FormKit::control(const QString& name) const { return names_.value(name.toLower(), nullptr); }

QWidget* FormKit::control(std::string_view name) const { return control(qstr(name)); }

QWidget* FormKit::Pole(int n) const {
    // Index 0 and numbers past the table give nullptr.
    return n >= 1 && n < static_cast<int>(pola_.size()) ? pola_[static_cast<std::size_t>(n)] : nullptr;
}

void FormKit::UstawPola(std::vector<QWidget*> pola) {
    // An empty table becomes a single null slot, so maxBox() is 0 and not -1.
    if (pola.empty()) pola.push_back(nullptr);
    pola_ = std::move(pola);
}

void FormKit::amountExit(TGSkEditCalc* e) {
    if (!onAmountLeft) return;
    // The box number comes from the edit's name; the value and the empty flag are passed as the
    // edit reports them.
    const int n = NrZNazwyF(e->objectName().toStdString());
    const Currency value = e->ValueReal();
    onAmountLeft(n, value, e->IsEmpty());
}

void FormKit::amountLeave(int n) {
    // Through the edit's own leave: an amount the box refuses (a negative sum of a breakdown
    // with older items) is refused there with its reason, as if typed.
    if (auto* e = control<TGSkEditCalc>(NazwaF(n))) e->Commit();
}

// A text the database cannot store (its code page lacks a character) is refused where it was
// typed: handing it on would lose those characters on the save.
bool FormKit::storable(const QWidget* w) {
    // The text goes to fitsWin1250 as UTF-8; a widget with no text always fits.
    const QByteArray utf8 = textOf(w).toUtf8();
    return fitsWin1250(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool FormKit::textStorable(QWidget* w) {
    if (storable(w)) return true;
    // When the refused control is not focused, it is marked entered before the focus is sent back,
    // so its next real leave is handled.
    if (QApplication::focusWidget() != w) {
        entered_.insert(w);
        w->setFocus(Qt::OtherFocusReason);
    }
    MsgBlad("Pole zawiera znaki, których nie można zapisać w zeznaniu: " + textOf(w).toStdString());
    return false;
}

// Returns false only when a text, memo or date is refused. Unwatched widgets, amount edits among
// them, pass with no handler.
bool FormKit::leave(QWidget* w) {
    switch (routes_.value(w, Route::None)) {
    case Route::Text:
        if (!textStorable(w)) return false;
        if (onTextLeft) onTextLeft(w);
        return true;
    case Route::Date: {
        // Only date edits are watched with Route::Date, so the cast holds.
        auto* e = static_cast<TDateEdit*>(w);
        if (!e->IsValid()) {
            // Handing on no date would lose what was typed: the user corrects it first.
            if (QApplication::focusWidget() != e) {
                entered_.insert(e);
                e->setFocus(Qt::OtherFocusReason);
            }
            MsgBlad("Niepoprawna data");
            return false;
        }
        if (onDateLeft) onDateLeft(w);
        return true;
    }
    case Route::Memo:
        if (!textStorable(w)) return false;
        if (onMemoLeft) onMemoLeft(w);
        return true;
    case Route::None:
        return true;
    }
    return true;
}

// Every editable definition with number n is routed; a tick box routes each of its check boxes.
// Controls that cannot be found or are already routed are skipped, so a second call adds nothing.
void FormKit::routeKeys(int n) {
    for (const BoxDef& d : table_->boxes) {
        if (d.nr != n || !isEditable(d.kind)) continue;
        const std::vector<std::string> names = d.kind == BoxKind::Tick ? tickNames(d) : std::vector{controlName(d)};
        for (const std::string& name : names) {
            QWidget* w = control(name);
            if (!w || keys_.contains(w)) continue;
            keys_.insert(w, n);
            w->installEventFilter(this);
            connect(w, &QObject::destroyed, this, [this](QObject* o) { keys_.remove(o); });
        }
    }
}

// Puts a StackAll stacked layout where the edit sat in its row, with the same stretch; the edit is
// added last and made current, so it covers the label. Returns nullptr without an amount edit, and
// a found label unchanged when the row cannot be found.
QLabel* FormKit::stackLabel(int n, bool make) {
    auto* edit = control<TGSkEditCalc>(NazwaF(n));
    if (!edit) return nullptr;
    const QString name = QStringLiteral("lbl%1").arg(n);
    auto* label = control<QLabel>(name);
    QBoxLayout* row = rowOf(edit->parentWidget()->layout(), edit);
    if (!row) return label;
    // A label outside the edit's row is returned as it is, so a second call changes nothing.
    if (label && row->indexOf(label) < 0) return label;  // stacked already, or the box's own elsewhere
    if (!label) {
        if (!make) return nullptr;
        label = new QLabel(edit->parentWidget());
        label->setObjectName(name);
        // Indexed at once, so control() finds the new label before any reindex().
        index(label);
    } else {
        row->removeWidget(label);
    }
    const int i = row->indexOf(edit);
    const int stretch = row->stretch(i);
    row->removeWidget(edit);
    auto* place = new QWidget(edit->parentWidget());
    auto* stack = new QStackedLayout(place);
    stack->setStackingMode(QStackedLayout::StackAll);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(0, 0, 4, 0);
    stack->addWidget(label);
    stack->addWidget(edit);
    stack->setCurrentWidget(edit);
    row->insertWidget(i, place, stretch);
    return label;
}

// Order matters: a key that onKey takes is consumed before anything else runs. A press on an armed
// frame is always consumed, but calls onDots only for the left button and only after the commit
// succeeds.
bool FormKit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && onKey) {
        const auto it = keys_.constFind(watched);
        if (it != keys_.constEnd() && onKey(it.value(), *static_cast<QKeyEvent*>(event))) return true;
    }
    if (event->type() == QEvent::MouseButtonPress && frames_.contains(watched)) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && commitFocused() && onDots)
            onDots(frames_.value(watched));
        return true;
    }
    // Only a control that was entered is left: a control that the focus passed on its way back
    // to a refusing one never took it.
    if (event->type() == QEvent::FocusIn) {
        entered_.insert(watched);
    } else if (event->type() == QEvent::FocusOut && entered_.contains(watched)) {
        auto* w = static_cast<QWidget*>(watched);
        if (isLeave(*w, *static_cast<QFocusEvent*>(event))) {
            // The mark is cleared before leave() runs, so a refusal that sends the focus back
            // marks the control entered again.
            entered_.remove(watched);
            leave(w);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool FormKit::commitFocused() {
    QWidget* f = QApplication::focusWidget();
    // No focus, or focus in another window, such as a message box, counts as committed.
    if (!f || f->window() != pages_->window()) return true;
    // An amount edit commits through its own Commit; any other control through leave().
    if (auto* e = qobject_cast<TGSkEditCalc*>(f)) return e->Commit();
    return leave(f);
}

// The same decision as commitFocused(), but with no message, no focus change and no handler.
bool FormKit::focusedAcceptable() const {
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != pages_->window()) return true;
    if (auto* e = qobject_cast<TGSkEditCalc*>(f)) return e->Acceptable();
    switch (routes_.value(f, Route::None)) {
    case Route::Text:
    case Route::Memo: return storable(f);
    case Route::Date: return static_cast<TDateEdit*>(f)->IsValid();
    case Route::None: return true;
    }
    return true;
}

void FormKit::revertFocused() {
    // Only an amount edit of this window reverts; any other focused control is left as it is.
    auto* e = qobject_cast<TGSkEditCalc*>(QApplication::focusWidget());
    if (e && e->window() == pages_->window()) e->Revert();
}

void FormKit::bindAction(QAbstractButton* button, std::function<void()> action) {
    // The action is moved into the connection and runs only when commitFocused() returns true.
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        if (commitFocused()) action();
    });
}

bool FormKit::IdzDoPola(int n) {
    const int k = table_->pageOf(n);
    QWidget* c = Pole(n);
    // Fails without changing anything when the box is on no page, has no control, or its page does
    // not exist.
    if (k == 0 || !c || !page(k)) return false;
    // isVisibleTo(page) judges visibility within the page, so a control on a page that is not
    // current still passes.
    if (!c->isEnabled() || !c->isVisibleTo(page(k)) || c->focusPolicy() == Qt::NoFocus) return false;
    {
        // The blocker lasts only for this block, so the page control's change signal is not
        // emitted for this switch.
        const QSignalBlocker quiet(pages_);
        pages_->setCurrentWidget(page(k));
    }
    c->setFocus(Qt::OtherFocusReason);
    scrollBox(k)->ensureWidgetVisible(c);
    return true;
}

}  // namespace kalvar
