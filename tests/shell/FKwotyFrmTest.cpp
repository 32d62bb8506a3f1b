// The amount breakdown list of a box, driven as a user drives it, over the embedded database.
#include "shell/FKwotyFrm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdint>

#include "core/Kwota.h"
#include "core/dictionaries/Opisy.h"
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"

namespace {

using kalvar::mrCancel;
using kalvar::mrOk;

class KwotyList : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        KwotyFrm = &list;
    }
    void TearDown() override {
        KwotyFrm = nullptr;
        WindowTest::TearDown();
    }
    // The next modal dialog gets `step` once it is shown.
    static void nextDialog(std::function<void(QWidget&)> step) {
        QTimer::singleShot(0, [step] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            step(*w);
        });
    }
    // "&Dodaj" with an item typed and saved with Enter.
    void dodaj(const QString& opis, const QString& kwota) {
        nextDialog([opis, kwota](QWidget& w) {
            auto& d = dynamic_cast<TEditKwota&>(w);
            EXPECT_TRUE(d.EdOpis->text().isEmpty());
            EXPECT_EQ(d.EdKwota->text(), QStringLiteral("0,00"));
            type(d.EdOpis, opis);
            type(d.EdKwota, kwota);
            QTest::keyClick(d.EdKwota, Qt::Key_Return);
        });
        QTest::mouseClick(list.InsertBtn, Qt::LeftButton);
    }
    long long stored(int pit, int nr) {
        return database().count("SELECT * FROM SKLAD_SUM WHERE PIT_ID = " + std::to_string(pit) +
                                " AND NR_POLA = " + std::to_string(nr));
    }

    TKwotyFrm list;
};

