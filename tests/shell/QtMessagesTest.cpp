/*
 * Tests the Qt side of messages. makeMessageBox turns a kalvar::Message into a QMessageBox whose
 * caption, icon, buttons and default button follow its kind, showing plain text with carriage
 * returns turned into line breaks. A database error sent through MsgBlad reaches the installed
 * handler with its own text, while the engine's words become the box's detail. QtMessageHandler,
 * installed with setMessageHandler, answers the Msg* questions by the key or button pressed. Each
 * test that installs a handler puts the previous one back.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/komun.h"
#include "platform/db/Database.h"
#include "shell/QtMessages.h"

namespace {

using kalvar::MessageKind;

// Sorting makes the comparison independent of the order in which the box lays out its buttons.
QStringList buttonTexts(const QMessageBox& box) {
    QStringList t;
    for (QAbstractButton* b : box.buttons()) t << b->text();
    t.sort();
    return t;
}

TEST(QtMessages, CaptionIconButtonsAndDefaultOfEachKind) {
    struct Case {
        MessageKind kind;
        const char* caption;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton;
    };
    // The two yes/no kinds differ only in their default button, and QuestionCancel adds "&Anuluj"
    // while keeping "&Tak" as the default.
    const Case cases[] = {
        {MessageKind::Warning, "Uwaga", QMessageBox::Warning, {"OK"}, "OK"},
        {MessageKind::Information, "Informacja", QMessageBox::Information, {"OK"}, "OK"},
        {MessageKind::Error, "Błąd", QMessageBox::Critical, {"OK"}, "OK"},
        {MessageKind::Question, "Potwierdzenie", QMessageBox::Question, {"&Nie", "&Tak"}, "&Tak"},
        {MessageKind::QuestionNo, "Potwierdzenie", QMessageBox::Question, {"&Nie", "&Tak"},
         "&Nie"},
        {MessageKind::QuestionCancel, "Potwierdzenie", QMessageBox::Question, {"&Anuluj", "&Nie", "&Tak"},
         "&Tak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Without a caption of its own the box still takes the one of its kind.
        for (const std::string& caption : {std::string(c.caption), std::string()}) {
            auto box = kalvar::makeMessageBox({c.kind, caption, "Treść"});
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(buttonTexts(*box), c.buttons);
            // This is an ASSERT so the next line never dereferences a null default button.
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), c.defaultButton);
        }
    }
}

TEST(QtMessages, CarriageReturnsBecomeLineBreaks) {
    auto box = kalvar::makeMessageBox({MessageKind::Warning, "Uwaga", "a\r\rb\r\nc"});
    // "\r\r" gives two line breaks, and "\r\n" gives one, not two.
    EXPECT_EQ(box->text(), QStringLiteral("a\n\nb\nc"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);  // a name with "<" is shown as typed
}

// A database error reaches the box with its own message only; the engine's words behind it
// are the box's detail.
TEST(QtMessages, AnEnginesWordsAreOnlyTheDetailOfAnError) {
    // The handler keeps only the last message it was given and reports it as shown.
    struct Zapamietaj final : kalvar::MessageHandler {
        kalvar::Message m{MessageKind::Information, "", ""};
        bool show(const kalvar::Message& message) override {
            m = message;
            return true;
        }
    } zapamietaj;
    // setMessageHandler returns the handler it replaces; it is restored right after the one call,
    // before any check can fail.
    kalvar::MessageHandler* przed = kalvar::setMessageHandler(&zapamietaj);
    MsgBlad(kalvar::db::Error("Wiersz tabeli ZESTAW jest zmieniany na innym stanowisku.", 0, {},
                              "lock conflict on no wait transaction"));
    kalvar::setMessageHandler(przed);
    EXPECT_EQ(zapamietaj.m.text, "Wiersz tabeli ZESTAW jest zmieniany na innym stanowisku.");
    auto box = kalvar::makeMessageBox(zapamietaj.m);
    EXPECT_EQ(box->text(), QStringLiteral("Wiersz tabeli ZESTAW jest zmieniany na innym stanowisku."));
    EXPECT_EQ(box->detailedText(), QStringLiteral("lock conflict on no wait transaction"));
    // An error built without engine words has an empty detail.
    EXPECT_TRUE(kalvar::makeMessageBox({MessageKind::Error, "Błąd", "Inny błąd"})->detailedText().isEmpty());
}

// Enter on a question answers with its default button, Escape with "Nie" (with "Anuluj" where
// the question has it).
TEST(QtMessages, QuestionsThroughTheInstalledHandlerAnswerWithTheKeyPressed) {
    // The real handler shows modal boxes, so each call below blocks until a queued key or click
    // closes its box.
    kalvar::QtMessageHandler handler;
    kalvar::MessageHandler* previous = kalvar::setMessageHandler(&handler);
    // Queues the key for whichever modal box the next Msg call opens; it must be called before
    // that call.
    auto press = [](Qt::Key key) {
        QTimer::singleShot(0, [key] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, key);
        });
    };
    press(Qt::Key_Return);
    EXPECT_TRUE(MsgPytanie("Usunąć?"));
    press(Qt::Key_Return);
    // For MsgPytanieNie the default button is "Nie", so Enter answers false.
    EXPECT_FALSE(MsgPytanieNie("Usunąć?"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(MsgPytanie("Usunąć?"));
    press(Qt::Key_Return);
    // A warning has only OK, and Enter closes it.
    MsgUwaga("Uwaga!");  // returns once closed
    // A question that may be cancelled: Enter says "Tak", Escape "Anuluj", the "&Nie" button "Nie".
    press(Qt::Key_Return);
    EXPECT_EQ(MsgPytanieAnuluj("Zapisać?"), kalvar::Odpowiedz::Tak);
    press(Qt::Key_Escape);
    EXPECT_EQ(MsgPytanieAnuluj("Zapisać?"), kalvar::Odpowiedz::Anuluj);
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        // The "Nie" button is found by its object name and clicked, since neither Enter nor Escape
        // gives that answer here.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nie")), Qt::LeftButton);
    });
    EXPECT_EQ(MsgPytanieAnuluj("Zapisać?"), kalvar::Odpowiedz::Nie);
    // The previous handler is restored so later tests do not show real boxes.
    kalvar::setMessageHandler(previous);
}

}  // namespace
