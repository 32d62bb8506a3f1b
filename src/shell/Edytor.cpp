/*
 * The notes editor dialog. The constructor builds the menu, the tool bar, the text edit and the
 * status bar, and wires the actions to the editor and the format buttons to merges into the
 * editor's character format. EditZestaw and EditPodatnik go through Pokaz, which keeps the stored
 * text in wczytane_, shows it and runs the dialog modally. Zapisz locks the owning row, writes
 * only when the stored text still equals wczytane_, and then makes the written text the new
 * baseline. UstawPasek copies the cursor's format back into the tool bar under updating_, so the
 * button handlers do not apply it again.
 */
#include "shell/Edytor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/NotesText.h"
#include "shell/TWindow.h"

namespace {

// An action with its caption, short hint (tool tip) and long hint (status bar).
QAction* akcja(QWidget* owner, const char* name, const QString& caption, const QString& krotka,
               const QString& dluga, const QKeySequence& skrot = {}) {
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!krotka.isEmpty()) a->setToolTip(krotka);
    if (!dluga.isEmpty()) a->setStatusTip(dluga);
    if (!skrot.isEmpty()) a->setShortcut(skrot);
    // Added to the owner so that its shortcut works in the window. An empty hint or an empty key
    // sequence is left unset rather than set to nothing.
    owner->addAction(a);
    return a;
}

}  // namespace

