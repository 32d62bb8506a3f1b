#pragma once
// The cells of the printed form: TKrata draws one framed box with its printed label ("37. Opis")
// and optional row lines; TKrata2 to TKrata6 draw a frame divided into 2 to 6 columns (rows of
// character squares). They hold no data; a form window colours the cell of a box through its
// brush to show whether the box can be edited.
//
// Where the lines fall is computed apart from painting (frame, row and column lines), so that
// the geometry can be checked without a screen.
#include <QBrush>
#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

// A horizontal or vertical line from (x1, y1) to (x2, y2), end point excluded.
struct TKrataLinia {
    int x1, y1, x2, y2;
    friend bool operator==(const TKrataLinia&, const TKrataLinia&) = default;
};

// What the cell and the grids share: rows, pen, brush and the frame they are drawn in.
class KrataBase : public QWidget {
    Q_OBJECT
public:
    int Rows() const { return rows_; }
    void SetRows(int v);  // values below 1 are ignored
    QPen Pen() const { return pen_; }
    void SetPen(const QPen& p);
    QBrush Brush() const { return brush_; }
    void SetBrush(const QBrush& b);

    // The frame as painted (the lower-right corner excluded).
    QRect Ramka() const;

protected:
    explicit KrataBase(QWidget* parent);
    // Rows - 1 lines across the frame, from the left edge to x2.
    std::vector<TKrataLinia> Wiersze(int x2) const;

private:
    int rows_ = 1;
    QPen pen_;
    QBrush brush_;
};

class TKrata : public KrataBase {
    Q_OBJECT
public:
    explicit TKrata(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    int MargLeft() const { return margLeft_; }
    void SetMargLeft(int v);      // values below 1 are ignored
    int MargTop() const { return margTop_; }
    void SetMargTop(int v);       // values below 1 are ignored

    // The row lines as painted.
    std::vector<TKrataLinia> LinieWierszy() const;
    // Where the caption is drawn (its top-left corner). A caption wider than the cell is
    // wrapped at its blanks; CaptionHeight gives the height it takes in a cell of that width,
    // from the top of the cell.
    QPoint PozycjaEtykiety() const;
    int CaptionHeight(int cellWidth) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The height of the wrapped caption at the text widths last asked for: a layout asks for
    // the same widths again and again (its size hints at an unbounded width, its geometry at
    // the cell's), and the wrapping and shaping of the text is what costs. Forgotten when the
    // caption or the font changes; a width of -1 is no entry.
    struct WysokoscEtykiety {
        int szerokosc = -1;
        int wysokosc = 0;
    };
    int WysokoscTekstu(int szerokosc) const;

    QString caption_;
    int margLeft_ = 6;
    int margTop_ = 1;
    mutable std::array<WysokoscEtykiety, 2> wysokosci_{};
    mutable std::size_t nastepna_ = 0;  // the entry the next new width replaces
};

// TKrata2 to TKrata6: each class has its number of columns, its own column widths (WidthA ..
// WidthE, each class one more) and its own Equal.
class TKrata2 : public KrataBase {
    Q_OBJECT
public:
    explicit TKrata2(QWidget* parent = nullptr) : TKrata2(2, parent) {}

    int Cols() const { return cols_; }
    // Width of column i (0 = WidthA); the last column takes the rest of the frame.
    int Width(int i) const { return widths_.at(static_cast<std::size_t>(i)); }
    void SetWidth(int i, int v);
    int WidthA() const { return Width(0); }
    void SetWidthA(int v) { SetWidth(0, v); }
    bool Equal() const { return equal_; }
    void SetEqual(bool v);

    std::vector<TKrataLinia> LinieWierszy() const;
    // The column lines; a two-column grid draws its column as a second rectangle whose right
    // edge is the line.
    std::vector<TKrataLinia> LinieKolumn() const;

protected:
    TKrata2(int cols, QWidget* parent);
    void paintEvent(QPaintEvent* e) override;

private:
    int cols_;
    std::array<int, 5> widths_{33, 33, 33, 33, 33};
    bool equal_ = false;
};

class TKrata3 : public TKrata2 {
    Q_OBJECT
public:
    explicit TKrata3(QWidget* parent = nullptr) : TKrata2(3, parent) {}

protected:
    TKrata3(int cols, QWidget* parent) : TKrata2(cols, parent) {}
};

class TKrata4 : public TKrata3 {
    Q_OBJECT
public:
    explicit TKrata4(QWidget* parent = nullptr) : TKrata3(4, parent) {}

protected:
    TKrata4(int cols, QWidget* parent) : TKrata3(cols, parent) {}
};

class TKrata5 : public TKrata4 {
    Q_OBJECT
public:
    explicit TKrata5(QWidget* parent = nullptr) : TKrata4(5, parent) {}

protected:
    TKrata5(int cols, QWidget* parent) : TKrata4(cols, parent) {}
};

class TKrata6 : public TKrata5 {
    Q_OBJECT
public:
    explicit TKrata6(QWidget* parent = nullptr) : TKrata5(6, parent) {}
};
