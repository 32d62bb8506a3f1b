// The update functions against a local HTTPS server with a certificate authority of the test's
// own: the version check, the change list and the download.
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <httplib.h>

#include <mutex>

#include "core/Globals.h"
#include "shell/frmMain.h"
#include "shell/update/Aktualizacja.h"
#include "shell/update/PobierzFrm.h"
#include "shell/update/ZmianyFrm.h"
#include "support/net/HttpsTestServer.h"
#include "support/qt/ProgramFolder.h"
#include "support/window/WindowTest.h"

namespace {

namespace aktual = kalvar::aktualizacja;
using kalvar::test::HttpsTestServer;

// Records the addresses the program asks the desktop to open, instead of opening them.
class OtwieraneAdresy : public QObject {
    Q_OBJECT
public:
    // Local file addresses now go to `otworz` instead of the desktop. The destructor removes the
    // handler so that no later call reaches this object once it is gone.
    OtwieraneAdresy() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "otworz"); }
    ~OtwieraneAdresy() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> adresy;
public slots:
    void otworz(const QUrl& url) { adresy << url; }
};

// What the server serves; the tests change it between requests.
struct Serwowane {
    // Guards every field below. The server's handlers read them while the tests change them
    // between requests.
    std::mutex m;
    std::string wersja, zmiany;
    std::string plik;          // the update file
    bool plikUciety = false;   // announced whole, sent in part
};

// An update file that would leave a mark if anything ran it.
const std::string kAktualizacja = "#!/bin/sh\ntouch \"$(dirname \"$0\")/uruchomiono\"\n" + std::string(70000, '#') + "\n";

