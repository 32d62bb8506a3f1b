#include "shell/TWindow.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <utility>

TWindow Okno(QStringLiteral("Kalvar 2022"));

TWindow::TWindow(QString tytul) : Tytul(std::move(tytul)) {}

void TWindow::SetLeft(int v) { Left = v < 0 ? 0 : v; }
void TWindow::SetTop(int v) { Top = v < 0 ? 0 : v; }
void TWindow::SetWidth(int v) { Width = v < 20 ? 20 : v; }
void TWindow::SetHeight(int v) { Height = v < 20 ? 20 : v; }

namespace {

// A value that is missing or not a number leaves the field as it was.
template <typename Setter>
void readInt(const QSettings& s, const QString& key, Setter set) {
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    if (ok) set(v);
}

}  // namespace

bool TWindow::Load() {
    if (Nazwa.isEmpty()) return false;
    QSettings s(QStringLiteral("Mirvak"), Tytul);
    if (!s.childGroups().contains(Nazwa)) return false;
    s.beginGroup(Nazwa);
    readInt(s, QStringLiteral("Left"), [this](int v) { SetLeft(v); });
    readInt(s, QStringLiteral("Top"), [this](int v) { SetTop(v); });
    readInt(s, QStringLiteral("Width"), [this](int v) { SetWidth(v); });
    readInt(s, QStringLiteral("Height"), [this](int v) { SetHeight(v); });
    return true;
}

void TWindow::Save() {
    if (Nazwa.isEmpty()) return;
    QSettings s(QStringLiteral("Mirvak"), Tytul);
    s.beginGroup(Nazwa);
    s.setValue(QStringLiteral("Left"), Left);
    s.setValue(QStringLiteral("Top"), Top);
    s.setValue(QStringLiteral("Width"), Width);
    s.setValue(QStringLiteral("Height"), Height);
    s.endGroup();
    s.sync();  // a failure is deliberately not reported
}

namespace kalvar {

void loadWindowGeometry(QWidget& window) {
    Okno.SetNazwa(window.objectName());
    if (!Okno.Load()) return;
    window.move(Okno.Left, Okno.Top);
    window.resize(Okno.Width, Okno.Height);
}

void saveWindowGeometry(QWidget& window) {
    Okno.SetNazwa(window.objectName());
    Okno.SetLeft(window.x());
    Okno.SetTop(window.y());
    Okno.SetWidth(window.width());
    Okno.SetHeight(window.height());
    Okno.Save();
}

}  // namespace kalvar

namespace kalvar {

namespace {

// What the window manager adds around the window: the title bar and the borders.
QMargins frameOf(const QWidget& w) {
    const QRect outer = w.frameGeometry();
    const QRect inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void fitToScreen(QWidget& window) {
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    QScreen* screen = window.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // A window not yet shown has no frame yet: it gets the one of the window it opens over.
    QMargins frame = frameOf(window);
    if (frame.isNull())
        for (const QWidget* other : {static_cast<const QWidget*>(window.parentWidget() ? window.parentWidget()->window()
                                                                                       : nullptr),
                                     static_cast<const QWidget*>(QApplication::activeWindow())})
            if (other && other != &window && other->isVisible() && !frameOf(*other).isNull()) {
                frame = frameOf(*other);
                break;
            }
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize size = window.size().boundedTo(room.size() - extra).expandedTo(window.minimumSize());
    if (size != window.size()) window.resize(size);
    // The position of a window is that of its frame.
    const QSize outer = size + extra;
    QPoint at = window.pos();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
    if (at != window.pos()) window.move(at);
}

}  // namespace kalvar
