/*
 * Sends every message routine to one handler: the one installed through setMessageHandler, or a
 * built-in one that prints to standard error. The Msg routines fix the kind and caption;
 * MsgPytanieAnuluj goes through ask(), so a handler can answer Anuluj.
 */
#include "core/komun.h"

#include <iostream>

#include "platform/db/Database.h"

namespace kalvar {
namespace {

class StderrHandler final : public MessageHandler {
public:
  bool show(const Message& m) override {
    std::cerr << m.caption << ": " << m.text << '\n';
    // The built-in answer follows the default buttons: true for Question and QuestionCancel, false
    // for QuestionNo and every other kind.
    return m.kind == MessageKind::Question || m.kind == MessageKind::QuestionCancel;
  }
};

StderrHandler gStderrHandler;
// nullptr selects the built-in handler in messageHandler().
MessageHandler* gHandler = nullptr;

bool Show(MessageKind kind, const char* caption, const std::string& text) {
  return messageHandler().show(Message{kind, caption, text});
}

}  // namespace

MessageHandler* setMessageHandler(MessageHandler* handler) {
  MessageHandler* previous = gHandler;
  gHandler = handler;
  return previous;
}

MessageHandler& messageHandler() { return gHandler ? *gHandler : gStderrHandler; }

}  // namespace kalvar

using kalvar::MessageKind;

void MsgUwaga(const std::string& text) { kalvar::Show(MessageKind::Warning, "Uwaga", text); }
void MsgInformacja(const std::string& text) { kalvar::Show(MessageKind::Information, "Informacja", text); }
void MsgBlad(const std::string& text) { kalvar::Show(MessageKind::Error, "Błąd", text); }

void MsgBlad(const std::exception& e) {
  // Only a database error supplies a detail; any other exception leaves the detail empty.
  const auto* db = dynamic_cast<const kalvar::db::Error*>(&e);
  kalvar::messageHandler().show(kalvar::Message{MessageKind::Error, "Błąd", e.what(), db ? db->detail() : std::string()});
}
bool MsgPytanie(const std::string& text) { return kalvar::Show(MessageKind::Question, "Potwierdzenie", text); }
bool MsgPytanieNie(const std::string& text) {
  return kalvar::Show(MessageKind::QuestionNo, "Potwierdzenie", text);
}
kalvar::Odpowiedz MsgPytanieAnuluj(const std::string& text) {
  return kalvar::messageHandler().ask(kalvar::Message{MessageKind::QuestionCancel, "Potwierdzenie", text});
}
