#pragma once
// A row of controls that goes on in a new row where the width runs out, so that a window whose
// row of buttons is wider than a small screen keeps every button on it. The rows are as high as
// their highest control; a control stands at its preferred size, fills the height of its row
// unless it was added with a vertical alignment, and is narrowed only when it alone is wider than
// the layout.
#include <QLayout>
#include <QList>

namespace kalvar {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    // A control with a vertical alignment (Qt::AlignBottom, AlignTop, AlignVCenter) keeps its own
    // height in its row.
    void addWidget(QWidget* w, Qt::Alignment alignment);
    using QLayout::addWidget;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (only measures when `place` is false); the height used.
    int uloz(const QRect& rect, bool place) const;
    int odstep() const;

    QList<QLayoutItem*> items_;
};

}  // namespace kalvar
