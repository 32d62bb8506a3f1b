// The list of return sets over an embedded database: which buttons a set allows, the search by
// surname, the year, the return to the same set and attachment after an action, deletion with
// its refusals, and the actions that other parts of the program bring.
#include "shell/sets/ZeznaniaFrm.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "printing/DrukFrm.h"
#include "shell/Edytor.h"
#include "shell/dialogs/OdbiorFrm.h"
#include "shell/sets/ZestawFrm.h"
#include "widgets/DateEdit.h"
#include "shell/sets/FormWindows.h"
#include "shell/sets/ListHooks.h"
#include "support/window/WindowTest.h"

namespace {

using kalvar::MessageKind;

// What the test window of a PIT-37 of 2023 did.
int g_editId = 0;
// Runs inside TestPit37Window::Edit with the id the window got, so a test can change the database
// or throw while the form window is open. SetUp resets it to nullptr so one test's hook never
// reaches the next.
std::function<void(int)> g_whileOpen;

// Stands in as the form window that kalvar::RejestrujOkno registers for a form kind and version.
// The tests find in g_editId the id that a button of the list handed to Edit: the set id for
// EditBtn, the attachment's PIT_ID for PoprawZalaczBtn.
struct TestPit37Window {
    void Edit(int id) {
        g_editId = id;
        if (g_whileOpen) g_whileOpen(id);
    }
};

// Each test starts from emptied tables, the tax year 2023, no list actions and a new window.
// TearDown removes the two form windows a test may register, PIT37 "30" and PITO "28", whether or
// not it did.
class SetList : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Emptying these tables keeps rows left by an earlier test out of the list, the status
        // marks and the amounts.
        for (const char* t : {"ZESTAW", "ZALACZ", "PODATNIK", "EPITY", "KWOTY"}) database().exec(std::string("DELETE FROM ") + t);
        database().exec("UPDATE GENER SET NEXT_ID = 1000");  // above the ids the tests give
        // The window works on this global year. EdRok changes it in one test, so TearDown sets it
        // back.
        RokPodatkowy = 2023;
        g_editId = 0;
        g_whileOpen = nullptr;
        // Empty actions are what make PrzelewBtn, WysylkaBtn, PodatnikBtn and TworzKorekteMnu
        // answer with the "not yet available" message.
        kalvar::akcjeListy() = {};
        // The window is built after the globals are set. The list is not loaded until Otworz calls
        // Przygotuj.
        okno = std::make_unique<TZeznaniaFrm>();
    }
    void TearDown() override {
        // The window is destroyed first, then the actions, form windows and year it used are
        // reset.
        okno.reset();
        kalvar::akcjeListy() = {};
        kalvar::WyrejestrujOkno(kalvar::form::PIT37, "30");
        kalvar::WyrejestrujOkno(kalvar::form::PITO, "28");
        RokPodatkowy = 2023;
        WindowTest::TearDown();
    }

    // A set of the year with the surname; `more` adds "COLUMN = value" pairs to its row.
    void Zestaw(int id, const std::string& nazwisko, const std::string& glowny = "PIT-37", const std::string& wersja = "30",
                int rok = 2023, const std::string& more = "") {
        // IMIE_POD is always 'JAN', so a case that orders two sets of one surname must change the
        // first name itself. A non-empty `more` runs as a second statement on the same row, so it
        // must be valid text after SET, e.g. "DO_ZAPLATY = 0.01, NIP_PES_POD = '1234563218'".
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD) VALUES (" +
                        std::to_string(id) + ", " + std::to_string(rok) + ", '" + glowny + "', '" + wersja + "', '" +
                        nazwisko + "', 'JAN')");
        if (!more.empty()) database().exec("UPDATE ZESTAW SET " + more + " WHERE ZEST_ID = " + std::to_string(id));
    }
    // PIT_ID is the value BiezacyZal reports for the attachment. RODZ is always 'P', and the
    // version defaults to "28", the version PITO windows are registered under.
    void Zalacznik(int zest, int pit, const char* symbol, int nr, const char* wersja = "28") {
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" +
                        std::to_string(zest) + ", " + std::to_string(pit) + ", " + std::to_string(nr) + ", '" + symbol +
                        "', '" + wersja + "', 'P')");
    }
    // 0 means no current set. The tests give ids from 1 upward, so 0 never matches a real set.
    int Biezacy() const { return okno->BiezacyZestaw() ? okno->BiezacyZestaw()->Zest_Id : 0; }
    int BiezacyZal() const { return okno->BiezacyZalacznik() ? okno->BiezacyZalacznik()->Pit_Id : 0; }
    // Przygotuj loads the list before the window is shown. Every test calls this after inserting
    // its rows.
    void Otworz() {
        okno->Przygotuj();
        activate(*okno);
    }
    // Used after a deletion to see whether the row of that id is still in ZESTAW.
    long long Sets(int id) { return database().count("SELECT * FROM ZESTAW WHERE ZEST_ID = " + std::to_string(id)); }

    std::unique_ptr<TZeznaniaFrm> okno;
};