// One server for the whole suite, whose three paths serve whatever `serwowane_` holds at the
// moment of the request.
class Update : public kalvar::test::WindowTest {
protected:
    static void SetUpTestSuite() {
        serwowane_ = new Serwowane;
        server_ = new HttpsTestServer;
        auto& http = server_->http();
        http.Get("/Dravik2023.txt", [](const httplib::Request&, httplib::Response& res) {
            std::lock_guard l(serwowane_->m);
            res.set_content(serwowane_->wersja, "text/plain");
        });
        http.Get("/Dravik2023Info.txt", [](const httplib::Request&, httplib::Response& res) {
            std::lock_guard l(serwowane_->m);
            res.set_content(serwowane_->zmiany, "text/plain");
        });
        http.Get("/Aktual_Kalvar_2023.exe", [](const httplib::Request&, httplib::Response& res) {
            std::lock_guard l(serwowane_->m);
            // An empty update file is answered with 404. The missing-file case relies on this.
            if (serwowane_->plik.empty()) {
                res.status = 404;
                return;
            }
            // Copied under the lock, so the content provider below works on its own copy after the
            // handler returns.
            const std::string plik = serwowane_->plik;
            if (!serwowane_->plikUciety) {
                res.set_content(plik, "application/octet-stream");
                return;
            }
            // The full length is announced, but the provider writes only half the file on its
            // first call. It returns false on any later call, so the client receives a body
            // shorter than announced.
            res.set_content_provider(plik.size(), "application/octet-stream",
                                     [plik](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;  // the connection drops
                                         sink.write(plik.data(), plik.size() / 2);
                                         return true;
                                     });
        });
        server_->start();
    }
    static void TearDownTestSuite() {
        delete server_;
        delete serwowane_;
        WindowTest::TearDownTestSuite();
    }
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(pobrane_.isValid());
        // Each test points the update functions at this server and its certificate authority, and
        // downloads into a fresh empty folder. What the server serves is cleared as well.
        aktual::Ustawienia() = {server_->baseUrl(), server_->caFile(), pobrane_.path().toStdString()};
        std::lock_guard l(serwowane_->m);
        serwowane_->wersja = serwowane_->zmiany = serwowane_->plik = "";
        serwowane_->plikUciety = false;
    }
    void TearDown() override {
        // Cleared so that nothing outside these tests is left pointing at the test server.
        aktual::Ustawienia() = {};
        WindowTest::TearDown();
    }
    // A member pointer lets one helper set any of the three strings under the lock.
    static void serwuj(std::string Serwowane::*co, std::string tekst) {
        std::lock_guard l(serwowane_->m);
        serwowane_->*co = std::move(tekst);
    }
    // Hidden and system files are listed too, so a leftover partial file of any kind shows up.
    QStringList wFolderze() const { return QDir(pobrane_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir pobrane_;
    static HttpsTestServer* server_;
    static Serwowane* serwowane_;
};

HttpsTestServer* Update::server_ = nullptr;
Serwowane* Update::serwowane_ = nullptr;

TEST_F(Update, VersionFileDecidesWhetherANewerVersionIsOffered) {
    struct Case {
        std::string wersja;
        std::vector<std::string> komunikaty;
    };
    const std::string pytanie = "Jest nowsza wersja programu.\rPobrać plik aktualizacji?";
    const std::string brak = "Nie ma nowszej wersji programu.";
    const std::vector<Case> cases = {
        {"01.24.02.13", {pytanie}},
        {"01.24.02.12", {brak}},
        {"01.24.01.30", {brak}},
        {"01.24.02.13\n", {brak}},  // the file must hold the version text and nothing more
        {"1.24.02.13", {brak}},
        {"", {}},
        {" \r\n ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wersja);
        serwuj(&Serwowane::wersja, c.wersja);
        messages.clear();
        // The question is answered No. No download window then opens and the folder stays empty,
        // which the loop checks.
        if (!c.komunikaty.empty() && c.komunikaty[0] == pytanie) messages.answer(false);  // No changes nothing
        aktual::SprawdzNowaWersje();
        EXPECT_EQ(messages.texts(), c.komunikaty);
        EXPECT_TRUE(wFolderze().isEmpty());
    }
}

TEST_F(Update, AServerThatCannotBeTrustedOrReachedSaysNothing) {
    serwuj(&Serwowane::wersja, "01.24.02.13");
    const int przed = server_->requests();
    // With an authority that did not sign the server's certificate, the handshake fails.
    aktual::Ustawienia().PlikCA = server_->untrustedCaFile();
    aktual::SprawdzNowaWersje();
    aktual::Ustawienia().PlikCA = "";  // the system's store does not know the test's authority
    aktual::SprawdzNowaWersje();
    // A port nothing listens on: the connection itself is refused.
    aktual::Ustawienia() = {"https://127.0.0.1:" + std::to_string(kalvar::test::closedPort()), server_->caFile(), ""};
    aktual::SprawdzNowaWersje();
    EXPECT_TRUE(messages.empty());
    // The two refused handshakes delivered no request.
    EXPECT_EQ(server_->requests(), przed);

    // No server set (as the program ships): nothing is requested at all.
    aktual::Ustawienia() = {};
    aktual::SprawdzNowaWersje();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(server_->requests(), przed);
}

TEST_F(Update, ChangeListIsShownWithThisVersionsDate) {
    serwuj(&Serwowane::zmiany, "Wersja 01.24.02.13\r\n- poprawka wydruku PIT/O\r\n");
    TZmianyFrm okno;
    runModal(
        [&] {
            okno.Pokaz();
            return 0;
        },
        [](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Lista zmian w programie"));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("WersjaLbl"))->text(), QStringLiteral("12.02.2024 r."));
            // The CR LF line ends are shown as plain newlines.
            EXPECT_EQ(w.findChild<QPlainTextEdit*>(QStringLiteral("Info"))->toPlainText(),
                      QStringLiteral("Wersja 01.24.02.13\n- poprawka wydruku PIT/O\n"));
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        });
    EXPECT_TRUE(messages.empty());

    // Empty or untrusted: the warning, no window.
    serwuj(&Serwowane::zmiany, "  \r\n");
    okno.Pokaz();
    aktual::Ustawienia().PlikCA = server_->untrustedCaFile();
    serwuj(&Serwowane::zmiany, "zmiany");
    okno.Pokaz();
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Brak informacji o zmianach!", "Brak informacji o zmianach!"}));
}

TEST_F(Update, TheUpdateFileIsSavedWholeAndShownButNeverRun) {
    OtwieraneAdresy otwierane;
    serwuj(&Serwowane::wersja, "01.24.02.13");
    serwuj(&Serwowane::plik, kAktualizacja);
    // The question is answered Yes, so the download window opens.
    messages.answer(true);
    const QString folder = pobrane_.path();
    runModal(
        [] {
            aktual::SprawdzNowaWersje();
            return 0;
        },
        [&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Pobieranie aktualizacji"));
            const QString info = w.findChild<QLabel*>(QStringLiteral("InfoLbl"))->text();
            EXPECT_TRUE(info.startsWith(QStringLiteral("Plik aktualizacji zostanie zapisany w folderze: ") + folder + "\n"))
                << info.toStdString();
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("PobierzBtn")), Qt::LeftButton);
            EXPECT_FALSE(w.isVisible());
        });
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Jest nowsza wersja programu.\rPobrać plik aktualizacji?"});
    EXPECT_EQ(wFolderze(), QStringList{QStringLiteral("Aktual_Kalvar_2023.exe")});
    QFile f(folder + QStringLiteral("/Aktual_Kalvar_2023.exe"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), kAktualizacja);
    // The file is written without execute permission.
    EXPECT_FALSE(f.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser));
    // The saved folder is opened exactly once through the desktop, and here the handler records
    // that instead.
    EXPECT_EQ(otwierane.adresy, QList<QUrl>{QUrl::fromLocalFile(folder)});
    // The script would create this file if it had been run.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/uruchomiono")));
}

