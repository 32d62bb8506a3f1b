// A click into a masked edit beyond what has been typed puts the caret at the first blank, so
// that the digits typed next land in order and form the value the user meant.
#include "shell/widgets/MaskedEdit.h"

#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include "shell/widgets/DateEdit.h"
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

}  // namespace