TEST_F(KwotyList, ItemsAreSummedAndTheSumGoesBackOnZapisz) {
    const int result = runModal([&] { return list.Edit(801, 52, 1); },
                                [&](QWidget&) {
                                    EXPECT_EQ(list.windowTitle(), QStringLiteral("[poz. 52]"));
                                    EXPECT_EQ(list.PozycjaOpisLbl->text().toStdString(), OpisyKwot(1));
                                    dodaj("Umowa o pracę", "100,50");
                                    dodaj("Premia", "20,25");
                                    EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: 120,75 zł"));
                                    EXPECT_EQ(list.Kwoty().rowCount(), 2);
                                    EXPECT_EQ(list.BiezacyWiersz(), 1);  // the new item
                                    EXPECT_TRUE(list.EditBtn->isEnabled());
                                    QTest::mouseClick(list.PostBtn, Qt::LeftButton);
                                });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(list.GetSuma().raw(), 1207500);
    EXPECT_TRUE(list.Zmieniono());
    EXPECT_EQ(stored(801, 52), 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(KwotyList, CancelAfterAChangeKeepsTheItemsAndTellsOfIt) {
    const int result = runModal([&] { return list.Edit(802, 52, 0); },
                                [&](QWidget&) {
                                    EXPECT_TRUE(list.PozycjaOpisLbl->text().isEmpty());
                                    dodaj("Premia", "300");
                                    QTest::mouseClick(list.CancelBtn, Qt::LeftButton);
                                });
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(list.Zmieniono());
    EXPECT_EQ(stored(802, 52), 1);
    // Reopened: the item and its sum are there; nothing changed this time.
    runModal([&] { return list.Edit(802, 52, 0); },
             [&](QWidget& w) {
                 EXPECT_EQ(list.Kwoty().rowCount(), 1);
                 EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: 300,00 zł"));
                 QTest::keyClick(&w, Qt::Key_Escape);
             });
    EXPECT_FALSE(list.Zmieniono());
    // Another box and another form have lists of their own.
    runModal([&] { return list.Edit(802, 53, 0); }, [&](QWidget& w) {
        EXPECT_EQ(list.Kwoty().rowCount(), 0);
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

TEST_F(KwotyList, ChangingAndDeletingItems) {
    runModal([&] { return list.Edit(803, 60, 0); },
             [&](QWidget& w) {
                 dodaj("a", "1");
                 dodaj("b", "2");
                 dodaj("c", "3");
                 list.UstawWiersz(1);
                 nextDialog([](QWidget& d) {
                     auto& e = dynamic_cast<TEditKwota&>(d);
                     EXPECT_EQ(e.EdOpis->text(), QStringLiteral("b"));
                     EXPECT_EQ(e.EdKwota->text(), QStringLiteral("2,00"));
                     type(e.EdKwota, "20");
                     QTest::mouseClick(e.PostBtn, Qt::LeftButton);
                 });
                 QTest::mouseClick(list.EditBtn, Qt::LeftButton);
                 EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: 24,00 zł"));
                 EXPECT_EQ(list.BiezacyWiersz(), 1);

                 messages.answers({false, true});
                 QTest::mouseClick(list.DeleteBtn, Qt::LeftButton);  // No: kept
                 EXPECT_EQ(list.Kwoty().rowCount(), 3);
                 QTest::mouseClick(list.DeleteBtn, Qt::LeftButton);  // Yes
                 EXPECT_EQ(list.Kwoty().rowCount(), 2);
                 EXPECT_EQ(list.BiezacyWiersz(), 1);  // the row after it
                 EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: 4,00 zł"));
                 QTest::keyClick(&w, Qt::Key_Escape);
             });
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Usunąć bieżącą pozycję z wykazu?",
                                                          "Usunąć bieżącą pozycję z wykazu?"}));
    EXPECT_EQ(stored(803, 60), 2);
}

// Two boxes of a window with their "..." buttons, and what the kit hands the model on leaving.
class KwotyListInWindow : public KwotyList {
protected:
    void SetUp() override {
        KwotyList::SetUp();
        (new QVBoxLayout(&okno))->addWidget(pages);
        kit.onAmountLeft = [this](int n, Currency, bool empty) { left.emplace_back(n, empty); };
    }
    // The list of box n of form pit, `step` done in it before "&Zapisz".
    bool zapisz(int pit, int n, std::function<void()> step = [] {}) {
        bool put = false;
        runModal(
            [&] {
                put = WstawSumePozycji(kit, pit, n, 0);
                return 0;
            },
            [&](QWidget&) {
                step();
                QTest::mouseClick(list.PostBtn, Qt::LeftButton);
            });
        return put;
    }
    TGSkEditCalc& box(int n) { return *kit.control<TGSkEditCalc>("F" + std::to_string(n)); }

    const kalvar::BoxTable tabela{255, 3, {{"Strona &1", {{1, 100}}}},
                                  {kalvar::Kwota(52, 1, 0, 0, "52.").Kropki(), kalvar::Kwota(53, 1, 0, 1, "53.").Kropki()}};
    QWidget okno;
    QTabWidget* pages = new QTabWidget(&okno);
    kalvar::FormKit kit{tabela, *pages};
    std::vector<std::pair<int, bool>> left;
};

TEST_F(KwotyListInWindow, ABoxWithoutItemsThatWasEmptyStaysEmpty) {
    EXPECT_FALSE(zapisz(804, 52, [&] {
        EXPECT_FALSE(list.EditBtn->isEnabled());
        EXPECT_FALSE(list.DeleteBtn->isEnabled());
        EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: 0,00 zł"));
    }));
    EXPECT_TRUE(box(52).IsEmpty());
    EXPECT_TRUE(left.empty());
}

// A clerk who opens the list of a box holding a typed amount, finds no items and presses the
// default button must not lose the amount: an empty list nobody touched has no sum to give.
// Once its items changed, the box follows them, down to a formatted zero when the last went.
TEST_F(KwotyListInWindow, AnUntouchedEmptyListLeavesTheTypedAmountAndAnEmptiedOneGivesZero) {
    box(53).SetValue(300000);
    EXPECT_FALSE(zapisz(806, 53));
    EXPECT_EQ(box(53).ValueReal().raw(), Currency(300000).raw());
    EXPECT_FALSE(box(53).IsEmpty());
    EXPECT_TRUE(left.empty());

    EXPECT_TRUE(zapisz(806, 53, [&] { dodaj("Sprzedaż", "12,50"); }));
    EXPECT_EQ(box(53).text(), QStringLiteral("12,50"));
    messages.answer(true);
    EXPECT_TRUE(zapisz(806, 53, [&] {
        list.UstawWiersz(0);
        QTest::mouseClick(list.DeleteBtn, Qt::LeftButton);
    }));
    EXPECT_EQ(box(53).text(), QStringLiteral("0,00"));  // a filled box shows a formatted zero
    EXPECT_EQ(left, (std::vector<std::pair<int, bool>>{{53, false}, {53, false}}));
    EXPECT_EQ(stored(806, 53), 0);
}

// The sum never leaves what a box holds. An item that would take it there is refused, naming the
// list, and is not stored. Items stored beyond it by another program (two at the column's largest
// value would wrap a plain sum round to 0,00) show no sum; "&Zapisz" refuses naming the list, and
// the box keeps its amount however the list is closed.
TEST_F(KwotyListInWindow, ASumBeyondWhatABoxHoldsIsRefusedNamingTheList) {
    const std::vector<std::string> odmowa{SumaPozaZakresem("[poz. 53]")};
    const QString najwieksza = QStringLiteral("9 999 999 999 999,99");
    EXPECT_TRUE(zapisz(807, 53, [&] {
        dodaj("a", najwieksza);
        nextDialog([&](QWidget& d) {
            auto& e = dynamic_cast<TEditKwota&>(d);
            type(e.EdKwota, najwieksza);
            QTest::keyClick(e.EdKwota, Qt::Key_Return);
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(messages.texts(), odmowa);
            messages.clear();
            // The same item at 0,01: still beyond.
            type(e.EdKwota, "0,01");
            QTest::keyClick(e.EdKwota, Qt::Key_Return);
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(messages.texts(), odmowa);
            messages.clear();
            e.reject();
        });
        QTest::mouseClick(list.InsertBtn, Qt::LeftButton);
        EXPECT_EQ(list.Kwoty().rowCount(), 1);
        EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: ") + kalvar::test::kwotaEkran("9 999 999 999 999,99") +
                                                  QStringLiteral(" zł"));
        // Changing the item itself is measured without its old amount.
        nextDialog([&](QWidget& d) {
            auto& e = dynamic_cast<TEditKwota&>(d);
            type(e.EdKwota, "9 999 999 999 999,98");
            QTest::keyClick(e.EdKwota, Qt::Key_Return);
        });
        QTest::mouseClick(list.EditBtn, Qt::LeftButton);
    }));
    EXPECT_EQ(stored(807, 53), 1);
    EXPECT_EQ(box(53).ValueReal().raw(), 99'999'999'999'999'800);
    EXPECT_TRUE(messages.empty());

    box(53).SetValue(Currency(300));
    for (int i = 0; i < 2; ++i) dataModule().DodajSklad_Sum(808, 53, "x", Currency::fromRaw(INT64_MAX));
    for (const bool usun : {false, true}) {
        SCOPED_TRACE(usun);
        bool put = true;
        runModal(
            [&] {
                put = WstawSumePozycji(kit, 808, 53, 0);
                return 0;
            },
            [&](QWidget&) {
                EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: poza zakresem"));
                QTest::mouseClick(list.PostBtn, Qt::LeftButton);
                EXPECT_TRUE(list.isVisible());
                EXPECT_EQ(messages.texts(), odmowa);
                messages.clear();
                if (usun) {
                    // A change that leaves the sum beyond: still no sum for the box.
                    messages.answer(true);
                    QTest::mouseClick(list.DeleteBtn, Qt::LeftButton);
                    EXPECT_EQ(list.SumaLbl->text(), QStringLiteral(" Suma: poza zakresem"));
                    EXPECT_TRUE(list.Zmieniono());
                }
                QTest::mouseClick(list.CancelBtn, Qt::LeftButton);
            });
        EXPECT_FALSE(put);
        EXPECT_FALSE(list.DajeSume());
        EXPECT_EQ(box(53).ValueReal().raw(), Currency(300).raw());
        messages.clear();
    }
    EXPECT_EQ(left, (std::vector<std::pair<int, bool>>{{53, false}}));  // the first list's sum alone
}

// A suite of its own: a database whose connection has prepared nothing before the trigger.
class KwotyListFailure : public KwotyList {};

TEST_F(KwotyListFailure, AFailedWriteIsReportedAndTheItemDialogStaysOpen) {
    database().exec("CREATE EXCEPTION E_SKLAD 'Zapis zablokowany w tescie'");
    database().exec("CREATE TRIGGER T_SKLAD FOR SKLAD_SUM BEFORE INSERT AS BEGIN EXCEPTION E_SKLAD; END");
    runModal([&] { return list.Edit(805, 52, 0); },
             [&](QWidget& w) {
                 nextDialog([&](QWidget& d) {
                     auto& e = dynamic_cast<TEditKwota&>(d);
                     type(e.EdOpis, "x");
                     QTest::mouseClick(e.PostBtn, Qt::LeftButton);
                     EXPECT_TRUE(e.isVisible());
                     EXPECT_EQ(e.EdOpis->text(), QStringLiteral("x"));
                     ASSERT_EQ(messages.count(), 1u);
                     EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
                     EXPECT_NE(messages.last().text.find("Zapis zablokowany w tescie"), std::string::npos);
                     e.reject();
                 });
                 QTest::mouseClick(list.InsertBtn, Qt::LeftButton);
                 EXPECT_EQ(list.Kwoty().rowCount(), 0);
                 EXPECT_FALSE(list.Zmieniono());
                 QTest::keyClick(&w, Qt::Key_Escape);
             });
    EXPECT_EQ(stored(805, 52), 0);
}

}  // namespace
