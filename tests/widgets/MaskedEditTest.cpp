// A click into a masked edit beyond what has been typed puts the caret at the first blank, so
// that the digits typed next land in order and form the value the user meant.
#include "widgets/MaskedEdit.h"

#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include "widgets/DateEdit.h"
#include "support/window/WindowTest.h"

namespace {

class MaskedEditTest : public kalvar::test::WindowTest {
protected:
    // A click at the given fraction of the edit's width, then the keys.
    static void clickAndType(QLineEdit& edit, double fraction, const QString& text) {
        const QPoint at(static_cast<int>(edit.width() * fraction), edit.height() / 2);
        QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(&edit, text);
    }
};

TEST_F(MaskedEditTest, ADateClickedAnywhereIsTypedFromItsFirstBlank) {
    auto* date = new TDateEdit(&host());
    host().layout()->addWidget(date);
    showHost();
    const struct {
        QString before;  // typed before the click ("" for a blank date)
        double where;
        QString typed;
        QString shown;
    } cases[] = {
        {"", 0.5, "15031980", "15.03.1980"},
        {"", 0.95, "15031980", "15.03.1980"},
        {"15", 0.9, "031980", "15.03.1980"},
        // A click inside the typed part stays there: at the left edge, the day's first digit
        // is typed over.
        {"15.03.1980", 0.0, "2", "25.03.1980"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " / " + c.typed.toStdString());
        date->clear();
        if (!c.before.isEmpty()) {
            date->setFocus();
            date->setCursorPosition(0);
            QTest::keyClicks(date, c.before);
        }
        clickAndType(*date, c.where, c.typed);
        EXPECT_EQ(date->text(), c.shown);
    }
    EXPECT_EQ(date->Date(), kalvar::Date::parsePolish("25.03.1980").value());
}

TEST_F(MaskedEditTest, AnIdentifierMaskAndAnEditWithoutMask) {
    auto* id = new QLineEdit(&host());
    id->setInputMask(QStringLiteral("99999999999;_"));
    kalvar::caretToFirstBlankOnClick(*id);
    auto* plain = new QLineEdit(&host());
    kalvar::caretToFirstBlankOnClick(*plain);
    host().layout()->addWidget(id);
    host().layout()->addWidget(plain);
    showHost();

    clickAndType(*id, 0.7, "80031512349");
    EXPECT_EQ(id->text(), "80031512349");
    EXPECT_EQ(kalvar::firstMaskBlank(*id), -1);

    plain->setText(QStringLiteral("abc"));
    EXPECT_EQ(kalvar::firstMaskBlank(*plain), -1);
    clickAndType(*plain, 0.01, "x");
    EXPECT_EQ(plain->text(), "xabc");
}

// A box for a NIP or a PESEL shows a NIP without the blank of an eleventh digit while it is not
// typed in, whether the NIP was typed or set by the program; entered, it takes a PESEL.
TEST_F(MaskedEditTest, ANipIsShownUnderItsOwnMask) {
    auto* id = new QLineEdit(&host());
    id->setInputMask(QStringLiteral("00000000000;_"));  // as the windows' "99999999999;0;_"
    kalvar::identifierMask(*id);
    auto* other = new QLineEdit(&host());
    host().layout()->addWidget(id);
    host().layout()->addWidget(other);
    showHost();
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(id->displayText(), QStringLiteral("___________"));

    id->setText(QStringLiteral("5260250274"));  // as the window fills it
    EXPECT_EQ(id->displayText(), QStringLiteral("5260250274"));
    EXPECT_EQ(id->text(), QStringLiteral("5260250274"));

    id->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(id->displayText(), QStringLiteral("5260250274_"));
    id->setCursorPosition(10);  // where a click puts it (the first blank)
    QTest::keyClicks(id, QStringLiteral("9"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(id->text(), QStringLiteral("52602502749"));  // a PESEL keeps its 11 places
    EXPECT_EQ(id->displayText(), QStringLiteral("52602502749"));

    id->setFocus(Qt::TabFocusReason);
    id->setCursorPosition(11);
    QTest::keyClick(id, Qt::Key_Backspace);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(id->text(), QStringLiteral("5260250274"));
    EXPECT_EQ(id->displayText(), QStringLiteral("5260250274"));
}

}  // namespace
