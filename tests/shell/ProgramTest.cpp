#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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
#include "shell/Program.h"
#include "shell/Wybory.h"
#include "shell/frmMain.h"

namespace {

using kalvar::test::ProgramFolder;
using kalvar::test::RecordingMessages;

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        kalvar::test::resetOptionGlobals();
        ListaKrajow.clear();
    }
    void TearDown() override { kalvar::test::resetOptionGlobals(); }
};

TEST_F(Startup, AWrongDatabaseIsReportedAndTheProgramEndsWithoutTouchingTheIni) {
    ProgramFolder folder(true);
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
        // Seven lines separated by carriage returns, the second one empty.
        EXPECT_EQ(first.text,
                  "Nie udało się połączyć z bazą: /nie/ma/takiej/bazy.fdb\r"
                  "\r"
                  "Najczęstsze przyczyny to:\r"
                  "1. Nie został uruchomiony serwer baz danych Firebird\r"
                  "   (dla bazy na serwerze należy uruchomić usługę serwera Firebird, \r"
                  "    np. poleceniem \"systemctl start firebird3.0\"),\r"
                  "2. Błędna ścieżka określona w pliku konfiguracyjnym Kalvar.ini.");
        // The dictionaries are loaded all the same.
        EXPECT_FALSE(ListaKrajow.empty());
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
        EXPECT_EQ(messages.messages().front().text, kalvar::connectionWarning(""));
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
        ASSERT_TRUE(program.running()) << (messages.empty() ? "" : messages.last().text);
        EXPECT_TRUE(messages.empty()) << messages.last().text;
        EXPECT_EQ(RokPodatkowy, 2023);
        EXPECT_FALSE(ListaKrajow.empty());
        EXPECT_EQ(frmMain, &program.mainWindow());
        EXPECT_GT(OppFrm->model().allCount(), 0);
        WyborUrzad->Przygotuj(QString());
        EXPECT_EQ(WyborUrzad->model().allCount(), 379);
        EXPECT_EQ(db.count("select rdb$relation_name from rdb$relations "
                           "where rdb$relation_name = 'LEKI'"),
                  1);
        // Every data module exists and works on the program's connection.
        EXPECT_EQ(&dm(), program.mainWindow().DataModule);
        rw().OpenKwoty(1);
        EXPECT_TRUE(rw().ReadKwota(1, 10).Pusta);
        EXPECT_NO_THROW(zest());
        EXPECT_NO_THROW(pom());
        EXPECT_NO_THROW(ed());
        program.mainWindow().show();

        // "OPP" shows the organisation list for browsing.
        QTimer::singleShot(0, [] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_EQ(w, OppFrm);
            EXPECT_TRUE(OppFrm->wyborButton()->isHidden());
            QTest::keyClick(w, Qt::Key_Escape);
        });
        program.mainWindow().mnuOPP->trigger();
        EXPECT_FALSE(OppFrm->isVisible());

        program.mainWindow().close();
    }
    const std::string ini = folder.readIni();
    EXPECT_EQ(ini.rfind("[Baza]\nPlik=" + db.database() + "\n", 0), 0u);
    EXPECT_NE(ini.find("[Form]\nTop=70\nLeft=80\nWidth=686\nHeight=538\n"), std::string::npos);
}

}  // namespace
