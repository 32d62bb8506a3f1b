// The register of taxpayers and the new-taxpayer dialog, driven as a user drives them over the
// embedded database.
#include "shell/taxpayers/FPodatnicyFrm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "shell/PickerDialog.h"
#include "TaxpayerFixture.h"

namespace {

using kalvar::mrCancel;
using kalvar::mrOk;

// Drives the register window as a user would, over taxpayers the fixture writes to the embedded
// database. pokaz opens the register modally, either on its first row or on the taxpayer with a
// given identifier, runs a step on it and closes it if it is still shown. biezacy names the
// current row as surname and first name, or gives an empty string when no row is current. Dialogs
// the register opens are scripted with gdyOtwarte before the click that opens them. Questions are
// answered from the queue set in messages beforehand.
class Register : public kalvar::test::TaxpayerWindowTest {
protected:
    // The register shown on its first row (or on the identifier) with `step` run on it.
    void pokaz(const std::function<void()>& step, const std::string& nipPes = "-") {
        // The default "-" selects Pokaz; any other value calls PokazPodatnika with that
        // identifier.
        runModal(
            [&] { return nipPes == "-" ? lista.Pokaz() : lista.PokazPodatnika(nipPes); },
            [&](QWidget&) {
                step();
                if (lista.isVisible()) QTest::mouseClick(lista.CloseBtn, Qt::LeftButton);
            });
        EXPECT_FALSE(lista.isVisible());
    }
    std::string biezacy() const {
        const int row = lista.BiezacyWiersz();
        // BiezacyWiersz is -1 when the register has no current row.
        if (row < 0) return {};
        return lista.Podat().row(row).Nazwisko_Pod + " " + lista.Podat().row(row).Imie_Pod;
    }
    TPodatnicyFrm lista;
};

TEST_F(Register, AnEmptyRegisterOffersOnlyDodajWhichAddsATaxpayerByName) {
    pokaz([&] {
        EXPECT_EQ(lista.windowTitle(), QStringLiteral("Podatnicy"));
        EXPECT_FALSE(lista.EditBtn->isEnabled());
        EXPECT_FALSE(lista.DeleteBtn->isEnabled());
        EXPECT_TRUE(lista.InsertBtn->isEnabled());
        EXPECT_EQ(lista.BiezacyWiersz(), -1);

        // Both dialogs are scripted before InsertBtn is clicked: first the new-taxpayer dialog,
        // then the details it opens for the new row.
        gdyOtwarte(*NowyPodatFrm, [&] {
            TNowyPodatFrm& d = *NowyPodatFrm;
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Nowy podatnik"));
            EXPECT_EQ(d.focusWidget(), d.EdNazwisko);
            // An empty surname gives the first message; the next click, with a surname but no
            // first name, gives the second.
            QTest::mouseClick(d.PostBtn, Qt::LeftButton);
            type(d.EdNazwisko, QStringLiteral("  kowalski "));
            QTest::mouseClick(d.PostBtn, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.EdNazwisko->text(), QStringLiteral("  KOWALSKI "));  // upper case as typed
            type(d.EdImie, QStringLiteral("jan"));
            // Return submits the dialog as PostBtn does.
            QTest::keyClick(d.EdImie, Qt::Key_Return);
        });
        // The details of the new taxpayer open at once; cancelling them keeps the row.
        gdyOtwarte(*PodatnikFrm, [&] {
            EXPECT_EQ(PodatnikFrm->EdNazwisko->text(), QStringLiteral("KOWALSKI"));
            EXPECT_EQ(PodatnikFrm->EdImie->text(), QStringLiteral("JAN"));
            type(PodatnikFrm->EdUlica, QStringLiteral("lipowa"));
            QTest::mouseClick(PodatnikFrm->CancelBtn, Qt::LeftButton);
        });
        QTest::mouseClick(lista.InsertBtn, Qt::LeftButton);
        // The new row is current, and the edit and delete buttons come on.
        EXPECT_EQ(biezacy(), "KOWALSKI JAN");
        EXPECT_TRUE(lista.EditBtn->isEnabled());
        EXPECT_TRUE(lista.DeleteBtn->isEnabled());
    });
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Nazwisko podatnika nie podane", "Imię podatnika nie podane"}));
    const int id = NowyPodatFrm->NowyId;
    EXPECT_GT(id, 0);
    // Only the id, surname and first name are set; the surname is stored trimmed, and the street
    // typed into the cancelled details is not stored.
    EXPECT_EQ(database().count("SELECT * FROM PODATNIK WHERE PODAT_ID = " + std::to_string(id) +
                               " AND NAZWISKO_POD = 'KOWALSKI' AND IMIE_POD = 'JAN' AND NIP_PES_POD IS NULL"
                               " AND ULICA_POD IS NULL AND DATAUR_POD IS NULL AND KRAJ_MAL IS NULL"),
              1);

    // A dialog left with "&Anuluj" creates nothing; the next Edit starts empty.
    const int wynik = runModal([] { return NowyPodatFrm->Edit(); },
                               [&](QWidget&) {
                                   EXPECT_TRUE(NowyPodatFrm->EdNazwisko->text().isEmpty());
                                   EXPECT_TRUE(NowyPodatFrm->EdImie->text().isEmpty());
                                   type(NowyPodatFrm->EdNazwisko, QStringLiteral("nowak"));
                                   QTest::mouseClick(NowyPodatFrm->CancelBtn, Qt::LeftButton);
                               });
    EXPECT_EQ(wynik, mrCancel);
    // NowyId goes back to 0 on cancel, although the previous call set it.
    EXPECT_EQ(NowyPodatFrm->NowyId, 0);
    EXPECT_EQ(database().count("SELECT * FROM PODATNIK"), 1);
}

TEST_F(Register, TypingASurnameMovesToTheFirstOneBeginningWithIt) {
    podatnik("ADAMSKI", "PIOTR");
    podatnik("KOWALSKI", "JAN");
    // Inserted after JAN yet found first by "kow", so list order is not insertion order.
    podatnik("KOWALSKI", "ANNA");
    podatnik("ŁOŚ", "EWA");
    podatnik("NOWAK", "ZOFIA");
    pokaz([&] {
        EXPECT_EQ(biezacy(), "ADAMSKI PIOTR");
        struct {
            QString typed;
            std::string current;
        } cases[] = {
            {"kow", "KOWALSKI ANNA"},  // any case, the first in list order
            {"xyz", "KOWALSKI ANNA"},  // no match: the row stays
            {"ło", "ŁOŚ EWA"},
            {"NOWAK", "NOWAK ZOFIA"},
            {"NOWAKA", "NOWAK ZOFIA"},
            {"", "NOWAK ZOFIA"},  // an emptied box leaves the row
        };
        for (const auto& c : cases) {
            type(lista.EdSzukaj, c.typed);
            EXPECT_EQ(biezacy(), c.current) << c.typed.toStdString();
        }
        EXPECT_EQ(lista.Podat().rowCount(), 5);  // never filtered
    });
}

TEST_F(Register, OpensOnTheTaxpayerWithTheIdentifierOrOnTheFirstRow) {
    podatnik("ADAMSKI", "PIOTR", "5260250274");
    podatnik("NOWAK", "ZOFIA", "44051401359");
    pokaz([&] { EXPECT_EQ(biezacy(), "NOWAK ZOFIA"); }, "44051401359");
    // An identifier no row holds falls back to the first row without a message.
    pokaz([&] { EXPECT_EQ(biezacy(), "ADAMSKI PIOTR"); }, "99999999999");
    pokaz([&] { EXPECT_EQ(biezacy(), "ADAMSKI PIOTR"); }, "4405140135");  // exact, not a prefix
    EXPECT_TRUE(messages.empty());
}

TEST_F(Register, PoprawOpensTheDetailsAndTheListFollowsTheTaxpayer) {
    podatnik("ADAMSKI", "PIOTR");
    const int id = podatnik("BAK", "JAN");
    podatnik("CEGLARZ", "EWA");
    pokaz([&] {
        // Down moves from the first row to the second, BAK JAN.
        QTest::keyClick(lista.Grid, Qt::Key_Down);
        ASSERT_EQ(biezacy(), "BAK JAN");
        gdyOtwarte(*PodatnikFrm, [&] {
            EXPECT_EQ(PodatnikFrm->PodatId(), id);
            type(PodatnikFrm->EdNazwisko, QStringLiteral("ZIELIŃSKI"));
            QTest::mouseClick(PodatnikFrm->PostBtn, Qt::LeftButton);
        });
        QTest::mouseClick(lista.EditBtn, Qt::LeftButton);
        // The rename puts the row last, at index 2, and the current row follows it.
        EXPECT_EQ(biezacy(), "ZIELIŃSKI JAN");
        EXPECT_EQ(lista.BiezacyWiersz(), 2);
    });
    EXPECT_EQ(wiersz(id).Nazwisko_Pod, "ZIELIŃSKI");
}

TEST_F(Register, UsunAsksThenDeletesTheTaxpayerWithTheChildren) {
    const int adamski = podatnik("ADAMSKI", "PIOTR");
    const int kowalski = podatnik("KOWALSKI", "JAN");
    podatnik("NOWAK", "ZOFIA");
    TaxpayerStore(dataModule()).DodajDziecko({0, kowalski, "15231012342", "OLA", "KOWALSKA", {}});
    TaxpayerStore(dataModule()).DodajDziecko({0, adamski, "", "ADAŚ", "ADAMSKI", {}});
    // Four questions: the first is refused, the rest accepted.
    messages.answers({false, true, true, true});
    pokaz([&] {
        // The search box makes KOWALSKI the current row before the first deletion.
        type(lista.EdSzukaj, QStringLiteral("KOW"));
        QTest::mouseClick(lista.DeleteBtn, Qt::LeftButton);  // No
        EXPECT_EQ(lista.Podat().rowCount(), 3);
        QTest::mouseClick(lista.DeleteBtn, Qt::LeftButton);  // Yes
        // Deleting a middle row makes the following row current.
        EXPECT_EQ(biezacy(), "NOWAK ZOFIA");  // the next row
        QTest::mouseClick(lista.DeleteBtn, Qt::LeftButton);  // the last row: the new last one
        EXPECT_EQ(biezacy(), "ADAMSKI PIOTR");
        QTest::mouseClick(lista.DeleteBtn, Qt::LeftButton);
        EXPECT_EQ(lista.BiezacyWiersz(), -1);
        EXPECT_FALSE(lista.EditBtn->isEnabled());
        EXPECT_FALSE(lista.DeleteBtn->isEnabled());
    });
    // The questions name the first name before the surname; the refused one is asked again.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{
                                    "Usunąć podatnika JAN KOWALSKI z wykazu?", "Usunąć podatnika JAN KOWALSKI z wykazu?",
                                    "Usunąć podatnika ZOFIA NOWAK z wykazu?", "Usunąć podatnika PIOTR ADAMSKI z wykazu?"}));
    EXPECT_EQ(messages.messages()[0].kind, kalvar::MessageKind::Question);
    EXPECT_EQ(database().count("SELECT * FROM PODATNIK"), 0);
    // Each taxpayer's children were deleted with it.
    EXPECT_EQ(database().count("SELECT * FROM DZIECKO"), 0);
}

