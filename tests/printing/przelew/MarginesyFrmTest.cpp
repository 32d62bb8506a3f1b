// The margins dialog of the F-120 form: its limits, what it keeps between runs in the user's
// file, the other sections of that file, and a file it cannot read.
#include "printing/przelew/MarginesyFrm.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/qt/Modal.h"
#include "printing/przelew/Przelew.h"
#include "support/RecordingMessages.h"
#include "support/qt/ConfigFolder.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes, so the test can compare the exact text written, newlines
// included. A file that does not open gives an empty string.
std::string Czytaj(const std::string& plik) {
    std::ifstream in(plik, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Opens the dialog, puts the two values in and presses the button; the dialog's result.
int Ustaw(TMarginesyFrm& frm, int lewy, int gorny, bool zapisz) {
    // runModal calls Pokaz and, once the dialog is up, sets both spin boxes and clicks Save or
    // Cancel. The value Pokaz returns is handed back as the dialog's result.
    return kalvar::test::runModal([&] { return frm.Pokaz(); }, [&](QWidget&) {
        frm.MargLewy()->setValue(lewy);
        frm.MargGorny()->setValue(gorny);
        (zapisz ? frm.PostBtn() : frm.CancelBtn())->click();
    });
}

// A fixture object is built for each test, so config_ and messages_ are new in every test. The
// second test relies on the folder of the margins file not existing yet.
class MarginesyFrmTest : public ::testing::Test {
protected:
    kalvar::test::ConfigFolder config_;
    kalvar::test::RecordingMessages messages_;
};

}  // namespace

TEST_F(MarginesyFrmTest, SavedMarginsComeBackInANewDialogAndTheOtherSectionsStay) {
    // The margins section sits between two others and sets only the left margin, in other letter
    // cases than the dialog writes itself ("[Marginesy]", "Lewy"). Reading 2 back shows that the
    // names match regardless of case and that the missing top margin defaults to 0.
    fs::create_directories(fs::path(PlikMarginesow()).parent_path());
    std::ofstream(PlikMarginesow()) << "[Font]\nName=Arial\n\n[MARGINESY]\nlewy=2\n\n[Inne]\nKlucz=1\n";
    {
        TMarginesyFrm frm;
        // Both spin boxes take -30..100, and the save below uses both ends of that range.
        EXPECT_EQ(frm.MargLewy()->minimum(), -30);
        EXPECT_EQ(frm.MargLewy()->maximum(), 100);
        EXPECT_EQ(frm.MargGorny()->minimum(), -30);
        EXPECT_EQ(frm.MargGorny()->maximum(), 100);
        // -99 lies outside the range, so if the step never ran, the check below fails instead of
        // passing on a default.
        int shown = -99;
        kalvar::test::runModal([&] { return frm.Pokaz(); }, [&](QWidget&) {
            shown = frm.MargLewy()->value();
            EXPECT_EQ(frm.MargGorny()->value(), 0);
            frm.CancelBtn()->click();
        });
        EXPECT_EQ(shown, 2);
        // The dialog is destroyed at the end of the block, so the file is read after it is gone.
        EXPECT_EQ(Ustaw(frm, 100, -30, true), QDialog::Accepted);
    }
    const std::string ini = Czytaj(PlikMarginesow());
    EXPECT_NE(ini.find("[Font]\nName=Arial"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[Inne]\nKlucz=1"), std::string::npos) << ini;
    // Margines reads the same file: 1 is the left margin and 2 the top, as the saved 100 and -30
    // show.
    EXPECT_EQ(TPrzelew::Margines(1), 100);
    EXPECT_EQ(TPrzelew::Margines(2), -30);

    // A fresh dialog, so the values shown can only come from the file.
    TMarginesyFrm nowy;
    kalvar::test::runModal([&] { return nowy.Pokaz(); }, [&](QWidget&) {
        EXPECT_EQ(nowy.MargLewy()->value(), 100);
        EXPECT_EQ(nowy.MargGorny()->value(), -30);
        nowy.CancelBtn()->click();
    });
    // Cancelling writes nothing.
    EXPECT_EQ(Ustaw(nowy, 7, 7, false), QDialog::Rejected);
    EXPECT_EQ(TPrzelew::Margines(1), 100);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MarginesyFrmTest, MarginsWithoutAFileAreZeroAndTheFirstSaveMakesItsFolder) {
    // The save below has to create the folder of the file itself.
    ASSERT_FALSE(fs::exists(fs::path(PlikMarginesow()).parent_path()));
    TMarginesyFrm frm;
    EXPECT_EQ(Ustaw(frm, 5, 0, true), QDialog::Accepted);
    // With no file to start from, only the dialog's own section is written, and the top margin of
    // 0 is written too.
    EXPECT_EQ(Czytaj(PlikMarginesow()), "[Marginesy]\nLewy=5\nGorny=0\n");
}

TEST_F(MarginesyFrmTest, AFileThatCannotBeReadIsLeftAsItIs) {
    // A folder in the file's place reads as an error, as a damaged disk would.
    fs::create_directories(PlikMarginesow());
    TMarginesyFrm frm;
    kalvar::test::runModal([&] { return frm.Pokaz(); }, [&](QWidget&) {
        frm.MargLewy()->setValue(5);
        frm.PostBtn()->click();
        // Save fails on the unreadable file and the dialog stays up, so Cancel is needed to end
        // the modal run.
        EXPECT_TRUE(frm.isVisible()) << "the dialog stays open";
        frm.CancelBtn()->click();
    });
    // Exactly one error, naming the path, and the folder in the file's place is left as it was.
    ASSERT_EQ(messages_.count(), 1u);
    EXPECT_EQ(messages_.last().kind, kalvar::MessageKind::Error);
    EXPECT_EQ(messages_.last().text, "Nie można odczytać pliku: " + PlikMarginesow());
    EXPECT_TRUE(fs::is_directory(PlikMarginesow()));
}
