// Typing into edits with the upper-case and typing-limit rules, and texts the program sets.
#include "widgets/TypedText.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include "support/window/WindowTest.h"

namespace {

// No state of its own; the host window and the typing helpers come from WindowTest.
class TypedTextTest : public kalvar::test::WindowTest {};

TEST_F(TypedTextTest, TypingIsUpperCasedAndStopsAtTheLimit) {
    struct Case {
        int limit;
        bool upper;
        QString typed;
        QString shown;
    } cases[] = {
        {7, true, "pit-37ż", "PIT-37Ż"},
        {6, true, "pit-36ls", "PIT-36"},  // the 7th and 8th characters are refused
        {0, true, "łódź ÓŚ", "ŁÓDŹ ÓŚ"},
        {5, false, "abcdefg", "abcde"},
    };
    auto* edit = new QLineEdit(&host());
    host().layout()->addWidget(edit);
    showHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The same edit serves every case, so the validator left by the previous case is deleted
        // before typedText sets the new rules.
        delete edit->validator();
        kalvar::typedText(*edit, c.limit, c.upper);
        type(edit, c.typed);
        EXPECT_EQ(edit->text(), c.shown);
    }
}

TEST_F(TypedTextTest, TextSetByTheProgramStaysWholeAndMayBeShortenedNotLengthened) {
    auto* edit = new QLineEdit(&host());
    auto* combo = new QComboBox(&host());
    combo->setEditable(true);
    combo->addItems({"PIT-37", "PIT-36LS"});
    host().layout()->addWidget(edit);
    host().layout()->addWidget(combo);
    kalvar::typedText(*edit, 27, true);
    kalvar::typedText(*combo, 6, true);
    showHost();

    // Text the program sets is upper-cased as typed text is.
    edit->setText(QStringLiteral("urząd skarbowy"));
    EXPECT_EQ(edit->text(), "URZĄD SKARBOWY");
    // The program's text is 30 characters long, over the limit of 27, and it is still taken whole.
    const QString slownie = QStringLiteral("JED*DWA*TRZ*CZT*PIĘ*SZE*78/100");  // 30 characters
    edit->setText(slownie.toLower());
    EXPECT_EQ(edit->text(), slownie);
    edit->setFocus();
    edit->end(false);
    keys(edit, "9");
    EXPECT_EQ(edit->text(), slownie) << "no character is added past the limit";
    // Backspace shortens the text to 29 characters. That is still over 27, so the "0" typed next
    // is refused.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), slownie.left(29));
    keys(edit, "0");
    EXPECT_EQ(edit->text(), slownie.left(29)) << "still above the limit";

    // The combo's limit is 6, but choosing the 8-character item is not cut.
    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->currentText(), "PIT-36LS") << "an item longer than the typing limit is taken whole";
}

}  // namespace
