// The window kit over a loaded PIT-37 of 2023: a small box table of eight boxes on two pages,
// typed into as a user types; the model gets what was typed, and the save gets it too when a
// shortcut acts while the box still has the focus.
#include "shell/kit/FormKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "model/basic/uPit37_30.h"
#include "shell/kit/BoxProcedures.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;
const QString S = QStringLiteral("\u00A0");

const BoxTable& tabela() {
    static const BoxTable t{
        form::PIT37, 30, {{"Strona &1", {{1, 86}}}, {"Strona &2", {{87, 140}}}},
        {Naglowek(1, 0, "E.1. Dochody/straty podatnika"),
         Wyliczone(5, 1, 1, 0, "5. Rok"),
         Kwota(52, 1, 2, 0, "52. Przychód").Kropki(),
         Kwota(53, 1, 2, 1, "53. Koszty uzyskania przychodów").Kropki(),
         Wyliczone(54, 1, 2, 2, "54. Dochód"),
         Kwota(87, 2, 0, 0, "87. Przychód małżonka").Malzonek(),
         Tekst(131, 2, 1, 0, "131. Tytuł doliczenia").Nazwa("FTytul_Dolicz").Span(2).Dlugosc(40),
         Kwota(132, 2, 1, 2, "132. Kwota doliczenia").Sprawdzana(),
         Wyliczone(137, 2, 2, 0, "137. Podatek należny")}};
    return t;
}

constexpr int kZest = 700;
const int kKwoty[] = {52, 53, 54, 87, 132, 137};

// A return window as the frame makes it: the page control, "&Zapisz" as the default button,
// the model bound to the kit's routes.
class FormKitTest : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        database().exec("DELETE FROM KWOTY WHERE PIT_ID = " + std::to_string(kZest));
        database().exec("DELETE FROM ZESTAW WHERE ZEST_ID = " + std::to_string(kZest));
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB) VALUES (" + std::to_string(kZest) +
                        ", 2023, 'PIT-37', '30', 0)");
        model.Wczytaj(kZest);

        okno.setObjectName("TPit37_30Frm");
        auto* layout = new QVBoxLayout(&okno);
        post = new QPushButton(QStringLiteral("&Zapisz"), &okno);
        post->setObjectName("PostBtn");
        post->setDefault(true);
        layout->addWidget(post);
        pages = new QTabWidget(&okno);
        pages->setObjectName("PageControl");
        layout->addWidget(pages);
        kit = new FormKit(tabela(), *pages);
        kit->onAmountLeft = [this](int n, Currency v, bool empty) {
            ++leaves;
            const recKwota k{v, empty};
            const bool changed = model.PoleZmienione(n, k);
            model.SetPole(n, k);
            if (changed) pokazKwoty();
        };
        kit->bindAction(post, [this] {
            model.Zapisz();
            ++saves;
        });
        pokazKwoty();
        okno.resize(800, 600);
        activate(okno);
    }
    void pokazKwoty() {
        for (int n : kKwoty) PokazWartosc(*kit, n, model);
    }
    TGSkEditCalc* F(int n) { return kit->control<TGSkEditCalc>(NazwaF(n)); }
    long long stored(int n) {
        return database().scalar("SELECT CAST(KWOTA * 10000 AS BIGINT) FROM KWOTY WHERE PIT_ID = " +
                                 std::to_string(kZest) + " AND NR_POLA = " + std::to_string(n));
    }

    TPit37_30 model;
    QDialog okno;
    QTabWidget* pages = nullptr;
    QPushButton* post = nullptr;
    FormKit* kit = nullptr;
    int leaves = 0;
    int saves = 0;
};

