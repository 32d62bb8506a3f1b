// The amount edit typed into as a user types, then left with Tab.
#include "widgets/zz_EditCalc.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "core/Kwota.h"
#include "shell/QtMessages.h"
#include "support/window/WindowTest.h"

namespace {

constexpr std::int64_t kZl = 10000;
const QString S = QStringLiteral("\u00A0");

class EditCalc : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        edit = new TGSkEditCalc(&host());
        next = new TGSkEditCalc(&host());
        host().layout()->addWidget(edit);
        host().layout()->addWidget(next);
        edit->SetCheckOptions({});  // as the form windows use it
        QObject::connect(edit, &TGSkEditCalc::Exit, [this](TGSkEditCalc*) { ++exits; });
        showHost();
    }
    // Types the text into the edit and leaves it with Tab.
    void typeAndLeave(const QString& text) {
        type(edit, text);
        tab();
    }

    TGSkEditCalc* edit = nullptr;
    TGSkEditCalc* next = nullptr;
    int exits = 0;
};

TEST_F(EditCalc, TypedTextsReadOnLeaving) {
    struct Case {
        QString typed;
        std::int64_t value;
        bool empty;
        int beeps;
        QString shown;
    } cases[] = {
        {"", 0, true, 0, ""},
        {"   ", 0, true, 0, "   "},  // an empty box, not a 0: its text is not rewritten
        {"1 234,56 zł", 123456 * 100, false, 0, "1" + S + "234,56 zł"},
        {"1234.56", 123456 * 100, false, 0, "1" + S + "234,56 zł"},
        {"-7,5", -75000, false, 0, "-7,50 zł"},
        {"\u22127,5", -75000, false, 0, "-7,50 zł"},  // a minus however it is written
        {"(7,5)", -75000, false, 0, "-7,50 zł"},
        {"7,5-", -75000, false, 0, "-7,50 zł"},
        {"zł 12 ", 12 * kZl, false, 0, "12,00 zł"},  // the surroundings of a number are dropped
    };
    for (const auto& c : cases) {
        const int before = beeps();
        typeAndLeave(c.typed);
        EXPECT_EQ(QApplication::focusWidget(), next) << c.typed.toStdString();
        EXPECT_EQ(edit->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(beeps() - before, c.beeps) << c.typed.toStdString();
        EXPECT_EQ(edit->IsEmpty(), c.empty) << c.typed.toStdString();
        EXPECT_EQ(edit->ValueReal().raw(), c.value) << c.typed.toStdString();
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(exits, static_cast<int>(std::size(cases)));
}

TEST_F(EditCalc, TheExitHandlerSeesTheTextAsTyped) {
    std::int64_t seen = -1;
    bool seenEmpty = false;
    QString seenText;
    QObject::connect(edit, &TGSkEditCalc::Exit, [&](TGSkEditCalc* e) {
        seenText = e->text();
        seen = e->ValueReal().raw();
        seenEmpty = e->IsEmpty();
    });
    typeAndLeave("1 234,5");
    EXPECT_EQ(seenText, QStringLiteral("1 234,5"));
    EXPECT_EQ(seen, 12345000);
    EXPECT_FALSE(seenEmpty);
    typeAndLeave("");
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(seenEmpty);
}

// A text that is no amount is refused where it was typed, with the reason shown, whatever the
// control's options: the focus and the text stay, no exit handler hears of it (so the model
// keeps its value) and nobody is left to a beep. The corrected text is taken by the next leave.
TEST_F(EditCalc, TextsThatAreNoAmountAreRefusedWhereTheyWereTyped) {
    typeAndLeave("5");
    for (const char* typed : {"-", "12a3", "abc", "4x2", "1,2,3", "--100", "(100", "1e5x", "12,50 %"}) {
        SCOPED_TRACE(typed);
        typeAndLeave(typed);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna kwota"});
        EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->text(), QString(typed));
        EXPECT_TRUE(edit->BadContent());
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(edit->Commit());  // an action on the window stops the same way
        EXPECT_EQ(exits, 1);
        messages.clear();
    }
    EXPECT_EQ(beeps(), 0);
    type(edit, "7");
    tab();
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(edit->ValueReal().raw(), 7 * kZl);
    EXPECT_TRUE(messages.empty());

    // Reading such a text without leaving (a dialog reads Value) still takes its digits, with
    // the beep.
    edit->setText(QStringLiteral("12a3"));
    EXPECT_EQ(edit->ValueReal().raw(), 123 * kZl);
    EXPECT_EQ(beeps(), 1);
}

// Entered by a click, the whole amount is selected as by Tab, so typing replaces it; a second
// click places the caret, and a drag on the entering click does not shrink the selection.
TEST_F(EditCalc, AClickIntoAFilledBoxSelectsTheWholeAmount) {
    edit->SetDisplayFormat("#,##0.00");
    edit->SetValue(Currency(6000));
    next->setFocus(Qt::TabFocusReason);
    exits = 0;
    const QPoint lewo(3, edit->height() / 2);
    QTest::mousePress(edit, Qt::LeftButton, {}, lewo);
    QTest::mouseMove(edit, lewo + QPoint(30, 0));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, lewo + QPoint(30, 0));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), "6" + S + "000,00");
    keys(edit, "7000");
    tab();
    EXPECT_EQ(edit->ValueReal().raw(), 7000 * kZl);
    EXPECT_EQ(exits, 1);

    QTest::mouseClick(edit, Qt::LeftButton, {}, lewo);
    EXPECT_TRUE(edit->hasSelectedText());
    QTest::mouseClick(edit, Qt::LeftButton, {}, lewo);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 0);
    keys(edit, "1");
    tab();
    EXPECT_EQ(edit->ValueReal().raw(), 17000 * kZl);
}

