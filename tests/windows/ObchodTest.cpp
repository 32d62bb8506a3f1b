// A walk over every form window and every dialog the program opens, each opened over the window
// that opens it as the program opens it, the program started on its own database: every one has
// its title, opens over that window (centred on it, kept above it as its transient parent), and
// on every page of it every shown, enabled button takes a click at its centre (no widget made
// outside the layouts lies over it).
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Deklar.h"
#include "filing/ui/BladXMLFrm.h"
#include "filing/ui/PolaczenieFrm.h"
#include "filing/ui/PotwierdzFrm.h"
#include "filing/ui/SendDocFrm.h"
#include "filing/ui/ShowXML.h"
#include "filing/ui/WeryfRaport.h"
#include "printing/przelew/PrzelewFrm.h"
#include "shell/Edytor.h"
#include "shell/FKwotyFrm.h"
#include "shell/Program.h"
#include "shell/TWindow.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/frmMain.h"
#include "shell/options/AboutBox.h"
#include "shell/options/OpcjeDrukuFrm.h"
#include "shell/options/OpcjeWysylkiFrm.h"
#include "shell/taxpayers/FPodatnicyFrm.h"
#include "shell/update/PobierzFrm.h"
#include "shell/update/ZmianyFrm.h"
#include "support/qt/ProgramFolder.h"
#include "support/window/WindowChecks.h"
#include "support/window/WindowTest.h"
#include "windows/attachments/DialogiZalacznikow.h"
#include "windows/attachments/zagranica/DochodyZGFrm.h"
#include "windows/attachments/zagranica/ZagranicaFrm.h"
#include "windows/frame/OknoFormularza.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/lumpsum/FRyczMiesFrm.h"
#include "windows/pit36/UtrataPrawaFrm.h"

namespace {

using namespace kalvar;

std::string nazwa(const QWidget& w) { return std::string(w.metaObject()->className()) + "/" + w.objectName().toStdString(); }

class Obchod : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        test::resetOptionGlobals();
        // No window remembers a place of its own: each opens where the program puts it.
        QSettings(QStringLiteral("Mirvak"), Okno.Tytul).clear();
        for (QWidget* w : QApplication::topLevelWidgets()) przed.insert(w);
        folder.writeIni("[Baza]\nPlik=" + db.database() + "\n");
        program = std::make_unique<Program>();
        ASSERT_TRUE(program->running());
        dialogi = std::make_unique<DialogiZalacznikow>();
        // The main window in a corner of the screen, smaller than the screen: a dialog in the
        // middle of the screen stands beside it, not over it.
        glowne().move(0, 0);
        glowne().resize(420, 320);
        activate(glowne());
    }
    void TearDown() override {
        dialogi.reset();
        if (program) glowne().close();
        program.reset();
        test::resetOptionGlobals();
        WindowTest::TearDown();
    }
    QWidget& glowne() { return program->mainWindow(); }

    // Opens the dialog over `nad` as `otworz` opens it, and checks it as it stands; then closes it.
    void sprawdz(QDialog& d, QWidget& nad, const std::function<int()>& otworz) {
        SCOPED_TRACE(nazwa(d));
        activate(nad);
        runModal(otworz, [&](QWidget& pokazany) {
            ASSERT_EQ(&pokazany, &d) << nazwa(pokazany);
            EXPECT_FALSE(d.windowTitle().trimmed().isEmpty());
            EXPECT_EQ(test::notOverItsWindow(d, nad), "");
            EXPECT_EQ(test::clickProblems(d), std::vector<std::string>{});
            // Closed as it stands: nothing asked, nothing saved, no place remembered.
            d.QDialog::done(QDialog::Rejected);
        });
    }

    // Without the data files the program leaves the year's code lists as other tests keep them
    // (it says which file it lacks).
    test::ProgramFolder folder;
    test::TempDatabase db;
    std::unique_ptr<Program> program;
    std::unique_ptr<DialogiZalacznikow> dialogi;
    std::set<QWidget*> przed;  // the windows of other tests
};

