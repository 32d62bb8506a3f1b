#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/komun.h"
#include "shell/QtMessages.h"

namespace {

using kalvar::MessageKind;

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
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), c.defaultButton);
        }
    }
}

TEST(QtMessages, CarriageReturnsBecomeLineBreaks) {
    auto box = kalvar::makeMessageBox({MessageKind::Warning, "Uwaga", "a\r\rb\r\nc"});
    EXPECT_EQ(box->text(), QStringLiteral("a\n\nb\nc"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);  // a name with "<" is shown as typed
}

// Enter on a question answers with its default button, Escape with "Nie" (with "Anuluj" where
// the question has it).
TEST(QtMessages, QuestionsThroughTheInstalledHandlerAnswerWithTheKeyPressed) {
    kalvar::QtMessageHandler handler;
    kalvar::MessageHandler* previous = kalvar::setMessageHandler(&handler);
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
    EXPECT_FALSE(MsgPytanieNie("Usunąć?"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(MsgPytanie("Usunąć?"));
    press(Qt::Key_Return);
    MsgUwaga("Uwaga!");  // returns once closed
    // A question that may be cancelled: Enter says "Tak", Escape "Anuluj", the "&Nie" button "Nie".
    press(Qt::Key_Return);
    EXPECT_EQ(MsgPytanieAnuluj("Zapisać?"), kalvar::Odpowiedz::Tak);
    press(Qt::Key_Escape);
    EXPECT_EQ(MsgPytanieAnuluj("Zapisać?"), kalvar::Odpowiedz::Anuluj);
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nie")), Qt::LeftButton);
    });
    EXPECT_EQ(MsgPytanieAnuluj("Zapisać?"), kalvar::Odpowiedz::Nie);
    kalvar::setMessageHandler(previous);
}

}  // namespace
