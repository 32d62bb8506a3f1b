// The payment order window over the suite's embedded database: what it shows for a set, the
// checks of "&Drukuj" with their messages and focus, the operation and the amount, the record
// it prints, the print setup and the copies as separate jobs.
#include "printing/przelew/PrzelewFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <memory>

#include "core/Globals.h"
#include "core/checks/NumeryPol.h"
#include "printing/przelew/UstawWydruk.h"
#include "widgets/zz_EditCalc.h"
#include "support/qt/ConfigFolder.h"
#include "support/qt/ProgramFolder.h"
#include "support/window/WindowTest.h"

namespace fs = std::filesystem;

namespace {

// The PESEL of the taxpayer and of sets 701–704. A set with it opens with type "P - PESEL" (index
// 1).
constexpr const char* kPesel = "85010112345";
// The payer's stored account, with its blanks. Choosing "Przelew" puts it into the field
// unchanged, all 32 characters.
constexpr const char* kKontoPod = "61 1090 1014 0000 0712 1981 2874";

// The database, the recorded `messages` and the helpers for focus, typing and modal runs are
// reached through WindowTest.
class PrzelewFrmTest : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        kalvar::test::resetOptionGlobals();
        // The rows go in once per suite: zestawy_ stays true across tests and is cleared in
        // TearDownTestSuite, so a later suite inserts them again.
        if (!zestawy_) {
            auto& db = database();
            // Taxpayer 701 holds a micro-account written with "PL" and blanks, which the window
            // shows as its 26 digits alone. Set 705 carries a NIP this row does not have, so it
            // gets no micro-account.
            db.exec(std::string("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, MIKRORACH_POD, "
                                "KONTO_POD) VALUES (701, '") + kPesel + "', 'NOWAK', 'ANNA', "
                                "'PL 47 1010 0071 2221 0000 0000 0000', '" + kKontoPod + "')");
            // The local ' 3 ' is quoted and padded, and it shows trimmed as "DŁUGA 5/3". Sets with
            // NULL show "DŁUGA 5" with no slash.
            Zestaw(701, "PIT-37", "30", kPesel, "1234.56", "' 3 '");
            // With ROK 2023, this DSF-1 set opens with period "24R" while PIT-37 gives "23R". The
            // PIT-OP set below opens with an empty symbol.
            Zestaw(702, "DSF-1", "2", kPesel, "10", "NULL");
            Zestaw(703, "PIT-OP", "3", kPesel, "10", "NULL");
            // 123456.78 gives six digit words, 30 characters, more than the field takes from the
            // keyboard.
            Zestaw(704, "PIT-37", "30", kPesel, "123456.78", "NULL");
            Zestaw(705, "PIT-37", "30", "5260250995", "10", "NULL");
            zestawy_ = true;
        }
        // The window is given ustaw_ as its print setup, so Drukuj can tell that setup apart from
        // any other modal widget.
        frm_ = std::make_unique<TPrzelewFrm>(nullptr, &ustaw_);
        // Each call makes a new PDF writer named "kopia<n>.pdf" in the program folder, n being the
        // number of writers so far plus one: 1, 2, 3 for three copies. The writers stay in
        // zadania_, so the device outlives the call and the test can count the jobs. The int
        // argument is ignored.
        frm_->Urzadzenie = [this](int) -> QPagedPaintDevice& {
            auto w = std::make_unique<QPdfWriter>(QString::fromStdString(program_.path() + "kopia" +
                                                                          std::to_string(zadania_.size() + 1) + ".pdf"));
            w->setPageSize(QPageSize(QPageSize::A4));
            zadania_.push_back(std::move(w));
            return *zadania_.back();
        };
    }
    void TearDown() override {
        // The window is destroyed before the base teardown runs.
        frm_.reset();
        WindowTest::TearDown();
    }
    static void TearDownTestSuite() {
        zestawy_ = false;
        WindowTest::TearDownTestSuite();
    }
    // lokal and doZaplaty are pasted into the SQL as they are, so a text value brings its own
    // quotes, and NULL stores no value.
    void Zestaw(int id, const char* glowny, const char* wersja, const char* nip, const char* doZaplaty, const char* lokal) {
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
                        "MIASTO_POD, ULICA_POD, POSESJA_POD, LOKAL_POD, DO_ZAPLATY) VALUES (" +
                        std::to_string(id) + ", 2023, '" + glowny + "', '" + wersja + "', '" + nip +
                        "', 'NOWAK', 'ANNA', 'KOŁO', 'DŁUGA', '5', " + lokal + ", " + doZaplaty + ")");
    }
    // The window filled for the set, shown and active as the user sees it.
    TPrzelewFrm& Otworz(int zestId) {
        // Wypelnij is true for a set that exists. The same frm_ is refilled on every call, so each
        // case also shows that old contents are replaced.
        EXPECT_TRUE(frm_->Wypelnij(zestId));
        activate(*frm_);
        return *frm_;
    }
    // Presses "&Drukuj"; when the print setup opens, `krok` runs on it (by default it is
    // cancelled). Whether it opened.
    bool Drukuj(const std::function<void(TUstawWydruk&)>& krok = [](TUstawWydruk& u) { u.CancelBtn()->click(); }) {
        // If the setup opens, the zero timer fires inside its modal loop. If not, processEvents
        // after the click runs it with no setup up, and otwarte stays false.
        bool otwarte = false;
        QTimer::singleShot(0, [&] {
            // Only the print setup counts. Any other modal widget leaves otwarte false, and the
            // step does not run.
            if (QApplication::activeModalWidget() == &ustaw_) {
                otwarte = true;
                krok(ustaw_);
            }
        });
        frm_->PrintBtn()->click();
        QApplication::processEvents();  // when nothing opened, the timer goes now
        return otwarte;
    }
    // Reads a whole file. One that does not open gives an empty array, which then fails the "%PDF"
    // check.
    static QByteArray Plik(const std::string& path) {
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    kalvar::test::ConfigFolder config_;
    kalvar::test::ProgramFolder program_;
    TUstawWydruk ustaw_;
    std::unique_ptr<TPrzelewFrm> frm_;
    std::deque<std::unique_ptr<QPdfWriter>> zadania_;
    // Shared by all the tests of the suite, unlike the members above, which are per test.
    static bool zestawy_;
};

