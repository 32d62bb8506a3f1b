/*
 * Builds Qt message boxes from Message records and answers core's show and ask calls through them.
 * makeMessageBox sets the text, the title (the message's caption, or one chosen by kind), the icon
 * and the buttons. Every button gets an object name: "Tak", "Nie", "Anuluj" or "OK". answered runs
 * the box modally and returns the object name of the clicked button, and show and ask turn that
 * name into their results.
 */
#include "shell/QtMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "shell/Application.h"
#include "shell/QtText.h"

namespace kalvar {

namespace {

// CR LF is replaced first so that it becomes one LF and not two; any lone CR left is then
// replaced, so "a\r\nb\rc" becomes "a\nb\nc".
QString lines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    // Plain text keeps Qt from guessing rich text, so characters such as '<' show as written.
    box->setTextFormat(Qt::PlainText);
    box->setText(lines(qs(message.text)));
    if (!message.detail.empty()) box->setDetailedText(lines(qs(message.detail)));
    box->setWindowTitle(qs(message.caption));
    // The three question kinds share one title; an explicit caption always wins.
    if (message.caption.empty()) {
        switch (message.kind) {
            case MessageKind::Warning: box->setWindowTitle(QStringLiteral("Uwaga")); break;
            case MessageKind::Information:
                box->setWindowTitle(QStringLiteral("Informacja"));
                break;
            case MessageKind::Error: box->setWindowTitle(QStringLiteral("Błąd")); break;
            case MessageKind::Question:
            case MessageKind::QuestionNo:
            case MessageKind::QuestionCancel:
                box->setWindowTitle(QStringLiteral("Potwierdzenie"));
                break;
        }
    }
    // Application-modal blocks input to every window while the box is open, not only to its
    // parent.
    box->setWindowModality(Qt::ApplicationModal);
    switch (message.kind) {
        case MessageKind::Warning: box->setIcon(QMessageBox::Warning); break;
        case MessageKind::Information: box->setIcon(QMessageBox::Information); break;
        case MessageKind::Error: box->setIcon(QMessageBox::Critical); break;
        case MessageKind::Question:
        case MessageKind::QuestionNo:
        case MessageKind::QuestionCancel: {
            box->setIcon(QMessageBox::Question);
            QPushButton* tak = box->addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
            QPushButton* nie = box->addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
            // answered compares object names, not the shown texts with their '&' mnemonics.
            tak->setObjectName(QStringLiteral("Tak"));
            nie->setObjectName(QStringLiteral("Nie"));
            // With QuestionNo, Enter answers "Nie". Esc gives "Nie", or "Anuluj" when a third
            // button is added below.
            box->setDefaultButton(message.kind == MessageKind::QuestionNo ? nie : tak);
            box->setEscapeButton(nie);
            if (message.kind == MessageKind::QuestionCancel) {
                QPushButton* anuluj = box->addButton(QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
                anuluj->setObjectName(QStringLiteral("Anuluj"));
                box->setEscapeButton(anuluj);
            }
            // Questions return here so that they never get the OK button added after the switch.
            return box;
        }
    }
    // Any other kind has the single OK button, so Enter, Esc and closing the box all end as "OK".
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

namespace {

// The object name of the button that closed the box ("Tak", "Nie", "Anuluj", "OK"), or empty.
QString answered(const Message& message) {
    auto box = makeMessageBox(message, QApplication::activeWindow());
    box->exec();
    // Null when no button closed the box, which gives the empty name.
    const QAbstractButton* clicked = box->clickedButton();
    return clicked ? clicked->objectName() : QString();
}

}  // namespace

bool QtMessageHandler::show(const Message& message) {
    // The program is being ended from outside: nobody is there to answer, and a question
    // answered "Nie" does nothing.
    if (terminationRequested()) return false;
    // Only a "Tak" click gives true; the "OK" of a non-question message gives false.
    return answered(message) == QLatin1String("Tak");
}

Odpowiedz QtMessageHandler::ask(const Message& message) {
    // Ended from outside: nothing is saved that the user did not save, as before the question.
    if (terminationRequested()) return Odpowiedz::Nie;
    const QString a = answered(message);
    if (a == QLatin1String("Tak")) return Odpowiedz::Tak;
    if (a == QLatin1String("Nie")) return Odpowiedz::Nie;
    // Any other name, including the empty one, counts as "Anuluj".
    return Odpowiedz::Anuluj;
}

}  // namespace kalvar
