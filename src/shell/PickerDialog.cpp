/*
 * PickerModel holds every row and the indexes of the rows the filter lets through, and the grid,
 * currentRecord, goToRow and findRow all count in those visible positions. Typing in the filter
 * edit trims and upper-cases the text, resets the model and moves to the first visible row, and
 * each reset or change of row calls the subclass's currentChanged. "&Wybierz" or a double click
 * hands the current row to takeCurrent and ends with mrOk.
 */
#include "shell/PickerDialog.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "core/StrFun.h"
#include "shell/QtText.h"

namespace kalvar {

PickerModel::PickerModel(std::vector<PickerColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

// The visible indexes are rebuilt under the filter already set, inside one reset, so a refill
// keeps the narrowing already typed.
void PickerModel::setRows(std::vector<PickerRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    visible_.clear();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (filter_.isEmpty() || rows_[i].nazwa.contains(filter_)) visible_.push_back(i);
    endResetModel();
}

// The test is QString::contains with its default case-sensitive comparison on the filter as given;
// the dialog passes it trimmed and upper-cased.
void PickerModel::setFilter(const QString& filter) {
    beginResetModel();
    filter_ = filter;
    visible_.clear();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (filter_.isEmpty() || rows_[i].nazwa.contains(filter_)) visible_.push_back(i);
    endResetModel();
}

int PickerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : visibleCount();
}

int PickerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Returns a reference into the row itself, so it stays valid only as long as that row does.
const QString& pickerField(const PickerRow& r, PickerField f) {
    switch (f) {
        case PickerField::Kod: return r.kod;
        case PickerField::Nazwa: return r.nazwa;
        case PickerField::Wojew: return r.wojew;
        case PickerField::Miasto: return r.miasto;
        default: break;
    }
    // For dalsze(3) the value is 4 + 3 = 7, so k = 7 - 4 = 3 and the text is dalsze[3]; a k
    // outside 0 to 9 gives the name instead.
    const int k = static_cast<int>(f) - static_cast<int>(PickerField::Dalsze);
    return k >= 0 && k < static_cast<int>(r.dalsze.size()) ? r.dalsze[static_cast<std::size_t>(k)] : r.nazwa;
}

// Only display text is served; an index past the visible rows or the columns gives an empty value.
QVariant PickerModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= visibleCount() ||
        index.column() >= columnCount())
        return {};
    return pickerField(visibleRow(index.row()), columns_[static_cast<size_t>(index.column())].field);
}

QVariant PickerModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return {};
    if (section < 0 || section >= columnCount()) return {};
    return columns_[static_cast<size_t>(section)].title;
}