TEST_F(FormKitTest, PagesAndControlsComeFromTheTable) {
    EXPECT_EQ(boxTableProblems(tabela()), std::vector<std::string>{});
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Strona &1"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Strona &2"));
    EXPECT_EQ(kit->page(2)->objectName(), QStringLiteral("Tab2"));
    EXPECT_EQ(kit->scrollBox(1)->objectName(), QStringLiteral("ScrollBox1"));

    auto* b52 = kit->control<TKrata>("b52");
    ASSERT_NE(b52, nullptr);
    EXPECT_EQ(b52->Caption(), QStringLiteral("52. Przychód"));
    EXPECT_EQ(b52->Brush().color(), KolorPola(TKolorPola::TloPrzycisku));
    EXPECT_NE(kit->control<QToolButton>("btn52"), nullptr);
    EXPECT_EQ(kit->control("btn54"), nullptr);
    EXPECT_NE(kit->control<QLabel>("F54"), nullptr);
    EXPECT_EQ(F(52)->CheckOptions(), TGSkEditCheckOptions());
    // A box the table marks refuses a text that is no number with a message, as the table says.
    EXPECT_EQ(F(132)->CheckOptions(), TGSkEditCheckOptions(coCheckOnExit));
    EXPECT_EQ(F(52)->DisplayFormat(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(kit->control<QLineEdit>("FTytul_Dolicz")->maxLength(), 40);
    // Names are found without regard to case, also those the window added itself.
    EXPECT_EQ(kit->control("ftytul_dolicz"), kit->control("FTytul_Dolicz"));
    EXPECT_EQ(kit->control("postbtn"), post);

    EXPECT_EQ(kit->maxBox(), 137);
    EXPECT_EQ(kit->Pole(52), F(52));
    EXPECT_EQ(kit->Pole(131), kit->control("FTytul_Dolicz"));
    EXPECT_EQ(kit->Pole(54), nullptr);  // a computed box is not edited
    EXPECT_EQ(kit->Pole(500), nullptr);
    EXPECT_EQ(kit->spouseBoxes(), std::vector<int>{87});
}

TEST_F(FormKitTest, TypedAmountReachesTheModelWhenTheBoxIsLeft) {
    type(F(52), QStringLiteral("1 234,56"));
    EXPECT_EQ(model.GetKwota(52).raw(), 0);  // nothing before the leave
    tab();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(model.GetKwota(52).raw(), 123456 * 100);
    EXPECT_FALSE(model.GetPusta(52));
    EXPECT_EQ(QApplication::focusWidget(), F(53));
    EXPECT_EQ(F(52)->text(), "1" + S + "234,56");
    EXPECT_EQ(kit->control<QLabel>("F54")->text(), QString::fromStdString(model.GetKwotaEkran(54)));
    EXPECT_FALSE(kit->control<QLabel>("F54")->text().isEmpty());

    // Cleared: the model keeps an empty box, the edit stays blank.
    type(F(52), QString());
    tab();
    EXPECT_TRUE(model.GetPusta(52));
    EXPECT_TRUE(F(52)->text().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FormKitTest, TheSaveShortcutCommitsTheFocusedBoxFirst) {
    type(F(53), QStringLiteral("100"));
    QTest::keyClick(F(53), Qt::Key_Return);  // the default button acts; the focus stays
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(QApplication::focusWidget(), F(53));
    EXPECT_EQ(model.GetKwota(53).raw(), 100 * kZl);
    EXPECT_EQ(stored(53), 100 * kZl);

    // A refused text stops the action: nothing is saved.
    F(53)->SetCheckOptions(coCheckOnExit);
    type(F(53), QStringLiteral("x"));
    QTest::keyClick(F(53), Qt::Key_Return);
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "Niepoprawna zawartość pola");
}

TEST_F(FormKitTest, DotsButtonCommitsTheTypedBoxBeforeItsList) {
    int dots = 0;
    kit->onDots = [&](int n) {
        dots = n;
        // The list put its sum into the box; the box's leave hands it on.
        F(n)->SetValue(Currency::fromRaw(802500));
        kit->amountLeave(n);
    };
    type(F(53), QStringLiteral("7"));
    QTest::mouseClick(kit->control<QToolButton>("btn52"), Qt::LeftButton);
    EXPECT_EQ(dots, 52);
    EXPECT_EQ(model.GetKwota(53).raw(), 7 * kZl);
    EXPECT_EQ(model.GetKwota(52).raw(), 802500);
    EXPECT_EQ(QApplication::focusWidget(), F(53));
}

TEST_F(FormKitTest, RangeShowAndItsRefusals) {
    PokazPozycjeOdDo(*kit, 52, 53, true);
    ASSERT_FALSE(kit->control("F5")->isHidden());
    PokazPozycjeOdDo(*kit, 5, 5, false);
    EXPECT_TRUE(kit->control("F5")->isHidden());
    EXPECT_EQ(kit->control<TKrata>("b5")->Brush().color(), KolorPola(TKolorPola::TloPrzycisku));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(kit->control<TKrata>("b52")->Brush().color(), KolorPola(TKolorPola::Okno));

    PokazPozycjeOdDo(*kit, 0, 5, true);
    PokazPozycjeOdDo(*kit, 6, 5, true);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Numer pozycji początkowej nie może być mniejszy niż 1",
                                                          "Numer pozycji początkowej musi być mniejszy niż numer "
                                                          "pozycji końcowej"}));
    EXPECT_EQ(messages.last().kind, MessageKind::Warning);
    EXPECT_TRUE(kit->control("F5")->isHidden());
}