// A dialog whose title names what it shows is opened on something, as the program opens it; any
// other as it stands.
int otworz(QDialog& d, int zest, int pit) {
    if (auto* k = dynamic_cast<TKwotyFrm*>(&d)) return k->Edit(pit, 30, 0);
    if (auto* k = dynamic_cast<KwotaZGFrm::TKwotaZG*>(&d)) return k->Edit({}, Currency(), 30);
    if (auto* z = dynamic_cast<TZagranicaFrm*>(&d)) return z->Edit(pit, 30);
    if (auto* z = dynamic_cast<TDochodyZGFrm*>(&d)) return z->Edit(pit, 30, 1);
    if (auto* r = dynamic_cast<TRyczMiesFrm*>(&d)) return r->Edit(pit, 30, QStringLiteral("8,5"));
    if (auto* u = dynamic_cast<TUtrataPrawaFrm*>(&d)) return u->Edit(zest, "P");
    if (auto* p = dynamic_cast<TPotwierdzFrm*>(&d)) return p->Pokaz(zest);
    if (auto* s = dynamic_cast<TSendDocFrm*>(&d)) return s->Pokaz(zest);
    if (auto* x = dynamic_cast<TShowXML*>(&d)) return x->Pokaz("UPO", "<UPO/>");
    return d.exec();
}

TEST_F(Obchod, EveryDialogHasItsTitleOpensOverItsWindowAndEveryButtonTakesAClick) {
    const int pit = test::storeForm(db, form::PITZG, 2023, 8, 9000);
    // The dialogs the program makes for one use, made as it makes them.
    std::vector<std::unique_ptr<QDialog>> naRaz;
    naRaz.push_back(std::make_unique<TPodatnicyFrm>(&glowne()));
    naRaz.push_back(std::make_unique<TAboutBox>(&glowne()));
    naRaz.push_back(std::make_unique<TZmianyFrm>(&glowne()));
    naRaz.push_back(std::make_unique<TOpcjeDrukuFrm>(&glowne()));
    naRaz.push_back(std::make_unique<TOpcjeWysylkiFrm>(&glowne()));
    naRaz.push_back(std::make_unique<TPobierzFrm>());
    naRaz.push_back(std::make_unique<TPrzelewFrm>());
    naRaz.push_back(std::make_unique<TEditorFrm>(&glowne()));
    naRaz.push_back(std::make_unique<TEditKwota>(&glowne()));
    naRaz.push_back(std::make_unique<TUtrataPrawaFrm>(&glowne()));
    naRaz.push_back(std::make_unique<TShowXML>(&glowne()));
    naRaz.push_back(std::make_unique<TBladXMLFrm>(&glowne()));
    naRaz.push_back(std::make_unique<TWeryfRaport>(&glowne()));
    naRaz.push_back(std::make_unique<TPolaczenieFrm>(&glowne()));

    // The main window, whence they all open, at the size it opens with.
    glowne().resize(686, 538);
    EXPECT_EQ(test::clickProblems(glowne()), std::vector<std::string>{});
    glowne().resize(420, 320);

    int dialogow = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        // The form windows have a walk of their own.
        if (!d || przed.count(w) || qobject_cast<TOknoFormularza*>(d)) continue;
        // A dialog of a dialog opens over that one.
        QWidget* nad = d->parentWidget() ? d->parentWidget()->window() : &glowne();
        if (nad != &glowne()) activate(glowne());
        sprawdz(*d, *nad, [&] { return otworz(*d, pit - 1, pit); });
        if (nad != &glowne()) nad->hide();
        ++dialogow;
    }
    EXPECT_GE(dialogow, 40);
}

TEST_F(Obchod, EveryFormWindowHasItsTitleOpensOverItsWindowAndEveryButtonTakesAClick) {
    int zest = 9100;
    int okien = 0;
    for (const int rok : {2022, 2023}) {
        for (const WersjaOkna& w : WersjeOkien()) {
            if (Wersja_PIT(w.rodzaj, rok) != std::to_string(w.wersja)) continue;
            SCOPED_TRACE(Symbol_PIT(w.rodzaj) + " (" + std::to_string(w.wersja) + "), " + std::to_string(rok));
            const int id = test::storeForm(db, w.rodzaj, rok, w.wersja, zest += 10);
            auto okno = w.utworz();
            okno->Przygotuj(id);
            sprawdz(*okno, glowne(), [&] { return okno->exec(); });
            ++okien;
        }
    }
    EXPECT_GE(okien, 2 * 9) << "a window of each kind of both years";
}

}  // namespace
