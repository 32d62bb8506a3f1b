// The option dialogs, the default address and About, driven as a user drives them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "core/Globals.h"
#include "shell/frmMain.h"
#include "shell/options/AboutBox.h"
#include "shell/options/DomyslneFrm.h"
#include "shell/options/OpcjeAktualFrm.h"
#include "shell/options/OpcjeDrukuFrm.h"
#include "shell/options/OpcjeWysylkiFrm.h"
#include "support/qt/ProgramFolder.h"
#include "support/window/WindowTest.h"

namespace {

using kalvar::test::ProgramFolder;

// Finds a descendant of type T by its object name. A missing widget is recorded as a test failure
// that carries the name, and the null pointer is returned unchanged.
template <class T>
T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Left-clicks the named push button. Without a position, QTest clicks the button's centre; the
// button is looked up through child, so a wrong name is reported there.
void click(QWidget& w, const char* button) { QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton); }

// Resets the option globals after WindowTest::SetUp and again before WindowTest::TearDown, so
// values saved by one test never reach the next.
class Options : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        kalvar::test::resetOptionGlobals();
    }
    void TearDown() override {
        kalvar::test::resetOptionGlobals();
        WindowTest::TearDown();
    }
};

// A duplex value of 5 matches no item, so the dialog shows item 0 ("Domyślnie") as checked, and
// saving stores 0. Toggling the referrer box, which starts true, stores false. The checkbox is
// clicked at (4, 4), near its top-left corner, not at its centre.
TEST_F(Options, PrintOptionsShowAnUnknownDuplexAsDefaultAndSaveIt) {
    OpcjaDuplex = 5;
    OpcjaDrukNrRef = true;
    TOpcjeDrukuFrm okno;
    // runModal takes one function that shows the dialog and one that acts on the shown dialog, and
    // hands back the first function's result; here that result is compared with mrOk after
    // PostBtn.
    const int wynik = runModal([&] { return okno.Pokaz(); },
                               [](QWidget& w) {
                                   EXPECT_EQ(w.windowTitle(), QStringLiteral("Opcje wydruku"));
                                   auto* domyslnie = child<kalvar::TRadioGroup>(w, "EdDuplex")->Item(0);
                                   EXPECT_EQ(domyslnie->text(), QStringLiteral("Domyślnie"));
                                   EXPECT_TRUE(domyslnie->isChecked());
                                   QTest::mouseClick(child<QCheckBox>(w, "EdNr_Referer"), Qt::LeftButton,
                                                     {}, QPoint(4, 4));
                                   click(w, "PostBtn");
                               });
    EXPECT_EQ(wynik, kalvar::mrOk);
    EXPECT_EQ(OpcjaDuplex, 0);
    EXPECT_FALSE(OpcjaDrukNrRef);

    // A known value is shown and a choice stored; shading is not an option at all.
    OpcjaDuplex = 2;
    // The same dialog object is shown a second time. Stored value 2 appears as ItemIndex 2, and
    // clicking item 3 stores 3.
    runModal([&] { return okno.Pokaz(); },
             [](QWidget& w) {
                 auto* g = child<kalvar::TRadioGroup>(w, "EdDuplex");
                 EXPECT_EQ(g->ItemIndex(), 2);
                 QTest::mouseClick(g->Item(3), Qt::LeftButton, {}, QPoint(4, 4));
                 QTest::mouseClick(child<QCheckBox>(w, "EdCieniowanie"), Qt::LeftButton, {}, QPoint(4, 4));
                 click(w, "PostBtn");
             });
    EXPECT_EQ(OpcjaDuplex, 3);
    // OpcjaCien stays false even though EdCieniowanie was clicked.
    EXPECT_FALSE(OpcjaCien);
}

