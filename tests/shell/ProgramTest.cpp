/*
 * Tests the start-up of kalvar::Program against a prepared program folder, an ini file and a
 * temporary database, or no database at all. Each test records the messages shown, builds a
 * Program in an inner scope and checks running(), the messages, the global windows and
 * dictionaries, and what is left once the Program is destroyed. The Startup fixture resets option
 * globals and empties ListaKrajow around every test, so one test's leftovers cannot satisfy
 * another's checks. OtherProgram starts a helper process that holds a database, which produces the
 * lock error. closeNextDialog and SchemaState serve the dialog and upgrade checks.
 */
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "support/qt/ProgramFolder.h"
#include "support/RecordingMessages.h"
#include "support/TempDatabase.h"
#include "core/Globals.h"
#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "core/dictionaries/defListy.h"
#include "shell/TestFrm.h"
#include "shell/options/DomyslneFrm.h"
#include "shell/options/OpcjeAktualFrm.h"
#include "shell/sets/ListHooks.h"
#include "shell/taxpayers/FNowyPodatFrm.h"
#include "shell/taxpayers/FPodatnicyFrm.h"
#include "shell/taxpayers/FPodatnikFrm.h"
#include <QToolButton>
#include "printing/przelew/MarginesyFrm.h"
#include "printing/przelew/UstawWydruk.h"
#include "shell/sets/NowePity.h"
#include "shell/Program.h"
#include "shell/Wybory.h"
#include "shell/frmMain.h"

namespace {

using kalvar::test::ProgramFolder;
using kalvar::test::RecordingMessages;

// Closes the next modal dialog, which must be a T.
template <class T>
void closeNextDialog() {
    // A zero-delay single shot runs only once an event loop spins, which is inside the modal loop
    // of the call that follows, so this must be queued before the call that opens the dialog.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        // This is an expectation, not an assertion, so a dialog of the wrong type is still closed
        // and the modal loop ends instead of hanging the test.
        EXPECT_NE(qobject_cast<T*>(w), nullptr);
        if (w) w->close();
    });
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing ListaKrajow here is what lets the later EXPECT_FALSE(ListaKrajow.empty()) prove
        // that this Program loaded the dictionaries.
        kalvar::test::resetOptionGlobals();
        ListaKrajow.clear();
    }
    // Resetting again after the test keeps option values set by a Program from reaching tests
    // outside this fixture.
    void TearDown() override { kalvar::test::resetOptionGlobals(); }
};