// With no set in the year, SpeedButton1 is the only enabled control checked. The notes button also
// shows no text.
TEST_F(SetList, AnEmptyYearAllowsNothingButANewSet) {
    Otworz();
    EXPECT_TRUE(okno->SpeedButton1->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(okno->EditBtn), static_cast<QWidget*>(okno->PreviewBtn),
                       static_cast<QWidget*>(okno->PrzelewBtn), static_cast<QWidget*>(okno->PoprawZestawBtn),
                       static_cast<QWidget*>(okno->DrukujZestawBtn), static_cast<QWidget*>(okno->WysylkaBtn),
                       static_cast<QWidget*>(okno->WydanieBtn), static_cast<QWidget*>(okno->OrdZuBtn),
                       static_cast<QWidget*>(okno->NotatkiBtn), static_cast<QWidget*>(okno->PoprawZalaczBtn),
                       static_cast<QWidget*>(okno->PodgladZalaczBtn)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(okno->UsunZestawMnu->isEnabled());
    EXPECT_FALSE(okno->TworzKorekteMnu->isEnabled());
    EXPECT_EQ(okno->NotatkiBtn->text(), QString());
}

// A single taxpayer with notes, NIP 1234563218. A1 and A2 show that PrzelewBtn needs an amount
// above zero, and 0.01 is enough. A3 shows that a PIT-16A gets no PrzelewBtn even at 100. A4 to A6
// show that OrdZuBtn needs CEL_ZLOZ = 2 and a reason that is not blank. A7 finds the taxpayer
// despite the spaces around the NIP, while A8 finds none.
TEST_F(SetList, EachSetAllowsWhatItsFormAndStateAllow) {
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, NOTATKI) VALUES (1, '1234563218', 'A', 'Stały klient')");
    struct Case {
        const char* name;
        const char* glowny;
        const char* more;
        bool przelew, ordZu, notatki;
    } const cases[] = {
        {"A1", "PIT-37", "DO_ZAPLATY = 0.01", true, false, false},
        {"A2", "PIT-37", "DO_ZAPLATY = 0", false, false, false},
        {"A3", "PIT-16A", "DO_ZAPLATY = 100", false, false, false},
        {"A4", "PIT-37", "CEL_ZLOZ = 2, PRZYCZYNA = '  '", false, false, false},
        {"A5", "PIT-37", "CEL_ZLOZ = 2, PRZYCZYNA = 'Błędna kwota'", false, true, false},
        {"A6", "PIT-37", "CEL_ZLOZ = 1, PRZYCZYNA = 'Błędna kwota'", false, false, false},
        {"A7", "PIT-37", "NIP_PES_POD = ' 1234563218 '", false, false, true},
        {"A8", "PIT-37", "NIP_PES_POD = '9999999999'", false, false, false},
    };
    int id = 10;
    // Ids 11 to 18 follow the case order, and the surnames A1 to A8 sort the same way, so list row
    // n is case n. Only PIT-16A gets version "13".
    for (const Case& c : cases) Zestaw(++id, c.name, c.glowny, c.glowny == std::string("PIT-16A") ? "13" : "30", 2023, c.more);
    Otworz();
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.name);
        okno->IdzDoZestawu(row);
        EXPECT_EQ(okno->PrzelewBtn->isEnabled(), c.przelew);
        EXPECT_EQ(okno->OrdZuBtn->isEnabled(), c.ordZu);
        EXPECT_EQ(okno->NotatkiBtn->isEnabled(), c.notatki);
        EXPECT_EQ(okno->NotatkiBtn->text(), c.notatki ? QStringLiteral("...") : QString());
        // The taxpayer's notes follow the set.
        EXPECT_EQ(okno->Editor->toPlainText(), c.notatki ? QStringLiteral("Stały klient") : QString());
        // No case has attachments, so each keeps EditBtn enabled and PoprawZalaczBtn disabled.
        EXPECT_TRUE(okno->EditBtn->isEnabled());
        EXPECT_FALSE(okno->PoprawZalaczBtn->isEnabled());
    }
}

TEST_F(SetList, TheNotesButtonEditsTheTaxpayersNotesAndTheListShowsThemAfterwards) {
    // The set's NIP matches this taxpayer exactly, so NotatkiBtn is enabled.
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, NOTATKI) VALUES (4, '1234563218', 'A', 'Stare')");
    Zestaw(1, "ADAMSKI", "PIT-37", "30", 2023, "NIP_PES_POD = '1234563218'");
    Otworz();
    ASSERT_TRUE(okno->NotatkiBtn->isEnabled());
    // The first lambda opens the modal editor by a click. The second works on it while it is open.
    // A different window type makes dynamic_cast throw std::bad_cast and fails the test.
    runModal([&] { QTest::mouseClick(okno->NotatkiBtn, Qt::LeftButton); return 0; }, [](QWidget& w) {
        auto& edytor = dynamic_cast<TEditorFrm&>(w);
        edytor.Editor->setPlainText(QStringLiteral("Nowe notatki: Łódź"));
        EXPECT_TRUE(edytor.Zapisz());
        edytor.close();
    });
    // After the editor closes, the list shows the saved notes, not the "Stare" it loaded.
    EXPECT_EQ(okno->Editor->toPlainText(), QStringLiteral("Nowe notatki: Łódź"));
}

