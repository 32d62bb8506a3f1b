/*
 * Implements the download dialog. Pokaz resets the result and runs the dialog modally; the button
 * calls Pobierz, which builds the target path and runs PobierzPlik, a blocking HTTPS GET streamed
 * into a QSaveFile. Status and the progress callback process window messages so the dialog
 * repaints during the transfer. A successful download sets SciezkaInstalatora, which makes the
 * button open the folder and close the dialog.
 */
#include "shell/update/PobierzFrm.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

#include "core/komun.h"
#include "platform/net/Https.h"
#include "shell/QtText.h"
#include "shell/update/Aktualizacja.h"

namespace aktual = kalvar::aktualizacja;

TPobierzFrm::TPobierzFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PobierzFrm"));
    setWindowTitle(QStringLiteral("Pobieranie aktualizacji"));
    auto* outer = new QVBoxLayout(this);
    auto* info = new QGroupBox(QStringLiteral("Informacja"), this);
    auto* i = new QVBoxLayout(info);
    InfoLbl = new QLabel(info);
    InfoLbl->setObjectName(QStringLiteral("InfoLbl"));
    InfoLbl->setWordWrap(true);
    InfoLbl->setMinimumWidth(420);
    i->addWidget(InfoLbl);
    outer->addWidget(info);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    PobierzBtn = new QPushButton(QStringLiteral("&Pobierz"), this);
    PobierzBtn->setObjectName(QStringLiteral("PobierzBtn"));
    przyciski->addWidget(PobierzBtn);
    przyciski->addStretch(1);
    outer->addLayout(przyciski);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    outer->addWidget(StatusBar);
    connect(PobierzBtn, &QPushButton::clicked, this, &TPobierzFrm::PobierzBtnClick);
}

void TPobierzFrm::Pokaz() {
    // Cleared so that the button's check sees only a download made during this showing.
    SciezkaInstalatora.clear();
    InfoLbl->setText(QStringLiteral("Plik aktualizacji zostanie zapisany w folderze: ") +
                     QDir::toNativeSeparators(kalvar::qs(aktual::FolderPobierania())) +
                     QStringLiteral("\n\nLista zmian jest dostępna w menu Aktualizacja\\Lista zmian. "));
    StatusBar->clearMessage();
    PobierzBtn->setEnabled(true);
    adjustSize();
    exec();
}

void TPobierzFrm::Status(const QString& tekst) {
    StatusBar->showMessage(tekst);
    // Without processing events the message would not be painted before the blocking download
    // starts.
    QApplication::processEvents();
}

void TPobierzFrm::PobierzPlik(const std::string& plik, const std::string& sciezka) {
    if (aktual::Ustawienia().Serwer.empty()) throw std::runtime_error("Nie podano serwera aktualizacji");
    // The target folder is created first, since the save file cannot be opened in a missing
    // folder.
    QDir().mkpath(QFileInfo(kalvar::qs(sciezka)).absolutePath());
    QSaveFile cel(kalvar::qs(sciezka));
    if (!cel.open(QIODevice::WriteOnly)) throw std::runtime_error("Nie można zapisać pliku " + sciezka);
    kalvar::net::HttpsOptions o;
    o.caFile = aktual::Ustawienia().PlikCA;
    // The sink reports false when a chunk was not written whole.
    o.sink = [&cel](const char* d, std::size_t n) { return cel.write(d, static_cast<qint64>(n)) == static_cast<qint64>(n); };
    o.progress = [](std::uint64_t, std::uint64_t) {
        QApplication::processEvents();  // the status bar stays painted
        return true;
    };
    const kalvar::net::HttpsResponse r = kalvar::net::httpsGet(kalvar::net::joinUrl(aktual::Ustawienia().Serwer, plik), o);
    if (!r.ok()) {
        cel.cancelWriting();
        // After cancelWriting, commit discards the temporary file and leaves `sciezka` as it was.
        cel.commit();  // removes what was written
        // A transfer that did not complete reports its own error text; otherwise the status code
        // is named.
        if (!r.completed) throw std::runtime_error(r.error);
        throw std::runtime_error("Serwer odpowiedział kodem " + std::to_string(r.status));
    }
    if (!cel.commit()) throw std::runtime_error("Nie można zapisać pliku " + sciezka + ": " + kalvar::ss(cel.errorString()));
}

void TPobierzFrm::Pobierz() {
    const std::string sciezka = kalvar::ss(QDir(kalvar::qs(aktual::FolderPobierania())).filePath(
        QString::fromLatin1(aktual::PLIK_AKTUALIZACJI)));
    Status(QStringLiteral(" Pobieranie pliku - proszę czekać ..."));
    // Disabled because processEvents runs during the transfer, so a second click cannot start
    // another download.
    PobierzBtn->setEnabled(false);
    try {
        PobierzPlik(aktual::PLIK_AKTUALIZACJI, sciezka);
        SciezkaInstalatora = sciezka;
    } catch (const std::exception& e) {
        // The status is cleared before the message box so the wait message does not stay behind
        // it.
        Status(QString());
        MsgBlad(std::string("Nie udało się pobrać pliku.\rKomunikat błędu: ") + e.what());
    }
    Status(QString());
    PobierzBtn->setEnabled(true);
}

void TPobierzFrm::PobierzBtnClick() {
    Pobierz();
    // A failed download leaves SciezkaInstalatora empty and the dialog open for another try.
    if (SciezkaInstalatora.empty()) return;
    // The file is shown in its folder; the user decides what to do with it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(kalvar::qs(SciezkaInstalatora)).absolutePath()));
    accept();
}