// Another program holding a database open (kalvar-hold-database, beside the tests), until
// the object ends.
class OtherProgram {
public:
    // The child reads from in[0] as stdin and writes to out[1] as stdout. The constructor blocks
    // until the child writes a newline or closes its output.
    explicit OtherProgram(const std::string& database) {
        int in[2], out[2];
        // If the pipes cannot be made, pid_ stays 0 and input_ stays -1, so the destructor does
        // nothing and said() stays empty, which fails the test's ASSERT on "ready".
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // The child closes the parent's ends; otherwise its own copy of in[1] would stop it from
        // ever seeing the end of its input.
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* const argv[] = {const_cast<char*>("kalvar-hold-database"), const_cast<char*>(database.c_str()), nullptr};
        // The helper is looked up relative to the working directory, the same place the test
        // checks with std::filesystem::exists. On failure pid_ is set to 0 so nothing is waited
        // for.
        if (posix_spawn(&pid_, "./kalvar-hold-database", &actions, nullptr, argv, environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        // Closing the parent's copy of out[1] is needed so the read loop sees end of file if the
        // child exits without writing a newline, instead of blocking forever.
        close(out[1]);
        input_ = in[1];
        // Bytes are read one at a time up to the first newline, which is not kept, so "ready\n"
        // gives said_ == "ready".
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') said_ += c;
        close(out[0]);
    }
    // Order matters: closing the input first lets the child end, and only then can waitpid return.
    // Waiting first would block forever.
    ~OtherProgram() {
        if (input_ >= 0) close(input_);  // its input ends: it detaches and ends
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    // "ready" once it holds the database.
    const std::string& said() const { return said_; }

private:
    // 0 means that no child was started.
    pid_t pid_ = 0;
    // -1 means that no pipe to the child is open.
    int input_ = -1;
    std::string said_;
};

TEST_F(Startup, ADatabaseAnotherProgramHoldsIsReportedAsThatCauseWithTheEnginesWordsAsDetail) {
    // The check uses the same relative path that posix_spawn is given.
    if (!std::filesystem::exists("kalvar-hold-database")) GTEST_SKIP() << "kalvar-hold-database is not built beside the tests";
    ProgramFolder folder(true);
    kalvar::test::TempDatabase db;
    // The connection is dropped first so the helper can take the database; while this process held
    // it, the helper could not report "ready".
    db.connection().disconnect();  // this process lets go of it: the other program takes it
    OtherProgram other(db.database());
    ASSERT_EQ(other.said(), "ready");
    folder.writeIni("[Baza]\nPlik=" + db.database() + "\n");
    RecordingMessages messages;
    {
        // The Program is built and destroyed inside the block, so every start-up message has been
        // recorded before the checks below.
        kalvar::Program program;
        EXPECT_FALSE(program.running());
    }
    ASSERT_FALSE(messages.empty());
    // That cause alone, in Polish; the engine's own words only as the detail.
    const kalvar::Message& m = messages.messages().front();
    EXPECT_EQ(m.kind, kalvar::MessageKind::Warning);
    // The usual list of causes is left out: the text is the connection line, an empty line, then
    // kBazaZajeta.
    EXPECT_EQ(m.text, "Nie udało się połączyć z bazą: " + db.database() + "\r\r" + kalvar::kBazaZajeta);
    EXPECT_NE(m.detail.find(db.database()), std::string::npos) << m.detail;
    EXPECT_NE(m.detail.find("lock"), std::string::npos) << m.detail;
}

// With an empty engine message the text equals the one-argument overload. Otherwise each engine
// line becomes one part of a single last line: the newlines and leading "-" turn into "; " and the
// trailing newline is dropped.
TEST(ConnectionWarning, TheEnginesMessageBecomesOneLastLine) {
    EXPECT_EQ(kalvar::connectionWarning("/b.fdb", "").text, kalvar::connectionWarning("/b.fdb").text);
    const kalvar::Message w = kalvar::connectionWarning(
        "/b.fdb", "I/O error during \"open\" operation for file \"/b.fdb\"\n-Error while trying to open file\n-No such file or directory\n");
    EXPECT_EQ(w.text, kalvar::connectionWarning("/b.fdb").text +
                          "\r\rKomunikat bazy danych: I/O error during \"open\" operation for file \"/b.fdb\"; Error while "
                          "trying to open file; No such file or directory");
    EXPECT_EQ(w.caption, "Uwaga");
    // A database another running program holds: that cause alone, the engine's words as the detail.
    const kalvar::Message zajeta =
        kalvar::connectionWarning("/b.fdb", "I/O error during \"lock\" operation for file \"/b.fdb\"\n-Database "
                                            "already opened with engine instance, incompatible with current\n");
    // An engine message about a "lock" operation switches the text to kBazaZajeta, and the joined
    // engine words move to detail.
    EXPECT_EQ(zajeta.text, std::string("Nie udało się połączyć z bazą: /b.fdb\r\r") + kalvar::kBazaZajeta);
    EXPECT_EQ(zajeta.detail, "I/O error during \"lock\" operation for file \"/b.fdb\"; Database already opened with "
                             "engine instance, incompatible with current");
}

TEST_F(Startup, AWrongDatabaseIsReportedAndTheProgramEndsWithoutTouchingTheIni) {
    ProgramFolder folder(true);
    // The ini uses CRLF line endings and has extra sections. It is compared byte for byte at the
    // end, so any rewrite, even of the line endings, would fail.
    const std::string ini =
        "[Baza]\r\nPlik=/nie/ma/takiej/bazy.fdb\r\n[Form]\r\nTop=1\r\nLeft=2\r\n"
        "[Marginesy]\r\nLewy=4\r\n";
    folder.writeIni(ini);
    RecordingMessages messages;
    {
        kalvar::Program program;
        EXPECT_FALSE(program.running());
        ASSERT_FALSE(messages.empty());
        const kalvar::Message& first = messages.messages().front();
        EXPECT_EQ(first.kind, kalvar::MessageKind::Warning);
        EXPECT_EQ(first.caption, "Uwaga");
        // Seven lines separated by carriage returns, the second one empty; after an empty line
        // the engine's own words.
        const std::string usual =
            "Nie udało się połączyć z bazą: /nie/ma/takiej/bazy.fdb\r"
            "\r"
            "Najczęstsze przyczyny to:\r"
            "1. Nie został uruchomiony serwer baz danych Firebird\r"
            "   (dla bazy na serwerze należy uruchomić usługę serwera Firebird, \r"
            "    np. poleceniem \"systemctl start firebird3.0\"),\r"
            "2. Błędna ścieżka określona w pliku konfiguracyjnym Kalvar.ini.";
        EXPECT_EQ(first.text.substr(0, usual.size()), usual);
        // rfind(prefix, 0) == 0 is a starts-with test on the rest of the text after the usual
        // part.
        EXPECT_EQ(first.text.substr(usual.size()).rfind("\r\rKomunikat bazy danych: ", 0), 0u) << first.text;
        // The engine's words quote the path, so a closing quote follows it.
        EXPECT_NE(first.text.find("/nie/ma/takiej/bazy.fdb\""), std::string::npos) << first.text;
        // The dictionaries are loaded all the same.
        EXPECT_FALSE(ListaKrajow.empty());
        // The organisation list is filled even though no database could be opened.
        EXPECT_GT(OppFrm->model().allCount(), 0);
    }
    EXPECT_EQ(folder.readIni(), ini);
}

TEST_F(Startup, WithoutIniThereIsNoDatabaseAndNoIniIsWritten) {
    ProgramFolder folder(true);
    RecordingMessages messages;
    {
        kalvar::Program program;
        EXPECT_FALSE(program.running());
        ASSERT_FALSE(messages.empty());
        // With no ini the warning is built for an empty path, followed by the engine's words.
        EXPECT_EQ(messages.messages().front().text.rfind(kalvar::connectionWarning("").text + "\r\rKomunikat bazy danych: ", 0),
                  0u);
    }
    EXPECT_FALSE(folder.hasIni());
}

TEST_F(Startup, ANewDatabaseOpensTheMainWindowWithTheYearsLists) {
    ProgramFolder folder(true);
    kalvar::test::TempDatabase db;
    folder.writeIni("[Baza]\nPlik=" + db.database() + "\n");
    RecordingMessages messages;
    {
        kalvar::Program program;
        // When the start fails, the last recorded message is printed to show why.
        ASSERT_TRUE(program.running()) << (messages.empty() ? "" : messages.last().text);
        EXPECT_TRUE(messages.empty()) << messages.last().text;
        EXPECT_EQ(RokPodatkowy, 2023);
        EXPECT_FALSE(ListaKrajow.empty());
        EXPECT_EQ(frmMain, &program.mainWindow());
        EXPECT_GT(OppFrm->model().allCount(), 0);
        // Przygotuj with an empty string prepares the whole list before it is counted.
        WyborUrzad->Przygotuj(QString());
        EXPECT_EQ(WyborUrzad->model().allCount(), 379);
        // The member states of the year for PIT/NZI.
        ASSERT_NE(WyborKrajUE, nullptr);
        // The typed text positions the current record, whose code is then checked.
        WyborKrajUE->Przygotuj(QStringLiteral("niemcy"));
        EXPECT_EQ(WyborKrajUE->model().allCount(), 27);
        EXPECT_EQ(WyborKrajUE->currentRecord()->kod, QStringLiteral("DE"));
        // The special branches for PIT/DS, as many as the year's list holds.
        ASSERT_NE(WyborNrDzialu, nullptr);
        WyborNrDzialu->Przygotuj(QString());
        EXPECT_EQ(WyborNrDzialu->model().allCount(), static_cast<int>(ListaDzialowSpec.size()));
        EXPECT_EQ(db.count("select rdb$relation_name from rdb$relations "
                           "where rdb$relation_name = 'LEKI'"),
                  1);
        // Every data module exists and works on the program's connection.
        EXPECT_EQ(&dm(), program.mainWindow().DataModule);
        // In a new database the opened amounts of set 1 hold nothing, so reading position 10 gives
        // an empty amount.
        rw().OpenKwoty(1);
        EXPECT_TRUE(rw().ReadKwota(1, 10).Pusta);
        EXPECT_NO_THROW(zest());
        EXPECT_NO_THROW(pom());
        EXPECT_NO_THROW(ed());
        // The long-lived dialogs, and the copier behind the list's correction action.
        EXPECT_NE(OpcjeAktualFrm, nullptr);
        EXPECT_NE(DomyslneFrm, nullptr);
        EXPECT_NE(TestFrm, nullptr);
        EXPECT_NE(frmNowePity, nullptr);
        EXPECT_TRUE(kalvar::akcjeListy().TworzKorekte);
        // The payment order of the list of sets, with the print setup made at start-up.
        EXPECT_NE(UstawWydruk, nullptr);
        EXPECT_NE(MarginesyFrm, nullptr);
        ASSERT_TRUE(kalvar::akcjeListy().Przelew);
        // No set has this number, so the call reports exactly that one message and prints nothing.
        kalvar::akcjeListy().Przelew(4321);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Nie ma zestawu o numerze 4321."});
        // Clearing the messages here makes the later empty check cover only the actions that
        // follow.
        messages.clear();
        // The e-filing window behind the list's "Wysyłka".
        EXPECT_TRUE(kalvar::akcjeListy().Wysylka);
        // The main window is shown before its menu and button are driven.
        program.mainWindow().show();

        // "OPP" shows the organisation list for browsing.
        QTimer::singleShot(0, [] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_EQ(w, OppFrm);
            EXPECT_TRUE(OppFrm->wyborButton()->isHidden());
            // Escape closes the browse dialog, which ends the modal loop that trigger() started.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // trigger() blocks in the dialog's modal loop until the queued Escape arrives.
        program.mainWindow().mnuOPP->trigger();
        EXPECT_FALSE(OppFrm->isVisible());

        // "Podatnicy" of the main window and of the list of sets open the register; the details
        // and new-taxpayer dialogs are made.
        EXPECT_NE(PodatnikFrm, nullptr);
        EXPECT_NE(NowyPodatFrm, nullptr);
        EXPECT_TRUE(program.mainWindow().PodatnikBtn->isEnabled());
        // The closer is queued before the click because the click runs the register modally and
        // does not return until it closes.
        closeNextDialog<TPodatnicyFrm>();
        program.mainWindow().PodatnikBtn->click();
        ASSERT_TRUE(kalvar::akcjeListy().Podatnicy);
        closeNextDialog<TPodatnicyFrm>();
        // Opening the register with a taxpayer's number goes through the same modal dialog.
        kalvar::akcjeListy().Podatnicy("5260250274");
        EXPECT_TRUE(messages.empty()) << messages.last().text;

        // Closing the main window before the Program is destroyed lets its geometry be written to
        // the ini.
        program.mainWindow().close();
    }
    // Once the Program is destroyed, the list actions are emptied and the global dialogs are reset
    // to null.
    EXPECT_FALSE(kalvar::akcjeListy().Podatnicy);
    EXPECT_EQ(PodatnikFrm, nullptr);
    EXPECT_FALSE(kalvar::akcjeListy().TworzKorekte);
    EXPECT_EQ(TestFrm, nullptr);
    EXPECT_EQ(UstawWydruk, nullptr);
    EXPECT_FALSE(kalvar::akcjeListy().Przelew);
    EXPECT_FALSE(kalvar::akcjeListy().Wysylka);
    const std::string ini = folder.readIni();
    // The ini written on exit keeps the Baza section first and unchanged, and adds the main
    // window's Form geometry.
    EXPECT_EQ(ini.rfind("[Baza]\nPlik=" + db.database() + "\n", 0), 0u);
    EXPECT_NE(ini.find("[Form]\nTop=70\nLeft=80\nWidth=686\nHeight=538\n"), std::string::npos);
}

// What the start-up upgrades change: the record formats of the two altered tables, the
// columns, indices and tables of the database, the child ids and the id counter.
std::vector<long long> SchemaState(kalvar::test::TempDatabase& db) {
    // Returns seven values in a fixed order: the format numbers of DZIECKO and EPITY, then counts
    // of user columns, indices and tables, whether the TRODZ domain exists, and the id counter.
    // The upgrade test compares them by index. The format number rises by one each time a table's
    // record layout is altered.
    return {db.scalar("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = 'DZIECKO'"),
            db.scalar("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = 'EPITY'"),
            db.count("SELECT * FROM RDB$RELATION_FIELDS WHERE RDB$SYSTEM_FLAG = 0"),
            db.count("SELECT * FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0"),
            db.count("SELECT * FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"),
            db.count("SELECT * FROM RDB$FIELDS WHERE TRIM(RDB$FIELD_NAME) = 'TRODZ'"),
            db.scalar("SELECT NEXT_ID FROM GENER")};
}

TEST_F(Startup, AnOldDatabaseIsUpgradedOnceAtTheFirstStartAndNotAgain) {
    ProgramFolder folder(true);
    kalvar::test::TempDatabase db;
    // Three children and NEXT_ID = 10 let the upgrade's handing out of ids be seen: the rows get
    // 10, 11 and 12, and the counter ends at 13.
    db.toSchemaBeforeUpgrades();
    for (const char* imie : {"JAN", "EWA", "OLA"})
        db.exec(std::string("INSERT INTO DZIECKO (PODAT_ID, IMIE) VALUES (5, '") + imie + "')");
    db.exec("UPDATE GENER SET NEXT_ID = 10");
    folder.writeIni("[Baza]\nPlik=" + db.database() + "\n");
    // The snapshot is taken before any Program touches the database.
    const std::vector<long long> old = SchemaState(db);

    RecordingMessages messages;
    {
        kalvar::Program program;
        ASSERT_TRUE(program.running()) << (messages.empty() ? "" : messages.last().text);
    }
    EXPECT_TRUE(messages.empty()) << messages.last().text;
    const std::vector<long long> upgraded = SchemaState(db);
    EXPECT_EQ(upgraded[0], old[0] + 1);  // DZIECKO altered once: WPIS_ID
    EXPECT_EQ(upgraded[1], old[1] + 1);  // EPITY altered once: both documents in one statement
    EXPECT_EQ(upgraded[2], old[2] + 2 + 1 + 4);  // WPIS_ID, XML_SEND_PL, XML_ANSW_PL, LEKI's four
    EXPECT_EQ(upgraded[3], old[3] + 1 + 2);      // DZIECKO_WPIS_ID, LEKI's primary and foreign keys
    EXPECT_EQ(upgraded[4], old[4] + 1);          // LEKI
    EXPECT_EQ(upgraded[5], 1);                   // its domain
    EXPECT_EQ(upgraded[6], 13);                  // three ids handed out
    // Three distinct ids in range show that each child row got its own id.
    EXPECT_EQ(db.count("SELECT DISTINCT WPIS_ID FROM DZIECKO WHERE WPIS_ID BETWEEN 10 AND 12"), 3);

    {
        // A second start must leave every value unchanged: no alteration is repeated and no ids
        // are handed out again.
        kalvar::Program program;
        ASSERT_TRUE(program.running());
    }
    EXPECT_TRUE(messages.empty()) << messages.last().text;
    EXPECT_EQ(SchemaState(db), upgraded);
}

TEST_F(Startup, AFailedUpgradeIsReportedAndEndsTheProgram) {
    ProgramFolder folder(true);
    kalvar::test::TempDatabase db;
    db.toSchemaBeforeUpgrades();
    // The name of the index the upgrade makes is taken: its statement fails.
    db.exec("CREATE INDEX DZIECKO_WPIS_ID ON PODATNIK (PODAT_ID)");
    const std::string ini = "[Baza]\r\nPlik=" + db.database() + "\r\n[Form]\r\nTop=1\r\n";
    folder.writeIni(ini);
    RecordingMessages messages;
    {
        kalvar::Program program;
        EXPECT_FALSE(program.running());
        // Exactly one message is recorded: the upgrade error, and nothing else.
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
        EXPECT_EQ(messages.last().text.rfind("Nie udało się zaktualizować struktury bazy danych:\r", 0), 0u)
            << messages.last().text;
        EXPECT_NE(messages.last().text.find("DZIECKO_WPIS_ID"), std::string::npos) << messages.last().text;
        // After the failed upgrade the data module is no longer connected.
        EXPECT_FALSE(dm().Polaczona());
    }
    // The failed start leaves the CRLF ini exactly as it was written.
    EXPECT_EQ(folder.readIni(), ini);
}

}  // namespace
