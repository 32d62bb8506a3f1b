#include "shell/TWindow.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QSettings>
#include <QWidget>
#include <QWindow>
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

// Set on a window fitted with the frame of another window: its own frame, known once the
// window manager has framed it, decides again.
constexpr const char* kZgadnietaRamka = "kalvarZgadnietaRamka";
// Set on a window whose content went into a scroll area.
constexpr const char* kPrzewijane = "kalvarPrzewijane";

// The program's own dialogs may have their content scrolled; Qt's standard dialogs lay
// themselves out and keep their layouts to themselves.
bool moznaPrzewijac(const QWidget& w) {
    if (!qobject_cast<const QDialog*>(&w) || w.property(kPrzewijane).toBool()) return false;
    for (const char* standardowe : {"QMessageBox", "QFileDialog", "QInputDialog", "QColorDialog", "QFontDialog",
                                    "QProgressDialog", "QErrorMessage", "QWizard", "QAbstractPrintDialog",
                                    "QPageSetupDialog", "QPrintPreviewDialog"})
        if (w.inherits(standardowe)) return false;
    return true;
}

// Puts the content of a window whose layout cannot shrink to `space` into a scroll area, so that
// the window can: the same layout, the same widgets, one level down.
void przewijajGdyZaDuze(QWidget& window, const QSize& space) {
    QLayout* layout = window.layout();
    if (!layout || !moznaPrzewijac(window)) return;
    const QSize potrzeba = layout->totalMinimumSize();
    if (potrzeba.width() <= space.width() && potrzeba.height() <= space.height()) return;
    auto* tresc = new QWidget;
    tresc->setObjectName(window.objectName() + QStringLiteral("Tresc"));
    tresc->setLayout(layout);  // takes the layout, and the widgets it arranges, off the window
    auto* przewijanie = new QScrollArea(&window);
    przewijanie->setObjectName(QStringLiteral("Przewijanie"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(tresc);
    auto* zewnetrzny = new QVBoxLayout(&window);
    zewnetrzny->setContentsMargins(0, 0, 0, 0);
    zewnetrzny->addWidget(przewijanie);
    zewnetrzny->activate();  // the window's minimum is now the scroll area's
    window.setProperty(kPrzewijane, true);
}

void dopasuj(QWidget& window, const QMargins& frame) {
    QScreen* screen = window.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    przewijajGdyZaDuze(window, room.size() - extra);
    const QSize size = window.size().boundedTo(room.size() - extra).expandedTo(window.minimumSize());
    if (size != window.size()) window.resize(size);
    // The position of a window is that of its frame.
    const QSize outer = size + extra;
    QPoint at = window.pos();
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
    if (at != window.pos()) window.move(at);
}

}  // namespace

void fitToScreen(QWidget& window) {
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // A window not yet shown has no frame yet: it gets the one of the window it opens over, and
    // is fitted again by its own once the window manager has framed it (refitWithOwnFrame).
    QMargins frame = frameOf(window);
    window.setProperty(kZgadnietaRamka, frame.isNull());
    if (frame.isNull())
        for (const QWidget* other : {static_cast<const QWidget*>(window.parentWidget() ? window.parentWidget()->window()
                                                                                       : nullptr),
                                     static_cast<const QWidget*>(QApplication::activeWindow())})
            if (other && other != &window && other->isVisible() && !frameOf(*other).isNull()) {
                frame = frameOf(*other);
                break;
            }
    dopasuj(window, frame);
}

bool placeOverOpener(QWidget& window) {
    if (!qobject_cast<QDialog*>(&window) || window.testAttribute(Qt::WA_Moved)) return false;
    const auto shown = [&window](QWidget* w) { return w && w != &window && w->isVisible() ? w : nullptr; };
    QWidget* opener = window.parentWidget() ? shown(window.parentWidget()->window())
                                            : shown(QApplication::activeWindow());
    if (!opener) opener = shown(QApplication::activeModalWidget());
    // Opened by no window (at start-up), it stands in the middle of the screen.
    QRect over;
    if (opener) {
        over = opener->frameGeometry();
        if (QWindow* okno = window.windowHandle(); okno && !window.parentWidget() && opener->windowHandle())
            okno->setTransientParent(opener->windowHandle());
    } else if (const QScreen* screen = window.screen()) {
        over = screen->availableGeometry();
    } else {
        return false;
    }
    // Not framed yet, the dialog will be framed as the window it opens over.
    QMargins frame = frameOf(window);
    if (frame.isNull() && opener) frame = frameOf(*opener);
    const QSize outer = window.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    window.move(over.x() + (over.width() - outer.width()) / 2, over.y() + (over.height() - outer.height()) / 2);
    return true;
}

void refitWithOwnFrame(QWidget& window) {
    if (!window.property(kZgadnietaRamka).toBool() || !window.isVisible()) return;
    const QMargins frame = frameOf(window);
    if (frame.isNull()) return;
    window.setProperty(kZgadnietaRamka, false);
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    dopasuj(window, frame);
}

}  // namespace kalvar