// The dispatch-options menu action of the main window opens the dialog. The choices reach the
// globals as soon as it closes, but kalvar.ini is written only when the main window closes.
TEST_F(Options, ReceiptInTheBrowserReachesKalvarIniWhenTheMainWindowCloses) {
    ProgramFolder folder;
    {
        TfrmMain w;
        w.show();
        ASSERT_TRUE(w.OpcjeWysMnu->isEnabled());
        // The show function triggers the menu action and returns 0, because only the dialog's
        // effects are checked, not its result.
        runModal([&] {
                     w.OpcjeWysMnu->trigger();
                     return 0;
                 },
                 [](QWidget& d) {
                     auto* upo = child<kalvar::TRadioGroup>(d, "OpcjaUPO");
                     EXPECT_EQ(upo->ItemIndex(), 0);
                     EXPECT_EQ(upo->Item(1)->text(), QStringLiteral("przeglądarce internetowej"));
                     QTest::mouseClick(upo->Item(1), Qt::LeftButton, {}, QPoint(4, 4));
                     QTest::mouseClick(child<QCheckBox>(d, "EdNieWeryfikujXml"), Qt::LeftButton, {}, QPoint(4, 4));
                     click(d, "PostBtn");
                 });
        EXPECT_TRUE(OpcjaUpoWPrzegladarce);
        EXPECT_TRUE(OpcjaNieWeryfikujXml);
        EXPECT_FALSE(folder.hasIni());  // nothing is written before the main window closes
        w.close();
    }
    const std::string ini = folder.readIni();
    // Each key is matched together with its trailing newline, so "=1" cannot also match a longer
    // value such as "=10".
    EXPECT_NE(ini.find("UpoWPrzegladarce=1\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("NieWeryfikujXml=1\n"), std::string::npos) << ini;
}

TEST_F(Options, DefaultAddressTypedInLowerCaseAndAnUnknownVoivodeship) {
    // A lower-case name matches no combo entry, so "<Brak>" is selected, and saving stores an
    // empty DefWojew while the other fields keep their values.
    DefWojew = "mazowieckie";  // not one of the 16 names as they are written
    DefMiasto = "WARSZAWA";
    TDomyslneFrm okno;
    runModal([&] { return okno.Pokaz(); },
             [](QWidget& w) {
                 auto* wojew = child<QComboBox>(w, "EdWojew");
                 EXPECT_EQ(wojew->count(), 17);
                 EXPECT_EQ(wojew->currentText(), QStringLiteral("<Brak>"));
                 EXPECT_EQ(wojew->itemText(4), QStringLiteral("ŁÓDZKIE"));
                 EXPECT_EQ(child<QLineEdit>(w, "EdMiasto")->text(), QStringLiteral("WARSZAWA"));
                 auto* kraj = child<QLineEdit>(w, "EdKraj");
                 // Lower-case input is shown in upper case as it is typed, and it is stored the
                 // same way, as DefGmina shows below.
                 type(kraj, QStringLiteral("polska"));
                 EXPECT_EQ(kraj->text(), QStringLiteral("POLSKA"));  // upper case as typed
                 type(child<QLineEdit>(w, "EdGmina"), QStringLiteral("żółkiew"));
                 click(w, "PostBtn");
             });
    EXPECT_EQ(DefKraj, "POLSKA");
    EXPECT_EQ(DefWojew, "");
    EXPECT_EQ(DefGmina, "ŻÓŁKIEW");
    EXPECT_EQ(DefMiasto, "WARSZAWA");

    // A listed voivodeship is shown and kept.
    DefWojew = "ŚWIĘTOKRZYSKIE";
    runModal([&] { return okno.Pokaz(); },
             [](QWidget& w) {
                 // A name written as listed selects its entry and is saved back unchanged.
                 EXPECT_EQ(child<QComboBox>(w, "EdWojew")->currentIndex(), 12);
                 click(w, "PostBtn");
             });
    EXPECT_EQ(DefWojew, "ŚWIĘTOKRZYSKIE");
}

// Greek letters in the county box make PostBtn raise one error message instead of closing the
// dialog. Cancel then ends it with mrCancel, and DefPowiat stays empty.
TEST_F(Options, ACharacterTheReturnsCannotHoldIsRefusedAndTheDialogStays) {
    TDomyslneFrm okno;
    bool otwarte = false;
    const int wynik = runModal([&] { return okno.Pokaz(); },
                               [&](QWidget& w) {
                                   type(child<QLineEdit>(w, "EdPowiat"), QStringLiteral("ΑΘΗΝΑ"));
                                   click(w, "PostBtn");
                                   // Visibility is read right after PostBtn, so it shows whether
                                   // the dialog refused to close.
                                   otwarte = w.isVisible();
                                   click(w, "CancelBtn");
                               });
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(wynik, kalvar::mrCancel);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    EXPECT_EQ(DefPowiat, "");
}

// Each dialog is changed and then cancelled. The checks after every case are the values
// resetOptionGlobals leaves, so any value a cancelled dialog stored would show up there.
TEST_F(Options, CancelChangesNothingInAnyDialog) {
    struct Case {
        const char* name;
        std::function<int()> pokaz;
        std::function<void(QWidget&)> zmien;
    };
    TOpcjeDrukuFrm druk;
    TOpcjeWysylkiFrm wysylka;
    TOpcjeAktualFrm aktual;
    TDomyslneFrm domyslne;
    const std::vector<Case> cases = {
        {"druk", [&] { return druk.Pokaz(); },
         [](QWidget& w) {
             // Some changes go through setters, not clicks. Cancel has to discard both kinds.
             child<kalvar::TRadioGroup>(w, "EdDuplex")->SetItemIndex(3);
             child<QCheckBox>(w, "EdNr_Referer")->setChecked(false);
         }},
        {"wysyłka", [&] { return wysylka.Pokaz(); },
         [](QWidget& w) {
             EXPECT_EQ(w.windowTitle(), QStringLiteral("Opcje związane z wysyłką elektroniczną"));
             child<kalvar::TRadioGroup>(w, "OpcjaUPO")->SetItemIndex(1);
             child<QCheckBox>(w, "EdNieWeryfikujXml")->setChecked(true);
         }},
        {"aktualizacja", [&] { return aktual.Pokaz(); },
         [](QWidget& w) {
             EXPECT_EQ(w.windowTitle(), QStringLiteral("Aktualizacja"));
             QTest::mouseClick(child<QCheckBox>(w, "EdNowa_Wersja"), Qt::LeftButton, {}, QPoint(4, 4));
         }},
        {"domyślne", [&] { return domyslne.Pokaz(); },
         [](QWidget& w) {
             type(child<QLineEdit>(w, "EdKraj"), QStringLiteral("niemcy"));
             child<QComboBox>(w, "EdWojew")->setCurrentIndex(3);
             type(child<QLineEdit>(w, "EdKodPoczt"), QStringLiteral("00-950"));
         }},
    };
    for (const Case& c : cases) {
        // The trace names the dialog in any failure from this pass.
        SCOPED_TRACE(c.name);
        const int wynik = runModal(c.pokaz, [&](QWidget& w) {
            c.zmien(w);
            click(w, "CancelBtn");
        });
        EXPECT_EQ(wynik, kalvar::mrCancel);
        EXPECT_EQ(OpcjaDuplex, 0);
        EXPECT_TRUE(OpcjaDrukNrRef);
        EXPECT_FALSE(OpcjaUpoWPrzegladarce);
        EXPECT_FALSE(OpcjaNieWeryfikujXml);
        EXPECT_TRUE(OpcjaSprawdzWersje);
        EXPECT_EQ(DefKraj, "POLSKA");
        EXPECT_EQ(DefWojew, "");
        EXPECT_EQ(DefKodPoczt, "");
    }
    // Saved, the update option goes through.
    runModal([&] { return aktual.Pokaz(); },
             [](QWidget& w) {
                 // The same checkbox click that Cancel discarded above, saved this time, turns
                 // OpcjaSprawdzWersje from true to false.
                 QTest::mouseClick(child<QCheckBox>(w, "EdNowa_Wersja"), Qt::LeftButton, {}, QPoint(4, 4));
                 click(w, "PostBtn");
             });
    EXPECT_FALSE(OpcjaSprawdzWersje);
}

TEST_F(Options, AboutNamesTheProgramAndItsReleaseDate) {
    // The version text separates its two lines with a carriage return. The About label below shows
    // the same text with a newline there.
    EXPECT_EQ(kalvar::OpisWersji(), "Kalvar roczne\rWersja z dnia 12.02.2024 r.");
    ProgramFolder folder;
    TfrmMain w;
    w.show();
    ASSERT_TRUE(w.Oprogramie1->isEnabled());
    runModal([&] {
                 w.Oprogramie1->trigger();
                 return 0;
             },
             [](QWidget& d) {
                 EXPECT_EQ(d.windowTitle(), QStringLiteral("O programie..."));
                 EXPECT_EQ(child<QLabel>(d, "ProductName")->text(),
                           QStringLiteral("Kalvar roczne\nWersja z dnia 12.02.2024 r."));
                 // A non-null pixmap means the program icon was loaded into the label.
                 EXPECT_FALSE(child<QLabel>(d, "ProgramIcon")->pixmap().isNull());
                 click(d, "OKButton");
             });
}

}  // namespace