PickerDialog::PickerDialog(QWidget* parent, const QString& objectName, const QString& caption,
                           std::vector<PickerColumn> columns, const QString& filterTitle,
                           const QString& filterEditName, const QString& closeText)
    : QDialog(parent), model_(columns, this) {
    setObjectName(objectName);
    setWindowTitle(caption);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setModel(&model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // A column is never narrower than its title, whatever the font, and the grid is wide
    // enough to show every column whole beside its scroll bar.
    int szerokosc = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    // For example, with a frame of 1, a scroll bar of 16 and columns set to 100 and 200 whose
    // titles need less, the minimum width is 2 + 16 + 100 + 200 = 318 pixels.
    for (size_t i = 0; i < columns.size(); ++i) {
        const int w = std::max(columns[i].width, grid_->horizontalHeader()->sectionSizeHint(static_cast<int>(i)));
        grid_->setColumnWidth(static_cast<int>(i), w);
        szerokosc += w;
    }
    grid_->setMinimumWidth(szerokosc);

    details_ = new QVBoxLayout;

    auto* filterBox = new QGroupBox(filterTitle, this);
    filterEdit_ = new QLineEdit(filterBox);
    filterEdit_->setObjectName(filterEditName);
    auto* fl = new QVBoxLayout(filterBox);
    fl->addWidget(filterEdit_);

    wyborBtn_ = new QPushButton(QStringLiteral("&Wybierz"), this);
    wyborBtn_->setObjectName(QStringLiteral("WyborBtn"));
    wyborBtn_->setDefault(true);
    closeBtn_ = new QPushButton(closeText, this);
    closeBtn_->setObjectName(QStringLiteral("AnulujBtn"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(filterBox, 1);
    auto* bl = new QVBoxLayout;
    bl->addStretch();
    bl->addWidget(wyborBtn_);
    bl->addWidget(closeBtn_);
    buttons->addLayout(bl);

    auto* main = new QVBoxLayout(this);
    main->addWidget(grid_, 1);
    main->addLayout(details_);
    main->addLayout(buttons);

    connect(filterEdit_, &QLineEdit::textChanged, this, &PickerDialog::filterEdited);
    connect(wyborBtn_, &QPushButton::clicked, this, &PickerDialog::wybierz);
    connect(closeBtn_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &QTableView::doubleClicked, this, &PickerDialog::doubleClicked);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { currentChanged(); });
    // The model is reset on every filter change and refill, which replaces the current row.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { currentChanged(); });
}

int PickerDialog::currentRow() const {
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// The bound check keeps an index the view still holds from reaching past the visible rows; no
// current row gives nullptr.
const PickerRow* PickerDialog::currentRecord() const {
    const int r = currentRow();
    return r >= 0 && r < model_.visibleCount() ? &model_.visibleRow(r) : nullptr;
}

void PickerDialog::setRows(std::vector<PickerRow> rows) {
    model_.setRows(std::move(rows));
    goToRow(0);
}

void PickerDialog::goToRow(int visibleIndex) {
    // An index outside the visible rows, such as 0 in an empty list, clears the current row, so
    // currentRecord then gives nullptr.
    if (visibleIndex < 0 || visibleIndex >= model_.visibleCount()) {
        grid_->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex i = model_.index(visibleIndex, 0);
    grid_->setCurrentIndex(i);
    grid_->selectRow(visibleIndex);
    grid_->scrollTo(i, QAbstractItemView::PositionAtTop);
}

void PickerDialog::clearFilter() {
    if (filterEdit_->text().isEmpty())
        filterEdited(QString());  // no change signal comes, but the list must be whole again
    else
        filterEdit_->clear();
}

// By default "&Wybierz" stays enabled only while a first visible row exists and has a name; a
// subclass that overrides this sets its own rule.
bool PickerDialog::wyborAfterFilter() const {
    return model_.visibleCount() > 0 && !model_.visibleRow(0).nazwa.isEmpty();
}

void PickerDialog::filterEdited(const QString& text) {
    // Kept trimmed and upper-cased, so typing " war " filters by "WAR".
    filterText_ = qs(TrimUpper(ss(text)));
    model_.setFilter(filterText_);
    goToRow(0);
    wyborBtn_->setEnabled(wyborAfterFilter());
}

// The row is taken before done, so the result fields are already filled when the modal call
// returns mrOk.
void PickerDialog::wybierz() {
    const PickerRow* r = currentRecord();
    if (!r) return;
    takeCurrent(*r);
    done(mrOk);
}

void PickerDialog::doubleClicked() {
    // A list opened for browsing has no "&Wybierz" and picks nothing.
    if (!wyborBtn_->isHidden() && wyborBtn_->isEnabled()) wybierz();
}

// Ending with done(mrCancel) gives the callers the code they test for, not QDialog's own rejected
// result.
void PickerDialog::reject() { done(mrCancel); }

// Walks only the visible rows and returns a visible position for goToRow; with both sides
// upper-cased, "war" finds "Warszawa" as a prefix, and with wholeText only a name that is exactly
// "war" in any case.
int findRow(const PickerModel& model, PickerField field, const QString& text, bool wholeText) {
    const QString wanted = text.toUpper();
    for (int i = 0; i < model.visibleCount(); ++i) {
        const PickerRow& r = model.visibleRow(i);
        const QString up = pickerField(r, field).toUpper();
        if (wholeText ? up == wanted : up.startsWith(wanted)) return i;
    }
    return -1;
}

}  // namespace kalvar