bool PrzelewFrmTest::zestawy_ = false;

TEST_F(PrzelewFrmTest, OpensFilledFromTheSetHeaderAndTheTaxpayer) {
    // raw counts ten-thousandths: 1234.56 gives 12345600 and 10 gives 100000. The words give each
    // digit of the whole amount as a three-letter word joined by '*', then the grosze as n/100, so
    // 10 is "JED*ZER*0/100".
    struct Case {
        int zest;
        std::int64_t kwota;
        const char* slownie;
        const char* konto;
        const char* adres;
        int typ;
        const char* okres;
        const char* symbol;
    } cases[] = {
        {701, 12345600, "JED*DWA*TRZ*CZT*56/100", "47101000712221000000000000", "KOŁO, DŁUGA 5/3", 1, "23R", "PIT-37"},
        {702, 100000, "JED*ZER*0/100", "47101000712221000000000000", "KOŁO, DŁUGA 5", 1, "24R", "DSF-1"},
        {703, 100000, "JED*ZER*0/100", "47101000712221000000000000", "KOŁO, DŁUGA 5", 1, "23R", ""},
        // 30 characters of words, more than the 27 the field takes from the keyboard.
        {704, 1234567800, "JED*DWA*TRZ*CZT*PIĘ*SZE*78/100", "47101000712221000000000000", "KOŁO, DŁUGA 5", 1,
         "23R", "PIT-37"},
        // A NIP, and a taxpayer the register does not hold: no micro-account.
        {705, 100000, "JED*ZER*0/100", "", "KOŁO, DŁUGA 5", 0, "23R", "PIT-37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zest);
        TPrzelewFrm& f = Otworz(c.zest);
        // The title is kept with its two blanks, as the window builds it.
        EXPECT_EQ(f.windowTitle(), "Przelew/Wpłata -  NOWAK ANNA");
        EXPECT_TRUE(f.Wplata());
        EXPECT_EQ(f.EdKontoNadLbl()->text(), "K&wota słownie");
        EXPECT_EQ(f.EdNazwaAUS()->text(), "URZĄD SKARBOWY");
        EXPECT_EQ(f.EdNazwaBUS()->text(), "CENTRUM ROZLICZENIOWE");
        EXPECT_EQ(f.EdKontoUS()->text().toStdString(), c.konto);
        EXPECT_EQ(f.EdKwota()->Value().raw(), c.kwota);
        EXPECT_EQ(f.EdKontoNad()->text().toStdString(), c.slownie);
        EXPECT_EQ(f.EdNadawca1()->text(), "NOWAK ANNA");
        EXPECT_EQ(f.EdNadawca2()->text().toStdString(), c.adres);
        EXPECT_EQ(f.EdTyp()->currentIndex(), c.typ);
        EXPECT_EQ(f.EdOkres()->text().toStdString(), c.okres);
        EXPECT_EQ(f.EdSymbol()->currentText().toStdString(), c.symbol);
        EXPECT_EQ(f.EdIdentyf()->text(), "");
        EXPECT_TRUE(f.WydrukCaly());
    }
    // Index 0 is NIP and 1 is PESEL, which is why a PESEL set gives typ 1 and set 705 gives 0.
    EXPECT_EQ(frm_->EdTyp()->itemText(0), "N - NIP");
    EXPECT_EQ(frm_->EdTyp()->itemText(1), "P - PESEL");
    EXPECT_TRUE(messages.empty());
}

// Each check of "&Drukuj" on a window that passes all the others: its warning, the focus on
// its control, and whether printing goes on to the print setup.
TEST_F(PrzelewFrmTest, EveryCheckWarnsAndPutsTheFocusOnItsControl) {
    struct Case {
        const char* opis;
        std::function<void(TPrzelewFrm&)> zmien;
        const char* komunikat;
        std::function<QWidget*(TPrzelewFrm&)> pole;
        bool ustawienia;  // the print setup still opens
    } cases[] = {
        {"office", [](TPrzelewFrm& f) { f.EdNazwaAUS()->setText("  "); }, "Nazwa i adres organu podatkowego muszą być podane.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdNazwaAUS(); }, false},
        {"office account", [](TPrzelewFrm& f) { f.EdKontoUS()->setText(""); },
         "Numer rachunku bankowego organu podatkowego\rmusi być podany.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdKontoUS(); }, false},
        {"amount", [](TPrzelewFrm& f) { f.EdKwota()->SetValue(Currency(0)); }, "Kwota wpłaty/przelewu musi być podana.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdKwota(); }, false},
        {"payer account",
         [](TPrzelewFrm& f) {
             // Switching to a transfer makes the field hold the account, so its own message
             // applies instead of the one for the words.
             f.UstawOperacje(false);
             f.EdKontoNad()->setText(" ");
         },
         "Numer rachunku bankowego zobowiązanego musi być podany.", [](TPrzelewFrm& f) -> QWidget* { return f.EdKontoNad(); },
         false},
        {"words", [](TPrzelewFrm& f) { f.EdKontoNad()->setText(""); }, "Kwota słownie musi być podana.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdKontoNad(); }, false},
        {"payer", [](TPrzelewFrm& f) { f.EdNadawca1()->setText(" "); }, "Nazwa i adres zobowiązanego muszą być podane.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdNadawca1(); }, false},
        {"identifier", [](TPrzelewFrm& f) { f.EdNIP()->setText("  "); }, "NIP zobowiązanego musi być podany.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdNIP(); }, false},
        {"bad NIP",
         [](TPrzelewFrm& f) {
             // The only check after which the setup still opens: a bad NIP only warns, and its
             // focus is not checked.
             f.EdNIP()->setText("1234567891");
             f.EdTyp()->setCurrentIndex(0);
         },
         "NIP zobowiązanego jest nieprawidłowy.", [](TPrzelewFrm& f) -> QWidget* { return f.EdNIP(); }, true},
        {"period", [](TPrzelewFrm& f) { f.EdOkres()->setText(""); }, "Okres musi być podany.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdOkres(); }, false},
        {"symbol", [](TPrzelewFrm& f) { f.EdSymbol()->setEditText(" "); }, "Symbol formularza lub płatności musi być podany.",
         [](TPrzelewFrm& f) -> QWidget* { return f.EdSymbol(); }, false},
        // Several faults: the first in the order is the one reported.
        {"office and symbol",
         [](TPrzelewFrm& f) {
             f.EdSymbol()->setEditText("");
             f.EdOkres()->setText("");
             f.EdNazwaAUS()->setText("");
         },
         "Nazwa i adres organu podatkowego muszą być podane.", [](TPrzelewFrm& f) -> QWidget* { return f.EdNazwaAUS(); },
         false},
    };
    // Each case starts from set 701 with the messages cleared. The focus is put on EdIdentyf
    // first, so focus found on the expected control was put there by the check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        messages.clear();
        TPrzelewFrm& f = Otworz(701);
        f.EdIdentyf()->setFocus();
        c.zmien(f);
        EXPECT_EQ(Drukuj(), c.ustawienia);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Warning);
        EXPECT_EQ(messages.last().text, c.komunikat);
        if (!c.ustawienia) {
            EXPECT_TRUE(c.pole(f)->hasFocus());
        }
        EXPECT_TRUE(f.isVisible());
        // No job is printed in any case, even when the setup opened, since the default step
        // cancels it.
        EXPECT_TRUE(zadania_.empty());
    }
}

TEST_F(PrzelewFrmTest, PitOpSetRefusesToPrintUntilASymbolIsEntered) {
    // The PIT-OP set opens with no symbol, so printing stops at the symbol check.
    TPrzelewFrm& f = Otworz(703);
    EXPECT_FALSE(Drukuj());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Symbol formularza lub płatności musi być podany."});
    EXPECT_TRUE(f.EdSymbol()->hasFocus());
    // Typed in lower case, the symbol is held in capitals.
    type(f.EdSymbol(), "pit-op");
    EXPECT_EQ(f.EdSymbol()->currentText(), "PIT-OP");
    // The second press reaches the setup, and the count stays at one: no new warning.
    EXPECT_TRUE(Drukuj());
    EXPECT_EQ(messages.count(), 1u);
}

// A NIP is checked only for type "N - NIP", and as the order carries it (blanks and dashes
// typed between its digits do not count).
TEST_F(PrzelewFrmTest, NipIsCheckedForItsTypeWithoutItsSeparators) {
    struct Case {
        const char* nip;
        int typ;
        bool ostrzezenie;
    } cases[] = {
        {"1234567891", 0, true}, {"1234567891", 1, false}, {"123-456 32 18", 0, false}, {"123-456-32-19", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nip);
        messages.clear();
        TPrzelewFrm& f = Otworz(701);
        f.EdNIP()->setText(c.nip);
        f.EdTyp()->setCurrentIndex(c.typ);
        // The setup opens in every case, so a NIP warning never stops printing.
        EXPECT_TRUE(Drukuj());
        EXPECT_EQ(messages.count(), c.ostrzezenie ? 1u : 0u);
    }
}

// "Przelew" puts in the payer's stored account and relabels the field; "Wpłata" and leaving
// the amount give the words of the current amount.
TEST_F(PrzelewFrmTest, OperationAndAmountFillTheWordsOrThePayersAccount) {
    TPrzelewFrm& f = Otworz(701);
    f.OperacjaPrzelew()->click();
    EXPECT_FALSE(f.Wplata());
    EXPECT_EQ(f.EdKontoNad()->text(), kKontoPod) << "32 characters, kept whole";
    EXPECT_EQ(f.EdKontoNadLbl()->text(), "Numer rachunku banko&wego zobowiązanego");
    // Typing 200 and leaving the field during a transfer does not touch the account.
    type(f.EdKwota(), "200");
    tab();
    EXPECT_EQ(f.EdKontoNad()->text(), kKontoPod) << "a transfer keeps its account";
    f.OperacjaWplata()->click();
    EXPECT_EQ(f.EdKontoNadLbl()->text(), "K&wota słownie");
    // Going back to "Wpłata" writes the words of the amount now in the field, 200.
    EXPECT_EQ(f.EdKontoNad()->text(), "DWA*ZER*ZER*0/100");
    type(f.EdKwota(), "1,5");
    tab();
    // "1,5" with a comma is read as 1.50: one digit word and 50/100.
    EXPECT_EQ(f.EdKontoNad()->text(), "JED*50/100");
    // "&Drukuj" pressed from the keyboard in the amount: the amount typed counts.
    type(f.EdKwota(), "7");
    bool otwarte = false;
    // The slot is called directly, so the focus never leaves the amount. The words for 7 must
    // therefore come from the print step itself, not from leaving the field.
    QTimer::singleShot(0, [&] {
        otwarte = QApplication::activeModalWidget() == &ustaw_;
        ustaw_.CancelBtn()->click();
    });
    f.PrintBtnClick();
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(f.EdKontoNad()->text(), "SIE*0/100");
}

TEST_F(PrzelewFrmTest, RecordTakesTheControlsAsTheyStand) {
    TPrzelewFrm& f = Otworz(701);
    // Blanks and dashes are dropped from the NIP: this becomes "1234563218".
    f.EdNIP()->setText("123-456 32 18");
    f.EdTyp()->setCurrentIndex(0);
    // The obligation identifier is carried in capitals, Polish letters included.
    f.EdIdentyf()->setText("zaległość 2023");
    // The office account loses its blanks.
    f.EdKontoUS()->setText("47 1010 0071 2221 0000 0000 0000");
    const TPrzelew p = f.UtworzPrzelew();
    EXPECT_EQ(p.Odbiorca1, "URZĄD SKARBOWY");
    EXPECT_EQ(p.Odbiorca2, "CENTRUM ROZLICZENIOWE");
    EXPECT_EQ(p.RachunekOdb, "47101000712221000000000000");
    EXPECT_TRUE(p.Wplata);
    EXPECT_EQ(p.Kwota().raw(), 12345600);
    EXPECT_EQ(p.SlownieLubRachunek, "JED*DWA*TRZ*CZT*56/100");
    EXPECT_EQ(p.Nadawca1, "NOWAK ANNA");
    EXPECT_EQ(p.Nadawca2, "KOŁO, DŁUGA 5/3");
    EXPECT_EQ(p.Identyfikator(), "1234563218");
    EXPECT_EQ(p.TypId, "N");
    EXPECT_EQ(p.Okres, "23R");
    EXPECT_EQ(p.Symbol, "PIT-37");
    EXPECT_EQ(p.IdentZobowiazania, "ZALEGŁOŚĆ 2023");
    // With no type chosen, TypId is empty.
    f.EdTyp()->setCurrentIndex(-1);
    EXPECT_EQ(f.UtworzPrzelew().TypId, "");

    // The micro-account of the identifier as typed; none for one that is no NIP or PESEL.
    f.MikroBtn()->click();
    // The micro-account is computed from the digits only, not from the text with separators.
    EXPECT_EQ(f.EdKontoUS()->text().toStdString(), MikroRachunek("1234563218"));
    // "123" is neither a NIP nor a PESEL, so the account is emptied.
    f.EdNIP()->setText("123");
    f.MikroBtn()->click();
    EXPECT_EQ(f.EdKontoUS()->text(), "");
    f.EdNIP()->setText(" ");
    f.EdKontoUS()->setText("1");
    f.MikroBtn()->click();
    EXPECT_EQ(f.EdKontoUS()->text(), "1") << "no identifier: the account stays";
}

// Each copy is its own job of one page: the whole form with its picture, or the texts alone on
// the F-120 form; the window closes once they are printed. A cancelled setup prints nothing.
TEST_F(PrzelewFrmTest, CopiesArePrintedAsSeparateJobsOfTheChosenLayout) {
    // The form picture is linked in from the data folder. Only the whole layout needs it, as the
    // next test shows by leaving it out.
    fs::create_symlink(fs::path(KALVAR_DATA_DIR) / "przelewUS.bmp", fs::path(program_.path()) / "przelewUS.bmp");
    for (const bool caly : {true, false}) {
        SCOPED_TRACE(caly);
        zadania_.clear();
        TPrzelewFrm& f = Otworz(701);
        (caly ? f.WydrukCalyBtn() : f.WydrukF120Btn())->click();
        // The first press is cancelled by the default step.
        EXPECT_TRUE(Drukuj());
        EXPECT_TRUE(zadania_.empty()) << "a cancelled setup prints nothing";
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(Drukuj([](TUstawWydruk& u) {
            // Three copies give three writers, one job each.
            u.EdKopie()->setValue(3);
            u.PrintBtn()->click();
        }));
        ASSERT_EQ(zadania_.size(), 3u);
        for (int n = 1; n <= 3; ++n) {
            const QByteArray pdf = Plik(program_.path() + "kopia" + std::to_string(n) + ".pdf");
            EXPECT_TRUE(pdf.startsWith("%PDF")) << n;
            // Counting "/Type /Page" followed by a newline or a blank finds page objects but not
            // "/Type /Pages", so each job has exactly one page.
            EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1) << n;
            // An image object appears only in the whole layout.
            EXPECT_EQ(pdf.contains("/Subtype /Image"), caly) << n;
        }
        EXPECT_FALSE(f.isVisible());
        // Once the copies are printed, the window closes as accepted.
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrzelewFrmTest, WholeFormWithoutItsPictureKeepsTheWindowOpen) {
    TPrzelewFrm& f = Otworz(701);
    EXPECT_TRUE(Drukuj([](TUstawWydruk& u) {
        u.EdKopie()->setValue(2);
        u.PrintBtn()->click();
    }));
    // Without the picture, one error names the missing file, the window stays open and no first
    // copy is written.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Brak pliku: " + program_.path() + "przelewUS.bmp"});
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(program_.path() + "kopia1.pdf")));
}

TEST_F(PrzelewFrmTest, PokazShowsTheWindowModallyAndRefusesASetThatIsGone) {
    // For a set that is gone, Pokaz reports it and returns Rejected without showing the window.
    EXPECT_EQ(frm_->Pokaz(799), QDialog::Rejected);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Nie ma zestawu o numerze 799."});
    EXPECT_FALSE(frm_->isVisible());
    messages.clear();
    QString tytul;
    // A set that exists opens modally. Its title is taken while it is up, and Cancel gives
    // Rejected.
    EXPECT_EQ(runModal([&] { return frm_->Pokaz(702); },
                       [&](QWidget& w) {
                           tytul = w.windowTitle();
                           frm_->CancelBtn()->click();
                       }),
              QDialog::Rejected);
    EXPECT_EQ(tytul, "Przelew/Wpłata -  NOWAK ANNA");
    EXPECT_TRUE(messages.empty());
}

}  // namespace
