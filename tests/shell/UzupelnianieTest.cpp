// Completion of names and addresses while they are typed, on a plain edit and on an edit with
// a picker button, over a small dictionary.
#include "shell/Uzupelnianie.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/ComboEdit.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

Slownik slownik(QStringList wartosci) {
    return [wartosci](const QString& poczatek) -> std::optional<QString> {
        for (const QString& w : wartosci)
            if (w.startsWith(poczatek, Qt::CaseInsensitive)) return w;
        return std::nullopt;
    };
}

class Uzupelnianie : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        edit = new QLineEdit(&host());
        combo = new TComboEdit(&host());
        inne = new QLineEdit(&host());
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo), static_cast<QWidget*>(inne)})
            host().layout()->addWidget(w);
        const Slownik miasta = slownik({"GDAŃSK", "GDYNIA", "ŁÓDŹ", "GDA"});
        Uzupelniaj(*edit, miasta);
        Uzupelniaj(*combo, miasta);
        showHost();
    }
    QLineEdit* edit = nullptr;
    TComboEdit* combo = nullptr;
    QLineEdit* inne = nullptr;
};

TEST_F(Uzupelnianie, TypingForwardCompletesAndSelectsTheTail) {
    struct Przypadek {
        const char* wpisane;
        const char* tekst;
        const char* zaznaczone;
    };
    const Przypadek przypadki[] = {
        {"g", "GDAŃSK", "DAŃSK"},      // the first value in the dictionary's order
        {"gdy", "GDYNIA", "NIA"},      // typing over the selection goes on completing
        {"łó", "ŁÓDŹ", "DŹ"},          // Polish letters in any case
        {"gda", "GDAŃSK", "ŃSK"},      // a later, shorter value does not win
        {"gdań", "GDAŃSK", "SK"},
        {"gdańsk", "GDAŃSk", ""},      // nothing longer: the typed text stays, nothing selected
        {"x", "x", ""},                // nothing found
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpisane);
        type(edit, QString::fromUtf8(p.wpisane));
        EXPECT_EQ(edit->text(), QString::fromUtf8(p.tekst));
        EXPECT_EQ(edit->selectedText(), QString::fromUtf8(p.zaznaczone));
    }
}

TEST_F(Uzupelnianie, BackspaceDeleteAndTheProgramsOwnTextNeverComplete) {
    type(edit, "gd");
    EXPECT_EQ(edit->text(), QStringLiteral("GDAŃSK"));
    QTest::keyClick(edit, Qt::Key_Backspace);  // the selection goes
    EXPECT_EQ(edit->text(), QStringLiteral("GD"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("G"));
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QString());

    edit->setText(QStringLiteral("gd"));  // as a window fills it from the model
    EXPECT_EQ(edit->text(), QStringLiteral("gd"));
    inne->setFocus();
    edit->setText(QStringLiteral("g"));
    EXPECT_EQ(edit->text(), QStringLiteral("g"));
}

// Entering a plain edit counts its text as already typed: typing in front of it completes
// nothing. An edit with a picker button keeps where its caret stood after its last change.
TEST_F(Uzupelnianie, EnteringAPlainEditCountsItsTextButNotAComboEdits) {
    for (QLineEdit* e : {edit, static_cast<QLineEdit*>(combo)}) {
        e->setText(QStringLiteral("DA"));
        inne->setFocus();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, "g");
    }
    EXPECT_EQ(edit->text(), QStringLiteral("gDA"));
    EXPECT_EQ(combo->text(), QStringLiteral("GDAŃSK"));

    edit->setText(QStringLiteral("GD"));
    inne->setFocus();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "y");
    EXPECT_EQ(edit->text(), QStringLiteral("GDYNIA"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("NIA"));
}

}  // namespace