// The sets of a taxpayer keep their own copy of the identity but no longer find the register
// row: the question says how many stay so. Sets of another identifier, of an identifier another
// row also holds, and of a taxpayer without one do not count.
TEST_F(Register, UsunSaysHowManyReturnSetsStayWithoutTheTaxpayer) {
    podatnik("ADAMSKI", "PIOTR");
    podatnik("KOWALSKI", "JAN", "5260250274");
    podatnik("NOWAK", "ZOFIA", "44051401359");
    podatnik("NOWAK", "ZOFIA", "44051401359");
    // Identifiers run from 7101 to 7105, as counted at the end.
    int zest = 7100;
    // Two sets carry KOWALSKI's identifier, one with a trailing space, one carries the identifier
    // both NOWAK rows hold, one is empty, and one carries an identifier no taxpayer holds.
    for (const char* nip : {"5260250274", "5260250274 ", "44051401359", "", "7773330001"})
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NIP_PES_POD) VALUES (" +
                        std::to_string(++zest) + ", 2023, 'PIT-37', '30', '" + nip + "')");
    messages.answers({true, true, true, true});
    pokaz([&] {
        // Each deletion removes the first row: ADAMSKI, KOWALSKI, then the two NOWAK rows.
        for (int i = 0; i < 4; ++i) QTest::mouseClick(lista.DeleteBtn, Qt::LeftButton);  // from the first row on
        EXPECT_EQ(lista.BiezacyWiersz(), -1);
    });
    // KOWALSKI's count is 2, so the padded identifier counts too; the first NOWAK gets no count
    // while the other row still holds the identifier, and the second gets 1.
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "Usunąć podatnika PIOTR ADAMSKI z wykazu?",
                  "Usunąć podatnika JAN KOWALSKI z wykazu?\rLiczba zestawów zeznań, które pozostaną w wykazie bez "
                  "podatnika: 2.",
                  "Usunąć podatnika ZOFIA NOWAK z wykazu?",  // the other row holds the identifier
                  "Usunąć podatnika ZOFIA NOWAK z wykazu?\rLiczba zestawów zeznań, które pozostaną w wykazie bez "
                  "podatnika: 1."}));
    // Deleting taxpayers leaves all five sets in place.
    EXPECT_EQ(database().count("SELECT * FROM ZESTAW WHERE ZEST_ID BETWEEN 7101 AND 7105"), 5);
}

