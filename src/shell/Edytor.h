#pragma once
// TEditorFrm: the rich-text editor of free notes, of a return set (ZESTAW.NOTATKI) or of a
// taxpayer (PODATNIK.NOTATKI). The caller creates it, runs one entry (modal) and frees it;
// then it reloads the notes into its own view (showNotes).
//
// Closing with unsaved changes asks "Zapisać wprowadzone zmiany?"; a save that the database
// refuses is reported with the database's message, the text stays and the window stays open.
#include <QDialog>
#include <string>

class QAction;
class QActionGroup;
class QFontComboBox;
class QLabel;
class QMenuBar;
class QSpinBox;
class QStatusBar;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QToolButton;

class TEditorFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEditorFrm(QWidget* parent = nullptr);

    // The notes of set zestId ("Notatki").
    void EditZestaw(int zestId);
    // The notes of taxpayer podatId.
    void EditPodatnik(int podatId);

    // Writes the notes; false (reported, still modified) when the database refuses.
    bool Zapisz();

    QTextEdit* Editor;
    QMenuBar* MainMenu;
    QToolBar* ToolBar;
    QFontComboBox* FontName;
    QSpinBox* FontSize;
    QToolButton* BoldButton;
    QToolButton* ItalicButton;
    QToolButton* UnderlineButton;
    QToolButton* LeftAlign;
    QToolButton* CenterAlign;
    QToolButton* RightAlign;
    QToolButton* BulletsButton;
    QStatusBar* StatusBar;
    QLabel* PozycjaPanel;
    QLabel* ZmianyPanel;
    QLabel* TrzeciPanel;

    QAction* FileSaveCmd;
    QAction* FilePrintCmd;
    QAction* FileExitCmd;
    QAction* EditUndoCmd;
    QAction* EditCutCmd;
    QAction* EditCopyCmd;
    QAction* EditPasteCmd;
    QAction* EditFontCmd;

    void done(int r) override;

protected:
    bool event(QEvent* e) override;

private:
    enum class Tryb { Zestaw, Podatnik };
    void Pokaz(Tryb tryb, int id);
    void UstawPasek();
    void PokazPozycje();
    void PokazZmiany();
    void Drukuj();
    void Czcionka();
    void ZmienFormat(const QTextCharFormat& f);

    Tryb tryb_ = Tryb::Zestaw;
    int id_ = 0;
    std::string wczytane_;  // the notes as stored when read or last saved here
    bool updating_ = false;
};