// The expected tooltips are built from Ted's own descriptions, so only their combination is
// checked, not their wording. The `przyjeta` text follows them when an earlier send was accepted
// under the reference "nr".
TEST_F(SetList, TheMarkOfASetTellsItsFilingAndARefusalSaysWhy) {
    const std::string przyjeta = "\nWcześniejsza wysyłka została przyjęta (numer referencyjny nr).";
    const std::string kBezOdpowiedziPoPrzyjetej = Ted::kOpisBezOdpowiedzi + przyjeta;
    const std::string kOdrzuconaPoPrzyjetej = Ted::OpisOdrzucenia(403, "Błąd podpisu") + przyjeta;
    const std::string kNieoznaczona = Ted::OpisNieoznaczonej("nr");
    struct Case {
        const char* name;
        const char* more;
        std::vector<std::pair<int, const char*>> wiersze;  // status, description, oldest first
        const char* znak;
        const char* dymek;
        bool ostatniSprawdzenie = false;  // the last row is a status check, not a send
    } const cases[] = {
        {"B1", "", {}, "", ""},
        {"B2", "WYSLANO = 'T'", {{301, "W trakcie"}}, "\u2713", ""},
        {"B3", "WYSLANO = 'N'", {{301, "W trakcie"}, {401, "Błąd weryfikacji"}}, "\u2717",
         "Deklaracja odrzucona przez bramkę (status 401): Błąd weryfikacji"},
        {"B4", "WYSLANO = 'T'", {{401, "Błąd weryfikacji"}, {301, "W trakcie"}}, "\u2713", ""},
        {"B5", "WYSLANO = 'T', NR_REFER = 'nr'", {{301, "W trakcie"}, {200, "pobierz UPO"}}, "\u2713\u2713", ""},
        // A send left without an answer may have reached the ministry: the state is unknown.
        {"B6", "WYSLANO = 'N'", {{0, "Brak odpowiedzi bramki"}}, "?", Ted::kOpisBezOdpowiedzi},
        {"B7", "WYSLANO = 'N'", {{301, "W trakcie"}, {0, "Brak odpowiedzi bramki: Szczegóły: Empty reply"}}, "?",
         Ted::kOpisBezOdpowiedzi},
        // A send that never went out, and a later send answered after an unanswered one: in
        // processing, whatever the sent mark says.
        {"B8", "WYSLANO = 'N'", {{0, "Nie udało się połączyć z bramką"}}, "", ""},
        {"B9", "WYSLANO = 'N'", {{0, "Brak odpowiedzi bramki"}, {302, "W trakcie"}}, "\u2713", ""},
        // Sent before and in progress: the unanswered send after it is what counts; a status
        // check of the earlier send (the last row) does not answer for it.
        {"C1", "WYSLANO = 'T'", {{301, "W trakcie"}, {0, "Brak odpowiedzi bramki"}}, "?", Ted::kOpisBezOdpowiedzi},
        {"C2", "WYSLANO = 'T'", {{301, "W trakcie"}, {0, "Brak odpowiedzi bramki"}, {302, "W trakcie"}}, "?",
         Ted::kOpisBezOdpowiedzi, true},
        // Confirmed before: the receipt stays in sight beside what became of the last send.
        {"C3", "WYSLANO = 'T', NR_REFER = 'nr'", {{200, "pobierz UPO"}, {0, "Brak odpowiedzi bramki"}},
         "\u2713\u2713?", kBezOdpowiedziPoPrzyjetej.c_str()},
        {"C4", "WYSLANO = 'N', NR_REFER = 'nr'", {{200, "pobierz UPO"}, {403, "Błąd podpisu"}}, "\u2713\u2713\u2717",
         kOdrzuconaPoPrzyjetej.c_str()},
        // Accepted, but the set never got its number.
        {"C5", "WYSLANO = 'N'", {{200, "pobierz UPO"}}, "?", kNieoznaczona.c_str()},
    };
    // Set ids start at 21 and EPITY NR_WPIS values at 101. Both rise across all cases, so no two
    // rows share a key.
    int id = 20, wpis = 100;
    for (const Case& c : cases) {
        Zestaw(++id, c.name, "PIT-37", "30", 2023, c.more);
        for (std::size_t i = 0; i < c.wiersze.size(); ++i) {
            const auto& [status, opis] = c.wiersze[i];
            // The rows are sends but for the last of a case that ends with a status check.
            const bool sprawdzenie = c.ostatniSprawdzenie && i + 1 == c.wiersze.size();
            // A row of status 0 gets an empty NR_REFER and the others 'nr'. XML_SEND holds a
            // requestUPO envelope only for the status check that ends C2, and "<Deklaracja/>" for
            // every send. All rows share one date; NR_WPIS rises in the listed order.
            database().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, DATA_WYSL) "
                            "VALUES (" + std::to_string(++wpis) + ", " + std::to_string(id) + ", '" +
                            (status == 0 ? "" : "nr") + "', 'U', " + std::to_string(status) + ", '" + opis + "', '" +
                            (sprawdzenie ? "<soapenv:Envelope><xsd:requestUPO><xsd:refId>nr</xsd:refId></xsd:requestUPO>"
                                         : "<Deklaracja/>") +
                            "', '2024-04-10')");
        }
    }
    Otworz();
    // The surnames B1 to B9 and C1 to C5 sort in the order of the cases, so row n of the model is
    // case n.
    const QAbstractItemModel* model = okno->MainGrid->model();
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].name);
        // Column 3 holds the mark. Its text and its tooltip are both compared, with an empty
        // string where a case expects none.
        const QModelIndex znak = model->index(row, 3);
        EXPECT_EQ(model->data(znak).toString(), QString::fromUtf8(cases[row].znak));
        EXPECT_EQ(model->data(znak, Qt::ToolTipRole).toString(), QString::fromUtf8(cases[row].dymek));
    }
}

