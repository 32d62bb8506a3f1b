#pragma once
// The shared frame of the dictionary pickers: a read-only grid over a list of rows, a
// filter edit that narrows the list to names containing the typed text, "&Wybierz" and a
// closing button. The office, country and organisation pickers differ only in their
// columns, positioning and the rule that enables "&Wybierz".

#include <QAbstractTableModel>
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace kalvar {

// Modal results as the callers of a dialog's entry read them.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

struct PickerRow {
    QString kod;  // office code, country code, KRS number or a person's identifier
    QString nazwa;
    QString wojew;
    QString miasto;
    // The further columns of a row of fourteen (a person's first name, birth date, address).
    std::array<QString, 10> dalsze = {};
};

enum class PickerField { Kod, Nazwa, Wojew, Miasto, Dalsze };
// Further column k (0 to 9).
constexpr PickerField dalsze(int k) { return static_cast<PickerField>(static_cast<int>(PickerField::Dalsze) + k); }

struct PickerColumn {
    QString title;
    PickerField field;
    int width;  // initial column width in pixels
};

// Rows and the visible subset under the current filter.
class PickerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PickerModel(std::vector<PickerColumn> columns, QObject* parent = nullptr);

    void setRows(std::vector<PickerRow> rows);
    // An empty filter shows every row; otherwise a row is shown when its name, as stored,
    // contains the filter text.
    void setFilter(const QString& filter);

    int visibleCount() const { return static_cast<int>(visible_.size()); }
    const PickerRow& visibleRow(int i) const { return rows_[visible_[static_cast<size_t>(i)]]; }
    int allCount() const { return static_cast<int>(rows_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    std::vector<PickerColumn> columns_;
    std::vector<PickerRow> rows_;
    std::vector<size_t> visible_;
    QString filter_;
};

class PickerDialog : public QDialog {
    Q_OBJECT
public:
    // Index of the current row among the visible rows, -1 when there is none.
    int currentRow() const;
    const PickerRow* currentRecord() const;
    QLineEdit* filterEdit() const { return filterEdit_; }
    QPushButton* wyborButton() const { return wyborBtn_; }
    QTableView* grid() const { return grid_; }
    // Esc, the close box and the closing button end the dialog with mrCancel.
    void reject() override;
    const PickerModel& model() const { return model_; }
    // The trimmed, upper-cased text of the filter edit.
    const QString& filterText() const { return filterText_; }

protected:
    PickerDialog(QWidget* parent, const QString& objectName, const QString& caption,
                 std::vector<PickerColumn> columns, const QString& filterTitle,
                 const QString& filterEditName, const QString& closeText);

    void setRows(std::vector<PickerRow> rows);
    void goToRow(int visibleIndex);
    // Empties the filter edit and shows every row again, on the first row.
    void clearFilter();
    // Whether "&Wybierz" is allowed once the filter has changed.
    virtual bool wyborAfterFilter() const;
    virtual void currentChanged() {}
    // Copies the current row into the result fields.
    virtual void takeCurrent(const PickerRow& row) = 0;
    QVBoxLayout* detailsArea() const { return details_; }

private:
    void filterEdited(const QString& text);
    void wybierz();
    void doubleClicked();

    PickerModel model_;
    QTableView* grid_;
    QLineEdit* filterEdit_;
    QPushButton* wyborBtn_;
    QPushButton* closeBtn_;
    QVBoxLayout* details_;
    QString filterText_;
};

// The text of a row's field.
const QString& pickerField(const PickerRow& r, PickerField f);

// Position of the first row whose field matches, -1 when none does; upper-cased comparison.
int findRow(const PickerModel& model, PickerField field, const QString& text, bool wholeText);

}  // namespace kalvar
