// Drawing prepared pages on a page device, and the PDF export.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <tuple>

#include "printing/report/Device.h"
#include "printing/report/Report.h"

namespace kalvar::report {
namespace {

constexpr double kSupScale = 0.65;  // superscript size against the text's
constexpr double kSupRise = 0.4;    // superscript raised by this part of the ascent

// Millimetres to the device's units, measured from the paper's corner.
class Mapper {
public:
    explicit Mapper(const DeviceMetrics& m) : m_(m) {}
    double X(double mm) const { return mm * m_.dpiX / 25.4 - m_.offsetX; }
    double Y(double mm) const { return mm * m_.dpiY / 25.4 - m_.offsetY; }
    double W(double mm) const { return mm * m_.dpiX / 25.4; }
    double H(double mm) const { return mm * m_.dpiY / 25.4; }

private:
    DeviceMetrics m_;
};

// The fonts of the pages being painted, each with its metrics on the device, made once per
// family, size and style rather than for every word measured; and the font the painter holds,
// so that it is set again only when a fragment needs another.
class Fonts {
public:
    struct Font {
        QFont font;
        QFontMetricsF metrics;
        // The widths measured in this font: a set's pages repeat the same labels and words,
        // and measuring one shapes it anew every time.
        mutable QHash<QString, double> widths;

        double Width(const QString& s) const {
            if (const auto it = widths.constFind(s); it != widths.cend()) return *it;
            const double w = metrics.horizontalAdvance(s);
            widths.insert(s, w);
            return w;
        }
    };
    Fonts(QPainter& p, QPaintDevice& device) : p_(p), device_(device) {}

    const Font& Get(const QString& family, double points, bool bold, bool strike = false) {
        const Key key{family, points, bold, strike};
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            QFont f(family);
            f.setPointSizeF(points);
            f.setBold(bold);
            f.setStrikeOut(strike);
            it = fonts_.emplace(key, Font{f, QFontMetricsF(f, &device_), {}}).first;
        }
        return it->second;
    }
    void Use(const Font& f) {
        if (current_ == &f) return;
        p_.setFont(f.font);
        current_ = &f;
    }

private:
    using Key = std::tuple<QString, double, bool, bool>;
    QPainter& p_;
    QPaintDevice& device_;
    std::map<Key, Font> fonts_;
    const Font* current_ = nullptr;
};

struct Fragment {
    QString text;
    const Run* style;
    double width = 0;
};
using LineOfText = std::vector<Fragment>;

class TextPainter {
public:
    TextPainter(Fonts& fonts, QPainter& p, const QString& family, double points)
        : fonts_(fonts), p_(p), family_(family), points_(points) {}

    // The font of a run's style, looked up once per style for this painter's size.
    const Fonts::Font& Font(const Run& r) const {
        const Fonts::Font*& f = styles_[(r.bold ? 1 : 0) | (r.strike ? 2 : 0) | (r.sup ? 4 : 0)];
        if (!f) f = &fonts_.Get(family_, r.sup ? points_ * kSupScale : points_, r.bold, r.strike);
        return *f;
    }
    double Width(const QString& s, const Run& r) const { return Font(r).Width(s); }

    // The text in lines: at every line end of the text, and when `wrapWidth` is above 0 at
    // the blank before a word that would pass it; with `breakWords` also inside a word wider
    // than the whole line.
    std::vector<LineOfText> Lines(const std::vector<Run>& runs, double wrapWidth, bool breakWords = false) const {
        std::vector<LineOfText> lines(1);
        double used = 0;
        for (const Run& r : runs) {
            const QString all = QString::fromStdString(r.text).remove(QChar('\r'));
            const QStringList parts = all.split(QChar('\n'));
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0) {
                    lines.emplace_back();
                    used = 0;
                }
                // Words with the blank that follows them.
                QString word;
                auto putWord = [&](const QString& w) {
                    if (w.isEmpty()) return;
                    double width = Width(w, r);
                    if (wrapWidth > 0 && used > 0 && used + Width(w.trimmed(), r) > wrapWidth) {
                        lines.emplace_back();
                        used = 0;
                        const QString t = w.startsWith(' ') ? w.mid(1) : w;
                        width = Width(t, r);
                        lines.back().push_back({t, &r, width});
                    } else {
                        lines.back().push_back({w, &r, width});
                    }
                    used += width;
                };
                auto put = [&](const QString& w) {
                    if (breakWords && wrapWidth > 0 && Width(w.trimmed(), r) > wrapWidth) {
                        for (QChar c : w) putWord(QString(c));
                    } else {
                        putWord(w);
                    }
                };
                for (QChar c : parts[i]) {
                    word += c;
                    if (c == ' ' && wrapWidth > 0) {
                        put(word);
                        word.clear();
                    }
                }
                put(word);
            }
        }
        return lines;
    }

    // Whether the lines stand inside w x h (device units): none wider, and one line or all of
    // them within the height.
    bool Fit(const std::vector<LineOfText>& lines, double w, double h) const {
        for (const LineOfText& line : lines) {
            double width = 0;
            for (const Fragment& f : line) width += f.width;
            if (width > w + 0.01) return false;
        }
        const QFontMetricsF& base = Font(Run{}).metrics;
        return lines.size() == 1 || base.lineSpacing() * static_cast<double>(lines.size()) - base.leading() <= h;
    }

    void Draw(const PreparedItem& item, const Mapper& m) {
        Draw(item, m, Lines(item.runs, item.wrap ? m.W(item.w) : 0));
    }

    void Draw(const PreparedItem& item, const Mapper& m, const std::vector<LineOfText>& lines) {
        const Run plain;
        const QFontMetricsF& base = Font(plain).metrics;
        const double lineHeight = base.lineSpacing();
        const double total = lineHeight * static_cast<double>(lines.size()) - base.leading();
        double top = m.Y(item.y);
        if (item.valign == VAlign::Center) top += (m.H(item.h) - total) / 2;
        if (item.valign == VAlign::Bottom) top += m.H(item.h) - total;
        for (const LineOfText& line : lines) {
            double width = 0;
            for (const Fragment& f : line) width += f.width;
            double x = m.X(item.x);
            if (item.align == Align::Right) x += m.W(item.w) - width;
            if (item.align == Align::Center) x += (m.W(item.w) - width) / 2;
            const double baseline = top + base.ascent();
            for (const Fragment& f : line) {
                fonts_.Use(Font(*f.style));
                const double y = f.style->sup ? baseline - base.ascent() * kSupRise : baseline;
                p_.drawText(QPointF(x, y), f.text);
                x += f.width;
            }
            top += lineHeight;
        }
    }