TEST_F(SetList, TypingTheStartOfASurnameInSmallLettersFindsItInAnyCase) {
    Zestaw(1, "ANDRZEJEWSKI");
    Zestaw(2, "KOWALSKI");
    Zestaw(3, "NOWAK");
    Zestaw(4, "ŻAK");
    Otworz();
    // At opening, the first set by surname, ANDRZEJEWSKI, is current.
    ASSERT_EQ(Biezacy(), 1);
    // The lower-case "kow" still finds KOWALSKI.
    keys(okno->EdSearch, QStringLiteral("kow"));
    EXPECT_EQ(Biezacy(), 2);
    keys(okno->EdSearch, QStringLiteral("x"));  // "kowx" finds nothing: the set stays
    EXPECT_EQ(Biezacy(), 2);
    // Set 4 becomes current only if the field now holds just "ża": "kowxża" would match nothing
    // and keep set 2. The lower-case ż matches the capital Ż.
    type(okno->EdSearch, QStringLiteral("ża"));
    EXPECT_EQ(Biezacy(), 4);
    // An empty search text does not move the current set.
    okno->EdSearch->clear();
    EXPECT_EQ(Biezacy(), 4);
}

TEST_F(SetList, AnotherYearReloadsItsSetsAndTheSameYearReloadsNothing) {
    Zestaw(1, "KOWALSKI");
    Zestaw(2, "NOWAK", "PIT-37", "29", 2022);
    Otworz();
    // Only the 2023 set is loaded. The 2022 set, of version "29", waits for its year.
    ASSERT_EQ(okno->Zestawy().rowCount(), 1);
    // Changing the spin box sets RokPodatkowy and loads that year's sets, whose only one, set 2,
    // becomes current.
    okno->EdRok->setValue(2022);
    EXPECT_EQ(RokPodatkowy, 2022);
    EXPECT_EQ(Biezacy(), 2);

    auto& baza = dataModule().Baza();
    // With the database's counters cleared, the total after EdRokChange shows whether calling it
    // for the year already shown ran any statement.
    baza.resetCounts();
    okno->EdRokChange();  // the year already shown
    EXPECT_EQ(baza.counts().total(), 0);
    EXPECT_EQ(Biezacy(), 2);

    okno->EdRok->setValue(2023);
    EXPECT_EQ(RokPodatkowy, 2023);
    EXPECT_EQ(Biezacy(), 1);
}

TEST_F(SetList, AfterTheFormWindowTheListIsBackOnTheSameSetAndAttachment) {
    // The registered kind and version are PIT37 "30", the defaults Zestaw gives both sets, so
    // EditBtn reaches TestPit37Window.
    kalvar::RejestrujOkno<TestPit37Window>(kalvar::form::PIT37, "30");
    Zestaw(1, "ADAMSKI");
    Zestaw(2, "KOWALSKI");
    // Set 2 gets three attachments. They sort as PIT/D 1, PIT/O 1, PIT/O 2, so attachment row 2 is
    // PIT_ID 23, as the assertion below checks.
    Zalacznik(2, 21, "PIT/D", 1, "31");
    Zalacznik(2, 22, "PIT/O", 1);
    Zalacznik(2, 23, "PIT/O", 2);
    // The window saves what moves the set in the list: a new surname sorts it first.
    g_whileOpen = [this](int id) {
        // Only the set the window was given is renamed.
        database().exec("UPDATE ZESTAW SET NAZWISKO_POD = 'ABACKI' WHERE ZEST_ID = " + std::to_string(id));
    };
    Otworz();
    okno->IdzDoZestawu(1);
    okno->IdzDoZalacznika(2);
    ASSERT_EQ(BiezacyZal(), 23);
    // The click passes set 2 to Edit, and the window keeps ZestId and Rodzaj of what it opened.
    QTest::mouseClick(okno->EditBtn, Qt::LeftButton);
    EXPECT_EQ(g_editId, 2);
    EXPECT_EQ(okno->ZestId, 2);
    EXPECT_EQ(okno->Rodzaj, kalvar::form::PIT37);
    EXPECT_EQ(okno->Zestawy().rowCount(), 2);
    // ABACKI now sorts before ADAMSKI, so the list is back on set 2 at row 0 with attachment 23
    // still current.
    EXPECT_EQ(okno->MainGrid->currentIndex().row(), 0);
    EXPECT_EQ(Biezacy(), 2);
    EXPECT_EQ(okno->BiezacyZestaw()->Nazwisko_Pod, "ABACKI");
    EXPECT_EQ(BiezacyZal(), 23);
    EXPECT_TRUE(messages.empty());
}

