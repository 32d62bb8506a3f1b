#pragma once
// The message boxes through which the whole program talks to the user: Polish captions,
// icons, button texts and default buttons. The program installs QtMessageHandler so that
// the message routines of core and the models reach the screen.

#include <QString>
#include <memory>

#include "core/komun.h"

class QMessageBox;
class QWidget;

namespace kalvar {

// The box of one message, ready to be shown. Lines may be separated by CR, LF or CR LF.
std::unique_ptr<QMessageBox> makeMessageBox(const Message& message, QWidget* parent = nullptr);

class QtMessageHandler final : public MessageHandler {
public:
    // Shows the box modally over the active window; true when a question is answered "Tak".
    bool show(const Message& message) override;
    // "Tak", "Nie", or "Anuluj" (also Esc and the box's close button).
    Odpowiedz ask(const Message& message) override;
};

}  // namespace kalvar