private:
    Fonts& fonts_;
    QPainter& p_;
    QString family_;
    double points_;
    mutable const Fonts::Font* styles_[8] = {};
};

// A text that must stay inside its frame: as it is when it fits; otherwise at the largest size
// down to kFitPoints (the least size a template may give) at which it fits on one line or,
// broken at blanks, in the frame's height; at that size, failing both, broken inside its
// words as well.
constexpr double kFitPoints = 3;

void DrawFitted(Fonts& fonts, QPainter& p, const QString& family, const PreparedItem& item, const Mapper& m) {
    const double w = m.W(item.w), h = m.H(item.h);
    const double least = std::min(item.points, kFitPoints);
    for (double points = item.points;; points = std::max(least, points - 0.25)) {
        TextPainter painter(fonts, p, family, points);
        std::vector<LineOfText> lines = painter.Lines(item.runs, item.wrap ? w : 0);
        if (!painter.Fit(lines, w, h)) lines = painter.Lines(item.runs, w);
        if (!painter.Fit(lines, w, h) && points <= least) lines = painter.Lines(item.runs, w, true);
        if (painter.Fit(lines, w, h) || points <= least) {
            painter.Draw(item, m, lines);
            return;
        }
    }
}

QPen Pen(const Mapper& m, double mm) {
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, m.W(mm)));
    return pen;
}

void DrawPage(QPainter& p, Fonts& fonts, const Mapper& m, const PreparedPage& page) {
    const QString family = QString::fromStdString(page.font);
    for (const PreparedItem& item : page.items) {
        switch (item.kind) {
            case PreparedItem::Text: {
                // An empty value (most boxes of a form) draws nothing.
                if (std::all_of(item.runs.begin(), item.runs.end(), [](const Run& r) { return r.text.empty(); })) break;
                p.setPen(Qt::black);
                if (item.fit)
                    DrawFitted(fonts, p, family, item, m);
                else
                    TextPainter(fonts, p, family, item.points).Draw(item, m);
                break;
            }
            case PreparedItem::Rect: {
                const QRectF r(m.X(item.x), m.Y(item.y), m.W(item.w), m.H(item.h));
                if (item.fill) p.fillRect(r, QColor::fromRgb(*item.fill));
                p.setPen(Pen(m, item.lineWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                break;
            }
            case PreparedItem::Line:
                p.setPen(Pen(m, item.lineWidth));
                p.drawLine(QPointF(m.X(item.x), m.Y(item.y)), QPointF(m.X(item.x + item.w), m.Y(item.y + item.h)));
                break;
            case PreparedItem::Tick: {
                const QRectF r(m.X(item.x), m.Y(item.y), m.W(item.w), m.H(item.h));
                p.setPen(Pen(m, item.lineWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                if (item.checked) {
                    // A letter, so that the tick is also there for whoever reads the text.
                    fonts.Use(fonts.Get(family, item.h * 72.0 / 25.4 * 0.8, true));
                    p.setPen(Qt::black);
                    p.drawText(r, Qt::AlignCenter, QStringLiteral("X"));
                }
                break;
            }
        }
    }
}

}  // namespace

namespace {

// Qt's PDF engine (behind a PDF file and, on Linux, behind the printer too) compresses every
// page through two buffers of 10 MB that it takes and gives back for that page alone. With
// glibc's adaptive thresholds as they stand after the first such buffer, the heap grows by
// both and is trimmed again on every page: page faults and a flush of the TLB on every
// processor the program's threads ran on, which cost more than drawing the page. The
// thresholds are set once to the values the adaptive ones reach at their largest (a block of
// 32 MB given back), so one page's buffers are reused by the next; the free memory kept at
// the top of the heap stays below 64 MB.
void KeepPageBuffersInTheHeap() {
#ifdef __GLIBC__
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)done;
#endif
}

void PaintPages(const std::vector<PreparedPage>& pages, QPagedPaintDevice& device, const std::string& failure) {
    KeepPageBuffersInTheHeap();
    device.setPageSize(QPageSize(QPageSize::A4));
    QPainter p;
    if (!p.begin(&device)) throw std::runtime_error(failure);
    const Mapper m(deviceMetrics(device));
    Fonts fonts(p, device);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) device.newPage();
        DrawPage(p, fonts, m, pages[i]);
    }
    p.end();
}
}  // namespace

void Report::print(QPagedPaintDevice& device) const { PaintPages(pages_, device, "Nie można rozpocząć wydruku"); }

void Report::exportPdf(const std::string& path, const std::string& title) const {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Kalvar"));
    writer.setTitle(QString::fromStdString(title));
    PaintPages(pages_, writer, "Nie można zapisać pliku: " + path);
}

}  // namespace kalvar::report