// The list reads only the set an action changed, added or deleted, and shows it at once where
// a reading of the whole year puts it.
TEST_F(SetList, AChangedNewOrDeletedSetShowsAtOnceInItsPlace) {
    // In Polish order these read ADAMSKI, LIS, ŁUKASZEWICZ, NOWAK, ZAWADA, ŻAK, ids 1, 3, 2, 6, 5,
    // 4. Renaming 1 to ŹREBIEC puts it between ZAWADA and ŻAK, giving {3, 2, 6, 5, 1, 4}.
    for (const auto& [id, nazwisko] : std::vector<std::pair<int, const char*>>{
             {1, "ADAMSKI"}, {2, "ŁUKASZEWICZ"}, {3, "LIS"}, {4, "ŻAK"}, {5, "ZAWADA"}, {6, "NOWAK"}})
        Zestaw(id, nazwisko);
    Otworz();
    // `lista` reads the window's rows and `rok` reads the whole year from the storage. Each case
    // requires both to agree, so Odswiez of one set leaves the list as a full reading would.
    const auto lista = [this] {
        std::vector<int> ids;
        for (const recZestawy& z : okno->Zestawy().rows()) ids.push_back(z.Zest_Id);
        return ids;
    };
    const auto rok = [] {
        std::vector<int> ids;
        for (const recZestawy& z : dm().OpenZestawy(2023)) ids.push_back(z.Zest_Id);
        return ids;
    };
    // In "moves up", the mixed-case 'Łoś' lands between LIS and ŁUKASZEWICZ, so the order ignores
    // case. In "same surname", 'ĄDAM' puts set 5 before set 3's 'JAN'.
    const struct {
        const char* what;
        std::string sql;
        int set;
        std::vector<int> expected;
    } cases[] = {
        {"moves down", "UPDATE ZESTAW SET NAZWISKO_POD = 'ŹREBIEC' WHERE ZEST_ID = 1", 1, {3, 2, 6, 5, 1, 4}},
        {"moves up", "UPDATE ZESTAW SET NAZWISKO_POD = 'Łoś' WHERE ZEST_ID = 4", 4, {3, 4, 2, 6, 5, 1}},
        {"same place, new first name", "UPDATE ZESTAW SET IMIE_POD = 'ANNA' WHERE ZEST_ID = 6", 6, {3, 4, 2, 6, 5, 1}},
        {"same surname, by first name", "UPDATE ZESTAW SET NAZWISKO_POD = 'LIS', IMIE_POD = 'ĄDAM' WHERE ZEST_ID = 5",
         5, {5, 3, 4, 2, 6, 1}},
        {"added", "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD) "
                  "VALUES (7, 2023, 'PIT-37', '30', 'NOWAK-ĆWIK', 'JAN')", 7, {5, 3, 4, 2, 6, 7, 1}},
        {"of the other year", "UPDATE ZESTAW SET ROK = 2022 WHERE ZEST_ID = 2", 2, {5, 3, 4, 6, 7, 1}},
        {"deleted", "DELETE FROM ZESTAW WHERE ZEST_ID = 6", 6, {5, 3, 4, 7, 1}},
    };
    // Each change is made straight in the database, and Odswiez is told only the id it touched. A
    // set still listed stays current. One that left the year or was deleted gives way to the first
    // row, set 5 in both cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec(c.sql);
        okno->Odswiez(c.set);
        EXPECT_EQ(lista(), c.expected);
        EXPECT_EQ(lista(), rok());
        EXPECT_EQ(Biezacy(), okno->Zestawy().rowOf(c.set) >= 0 ? c.set : c.expected.front());
        // The grid's selected row must be the row of the current set, not a stale row number.
        EXPECT_EQ(okno->MainGrid->currentIndex().row(), okno->Zestawy().rowOf(Biezacy()));
    }
}