TEditorFrm::TEditorFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EditorFrm"));
    setWindowTitle(QStringLiteral("Notatki"));
    // Only a starting size: Pokaz then applies the remembered geometry through loadWindowGeometry.
    resize(692, 431);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);

    // Icons where the style has them, so that the tool bar fits the window.
    FileSaveCmd = akcja(this, "FileSaveCmd", QStringLiteral("&Zapisz"), QStringLiteral("Zapisz"),
                        QStringLiteral("Zapisz zmiany"), QKeySequence(Qt::CTRL | Qt::Key_S));
    FilePrintCmd = akcja(this, "FilePrintCmd", QStringLiteral("&Drukuj"), QStringLiteral("Drukuj"),
                         QStringLiteral("Drukuj bieżący tekst"), QKeySequence(Qt::CTRL | Qt::Key_P));
    FileExitCmd = akcja(this, "FileExitCmd", QStringLiteral("Zamknij"), QStringLiteral("Zamknij"),
                        QStringLiteral("Zamknij edytor"), QKeySequence(Qt::ALT | Qt::Key_X));
    EditUndoCmd = akcja(this, "EditUndoCmd", QStringLiteral("&Cofnij"), QStringLiteral("Cofnij"),
                        QStringLiteral("Cofnij ostatnią operację"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditCutCmd = akcja(this, "EditCutCmd", QStringLiteral("Wyt&nij"), QStringLiteral("Wytnij"),
                       QStringLiteral("Przenieś do schowka"), QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopyCmd = akcja(this, "EditCopyCmd", QStringLiteral("&Kopiuj"), QStringLiteral("Kopiuj"),
                        QStringLiteral("Kopij do schowka"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPasteCmd = akcja(this, "EditPasteCmd", QStringLiteral("&Wklej"), QStringLiteral("Wklej"),
                         QStringLiteral("Wstaw ze schowka"), QKeySequence(Qt::CTRL | Qt::Key_V));
    // No hints and no shortcut. It is offered in the menu only, not on the tool bar.
    EditFontCmd = akcja(this, "EditFontCmd", QStringLiteral("&Czcionka..."), {}, {});
    FileSaveCmd->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // The editor's own key handling would take these keys before the actions do.
    for (QAction* a : {EditUndoCmd, EditCutCmd, EditCopyCmd, EditPasteCmd}) a->setShortcutContext(Qt::WidgetShortcut);

    MainMenu = new QMenuBar(this);
    QMenu* plik = MainMenu->addMenu(QStringLiteral("&Plik"));
    plik->addAction(FileSaveCmd);
    plik->addSeparator();
    plik->addAction(FilePrintCmd);
    plik->addSeparator();
    plik->addAction(FileExitCmd);
    QMenu* edycja = MainMenu->addMenu(QStringLiteral("&Edycja"));
    edycja->addAction(EditUndoCmd);
    edycja->addSeparator();
    edycja->addAction(EditCutCmd);
    edycja->addAction(EditCopyCmd);
    edycja->addAction(EditPasteCmd);
    edycja->addSeparator();
    edycja->addAction(EditFontCmd);
    all->setMenuBar(MainMenu);

    ToolBar = new QToolBar(this);
    ToolBar->setIconSize(QSize(16, 16));
    ToolBar->addAction(FileSaveCmd);
    ToolBar->addAction(FilePrintCmd);
    ToolBar->addSeparator();
    ToolBar->addAction(EditCutCmd);
    ToolBar->addAction(EditCopyCmd);
    ToolBar->addAction(EditPasteCmd);
    ToolBar->addAction(EditUndoCmd);
    ToolBar->addSeparator();
    FontName = new QFontComboBox(ToolBar);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setToolTip(QStringLiteral("Nazwa czcionki"));
    FontName->setStatusTip(QStringLiteral("Wybór nazwy czcionki"));
    FontName->setMaxVisibleItems(10);
    FontName->setMaximumWidth(120);
    ToolBar->addWidget(FontName);
    ToolBar->addSeparator();
    FontSize = new QSpinBox(ToolBar);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    // Point sizes from 1 to 400. UstawPasek sets the box from the format, so a size outside this
    // range is clamped in the box but not in the text.
    FontSize->setRange(1, 400);
    FontSize->setMaximumWidth(56);
    FontSize->setToolTip(QStringLiteral("Rozmiar czcionki"));
    FontSize->setStatusTip(QStringLiteral("Wybór rozmiaru czcionki"));
    ToolBar->addWidget(FontSize);
    ToolBar->addSeparator();
    // Every tool bar button is checkable, so toggled(bool) carries the state that the handlers
    // below apply.
    const auto przycisk = [this](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(ToolBar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setCheckable(true);
        ToolBar->addWidget(b);
        return b;
    };
    BoldButton = przycisk("BoldButton", QStringLiteral("B"), QStringLiteral("Pogrubienie"));
    ItalicButton = przycisk("ItalicButton", QStringLiteral("I"), QStringLiteral("Kursywa"));
    UnderlineButton = przycisk("UnderlineButton", QStringLiteral("U"), QStringLiteral("Podkreślenie"));
    ToolBar->addSeparator();
    LeftAlign = przycisk("LeftAlign", QStringLiteral("L"), QStringLiteral("Wyrównaj do lewej"));
    CenterAlign = przycisk("CenterAlign", QStringLiteral("C"), QStringLiteral("Wyśrodkuj"));
    RightAlign = przycisk("RightAlign", QStringLiteral("R"), QStringLiteral("Wyrównaj do prawej"));
    // Among these three auto-exclusive buttons of the same tool bar, checking one unchecks the
    // other two. That includes the checks made by UstawPasek.
    for (QToolButton* b : {LeftAlign, CenterAlign, RightAlign}) b->setAutoExclusive(true);
    ToolBar->addSeparator();
    BulletsButton = przycisk("BulletsButton", QStringLiteral("•"), QStringLiteral("Wypunktowanie"));
    {
        QFont f = BoldButton->font();
        f.setBold(true);
        BoldButton->setFont(f);
        f = ItalicButton->font();
        f.setItalic(true);
        ItalicButton->setFont(f);
        f = UnderlineButton->font();
        f.setUnderline(true);
        UnderlineButton->setFont(f);
    }
    all->addWidget(ToolBar);

    Editor = new QTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->document()->setDocumentMargin(6);
    all->addWidget(Editor, 1);
    // With WidgetShortcut context these actions fire only through a widget that holds them and has
    // focus. Adding them to the editor is what makes Ctrl+Z, Ctrl+X, Ctrl+C and Ctrl+V reach them
    // while typing.
    for (QAction* a : {EditUndoCmd, EditCutCmd, EditCopyCmd, EditPasteCmd}) Editor->addAction(a);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(true);
    // The left panel shows line and column and the middle one shows the modified mark. The third
    // panel stretches and is never filled. A status tip shown by event() covers these panels until
    // it is cleared.
    PozycjaPanel = new QLabel(StatusBar);
    PozycjaPanel->setMinimumWidth(180);
    ZmianyPanel = new QLabel(StatusBar);
    ZmianyPanel->setMinimumWidth(120);
    ZmianyPanel->setAlignment(Qt::AlignCenter);
    TrzeciPanel = new QLabel(StatusBar);
    TrzeciPanel->setMinimumWidth(50);
    StatusBar->addWidget(PozycjaPanel);
    StatusBar->addWidget(ZmianyPanel);
    StatusBar->addWidget(TrzeciPanel, 1);
    all->addWidget(StatusBar);

    // The bool result is dropped here, because a failed save has already been reported inside
    // Zapisz.
    connect(FileSaveCmd, &QAction::triggered, this, [this] { Zapisz(); });
    connect(FilePrintCmd, &QAction::triggered, this, &TEditorFrm::Drukuj);
    // A dialog closed this way still ends in done(), so unsaved changes are asked about first.
    connect(FileExitCmd, &QAction::triggered, this, &QDialog::close);
    connect(EditUndoCmd, &QAction::triggered, Editor, &QTextEdit::undo);
    connect(EditCutCmd, &QAction::triggered, Editor, &QTextEdit::cut);
    connect(EditCopyCmd, &QAction::triggered, Editor, &QTextEdit::copy);
    connect(EditPasteCmd, &QAction::triggered, Editor, &QTextEdit::paste);
    connect(EditFontCmd, &QAction::triggered, this, &TEditorFrm::Czcionka);
    // Disabled until the editor reports a selection or an undo step. The signals connected below
    // then keep them in step.
    EditCutCmd->setEnabled(false);
    EditCopyCmd->setEnabled(false);
    EditUndoCmd->setEnabled(false);
    connect(Editor, &QTextEdit::copyAvailable, EditCutCmd, &QAction::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, EditCopyCmd, &QAction::setEnabled);
    connect(Editor, &QTextEdit::undoAvailable, EditUndoCmd, &QAction::setEnabled);
    // Both signals refresh the tool bar: moving into differently formatted text changes the state
    // the buttons must show.
    connect(Editor, &QTextEdit::cursorPositionChanged, this, &TEditorFrm::UstawPasek);
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &TEditorFrm::UstawPasek);
    connect(Editor->document(), &QTextDocument::modificationChanged, this, &TEditorFrm::PokazZmiany);

    // Each handler builds a format with only one property set and merges it in. This changes bold,
    // italic or underline and leaves the selection's other properties as they are. The updating_
    // guard ignores the toggles that UstawPasek causes.
    const auto styl = [this](QToolButton* b, auto ustaw) {
        connect(b, &QToolButton::toggled, this, [this, ustaw](bool on) {
            if (updating_) return;
            QTextCharFormat f;
            ustaw(f, on);
            ZmienFormat(f);
        });
    };
    styl(BoldButton, [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    styl(ItalicButton, [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
    styl(UnderlineButton, [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
    connect(FontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (updating_) return;
        QTextCharFormat f;
        f.setFontPointSize(size);
        ZmienFormat(f);
    });
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (updating_) return;
        QTextCharFormat f;
        f.setFontFamilies({font.family()});
        ZmienFormat(f);
    });
    // Only the button that becomes checked acts, and the false toggle of the button it replaces is
    // ignored. AlignAbsolute makes left and right mean the page's left and right whatever the
    // layout direction.
    const auto wyrownanie = [this](QToolButton* b, Qt::Alignment a) {
        connect(b, &QToolButton::toggled, this, [this, a](bool on) {
            if (!updating_ && on) Editor->setAlignment(a);
        });
    };
    wyrownanie(LeftAlign, Qt::AlignLeft | Qt::AlignAbsolute);
    wyrownanie(CenterAlign, Qt::AlignHCenter);
    wyrownanie(RightAlign, Qt::AlignRight | Qt::AlignAbsolute);
    // Switching on makes the paragraph a disc bullet list. Switching off takes the cursor's block
    // out of its list and sets the block's indent to 0, so the paragraph is not left indented.
    connect(BulletsButton, &QToolButton::toggled, this, [this](bool on) {
        if (updating_) return;
        QTextCursor c = Editor->textCursor();
        if (on) {
            c.createList(QTextListFormat::ListDisc);
        } else if (QTextList* list = c.currentList()) {
            list->remove(c.block());
            QTextBlockFormat b = c.blockFormat();
            b.setIndent(0);
            c.setBlockFormat(b);
        }
    });
    // Brings the buttons, the size box and the position panel in line with the empty editor before
    // anything is loaded.
    UstawPasek();
}

void TEditorFrm::EditZestaw(int zestId) { Pokaz(Tryb::Zestaw, zestId); }

void TEditorFrm::EditPodatnik(int podatId) { Pokaz(Tryb::Podatnik, podatId); }

void TEditorFrm::Pokaz(Tryb tryb, int id) {
    tryb_ = tryb;
    id_ = id;
    // The mode chooses the source, the set's notes or the taxpayer's. The same choice is made
    // again in Zapisz.
    wczytane_ = tryb == Tryb::Zestaw ? dm().ReadNotatki(id) : dm().ReadPod_Notatki(id);
    kalvar::showNotes(*Editor, wczytane_);
    kalvar::loadWindowGeometry(*this);
    PokazPozycje();
    PokazZmiany();
    Editor->setFocus();
    // Blocks until done() closes the dialog. Nothing is written unless Zapisz succeeded on the
    // way.
    exec();
}

bool TEditorFrm::Zapisz() {
    // Taken before the transaction, so the text compared and written is what was on screen when
    // saving began.
    const std::string text = kalvar::notesToStore(*Editor->document());
    try {
        kalvar::SaveScope zapis;
        // Notes saved meanwhile in another window or on another workstation are not
        // written over unseen; the row is taken before it is compared, so that none lands
        // between the comparison and the write.
        if (tryb_ == Tryb::Zestaw)
            dm().ZablokujWiersz("ZESTAW", "ZEST_ID", id_);
        else
            dm().ZablokujWiersz("PODATNIK", "PODAT_ID", id_);
        // The text is compared with wczytane_, not with what is on screen. For example, if another
        // window stored "B" after this one read "A", this check fails and nothing is written.
        if ((tryb_ == Tryb::Zestaw ? dm().ReadNotatki(id_) : dm().ReadPod_Notatki(id_)) != wczytane_)
            throw std::runtime_error(
                "Notatki zostały zmienione w innym oknie lub na innym stanowisku po ich otwarciu tutaj. "
                "Aby nie zastąpić tamtych zmian, tego tekstu nie zapisano: skopiuj go, zamknij okno bez zapisu "
                "i otwórz notatki ponownie.");
        if (tryb_ == Tryb::Zestaw)
            dm().WriteNotatki(id_, text);
        else
            dm().WritePod_Notatki(id_, text);
        // Reached only when the lock, the comparison and the write have all succeeded.
        zapis.Commit();
    } catch (const std::exception& e) {
        // The text stays, still marked as changed: the user may try again or copy it.
        MsgBlad(std::string("Nie udało się zapisać notatek:\r") + e.what());
        return false;
    }
    // The new baseline, so a second save in the same session does not take this window's own write
    // for someone else's change.
    wczytane_ = text;
    // Clearing the flag emits modificationChanged, which empties the "Zmodyfikowano" panel through
    // PokazZmiany.
    Editor->document()->setModified(false);
    return true;
}

// If the user answers yes and the save fails, the dialog stays open. If the user answers no, it
// closes and the changes are discarded. For a dialog that is not shown, the question and saving
// the geometry are both skipped.
void TEditorFrm::done(int r) {
    if (isVisible() && Editor->document()->isModified() && MsgPytanie("Zapisać wprowadzone zmiany?") && !Zapisz())
        return;
    if (isVisible()) kalvar::saveWindowGeometry(*this);
    QDialog::done(r);
}

bool TEditorFrm::event(QEvent* e) {
    // The long hint of what the mouse is over goes to the status bar.
    if (e->type() == QEvent::StatusTip) {
        // Consumed here in both cases, so the tip does not travel on to the parent window. An
        // empty tip clears the message and shows the panels again.
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        if (tip.isEmpty())
            StatusBar->clearMessage();
        else
            StatusBar->showMessage(tip);
        return true;
    }
    return QDialog::event(e);
}

// With a selection, the set properties are merged into it. Without one, they go into the format
// the cursor uses for text typed next.
void TEditorFrm::ZmienFormat(const QTextCharFormat& f) { Editor->mergeCurrentCharFormat(f); }

void TEditorFrm::UstawPasek() {
    // Set for the whole refresh: each setChecked, setValue and setCurrentFont below emits a signal
    // whose handler would otherwise write the format back into the text.
    updating_ = true;
    const QTextCharFormat f = Editor->currentCharFormat();
    // Any weight from Bold up counts as bold, so Black text lights the button too.
    BoldButton->setChecked(f.fontWeight() >= QFont::Bold);
    ItalicButton->setChecked(f.fontItalic());
    UnderlineButton->setChecked(f.fontUnderline());
    BulletsButton->setChecked(Editor->textCursor().currentList() != nullptr);
    const QFont font = f.font();
    // pointSize() is -1 for a font sized in pixels. In that case the box shows the editor's own
    // point size instead.
    FontSize->setValue(font.pointSize() > 0 ? font.pointSize() : Editor->font().pointSize());
    FontName->setCurrentFont(font);
    // Centre is tested first, then right. Everything else, justified text included, shows as left.
    const Qt::Alignment a = Editor->alignment();
    if (a & Qt::AlignHCenter)
        CenterAlign->setChecked(true);
    else if (a & Qt::AlignRight)
        RightAlign->setChecked(true);
    else
        LeftAlign->setChecked(true);
    updating_ = false;
    PokazPozycje();
}

void TEditorFrm::PokazPozycje() {
    const QTextCursor c = Editor->textCursor();
    // blockNumber counts paragraphs, so "Wiersz" is the paragraph and not the wrapped screen line.
    // Both numbers are 1-based: the very start of the text shows 1 and 1.
    PozycjaPanel->setText(QString::asprintf("Wiersz: %3d   Kolumna: %3d", c.blockNumber() + 1, c.positionInBlock() + 1));
}

void TEditorFrm::PokazZmiany() {
    ZmianyPanel->setText(Editor->document()->isModified() ? QStringLiteral("Zmodyfikowano") : QString());
}

void TEditorFrm::Drukuj() {
    QPrinter printer;
    // The job name shown in the print queue.
    printer.setDocName(QStringLiteral("Test"));
    QPrintDialog dialog(&printer, this);
    // Prints the whole document, not just the selection.
    if (dialog.exec() == QDialog::Accepted) Editor->document()->print(&printer);
}

void TEditorFrm::Czcionka() {
    bool ok = false;
    // The dialog starts from the font at the cursor. On cancel nothing is merged, but the tool bar
    // is still refreshed and focus goes back to the text.
    const QFont font = QFontDialog::getFont(&ok, Editor->currentCharFormat().font(), this);
    if (ok) {
        QTextCharFormat f;
        f.setFont(font);
        ZmienFormat(f);
    }
    UstawPasek();
    Editor->setFocus();
}
