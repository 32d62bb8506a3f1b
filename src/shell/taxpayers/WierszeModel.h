#pragma once
// A read-only table model over a vector of records: each column has its title, the text it
// shows of a record and its alignment. The register of taxpayers and the list of children use
// it for their grids.
#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace kalvar {

template <class Row>
class WierszeModel : public QAbstractTableModel {
public:
    struct Kolumna {
        QString tytul;
        std::function<QString(const Row&)> tekst;
        Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit WierszeModel(std::vector<Kolumna> kolumny, QObject* parent = nullptr)
        : QAbstractTableModel(parent), kolumny_(std::move(kolumny)) {}

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& rows() const { return rows_; }
    const Row& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
    // The first row that meets the condition; -1 when none does.
    int znajdz(const std::function<bool(const Row&)>& warunek) const {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (warunek(rows_[i])) return static_cast<int>(i);
        return -1;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(kolumny_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
        const Kolumna& k = kolumny_[static_cast<std::size_t>(index.column())];
        if (role == Qt::DisplayRole) return k.tekst(row(index.row()));
        if (role == Qt::TextAlignmentRole) return static_cast<int>(k.wyrownanie);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
        const Kolumna& k = kolumny_[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole) return k.tytul;
        if (role == Qt::TextAlignmentRole) return static_cast<int>(k.wyrownanie);
        return {};
    }

private:
    std::vector<Kolumna> kolumny_;
    std::vector<Row> rows_;
};

// The row to stand on after row `usuniety` of `liczba` rows was deleted: the one that took its
// place, or the one before when it was the last; -1 when none is left.
inline int WierszPoUsunieciu(int usuniety, int liczba) {
    if (usuniety + 1 < liczba) return usuniety + 1;
    return usuniety > 0 ? usuniety - 1 : -1;
}

}  // namespace kalvar
