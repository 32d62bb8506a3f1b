/*
 * Tests that the main window reads its settings file into the window geometry and the option
 * globals, writes them back on close, leaves a settings file it cannot read untouched, and shows
 * or hides its menus and buttons. Each test makes its own ProgramFolder and builds TfrmMain in an
 * inner scope, so the window is closed and destroyed before the file is read back. The window
 * works through the option globals, so the fixture resets them before and after every test;
 * otherwise a value such as OpcjaDuplex set in one test would carry into the next.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "support/qt/ProgramFolder.h"
#include "core/Globals.h"
#include "shell/frmMain.h"

namespace {

using kalvar::test::ProgramFolder;

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override { kalvar::test::resetOptionGlobals(); }
    void TearDown() override { kalvar::test::resetOptionGlobals(); }
};

TEST_F(MainWindow, FirstStartWithoutIniUsesTheDefaultsAndWritesEveryKeyOnClose) {
    ProgramFolder folder;
    ASSERT_FALSE(folder.hasIni());
    {
        TfrmMain w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Kalvar roczne"));
        // With no file, the position is 80,70 and the size 686x538; these are the numbers later
        // written as Top, Left, Width and Height.
        EXPECT_EQ(w.pos(), QPoint(80, 70));
        EXPECT_EQ(w.size(), QSize(686, 538));
        w.show();
        EXPECT_TRUE(w.close());
    }
    // A first close writes every section and key, in this order, with LF line ends.
    EXPECT_EQ(folder.readIni(),
              "[Form]\nTop=70\nLeft=80\nWidth=686\nHeight=538\n"
              "[Config]\nCien=0\nDuplex=0\nDrukNrRef=1\nSprawdzWersje=1\nNieWeryfikujXml=0\n"
              "UpoWPrzegladarce=0\n"
              "[Font]\nSize=10\nName=Arial\n"
              "[Default]\nKraj=POLSKA\nWojew=\nPowiat=\nGmina=\nMiasto=\nKodPoczt=\n");
}

TEST_F(MainWindow, ReadsKeysInAnyCaseAndKeepsTheOtherSections) {
    ProgramFolder folder;
    // The file has CRLF ends, a comment line, keys and section names in mixed case, and the
    // sections [BAZA] and [Marginesy], which the window does not read.
    folder.writeIni(
        "; ustawienia\r\n"
        "[BAZA]\r\nPlik=serwer:/bazy/kalvar.fdb\r\n"
        "[form]\r\ntop=15\r\nLEFT=25\r\nWidth=700\r\nheight=400\r\n"
        "[Config]\r\nCien=7\r\nDrukNrRef=0\r\nSprawdzWersje=0\r\nNieWeryfikujXml=-1\r\n"
        "UpoWPrzegladarce=1\r\n"
        "[Marginesy]\r\nLewy=5\r\nGorny=-3\r\n"
        "[Font]\r\nSize=12\r\nName=DejaVu Sans\r\n"
        "[Default]\r\nKraj=NIEMCY\r\nWojew=ŚLĄSKIE\r\nMiasto=KATOWICE\r\n");
    OpcjaDuplex = 3;  // a missing Duplex keeps the value held before reading
    {
        TfrmMain w;
        EXPECT_EQ(w.pos(), QPoint(25, 15));
        EXPECT_EQ(w.size(), QSize(700, 400));
        // Cien=7 and NieWeryfikujXml=-1 both read as true, so any nonzero number counts as set.
        EXPECT_TRUE(OpcjaCien);
        EXPECT_EQ(OpcjaDuplex, 3);
        EXPECT_FALSE(OpcjaDrukNrRef);
        EXPECT_FALSE(OpcjaSprawdzWersje);
        EXPECT_TRUE(OpcjaNieWeryfikujXml);
        EXPECT_TRUE(OpcjaUpoWPrzegladarce);
        EXPECT_EQ(CzcionkaRozmiar, 12);
        EXPECT_EQ(CzcionkaNazwa, "DejaVu Sans");
        EXPECT_EQ(DefKraj, "NIEMCY");
        EXPECT_EQ(DefWojew, "ŚLĄSKIE");
        EXPECT_EQ(DefMiasto, "KATOWICE");
        EXPECT_EQ(DefPowiat, "");

        // Changed after reading, to show that the value held at close is written, not the value
        // that was read.
        DefGmina = "KATOWICE";
        w.show();
        w.move(40, 50);
        w.close();
    }
    const std::string ini = folder.readIni();
    EXPECT_NE(ini.find("; ustawienia\n"), std::string::npos);
    EXPECT_NE(ini.find("[BAZA]\nPlik=serwer:/bazy/kalvar.fdb\n"), std::string::npos);
    EXPECT_NE(ini.find("[Marginesy]\nLewy=5\nGorny=-3\n"), std::string::npos);
    // The new position goes into the keys as they were spelled in the file: "top" and "LEFT" keep
    // their case.
    EXPECT_NE(ini.find("top=50\nLEFT=40\n"), std::string::npos);
    EXPECT_NE(ini.find("Cien=1\n"), std::string::npos);  // booleans go back as "1"/"0"
    EXPECT_NE(ini.find("NieWeryfikujXml=1\n"), std::string::npos);
    EXPECT_NE(ini.find("Duplex=3\n"), std::string::npos);
    EXPECT_NE(ini.find("Gmina=KATOWICE\n"), std::string::npos);
}

// Drops, for the calling thread, the rights by which root reads any file, so that a file
// without read permission cannot be read here either; restored at the end of the scope.
class WithoutRootsReadRights {
public:
    WithoutRootsReadRights() {
        // If capget fails, nothing is dropped and active_ stays false, so the destructor restores
        // nothing.
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        // Both capability bits are below 32, so they sit in the first data word; only the
        // effective set is cleared, which lets the destructor put it back.
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~WithoutRootsReadRights() {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }

private:
    // Version 3 takes two data words, hence the arrays of two; pid 0 means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

TEST_F(MainWindow, AnIniThatCannotBeReadGivesTheDefaultsAndIsNeverOverwritten) {
    namespace fs = std::filesystem;
    const std::string kIni = "[Baza]\nPlik=/bazy/kalvar.fdb\n[Form]\nTop=15\nLeft=25\n";
    struct Case {
        const char* what;
        void (*make)(const ProgramFolder&, const std::string&);
    };
    const Case cases[] = {
        {"a file without read permission",
         [](const ProgramFolder& f, const std::string& text) {
             f.writeIni(text);
             // Write permission only, so reading fails unless root's read rights are in effect.
             fs::permissions(f.ini(), fs::perms::owner_write);
         }},
        {"a folder in the file's place",
         [](const ProgramFolder& f, const std::string&) { fs::create_directory(f.ini()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, because the fixture resets the globals only once per test.
        kalvar::test::resetOptionGlobals();
        ProgramFolder folder;
        c.make(folder, kIni);
        {
            // Dropped before the window is built, so its read of the file fails even when the
            // tests run as root.
            WithoutRootsReadRights noRoot;
            TfrmMain w;
            EXPECT_EQ(w.pos(), QPoint(80, 70));  // the defaults
            w.show();
            w.move(40, 50);
            EXPECT_TRUE(w.close());
        }
        // Whichever case ran, the window wrote nothing: the folder stays empty, and the file keeps
        // its text.
        if (fs::is_directory(folder.ini())) {
            EXPECT_TRUE(fs::is_empty(folder.ini()));
        } else {
            // Read permission comes back so that readIni can compare the text.
            fs::permissions(folder.ini(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(folder.readIni(), kIni);
        }
        // A file with the ".tmp" suffix must not be left beside the settings file either.
        EXPECT_FALSE(fs::exists(folder.ini() + ".tmp"));
    }
}

TEST_F(MainWindow, HiddenItemsStayHiddenAndTheUpdateMenuIsNeverOffered) {
    ProgramFolder folder;
    TfrmMain w;
    w.show();
    EXPECT_FALSE(w.AktualizacjaMnu->menuAction()->isVisible());
    // Besides the named menu, no visible top-level menu item may carry the caption "Aktualizacja".
    for (QAction* a : w.menuBar()->actions()) {
        EXPECT_FALSE(a->isVisible() && a->text() == QStringLiteral("Aktualizacja"));
    }
    EXPECT_FALSE(w.WczytajMnu->isVisible());
    for (QAction* a : {w.NowePityMnu, w.ParamDomyslMnu, w.CzcionkaMnu, w.OpcjeWysMnu, w.OpcjaAktualizacjaMnu,
                       w.SprawdzNowaWersjaMnu, w.ListaZmianMnu, w.Oprogramie1})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w.N3->isVisible());
    EXPECT_TRUE(w.Button1->isHidden());
    EXPECT_TRUE(w.CloseBtn->isVisible());
    EXPECT_EQ(w.PodatnikBtn->toolTip(),
              QStringLiteral("Obsługa kartoteki podatników\nDopisywanie, poprawa i usuwanie"));
    // The close button is laid out to the right of the returns button.
    EXPECT_GT(w.CloseBtn->x(), w.ZeznaniaBtn->x());
    w.close();
}

}  // namespace
