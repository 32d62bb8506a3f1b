#include "shell/QtMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "shell/Application.h"
#include "shell/QtText.h"

namespace kalvar {

namespace {

QString lines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(lines(qs(message.text)));
    box->setWindowTitle(qs(message.caption));
    if (message.caption.empty()) {
        switch (message.kind) {
            case MessageKind::Warning: box->setWindowTitle(QStringLiteral("Uwaga")); break;
            case MessageKind::Information:
                box->setWindowTitle(QStringLiteral("Informacja"));
                break;
            case MessageKind::Error: box->setWindowTitle(QStringLiteral("Błąd")); break;
            case MessageKind::Question:
            case MessageKind::QuestionNo:
                box->setWindowTitle(QStringLiteral("Potwierdzenie"));
                break;
        }
    }
    box->setWindowModality(Qt::ApplicationModal);
    switch (message.kind) {
        case MessageKind::Warning: box->setIcon(QMessageBox::Warning); break;
        case MessageKind::Information: box->setIcon(QMessageBox::Information); break;
        case MessageKind::Error: box->setIcon(QMessageBox::Critical); break;
        case MessageKind::Question:
        case MessageKind::QuestionNo: {
            box->setIcon(QMessageBox::Question);
            QPushButton* tak = box->addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
            QPushButton* nie = box->addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
            tak->setObjectName(QStringLiteral("Tak"));
            nie->setObjectName(QStringLiteral("Nie"));
            box->setDefaultButton(message.kind == MessageKind::Question ? tak : nie);
            box->setEscapeButton(nie);
            return box;
        }
    }
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

bool QtMessageHandler::show(const Message& message) {
    // The program is being ended from outside: nobody is there to answer, and a question
    // answered "Nie" does nothing.
    if (terminationRequested()) return false;
    auto box = makeMessageBox(message, QApplication::activeWindow());
    box->exec();
    const QAbstractButton* clicked = box->clickedButton();
    return clicked && clicked->objectName() == QLatin1String("Tak");
}

}  // namespace kalvar