TEST_F(FormKitTest, AMissingFrameIsReportedOnceAndTheLoopGoesOn) {
    delete kit->control("b52");
    PokazPozycjeOdDo(*kit, 52, 54, false);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Brak komponentu: b52 "});
    EXPECT_TRUE(F(52)->isHidden());
    EXPECT_TRUE(F(53)->isHidden());
    EXPECT_TRUE(kit->control("F54")->isHidden());
    EXPECT_EQ(kit->control<TKrata>("b54")->Brush().color(), KolorPola(TKolorPola::TloPrzycisku));
    messages.clear();
    UstawPoleAktywne(*kit, 60, true);  // no such box at all
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Brak komponentu: F60 "});
}

TEST_F(FormKitTest, ReadOnlyBoxKeepsItsValueAndIsSkippedByTab) {
    model.SetPole(132, {Currency(15), false});
    pokazKwoty();
    UstawPoleAktywne(*kit, 132, false);
    EXPECT_TRUE(F(132)->isReadOnly());
    EXPECT_EQ(F(132)->text(), QStringLiteral("15,00"));
    EXPECT_EQ(F(132)->shownColor(), KolorPola(TKolorPola::TloPrzycisku));
    EXPECT_EQ(kit->control<TKrata>("b132")->Brush().color(), KolorPola(TKolorPola::TloPrzycisku));
    pages->setCurrentIndex(1);
    kit->control("FTytul_Dolicz")->setFocus();
    tab();
    EXPECT_NE(QApplication::focusWidget(), F(132));
    UstawPoleAktywne(*kit, 132, true);
    EXPECT_FALSE(F(132)->isReadOnly());
    EXPECT_EQ(F(132)->shownColor(), KolorPola(TKolorPola::Okno));
}

TEST_F(FormKitTest, JumpToABox) {
    QSignalSpy changes(pages, &QTabWidget::currentChanged);
    EXPECT_TRUE(kit->IdzDoPola(132));
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), F(132));
    EXPECT_EQ(changes.count(), 0);  // no page-change handler runs

    EXPECT_TRUE(kit->IdzDoPola(52));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(kit->IdzDoPola(54));   // a computed box
    EXPECT_FALSE(kit->IdzDoPola(0));
    EXPECT_FALSE(kit->IdzDoPola(150));  // in no page's range
    PokazPole(*kit, 87, false);         // the spouse's column not in use
    EXPECT_FALSE(kit->IdzDoPola(87));
    F(132)->setEnabled(false);
    EXPECT_FALSE(kit->IdzDoPola(132));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), F(52));
}

TEST_F(FormKitTest, ShowingTheModelsValues) {
    model.SetPole(132, {Currency::fromRaw(123456), false});
    PokazWartosc(*kit, 132, model);
    EXPECT_EQ(F(132)->text(), QStringLiteral("12,35"));
    EXPECT_EQ(F(132)->ValueReal().raw(), 123500);  // the value as shown
    model.SetPole(132, {Currency(), true});
    PokazWartosc(*kit, 132, model);
    EXPECT_TRUE(F(132)->text().isEmpty());
    EXPECT_EQ(F(132)->ValueReal().raw(), 0);
    PokazWartosc(*kit, 131, model);  // a text box is left alone
    PokazWartosc(*kit, 99, model);   // as is a box without a control
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// Text, date, memo and tick routes on a table of their own.
const BoxTable& tabelaInnych() {
    static const BoxTable t{
        255, 1, {{"Strona &1", {{1, 20}}}},
        {Tekst(1, 1, 0, 0, "1. Nazwisko").Nazwa("Pod_Nazwisko"),
         Pole(BoxKind::Date, 2, 1, 0, 1, "2. Data urodzenia").Nazwa("Pod_DataUr"),
         Pole(BoxKind::Combo, 3, 1, 1, 0, "3. Kraj").Nazwa("Pod_Kraj"),
         Pole(BoxKind::Memo, 4, 1, 1, 1, "4. Informacje").Nazwa("FPitD_Info"),
         Kratki(5, 1, 2, 0, "5. Cel", "1. zeznanie|2. korekta").Span(2),
         Pole(BoxKind::Masked, 6, 1, 3, 0, "6. NIP").Nazwa("Pod_Nip").Format("99999999999;0;_"),
         Pole(BoxKind::Button, 6, 1, 3, 0, "»").Nazwa("WstawBtn")}};
    return t;
}

class FormKitRoutes : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto* layout = new QVBoxLayout(&okno);
        pages = new QTabWidget(&okno);
        layout->addWidget(pages);
        kit = new FormKit(tabelaInnych(), *pages);
        kit->onTextLeft = [this](QWidget* w) { left << w->objectName(); };
        kit->onDateLeft = [this](QWidget* w) { left << w->objectName(); };
        kit->onMemoLeft = [this](QWidget* w) { left << w->objectName(); };
        kit->onPicker = [this](QWidget* w) { left << "picker " + w->objectName(); };
        activate(okno);
    }
    QDialog okno;
    QTabWidget* pages = nullptr;
    FormKit* kit = nullptr;
    QStringList left;
};

