// The children of a taxpayer of the register offered for the child rows of PIT/O.
#include "windows/attachments/pito/WyborDzieckaFrm.h"

#include <QPushButton>
#include <QTableWidget>
#include <array>

#include "shell/PickerDialog.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;

// Fixture that writes taxpayers and their children straight into the PODATNIK and DZIECKO tables
// and then drives the child-selection dialog over them.
class WyborDziecka : public test::OknoZalacznikaTest {
protected:
    // A taxpayer of the register with the given children (PESEL, first name, surname, birth date).
    void podatnik(const std::string& nip, std::initializer_list<std::array<const char*, 4>> dzieci) {
        // Advances the fixture's id counter, so each taxpayer added in one test gets its own
        // PODAT_ID.
        const int id = ++ostatni;
        database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD) VALUES (" + S(id) + ", '" + nip + "')");
        // A null birth date is written as SQL NULL, not as a quoted string; the other three
        // columns are always quoted, even when empty.
        for (const auto& d : dzieci)
            database().exec("INSERT INTO DZIECKO (PODAT_ID, PESEL, IMIE, NAZWISKO, DATAUR) VALUES (" + S(id) + ", '" +
                            d[0] + "', '" + d[1] + "', '" + d[2] + "', " + (d[3] ? std::string("'") + d[3] + "'" : "NULL") +
                            ")");
    }
    TWyborDzieckaFrm wybor;
};

TEST_F(WyborDziecka, ChildrenComeTickedAndADoubleClickTogglesOne) {
    // One child has only a PESEL and no birth date, the other only a name and a date, so both
    // sparse shapes are displayed.
    podatnik("5260250274", {{"15261212345", "", "", nullptr}, {"", "OLA", "NOWAK", "2015-03-04"}});
    wybor.Przygotuj("5260250274");
    activate(wybor);
    ASSERT_EQ(wybor.Grid->rowCount(), 2);
    EXPECT_EQ(wybor.Grid->horizontalHeaderItem(1)->text(), QStringLiteral("Pesel"));
    EXPECT_EQ(wybor.Grid->item(1, 2)->text(), QStringLiteral("OLA"));
    // The stored date 2015-03-04 is shown day first, as 04-03-2015.
    EXPECT_EQ(wybor.Grid->item(1, 4)->text(), QStringLiteral("04-03-2015"));
    EXPECT_TRUE(wybor.Grid->item(0, 4)->text().isEmpty());
    for (const auto& d : wybor.Dzieci()) EXPECT_TRUE(d.Zazn);

    // Centre of the first child's name cell; the single click selects the row, and the double
    // click that follows toggles that child from ticked to unticked.
    const QPoint at = wybor.Grid->visualItemRect(wybor.Grid->item(0, 2)).center();
    QTest::mouseClick(wybor.Grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(wybor.Grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(wybor.Dzieci()[0].Zazn);
    EXPECT_EQ(wybor.Grid->item(0, 0)->checkState(), Qt::Unchecked);
    // Unticks the second child too, so nothing is ticked when Zapisz is pressed.
    wybor.Przelacz(1);
    // None ticked: the list says so and stays.
    QTest::mouseClick(wybor.PostBtn, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Żadna pozycja nie została zaznaczona."});
    EXPECT_TRUE(wybor.isVisible());
    wybor.Przelacz(1);
    QTest::mouseClick(wybor.PostBtn, Qt::LeftButton);
    EXPECT_EQ(wybor.result(), mrOk);
}

TEST_F(WyborDziecka, NoChildrenInTheRegister) {
    podatnik("7680002466", {});
    // Wybierz runs the dialog modally and returns its result: Zapisz is refused because the empty
    // list has nothing ticked, and Anuluj then gives mrCancel.
    const int wynik = runModal([&] { return wybor.Wybierz("7680002466"); },
                               [&](QWidget&) {
                                   EXPECT_EQ(wybor.Grid->rowCount(), 0);
                                   QTest::mouseClick(wybor.PostBtn, Qt::LeftButton);
                                   EXPECT_EQ(messages.texts(),
                                             std::vector<std::string>{"Żadna pozycja nie została zaznaczona."});
                                   QTest::mouseClick(wybor.CancelBtn, Qt::LeftButton);
                               });
    EXPECT_EQ(wynik, mrCancel);
}

}  // namespace
