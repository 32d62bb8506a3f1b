#pragma once
// "Pobieranie aktualizacji": downloads the update file into the user's download folder. A file
// counts only when it arrived whole over a verified connection with status 200; it is written
// beside its place under another name and renamed, so no partial file is ever left. The
// program does not run it and keeps running.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QStatusBar;

class TPobierzFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPobierzFrm(QWidget* parent = nullptr);

    // Clears the last result and shows the window modally.
    void Pokaz();
    // Downloads the update file; on success SciezkaInstalatora names it, on failure the
    // error is shown.
    void Pobierz();
    // GET of `plik` from the update server into `sciezka`; raises with the reason when the
    // file did not arrive whole (nothing is then left at `sciezka`).
    void PobierzPlik(const std::string& plik, const std::string& sciezka);
    // Puts the text into the status bar and lets waiting window messages run.
    void Status(const QString& tekst);

    // Full path of the downloaded file; empty when nothing was downloaded.
    std::string SciezkaInstalatora;

    QLabel* InfoLbl;
    QPushButton* PobierzBtn;
    QStatusBar* StatusBar;

private:
    void PobierzBtnClick();
};