// With the program's own message boxes: once the box about a refused amount is closed, the
// focus is back in the control, and the corrected amount is taken by the next leave.
TEST_F(EditCalc, AfterTheMessageBoxTheCorrectionIsTypedWhereItBelongs) {
    kalvar::QtMessageHandler handler;
    kalvar::MessageHandler* previous = kalvar::setMessageHandler(&handler);
    for (const char* typed : {"10 000 000 000 000", "abc"}) {
        SCOPED_TRACE(typed);
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            shown = box != nullptr;
            if (box) QTest::keyClick(box, Qt::Key_Return);
        });
        typeAndLeave(typed);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == edit; }));
        EXPECT_EQ(edit->text(), QString(typed));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        keys(edit, "12");
        tab();
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(edit->ValueReal().raw(), 12 * kZl);
    }
    EXPECT_EQ(exits, 2);
    kalvar::setMessageHandler(previous);
}

TEST_F(EditCalc, RefusedTextWithCheckOnExitKeepsTheFocusAndTheText) {
    edit->SetCheckOptions(coCheckOnExit);
    typeAndLeave("-");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    EXPECT_EQ(messages.last().text, "Niepoprawna zawartość pola");
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("-"));
    EXPECT_TRUE(edit->BadContent());
    EXPECT_EQ(exits, 0);  // a refused text reaches no exit handler

    // The user corrects the text and leaves again.
    keys(edit, "5");
    tab();
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(edit->ValueReal().raw(), -5 * kZl);
    EXPECT_EQ(exits, 1);

    // Commit (an action on the window) refuses the same way without moving the focus.
    type(edit, "x");
    EXPECT_FALSE(edit->Commit());
    EXPECT_EQ(messages.count(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    type(edit, "8");
    EXPECT_TRUE(edit->Commit());
    EXPECT_EQ(edit->ValueReal().raw(), 8 * kZl);
}

TEST_F(EditCalc, AnAmountBeyondWhatABoxTakesIsRefusedWhereItWasTyped) {
    // The largest amount passes; a grosz more, either sign, keeps the focus and the text and
    // reaches no exit handler, also through Commit (an action about to save). So does a number
    // too long to be read at all, which would otherwise be taken as 0.
    typeAndLeave("9 999 999 999 999,99");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(messages.empty());
    for (const char* typed : {"10 000 000 000 000", "-10000000000000", "922337203685478", "-99999999999999999999,5",
                              "00000009999999999999999", "1e30"}) {
        typeAndLeave(typed);
        ASSERT_EQ(messages.count(), 1u) << typed;
        EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
        EXPECT_EQ(messages.last().text, KwotaPozaZakresem().what());
        EXPECT_EQ(QApplication::focusWidget(), edit) << typed;
        EXPECT_EQ(edit->text(), QString(typed));
        EXPECT_FALSE(edit->Commit());
        EXPECT_EQ(exits, 1) << typed;
        messages.clear();
    }
    type(edit, "12");
    EXPECT_TRUE(edit->Commit());
    EXPECT_EQ(exits, 2);
}

// An edit of an amount that is never negative refuses a negative one where it is typed, with
// the edit's text, as it refuses a text that is no amount; the rule is asked at each leave, so a
// box can change it. Zero and positive amounts, and an emptied edit, pass.
TEST_F(EditCalc, ANegativeAmountIsRefusedWhereTheEditHoldsNone) {
    bool nieujemna = true;
    edit->SetNieujemna([&nieujemna] { return nieujemna; });
    next->SetNieujemna(true, "Kwota musi być większa od 0.");
    struct Case {
        TGSkEditCalc* edit;
        const char* typed;
        const char* message;  // nullptr: taken
    } cases[] = {
        {edit, "-5 000", kKwotaUjemna},   {edit, "-0,01", kKwotaUjemna}, {edit, "0", nullptr},
        {edit, "\u22125", kKwotaUjemna},   {edit, "\u20135", kKwotaUjemna},  {edit, "(5)", kKwotaUjemna},
        {edit, "5-", kKwotaUjemna},       {edit, "- 5 zł", kKwotaUjemna},
        {edit, "-0", nullptr},            {edit, "", nullptr},           {edit, "12,50", nullptr},
    };
    int taken = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.edit->setFocus(Qt::TabFocusReason);
        type(c.edit, c.typed);
        EXPECT_EQ(c.edit->Acceptable(), c.message == nullptr);
        if (c.message) {
            EXPECT_FALSE(c.edit->Commit());
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
            EXPECT_EQ(QApplication::focusWidget(), c.edit);
            EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.typed));
            messages.clear();
            // Nor does Tab leave it.
            tab();
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(QApplication::focusWidget(), c.edit);
            messages.clear();
        } else {
            EXPECT_TRUE(c.edit->Commit());
            ++taken;
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(exits, taken);
    }
    // The rule answering false takes the negative amount as typed.
    nieujemna = false;
    for (const char* typed : {"-5", "\u22125", "(5)", "5-"}) {
        SCOPED_TRACE(typed);
        edit->setFocus(Qt::TabFocusReason);
        type(edit, typed);
        tab();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(edit->ValueReal().raw(), -5 * kZl);
    }
    // A dialog's own text.
    for (const char* typed : {"-1", "\u22121", "(1)"}) {
        SCOPED_TRACE(typed);
        type(next, typed);
        EXPECT_FALSE(next->Commit());
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Kwota musi być większa od 0."});
        messages.clear();
    }
}