TEST_F(FormKitRoutes, LeavesOfTextDateAndMemoAndClicksOfTicks) {
    EXPECT_EQ(boxTableProblems(tabelaInnych()), std::vector<std::string>{});
    type(kit->control("Pod_Nazwisko"), QStringLiteral("Nowak"));
    tab();
    type(kit->control("Pod_DataUr"), QStringLiteral("01021990"));
    tab();
    EXPECT_EQ(kit->control<TDateEdit>("Pod_DataUr")->Date().toPolish(), "01.02.1990");
    type(kit->control("FPitD_Info"), QStringLiteral("dane"));
    tab();
    // The combo edit, reached by Tab and left by the click into the memo, was left too.
    EXPECT_EQ(left, (QStringList{"Pod_Nazwisko", "Pod_DataUr", "Pod_Kraj", "FPitD_Info"}));

    // The picker of a combo edit: the edit typed in is committed first.
    left.clear();
    type(kit->control("Pod_Kraj"), QStringLiteral("NIEM"));
    kit->control<TComboEdit>("Pod_Kraj")->Button()->trigger();
    EXPECT_EQ(left, (QStringList{"Pod_Kraj", "picker Pod_Kraj"}));

    QStringList ticks;
    PodlaczCheckBoxy(*kit, [&](QCheckBox* c) { ticks << c->objectName(); });
    auto* korekta = kit->control<QCheckBox>("F5_2");
    ASSERT_NE(korekta, nullptr);
    EXPECT_EQ(kit->Pole(5), kit->control("F5_1"));
    QTest::mouseClick(korekta, Qt::LeftButton);
    EXPECT_EQ(ticks, QStringList{"F5_2"});
    OdlaczCheckBoxy(*kit);
    QTest::mouseClick(korekta, Qt::LeftButton);
    korekta->setChecked(true);  // set from the model: never a click
    PodlaczCheckBoxy(*kit, [&](QCheckBox* c) { ticks << c->objectName(); });
    korekta->setChecked(false);
    EXPECT_EQ(ticks, QStringList{"F5_2"});
    EXPECT_NE(kit->control("WstawBtn"), nullptr);
    EXPECT_EQ(kit->control<QLineEdit>("Pod_Nip")->inputMask(), QStringLiteral("00000000000;_"));
}

TEST_F(FormKitRoutes, ADateThatIsNoDateIsRefusedWithItsTextKept) {
    type(kit->control("Pod_DataUr"), QStringLiteral("31021990"));
    tab();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna data"});
    EXPECT_EQ(QApplication::focusWidget(), kit->control("Pod_DataUr"));
    EXPECT_EQ(kit->control<QLineEdit>("Pod_DataUr")->text(), QStringLiteral("31.02.1990"));
    EXPECT_TRUE(left.isEmpty());
    EXPECT_FALSE(kit->commitFocused());
    type(kit->control("Pod_DataUr"), QString());  // a blank date is no date at all, not an error
    EXPECT_TRUE(kit->commitFocused());
    EXPECT_EQ(left, QStringList{"Pod_DataUr"});
}

// A character the database's code page lacks would be lost on the save: such a text is refused
// where it was typed, for every text route, and the action that committed it stops.
TEST_F(FormKitRoutes, ATextTheDatabaseCannotHoldIsRefused) {
    for (const char* nazwa : {"Pod_Nazwisko", "Pod_Kraj", "FPitD_Info"}) {
        SCOPED_TRACE(nazwa);
        messages.clear();
        type(kit->control(nazwa), QStringLiteral("Zoë ☃"));
        tab();
        EXPECT_EQ(messages.texts(),
                  std::vector<std::string>{"Pole zawiera znaki, których nie można zapisać w zeznaniu: Zoë ☃"});
        EXPECT_EQ(QApplication::focusWidget(), kit->control(nazwa));
        EXPECT_FALSE(kit->commitFocused());
        EXPECT_FALSE(left.contains(QString::fromLatin1(nazwa)));
        type(kit->control(nazwa), QStringLiteral("Zoë Łęcka"));  // Polish and Western letters it holds
        EXPECT_TRUE(kit->commitFocused());
        ASSERT_FALSE(left.isEmpty());
        EXPECT_EQ(left.last(), QString::fromLatin1(nazwa));
    }
}

}  // namespace