// An attachment changes what the main return leaves to pay without the main return being saved
// again: once its window closes, the set's header holds the amount the return now gives, which
// the list's payment button and the payment order read.
TEST_F(SetList, AfterAnAttachmentsWindowTheSetHoldsWhatItsReturnNowLeavesToPay) {
    // PITO "28" matches the version Zalacznik gives by default, so PoprawZalaczBtn reaches
    // TestPit37Window.
    kalvar::RejestrujOkno<TestPit37Window>(kalvar::form::PITO, "28");
    const struct {
        int id;
        const char* doZaplatyPrzed;  // as the header held it from the return's last save
        int zaliczka;                // box 56, the advances
        long long doZaplaty;         // złoty
        bool przelew;
    } cases[] = {
        // Revenue 100 000 zł, tax 12% less 3 600 zł.
        {1, "0", 0, 8400, true},
        {2, "81", 50000, 0, false},
    };
    // Box 52 gets 100 000 and box 56 the advances. Case 1 gives 12 000 − 3 600 = 8 400 to pay. In
    // case 2, 8 400 less 50 000 falls below zero and gives 0. Each header starts with a different
    // stale amount, so the test can tell a recalculation from a copy.
    for (const auto& c : cases) {
        const std::string id = std::to_string(c.id);
        Zestaw(c.id, "KOWALSKI" + id, "PIT-37", "30", 2023, "DO_ZAPLATY = " + std::string(c.doZaplatyPrzed));
        database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + id + ", 52, 100000)");
        database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + id + ", 56, " +
                        std::to_string(c.zaliczka) + ")");
        // The attachments get PIT_ID 21 and 22, the ids Edit must receive.
        Zalacznik(c.id, 20 + c.id, "PIT/O", 1);
    }
    Otworz();
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.id);
        okno->IdzDoZestawu(row);
        ASSERT_EQ(Biezacy(), c.id);
        QTest::mouseClick(okno->PoprawZalaczBtn, Qt::LeftButton);
        EXPECT_EQ(g_editId, 20 + c.id);
        // The value is cast to BIGINT because DO_ZAPLATY can hold fractions such as 0.01, and the
        // expectation is whole złoty.
        EXPECT_EQ(database().scalar("SELECT CAST(DO_ZAPLATY AS BIGINT) FROM ZESTAW WHERE ZEST_ID = " +
                                    std::to_string(c.id)),
                  c.doZaplaty);
        EXPECT_EQ(Biezacy(), c.id);
        EXPECT_EQ(BiezacyZal(), 20 + c.id);
        EXPECT_EQ(okno->PrzelewBtn->isEnabled(), c.przelew);
    }
    EXPECT_TRUE(messages.empty());
}

