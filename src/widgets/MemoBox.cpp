/*
 * Lays out and paints a framed block of text lines in which optional four-character tags switch
 * bold, italic, underline, strike-out and small text. Runs walks the lines, resolving alignment,
 * indent and tags into pieces of one style each, with neighbouring characters of the same style
 * merged. paintEvent draws the frame and then every run Runs gives. The tag state flows from one
 * line into the next; measuring a line for alignment does not change it. Setters repaint only when
 * a value changes, except SetLines, which always repaints.
 */
#include "widgets/MemoBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

// The running state of the walk through the text.
struct Styl {
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool small = false;
};

// Whether a tag starts at position i; it then changes the state.
bool znacznik(const QString& line, qsizetype i, Styl& s) {
    // A tag is exactly '<', a sign, a letter and '>'; anything shorter at the end of the line is
    // plain text.
    if (line.at(i) != u'<' || i + 3 >= line.size() || line.at(i + 3) != u'>') return false;
    const QChar sign = line.at(i + 1);
    if (sign != u'+' && sign != u'-') return false;
    const bool on = sign == u'+';
    switch (line.at(i + 2).unicode()) {
    case 'b': s.bold = on; return true;
    case 'i': s.italic = on; return true;
    case 'u': s.underline = on; return true;
    case 'p': s.strikeOut = on; return true;
    case 's': s.small = on; return true;
    default: return false;
    }
}

}  // namespace

TMemoBox::TMemoBox(QWidget* parent) : QWidget(parent), color_(QPalette().color(QPalette::Button)) {
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(120, 80);
}

// Examples: 8 points give 6, 9 and 10 give 6, 11 gives 7, 12 gives 7, 14 gives 9.
int TMemoBox::SmallSize(int n) {
    if (n == 9 || n == 10) return 6;
    if (n == 11) return 7;
    if (n >= 12) return n - 5;
    return n - 2;
}

std::vector<TMemoRun> TMemoBox::Runs() const {
    std::vector<TMemoRun> runs;
    const QFont base = font();
    Styl s;
    // Without tags the widget font's own style is used throughout; with Html every style starts
    // off and only tags switch it on.
    if (!html_) {
        s.bold = base.bold();
        s.italic = base.italic();
        s.underline = base.underline();
        s.strikeOut = base.strikeOut();
    }
    const auto fontOf = [&base](const Styl& st) {
        QFont f = base;
        f.setBold(st.bold);
        f.setItalic(st.italic);
        f.setUnderline(st.underline);
        f.setStrikeOut(st.strikeOut);
        if (st.small) f.setPointSize(TMemoBox::SmallSize(base.pointSize()));
        return f;
    };
    // A character is joined to the last run only when it starts exactly where that run ended.
    int runEnd = -1;  // where the last run ends, to join the next character to it
    // Walks one line from x; draws (appends runs) unless measuring; gives the x after it and the
    // x after every drawn character with the drawn text.
    const auto walk = [&](const QString& line, int x, int y, bool draw, std::vector<int>* xs, QString* drawn) {
        Styl st = s;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (html_ && znacznik(line, i, st)) {
                i += 3;
                continue;
            }
            const QFont f = fontOf(st);
            const QChar c = line.at(i);
            if (draw) {
                TMemoRun piece{QString(c), QPoint(x, y), st.bold, st.italic, st.underline, st.strikeOut, f.pointSize()};
                TMemoRun* last = runs.empty() ? nullptr : &runs.back();
                // Joining needs the same row, a start at the previous run's end and an identical
                // style and size.
                if (last && last->pos.y() == y && runEnd == x && last->bold == piece.bold &&
                    last->italic == piece.italic && last->underline == piece.underline &&
                    last->strikeOut == piece.strikeOut && last->size == piece.size)
                    last->text += c;
                else
                    runs.push_back(piece);
            }
            x += QFontMetrics(f).horizontalAdvance(c);
            if (draw) runEnd = x;
            if (xs) xs->push_back(x);
            if (drawn) *drawn += c;
        }
        // Only a drawing pass carries the tag state to the next line, so measuring for centring or
        // right alignment can repeat the line freely.
        if (draw) s = st;  // measuring leaves the state as it was
        return x;
    };

    // Every line gets the height of the starting style's font, whatever sizes its tags switch to.
    const int h = QFontMetrics(fontOf(s)).height();
    const int n = static_cast<int>(lines_.size());
    const int x0 = gapX_ + 1;
    int y0 = gapY_ + 1;
    // Example: height 80 with 2 lines of 14 gives a first line at (80 - 28) / 2 = 26.
    if (vertAlignment_ == vaCenter) y0 = (height() - n * h) / 2;
    if (vertAlignment_ == vaBottom) y0 = height() - n * h - gapY_ - 1;
    int left = x0;
    int y = y0;
    for (int i = 0; i < n; ++i) {
        const QString& line = lines_.at(i);
        int x = left;
        if (horAlignment_ == haCenter) x = (width() - walk(line, 0, 0, false, nullptr, nullptr)) / 2;
        if (horAlignment_ == haRight) x = width() - walk(line, 0, 0, false, nullptr, nullptr) - gapX_ - 1;
        if (vertAlignment_ == vaCenter || vertAlignment_ == vaBottom)
            y = y0 + i * h;
        else if (vertAlignment_ == vaJustify && n == 2 && i == 1)
            y = height() - h - gapY_ - 1;
        else
            y = i == 0 ? y0 : y + h;
        std::vector<int> xs;
        QString drawn;
        walk(line, x, y, true, &xs, &drawn);
        // With Indent on a left-aligned box, the x just after the first blank of the first line
        // becomes the start of every later line, giving a hanging indent.
        if (i == 0 && indent_ && horAlignment_ == haLeft) {
            const qsizetype blank = drawn.indexOf(u' ');
            if (blank >= 0) left = xs[static_cast<std::size_t>(blank)];
        }
    }
    return runs;
}

void TMemoBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPen pen(palette().color(QPalette::WindowText));
    // All four sides without thick edges are drawn as one rectangle; any other combination draws
    // its sides one by one.
    const bool all = frame_ == (flLeft | flRight | flTop | flBottom);
    if (all && !thickTop_ && !thickBottom_) {
        p.fillRect(rect(), color_);
        p.setPen(pen);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        p.fillRect(rect(), color_);
        const auto line = [&](int x1, int y1, int x2, int y2, int w) {
            QPen wide = pen;
            wide.setWidth(w);
            p.setPen(wide);
            p.drawLine(x1, y1, x2, y2);
        };
        if (frame_.testFlag(flLeft)) line(0, 0, 0, height() - 1, 1);
        if (frame_.testFlag(flRight)) line(width() - 1, 0, width() - 1, height() - 1, 1);
        // A thick top edge is drawn 2 wide at y = 1, so it stays fully inside the widget.
        if (frame_.testFlag(flTop)) line(0, thickTop_ ? 1 : 0, width() - 1, thickTop_ ? 1 : 0, thickTop_ ? 2 : 1);
        if (frame_.testFlag(flBottom))
            line(0, height() - 1, width() - 1, height() - 1, thickBottom_ ? 2 : 1);
    }
    p.setPen(palette().color(QPalette::WindowText));
    for (const TMemoRun& r : Runs()) {
        QFont f = font();
        f.setBold(r.bold);
        f.setItalic(r.italic);
        f.setUnderline(r.underline);
        f.setStrikeOut(r.strikeOut);
        f.setPointSize(r.size);
        p.setFont(f);
        // Each run is drawn with its own style and size on top of the widget font.
        p.drawText(QRect(r.pos, QSize(width(), height())), Qt::AlignLeft | Qt::AlignTop, r.text);
    }
}

// Each generated setter returns early on an equal value and repaints only on a change.
#define MEMOBOX_SETTER(Name, field, Type) \
    void TMemoBox::Set##Name(Type v) {    \
        if (v == field) return;           \
        field = v;                        \
        update();                         \
    }
MEMOBOX_SETTER(GapX, gapX_, int)
MEMOBOX_SETTER(GapY, gapY_, int)
MEMOBOX_SETTER(ThickTop, thickTop_, bool)
MEMOBOX_SETTER(ThickBottom, thickBottom_, bool)
MEMOBOX_SETTER(Indent, indent_, bool)
MEMOBOX_SETTER(HorAlignment, horAlignment_, THAlignment)
MEMOBOX_SETTER(VertAlignment, vertAlignment_, TVAlignment)
MEMOBOX_SETTER(Color, color_, const QColor&)
MEMOBOX_SETTER(Frame, frame_, TFrameLines)
MEMOBOX_SETTER(Html, html_, bool)
#undef MEMOBOX_SETTER

void TMemoBox::SetLines(const QStringList& l) {
    // The lines are not compared, so each call repaints.
    lines_ = l;
    update();
}
