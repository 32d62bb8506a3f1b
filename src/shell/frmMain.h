#pragma once
// The main window: a row of buttons and the menu from which every function is reached.
// It owns Kalvar.ini beside the program: geometry, options and the default address are
// read when it is created and written back when it closes.

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class QToolButton;
class QPushButton;
class QWidget;
class Tdm;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);

    // The folder of the program with "Kalvar.ini" appended.
    static QString PlikIni();
    // Reads [Form], [Config], [Font] and [Default] into the geometry and the option globals.
    void CzytajIni();
    // Writes them back; every error is swallowed.
    void ZapiszIni();

    QWidget* TopPanel;
    QToolButton* PodatnikBtn;
    QToolButton* ZeznaniaBtn;
    QToolButton* CloseBtn;
    QPushButton* Button1;

    QMenu* System1;
    QAction* WczytajMnu;
    QAction* N3;
    QAction* NowePityMnu;
    QAction* N1;
    QAction* ParamDomyslMnu;
    QAction* N2;
    QAction* ZakonczMnu;
    QMenu* aaa1;
    QAction* CzcionkaMnu;
    QAction* OpcjeWysMnu;
    QAction* OpcjaAktualizacjaMnu;
    QAction* mnuOPP;
    QMenu* AktualizacjaMnu;
    QAction* SprawdzNowaWersjaMnu;
    QAction* ListaZmianMnu;
    // The main data module, whose connection is closed with the window.
    Tdm* DataModule = nullptr;

    QMenu* AboutMnu;
    QAction* Oprogramie1;

    // The menu commands, as the menu runs them.
    void NowePityMnuClick();
    void ParamDomyslMnuClick();
    void CzcionkaMnuClick();
    void OpcjeWysMnuClick();
    void OpcjaAktualizacjaMnuClick();
    void SprawdzNowaWersjaMnuClick();
    void ListaZmianMnuClick();
    void Oprogramie1Click();
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void mnuOPPClick();
    void WczytajMnuClick();
};

// The main window once start-up has created it.
extern TfrmMain* frmMain;
