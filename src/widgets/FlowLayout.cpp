/*
 * Lays controls out left to right, starting a new row when the next one would pass the right edge.
 * The same pass, uloz, serves both measuring and placing: heightForWidth runs it on a zero-high
 * rect without placing, and setGeometry runs it and moves each item. Each row's items are
 * collected first and positioned when the row closes, because the row height is known only then.
 * The layout owns the items added to it and deletes them when it is destroyed.
 */
#include "widgets/FlowLayout.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace kalvar {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

// Every item, including the QWidgetItem wrappers made by addWidget, is owned here and deleted.
FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addWidget(QWidget* w, Qt::Alignment alignment) {
    // The widget is made a child of the layout's parent before it is wrapped, as QLayout requires.
    addChildWidget(w);
    auto* item = new QWidgetItem(w);
    item->setAlignment(alignment);
    addItem(item);
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

// No direction is expanding, so the items keep their preferred sizes rather than stretching into
// spare room.
Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return uloz(QRect(0, 0, width, 0), false); }

// A negative spacing means none was set; a gap of 6 pixels is used then.
int FlowLayout::odstep() const {
    const int s = spacing();
    return s >= 0 ? s : 6;
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    // All in one row.
    int width = 0;
    int height = 0;
    int n = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        width += s.width();
        height = std::max(height, s.height());
        ++n;
    }
    // Example: two items 50 and 30 wide with spacing 6 give 50 + 30 + 6 = 86, plus the left and
    // right margins.
    if (n > 1) width += (n - 1) * odstep();
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    uloz(rect, true);
}

int FlowLayout::uloz(const QRect& rect, bool place) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int sp = odstep();
    struct Miejsce {
        QLayoutItem* item;
        int x;
        int width;
    };
    std::vector<Miejsce> wiersz;
    int x = area.x();
    int y = area.y();
    int wysokosc = 0;  // of the row being filled

    const auto zamknijWiersz = [&] {
        if (place)
            for (const Miejsce& p : wiersz) {
                const Qt::Alignment v = p.item->alignment() & Qt::AlignVertical_Mask;
                // Without a vertical alignment the item fills the row's height, but never beyond
                // its own maximum height.
                int h = std::min(wysokosc, p.item->maximumSize().height());
                int top = y;
                if (v) {
                    h = std::min(wysokosc, p.item->sizeHint().height());
                    if (v & Qt::AlignBottom)
                        top = y + wysokosc - h;
                    else if (v & Qt::AlignVCenter)
                        top = y + (wysokosc - h) / 2;
                }
                p.item->setGeometry(QRect(p.x, top, p.width, h));
            }
        wiersz.clear();
    };

    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        // Narrowed only when it alone is wider than the layout, never below its minimum.
        const int w = std::max(std::min(s.width(), area.width()), item->minimumSize().width());
        // A row is closed only when it already holds an item, so an item wider than the whole area
        // still gets a row of its own.
        if (!wiersz.empty() && x + w > area.x() + area.width()) {
            zamknijWiersz();
            y += wysokosc + sp;
            x = area.x();
            wysokosc = 0;
        }
        wiersz.push_back({item, x, w});
        x += w + sp;
        wysokosc = std::max(wysokosc, s.height());
    }
    zamknijWiersz();
    // Example: an area 100 wide, spacing 6, items 60x20 and 50x30: the second would end at 116, so
    // it opens a row at y = 26, and 26 + 30 = 56 is returned, plus the bottom margin.
    return y + wysokosc - rect.y() + m.bottom();
}

}  // namespace kalvar