// Revert drops the text typed since the edit last showed a value: a refused text, or one never
// left, gives way to the value shown before, with its empty state.
TEST_F(EditCalc, RevertShowsTheLastShownValueAgain) {
    edit->SetDisplayFormat("#,##0.00");
    edit->SetValue(Currency(250));
    edit->SetIsEmpty(false);
    const QString shown = edit->text();
    type(edit, "abc");
    tab();
    ASSERT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna kwota"});
    edit->Revert();
    EXPECT_EQ(edit->text(), shown);
    EXPECT_FALSE(edit->BadContent());
    EXPECT_TRUE(edit->Acceptable());
    EXPECT_EQ(edit->ValueReal().raw(), 250 * kZl);
    // An empty box stays empty.
    edit->SetIsEmpty(true);
    type(edit, "12a");
    edit->Revert();
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(edit->ValueReal().raw(), 0);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(EditCalc, AnEmptyZeroSectionTakesTextWithoutDigitsAsZero) {
    edit->SetDisplayFormat("#,##0.00;-#,##0.00;");
    typeAndLeave("abc");
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(edit->ValueReal().raw(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
}

// A percent box takes the percent sign it shows; the sign of a percentage is kept.
TEST_F(EditCalc, APercentBoxTakesItsPercentSign) {
    edit->SetDisplayFormat(",0.00 %");
    const struct {
        const char* typed;
        std::int64_t value;
    } cases[] = {{"12,5 %", 125000}, {"12,5%", 125000}, {"(12,5 %)", -125000}};
    for (const auto& c : cases) {
        typeAndLeave(c.typed);
        EXPECT_EQ(edit->ValueReal().raw(), c.value) << c.typed;
    }
    EXPECT_EQ(edit->text(), QStringLiteral("-12,50 %"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditCalc, DefaultLimitsClampTheValueAndCropTheDisplay) {
    auto* fresh = new TGSkEditCalc(&host());  // every option of a new control
    host().layout()->addWidget(fresh);
    fresh->show();
    type(fresh, "5");
    EXPECT_EQ(fresh->ValueReal().raw(), 5 * kZl);
    EXPECT_EQ(fresh->Value().raw(), 0);
    tab();
    EXPECT_EQ(fresh->text(), QStringLiteral("0,00 zł"));
    EXPECT_EQ(fresh->shownColor(), fresh->Color());
    fresh->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(fresh->text(), QStringLiteral("5,00 zł"));
    EXPECT_EQ(fresh->selectedText(), fresh->text());
}

TEST_F(EditCalc, HighLimitAloneColoursTheValueAboveIt) {
    edit->SetCheckOptions(coCheckHighLimit);
    edit->SetHighLimit(12);
    typeAndLeave("13");
    EXPECT_EQ(edit->Value().raw(), 12 * kZl);
    EXPECT_EQ(edit->ValueReal().raw(), 13 * kZl);
    EXPECT_EQ(edit->text(), QStringLiteral("13,00 zł"));
    EXPECT_EQ(edit->shownColor(), QColor(0, 255, 255));
    EXPECT_EQ(edit->ValueDispalyed().raw(), 13 * kZl);
    // Below the limit the normal colour comes back.
    typeAndLeave("11");
    EXPECT_EQ(edit->shownColor(), edit->Color());
}

TEST_F(EditCalc, WholeZlotyPatternRoundsAndPassingThroughReadsTheRoundedText) {
    edit->SetDisplayFormat("#,##0");
    edit->SetValue(Currency::fromRaw(12345600));
    EXPECT_EQ(edit->text(), "1" + S + "235");
    EXPECT_EQ(edit->ValueReal().raw(), 1235 * kZl);  // the value as shown
    edit->SetValue(Currency::fromRaw(12345600));
    edit->setFocus(Qt::TabFocusReason);
    tab();
    EXPECT_EQ(edit->ValueReal().raw(), 1235 * kZl);
}

TEST_F(EditCalc, ValueAndEmptyStateAsTheWindowsAssignThem) {
    edit->SetDisplayFormat("#,##0.00");
    edit->SetValue(0);
    EXPECT_EQ(edit->text(), QString());
    edit->SetIsEmpty(false);
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(edit->IsEmpty());
    edit->SetValue(Currency::fromRaw(12345));  // unrounded, shown in the pattern
    EXPECT_EQ(edit->text(), QStringLiteral("1,23"));
    edit->SetIsEmpty(true);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(edit->ValueReal().raw(), 0);
    // The order of the windows: the value first, then the empty flag.
    edit->SetValue(Currency::fromRaw(70000));
    edit->SetIsEmpty(true);
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(edit->ValueReal().raw(), 0);
}

TEST_F(EditCalc, FocusToAPopupOrAnotherWindowIsNoLeave) {
    type(edit, "12");
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
    menu.exec(edit->mapToGlobal(QPoint(0, 0)));
    QWidget other;
    activate(other);
    activate(host());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    tab();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(edit->ValueReal().raw(), 12 * kZl);
}

TEST_F(EditCalc, CheckOnChangeReadsEveryChange) {
    edit->SetCheckOptions(coCheckOnChange);
    edit->setFocus();
    keys(edit, "4");
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(edit->ValueReal().raw(), 4 * kZl);
    keys(edit, "x");  // "4x" is no amount
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(edit->BadContent());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(edit->BadContent());
    EXPECT_EQ(beeps(), 1);
}

}  // namespace