// The global pointers lead to dialogs on the stack. Reset clears them when the test leaves, even
// through a failed ASSERT, so no later test reaches destroyed objects.
TEST_F(SetList, TheSetEditorAndTheHandOverReturnToTheSetAndANewSetBecomesCurrent) {
    TZestaw2023Frm edytor;
    TOdbiorFrm odbior;
    Zestaw2023Frm = &edytor;
    OdbiorFrm = &odbior;
    struct Reset {
        ~Reset() {
            Zestaw2023Frm = nullptr;
            OdbiorFrm = nullptr;
        }
    } reset;
    Zestaw(1, "ADAMSKI");
    // Set 2 has two attachments, and attachment row 1 is PIT_ID 22.
    Zestaw(2, "KOWALSKI", "PIT-37", "30", 2023, "PITO = 2");
    Zalacznik(2, 21, "PIT/O", 1);
    Zalacznik(2, 22, "PIT/O", 2);
    Otworz();
    okno->IdzDoZestawu(1);
    okno->IdzDoZalacznika(1);

    // The set dialog is saved without changes. The list must come back to set 2 and attachment 22.
    runModal([&] { QTest::mouseClick(okno->PoprawZestawBtn, Qt::LeftButton); return 0; },
             [](QWidget& w) { QTest::mouseClick(static_cast<TZestawFrm&>(w).ZapiszBtn, Qt::LeftButton); });
    EXPECT_EQ(Biezacy(), 2);
    EXPECT_EQ(BiezacyZal(), 22);

    runModal([&] { QTest::mouseClick(okno->WydanieBtn, Qt::LeftButton); return 0; }, [](QWidget& w) {
        auto& d = static_cast<TOdbiorFrm&>(w);
        // The date is typed as dd.mm.yyyy and comes back in Str_Odb_Data as "22-04-2024".
        d.EdSposob->setCurrentIndex(1);
        type(d.EdDataWyd, QStringLiteral("22.04.2024"));
        QTest::mouseClick(d.ZapiszBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Biezacy(), 2);
    EXPECT_EQ(BiezacyZal(), 22);
    EXPECT_EQ(okno->BiezacyZestaw()->Str_Odb_Data, "22-04-2024");

    // The click is made 6 pixels from the left at half the height of item 3. The checks below show
    // it leaves a PIT-37 as the main form of the new set.
    runModal([&] { QTest::mouseClick(okno->SpeedButton1, Qt::LeftButton); return 0; }, [](QWidget& w) {
        auto& d = static_cast<TZestawFrm&>(w);
        QTest::mouseClick(d.EdForm->Item(3), Qt::LeftButton, {}, QPoint(6, d.EdForm->Item(3)->height() / 2));
        QTest::mouseClick(d.ZapiszBtn, Qt::LeftButton);
    });
    ASSERT_NE(okno->BiezacyZestaw(), nullptr);
    // The new set's id comes from the dialog's GetZestId, and it becomes the current set of a list
    // that now holds 3.
    EXPECT_EQ(Biezacy(), edytor.GetZestId());
    EXPECT_EQ(okno->BiezacyZestaw()->Glowny, "PIT-37");
    EXPECT_EQ(okno->Zestawy().rowCount(), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SetList, AWindowThatFailsIsReportedAndTheListStillReturnsToTheSet) {
    kalvar::RejestrujOkno<TestPit37Window>(kalvar::form::PIT37, "30");
    Zestaw(1, "ADAMSKI");
    Zestaw(2, "KOWALSKI");
    // Edit throws while the window is open. The list must report the text as an Error message and
    // still come back to set 2.
    g_whileOpen = [](int) { throw std::runtime_error("Błąd wczytywania"); };
    Otworz();
    okno->IdzDoZestawu(1);
    QTest::mouseClick(okno->EditBtn, Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_EQ(messages.last().text, "Błąd wczytywania");
    EXPECT_EQ(Biezacy(), 2);
}

// A set counts as filed by a reference number, by WYSLANO = 'T', or by an EPITY row of status 200.
// In each case deletion stops at an Error message and the row stays.
TEST_F(SetList, AFiledSetIsNeverDeleted) {
    struct Case {
        const char* how;
        const char* more;
        bool epity200;
    } const cases[] = {
        {"reference number", "NR_REFER = 'REF-1'", false},
        {"sent mark", "WYSLANO = 'T'", false},
        {"accepted sending", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case reuses set id 5 and EPITY entry 1, so both tables are emptied first.
        database().exec("DELETE FROM ZESTAW");
        database().exec("DELETE FROM EPITY");
        Zestaw(5, "KOWALSKI", "PIT-37", "30", 2023, c.more);
        if (c.epity200)
            database().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (1, 5, 'R', 'U', 200, '2024-04-02')");
        Otworz();
        // Messages from earlier cases are cleared, so the count shows that only the refusal was
        // shown.
        messages.clear();
        okno->UsunZestawMnu->trigger();
        ASSERT_EQ(messages.count(), 1u);  // no question is asked
        EXPECT_EQ(messages.last().kind, MessageKind::Error);
        EXPECT_EQ(messages.last().text, "Zeznanie zostało wysłane. Nie można go usunąć!!!");
        EXPECT_EQ(Sets(5), 1);
    }
}

TEST_F(SetList, DeletionAsksAndTakesTheSetWithItsAttachmentsOnYesOnly) {
    Zestaw(1, "ADAMSKI");
    Zestaw(2, "KOWALSKI");
    Zestaw(3, "NOWAK");
    Zalacznik(2, 21, "PIT/O", 1);
    Zalacznik(3, 31, "PIT/O", 1);
    // Each attachment gets an amount, which shows that a deletion takes only the amounts of the
    // deleted set's attachments.
    database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (21, 30, 100)");
    database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (31, 30, 100)");
    Otworz();
    okno->IdzDoZestawu(1);

    // The next question is answered No. The set stays, and so does the current set.
    messages.answer(false);
    okno->UsunZestawMnu->trigger();
    EXPECT_EQ(messages.last().kind, MessageKind::QuestionNo);
    EXPECT_EQ(messages.last().text, "Usunąć aktualne zeznanie wraz z załącznikami?");
    EXPECT_EQ(Sets(2), 1);
    EXPECT_EQ(Biezacy(), 2);

    messages.answer(true);
    okno->UsunZestawMnu->trigger();
    EXPECT_EQ(Sets(2), 0);
    EXPECT_EQ(database().count("SELECT * FROM ZALACZ WHERE ZEST_ID = 2"), 0);
    EXPECT_EQ(database().count("SELECT * FROM KWOTY WHERE PIT_ID = 21"), 0);
    EXPECT_EQ(database().count("SELECT * FROM KWOTY WHERE PIT_ID = 31"), 1);
    EXPECT_EQ(okno->Zestawy().rowCount(), 2);
    // Set 3 follows the deleted set 2 in the list.
    EXPECT_EQ(Biezacy(), 3);  // the next set becomes current

    messages.answer(true);
    // Set 3 is now last, so set 1 takes its place.
    okno->UsunZestawMnu->trigger();  // the last set: the one before it becomes current
    EXPECT_EQ(Biezacy(), 1);
}

TEST_F(SetList, AFailedDeletionIsShownAndTheListStays) {
    Zestaw(1, "ADAMSKI");
    Zestaw(2, "KOWALSKI");
    // The trigger makes any delete from ZESTAW fail with a database exception.
    database().exec("CREATE EXCEPTION LISTA_NIE_USUWAJ 'nie wolno'");
    database().exec("CREATE TRIGGER ZESTAW_NIE_USUWAJ FOR ZESTAW BEFORE DELETE AS BEGIN EXCEPTION LISTA_NIE_USUWAJ; END");
    dataModule().Polacz(database().database());  // statements prepared before the trigger do not run it
    Otworz();
    okno->IdzDoZestawu(1);
    messages.answer(true);
    okno->UsunZestawMnu->trigger();
    // The data module is disconnected while the trigger and exception are dropped, then
    // reconnected for the checks that follow.
    dataModule().Rozlacz();
    database().exec("DROP TRIGGER ZESTAW_NIE_USUWAJ");
    database().exec("DROP EXCEPTION LISTA_NIE_USUWAJ");
    dataModule().Polacz(database().database());
    ASSERT_EQ(messages.count(), 2u);  // the question, then the database's error
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_EQ(Sets(2), 1);
    EXPECT_EQ(okno->Zestawy().rowCount(), 2);
    EXPECT_EQ(Biezacy(), 2);
}

TEST_F(SetList, ActionsOfOtherPartsRunThroughTheirHooksOrSaySoAndTheListFollows) {
    // The NIP starts with a space, which the Podatnicy action must not receive.
    Zestaw(1, "ADAMSKI", "PIT-37", "30", 2023, "DO_ZAPLATY = 10, NIP_PES_POD = ' 85010112345'");
    Zestaw(2, "KOWALSKI");
    Zalacznik(1, 11, "PIT/O", 1);
    Zalacznik(1, 12, "PIT/O", 2);
    Otworz();
    // Attachment row 1 of set 1 is PIT_ID 12. It must stay current after the filing action changes
    // the set.
    okno->IdzDoZalacznika(1);

    // With no action installed, each of these buttons only shows the same Information message.
    for (QPushButton* b : {okno->PrzelewBtn, okno->WysylkaBtn, okno->PodatnikBtn}) {
        messages.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(messages.count(), 1u) << b->objectName().toStdString();
        EXPECT_EQ(messages.last().kind, MessageKind::Information);
        EXPECT_EQ(messages.last().text, "Ta funkcja nie jest jeszcze dostępna.");
    }
    messages.clear();
    okno->TworzKorekteMnu->trigger();
    EXPECT_EQ(messages.last().text, "Ta funkcja nie jest jeszcze dostępna.");

    std::vector<std::string> calls;
    auto& akcje = kalvar::akcjeListy();
    // Each action records its call, so the order and the arguments the list passes can be compared
    // at the end.
    akcje.Przelew = [&](int id) { calls.push_back("przelew " + std::to_string(id)); };
    akcje.Podatnicy = [&](const std::string& nip) { calls.push_back("podatnicy " + nip); };
    // The filing window changes the set: the list shows it again on the same attachment.
    akcje.Wysylka = [&](int id) {
        calls.push_back("wysyłka " + std::to_string(id));
        database().exec("UPDATE ZESTAW SET WYSLANO = 'T' WHERE ZEST_ID = 1");
    };
    // The action gets a callback, and calling it with the new set's id makes the list show that
    // set as current.
    akcje.TworzKorekte = [&](int id, const std::function<void(int)>& pokaz) {
        calls.push_back("korekta " + std::to_string(id));
        Zestaw(7, "ADAMSKI", "PIT-37", "30", 2023, "CEL_ZLOZ = 2");
        pokaz(7);
    };
    messages.clear();
    QTest::mouseClick(okno->PrzelewBtn, Qt::LeftButton);
    QTest::mouseClick(okno->PodatnikBtn, Qt::LeftButton);
    QTest::mouseClick(okno->WysylkaBtn, Qt::LeftButton);
    // eStatus is no longer empty after the list has read the set again.
    EXPECT_FALSE(okno->BiezacyZestaw()->eStatus.empty());
    EXPECT_EQ(BiezacyZal(), 12);
    okno->TworzKorekteMnu->trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"przelew 1", "podatnicy 85010112345", "wysyłka 1", "korekta 1"}));
    // Set 7 is current, and its Korekta is not empty since CEL_ZLOZ = 2.
    EXPECT_EQ(Biezacy(), 7);
    EXPECT_FALSE(okno->BiezacyZestaw()->Korekta.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SetList, PreviewsGoToThePrintEntryOfTheKindAndVersion) {
    TDrukFrm druk;
    int pokazane = 0;
    // Pokaz is replaced by a counter, so each preview or print that reaches the print window adds
    // one.
    druk.Pokaz = [&](const kalvar::report::Report&, const std::string&) { ++pokazane; };
    DrukFrm = &druk;
    struct Reset {
        ~Reset() { DrukFrm = nullptr; }
    } reset;
    Zestaw(1, "ADAMSKI", "PIT-37", "30");
    Zestaw(2, "BOROWSKI", "PIT-28S", "25");
    Otworz();

    // ADAMSKI is current at opening, and its PIT-37 "30" preview reaches Pokaz once.
    QTest::mouseClick(okno->PreviewBtn, Qt::LeftButton);
    EXPECT_EQ(pokazane, 1);
    EXPECT_EQ(okno->Rodzaj, kalvar::form::PIT37);

    // Row 1 is BOROWSKI's PIT-28S of version "25".
    okno->IdzDoZestawu(1);
    messages.clear();
    QTest::mouseClick(okno->PreviewBtn, Qt::LeftButton);  // the older PIT-28S prints nothing
    EXPECT_EQ(pokazane, 1);
    EXPECT_TRUE(messages.empty());
    // Its whole set still goes to the print window, which prints it from its template.
    QTest::mouseClick(okno->DrukujZestawBtn, Qt::LeftButton);
    EXPECT_EQ(pokazane, 2);
    EXPECT_TRUE(messages.empty()) << messages.last().text;
}

}  // namespace