// A suite of its own: the trigger must be there before the data module prepares the deletion.
class RegisterFailure : public Register {};

TEST_F(RegisterFailure, ADeletionTheDatabaseRefusesIsReportedAndTheRowStays) {
    // The trigger refuses every deletion from PODATNIK with this exception's text.
    database().exec("CREATE EXCEPTION E_USUN_PODATNIKA 'Podatnik ma zeznania w tescie'");
    database().exec("CREATE TRIGGER T_USUN_PODATNIKA FOR PODATNIK BEFORE DELETE AS BEGIN EXCEPTION E_USUN_PODATNIKA; END");
    const int id = podatnik("KOWALSKI", "JAN");
    TaxpayerStore(dataModule()).DodajDziecko({0, id, "", "OLA", "KOWALSKA", {}});
    // A single Yes, for the one question.
    messages.answer(true);
    pokaz([&] {
        QTest::mouseClick(lista.DeleteBtn, Qt::LeftButton);
        // The refused row stays current and can still be deleted.
        EXPECT_EQ(biezacy(), "KOWALSKI JAN");
        EXPECT_TRUE(lista.DeleteBtn->isEnabled());
    });
    // The question, then the error.
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    // The error carries the database exception's text.
    EXPECT_NE(messages.last().text.find("Podatnik ma zeznania w tescie"), std::string::npos) << messages.last().text;
    // The refusal leaves the taxpayer's child in place as well.
    EXPECT_EQ(dzieci(id).size(), 1u);
}

}  // namespace
