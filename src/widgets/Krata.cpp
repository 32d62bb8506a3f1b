/*
 * Draws the framed cells and column grids of the form and computes their frame, row lines and
 * column lines as plain rectangles and line lists, which paintEvent then draws. KrataBase keeps
 * rows, pen and brush; each setter repaints only when a value actually changes. TKrata adds a
 * word-wrapped caption whose height is cached for two text widths. TKrata2 and its subclasses
 * divide the frame into columns, either equal or of set widths, with the last column taking
 * whatever width is left.
 */
#include "widgets/Krata.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <QPalette>

namespace {

// The colour of a cell that cannot be edited (the face of a button).
QColor kolorTla() { return QPalette().color(QPalette::Button); }

// The frame of a control of the given size drawn with a pen of width p.
QRect ramka(int width, int height, int p) {
    // The frame is inset by half the pen width. Example: width 66 with pen 2 gives h = 1 and x2 =
    // 65, a frame from (1,1) to (65, height - 1); pens of width 0 and 1 both give the full 0 ..
    // width - 1.
    const int h = p / 2;
    const int x2 = width - p + 1 - (p == 0 ? 1 : 0);
    const int y2 = height - p + 1 - (p == 0 ? 1 : 0);
    return QRect(QPoint(h, h), QPoint(h + x2 - 1, h + y2 - 1));  // exclusive corner h + x2, h + y2
}

// Rows - 1 horizontal lines from x1 to x2, spaced by Height div Rows.
std::vector<TKrataLinia> wiersze(int rows, int height, int h, int x2) {
    std::vector<TKrataLinia> out;
    // One row or fewer needs no dividing lines.
    if (rows <= 1) return out;
    // Integer division: height 46 with 3 rows gives a step of 15, so lines at h + 15 and h + 30.
    const int step = height / rows;
    for (int i = 1; i < rows; ++i) out.push_back({h, h + i * step, x2, h + i * step});
    return out;
}

void rysujRamke(QPainter& p, const QRect& r, const QPen& pen, const QBrush& brush) {
    // The frame covers r (its lower-right corner included); the pen outlines it inside.
    p.fillRect(r, brush);
    // A pen of width 0 is treated here like no pen: only the fill is drawn.
    if (pen.style() == Qt::NoPen || pen.width() == 0) return;
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void rysujLinie(QPainter& p, const std::vector<TKrataLinia>& linie) {
    for (const auto& l : linie) {
        // Since the end point is excluded, a horizontal line is shortened by one pixel in x and a
        // vertical one by one in y.
        if (l.y1 == l.y2)
            p.drawLine(l.x1, l.y1, l.x2 - 1, l.y2);
        else
            p.drawLine(l.x1, l.y1, l.x2, l.y2 - 1);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// KrataBase

KrataBase::KrataBase(QWidget* parent) : QWidget(parent), brush_(kolorTla()) {}

void KrataBase::SetRows(int v) {
    // A count below 1, or the count already set, changes nothing and causes no repaint.
    if (v <= 0 || v == rows_) return;
    rows_ = v;
    update();
}

void KrataBase::SetPen(const QPen& p) {
    if (p == pen_) return;
    pen_ = p;
    update();
}

void KrataBase::SetBrush(const QBrush& b) {
    if (b == brush_) return;
    brush_ = b;
    update();
}

QRect KrataBase::Ramka() const { return ramka(width(), height(), pen_.width()); }

std::vector<TKrataLinia> KrataBase::Wiersze(int x2) const { return wiersze(rows_, height(), pen_.width() / 2, x2); }

// ---------------------------------------------------------------------------------------------
// TKrata

TKrata::TKrata(QWidget* parent) : KrataBase(parent) { resize(66, 46); }

void TKrata::SetCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    // A new caption wraps differently, so every cached height is dropped.
    wysokosci_ = {};
    update();
}

void TKrata::SetMargLeft(int v) {
    if (v <= 0 || v == margLeft_) return;
    margLeft_ = v;
    update();
}

void TKrata::SetMargTop(int v) {
    if (v <= 0 || v == margTop_) return;
    margTop_ = v;
    update();
}

// The row lines end at the frame's right edge minus half the pen width.
std::vector<TKrataLinia> TKrata::LinieWierszy() const { return Wiersze(Ramka().right() + 1 - Pen().width() / 2); }

QPoint TKrata::PozycjaEtykiety() const {
    const int h = Pen().width() / 2;
    return {h + margLeft_, h + margTop_};
}

int TKrata::CaptionHeight(int cellWidth) const {
    const QPoint at = PozycjaEtykiety();
    if (caption_.isEmpty()) return at.y();
    // The text gets the cell width less the caption's x and 2 pixels, at least 1: a 66-pixel cell
    // with pen 0 and left margin 6 leaves 58.
    return at.y() + WysokoscTekstu(std::max(1, cellWidth - at.x() - 2));
}

int TKrata::WysokoscTekstu(int szerokosc) const {
    for (const WysokoscEtykiety& w : wysokosci_)
        if (w.szerokosc == szerokosc) return w.wysokosc;
    // On a miss the two entries are replaced in turn, so the last two widths asked for stay
    // cached.
    WysokoscEtykiety& w = wysokosci_[nastepna_];
    nastepna_ = (nastepna_ + 1) % wysokosci_.size();
    w.szerokosc = szerokosc;
    w.wysokosc = fontMetrics().boundingRect(QRect(0, 0, szerokosc, 10000), Qt::TextWordWrap, caption_).height();
    return w.wysokosc;
}

void TKrata::changeEvent(QEvent* e) {
    // Wrapped heights depend on the font, so a font change drops them.
    if (e->type() == QEvent::FontChange) wysokosci_ = {};
    KrataBase::changeEvent(e);
}

void TKrata::paintEvent(QPaintEvent*) {
    QPainter p(this);
    rysujRamke(p, Ramka(), Pen(), Brush());
    p.setPen(Pen());
    rysujLinie(p, LinieWierszy());
    if (caption_.isEmpty()) return;
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // An opaque background in the brush's colour covers any row line behind the caption text.
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Brush());
    const QPoint at = PozycjaEtykiety();
    p.drawText(QRect(at, QSize(std::max(1, width() - at.x() - 2), height() - at.y())),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

// ---------------------------------------------------------------------------------------------
// TKrata2 .. TKrata6

TKrata2::TKrata2(int cols, QWidget* parent) : KrataBase(parent), cols_(cols) { resize(33 * cols, 46); }

void TKrata2::SetWidth(int i, int v) {
    // Only the first cols - 1 widths can be set; the last column has no width of its own.
    if (i < 0 || i >= cols_ - 1) return;
    int& w = widths_[static_cast<std::size_t>(i)];
    // A two-column grid's column can only grow.
    const bool allowed = cols_ == 2 ? v > w : v != w;
    // A negative width, a change not allowed above, or a current width that already reaches the
    // widget's width leaves everything as it is.
    if (v < 0 || !allowed || w >= width()) return;
    w = v;
    update();
}

void TKrata2::SetEqual(bool v) {
    if (v == equal_) return;
    equal_ = v;
    if (!v) return;
    if (cols_ == 2) {
        // With two columns this goes through SetWidth, which only grows: a 66-wide grid asks for
        // 33, and a column already 33 wide stays unchanged.
        SetWidth(0, width() / 2);
    } else {
        // Example: width 99 with 3 columns sets each settable width to 33.
        for (int i = 0; i < cols_ - 1; ++i) widths_[static_cast<std::size_t>(i)] = width() / cols_;
    }
    update();
}

std::vector<TKrataLinia> TKrata2::LinieWierszy() const { return Wiersze(width()); }

std::vector<TKrataLinia> TKrata2::LinieKolumn() const {
    const int h = Pen().width() / 2;
    const int y2 = Ramka().bottom() + 1 - h;
    std::vector<TKrataLinia> out;
    if (cols_ == 2) {
        // With two columns the single line lies one pixel left of the column's right edge.
        const int right = equal_ ? width() / 2 : widths_[0];
        out.push_back({right - 1, h, right - 1, h + y2});
        return out;
    }
    if (equal_) {
        const int col = width() / cols_;
        for (int i = 1; i < cols_; ++i) out.push_back({h + i * col, h, h + i * col, y2});
    } else {
        // Unequal columns put each line at the running sum of the widths before it, counted from 0
        // rather than from the pen inset.
        int x = 0;
        for (int i = 0; i < cols_ - 1; ++i) {
            x += widths_[static_cast<std::size_t>(i)];
            out.push_back({x, h, x, y2});
        }
    }
    return out;
}

void TKrata2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    rysujRamke(p, Ramka(), Pen(), Brush());
    p.setPen(Pen());
    if (cols_ == 2) {
        const int h = Pen().width() / 2;
        const TKrataLinia l = LinieKolumn().front();
        // The first column is outlined as its own rectangle reaching the column line, which stands
        // in for that line.
        p.drawRect(QRect(QPoint(h, h), QPoint(l.x1, l.y2 - 1)).adjusted(0, 0, -1, -1));
    } else {
        rysujLinie(p, LinieKolumn());
    }
    rysujLinie(p, LinieWierszy());
}
