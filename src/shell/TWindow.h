#pragma once
// Position and size of every window between runs, kept per user in the native settings
// store under "Mirvak" / the program title / the window's name.

#include <QString>

class QWidget;

class TWindow {
public:
    explicit TWindow(QString tytul);

    void SetNazwa(const QString& nazwa) { Nazwa = nazwa; }
    void SetLeft(int v);    // negative values become 0
    void SetTop(int v);     // negative values become 0
    void SetWidth(int v);   // values below 20 become 20
    void SetHeight(int v);  // values below 20 become 20

    // Reads the four values of the current name; false (fields unchanged) when nothing
    // was ever saved under that name.
    bool Load();
    // Writes the four values under the current name; errors are ignored.
    void Save();

    QString Nazwa;
    QString Tytul;
    int Left = 0;
    int Top = 0;
    int Width = 20;
    int Height = 20;
};

// The one store every window uses; its title is "Kalvar 2022".
extern TWindow Okno;

namespace kalvar {

// The calling protocol of a form window: on creation, take the saved geometry of the
// window's object name when there is one; on close, save the current geometry.
void loadWindowGeometry(QWidget& window);
void saveWindowGeometry(QWidget& window);

// Puts a window about to be shown, frame and all, inside the available area of its screen
// (without the panels of the desktop): shrunk to it when larger (not below the window's
// minimum size; a form's pages then scroll), moved into it when it would stand out. The
// application does this for every window it shows, so a remembered geometry of a larger
// screen opens inside the present one too. Maximised and full-screen windows are left alone.
// One of the program's dialogs whose layout cannot shrink that far gets its content in a scroll
// area (the same layout and widgets, one level down), so that it can.
void fitToScreen(QWidget& window);
// A window shown before the window manager framed it was fitted with the frame of the window it
// opened over; once its own frame is known (it has moved or been activated), it is fitted again
// with that frame, once.
void refitWithOwnFrame(QWidget& window);

// A dialog about to be shown without a position of its own (none remembered) opens over the
// window that opened it (its parent's window, or else the active window): centred on it, and
// kept above it by the window manager, whose transient parent it becomes; opened by no window,
// in the middle of the screen. Answers whether it placed the dialog. The application does this
// for every dialog it shows, before fitToScreen, and afterwards takes the position for none of
// the dialog's own: the program's long-lived dialogs have no parent and serve many windows, so
// each showing places them anew.
bool placeOverOpener(QWidget& window);

}  // namespace kalvar