TEST_F(Update, AFailedDownloadSaysWhyAndLeavesNoFile) {
    struct Case {
        const char* what;
        bool uciety;
        bool obcyUrzad;
        const char* powod;  // a part of the reason
    };
    const std::vector<Case> cases = {
        {"missing file", false, false, "404"},
        {"body cut short", true, false, ""},
        {"untrusted certificate", false, true, "certificate"},
    };
    OtwieraneAdresy otwierane;
    TPobierzFrm okno;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // An emptied file makes the server answer 404.
        serwuj(&Serwowane::plik, std::string(c.what) == std::string("missing file") ? "" : kAktualizacja);
        {
            std::lock_guard l(serwowane_->m);
            serwowane_->plikUciety = c.uciety;
        }
        aktual::Ustawienia().PlikCA = c.obcyUrzad ? server_->untrustedCaFile() : server_->caFile();
        runModal(
            [&] {
                okno.Pokaz();
                return 0;
            },
            [&](QWidget& w) {
                auto* pobierz = w.findChild<QPushButton*>(QStringLiteral("PobierzBtn"));
                QTest::mouseClick(pobierz, Qt::LeftButton);
                // After a failure the window stays open with its button enabled. The test closes
                // it itself so that `runModal` returns.
                EXPECT_TRUE(w.isVisible());  // the window stays for another try
                EXPECT_TRUE(pobierz->isEnabled());
                w.close();
            });
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
        const std::string tekst = messages.last().text;
        const std::string poczatek = "Nie udało się pobrać pliku.\rKomunikat błędu: ";
        // Every failure message starts with this text and carries a reason after it. The reason
        // contains `powod`, an empty part for the cut body.
        EXPECT_EQ(tekst.substr(0, poczatek.size()), poczatek);
        EXPECT_GT(tekst.size(), poczatek.size());
        EXPECT_NE(tekst.find(c.powod), std::string::npos) << tekst;
        // A failed download leaves no installer path and no file, whole or partial, in the folder.
        EXPECT_TRUE(okno.SciezkaInstalatora.empty());
        EXPECT_TRUE(wFolderze().isEmpty()) << wFolderze().join(",").toStdString();
    }
    EXPECT_TRUE(otwierane.adresy.isEmpty());
}

TEST_F(Update, TheCheckAtStartSendsNoRequest) {
    kalvar::test::ProgramFolder folder;
    kalvar::test::resetOptionGlobals();
    // The start-up check option is on, yet building the main window sends no request and leaves
    // the update menu hidden.
    ASSERT_TRUE(OpcjaSprawdzWersje);
    serwuj(&Serwowane::wersja, "01.24.02.13");
    const int przed = server_->requests();
    {
        TfrmMain w;
        activate(w);
        QApplication::processEvents();
        EXPECT_FALSE(w.AktualizacjaMnu->menuAction()->isVisible());
        w.close();
    }
    EXPECT_EQ(server_->requests(), przed);
    EXPECT_TRUE(messages.empty());
}

}  // namespace

#include "AktualizacjaTest.moc"
