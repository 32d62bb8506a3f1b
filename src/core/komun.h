#pragma once
// The message boxes through which the program talks to the user. Core and the models call
// the routines below; they reach one handler, which the program installs (message boxes on
// screen) and tests install (recording the texts, answering questions as told).
#include <exception>
#include <string>

namespace kalvar {

enum class MessageKind {
  Warning,        // caption "Uwaga", OK
  Information,    // caption "Informacja", OK
  Error,          // caption "Błąd", OK
  Question,       // caption "Potwierdzenie", Yes/No, Yes is the default
  QuestionNo,     // caption "Potwierdzenie", Yes/No, No is the default
  QuestionCancel, // caption "Potwierdzenie", Yes/No/Cancel, Yes is the default, Esc cancels
};

// The answer to a question that may also be cancelled.
enum class Odpowiedz { Tak, Nie, Anuluj };

struct Message {
  MessageKind kind;
  std::string caption;
  std::string text;
  std::string detail{};  // shown only on request (the engine's own words behind an error)
};

class MessageHandler {
public:
  virtual ~MessageHandler() = default;
  // Shows the message; for a question, true when the user answers Yes.
  virtual bool show(const Message& message) = 0;
  // Asks a question that may also be cancelled (QuestionCancel). A handler that knows only
  // Yes and No answers through show().
  virtual Odpowiedz ask(const Message& message) { return show(message) ? Odpowiedz::Tak : Odpowiedz::Nie; }
};

// Installs the handler (nullptr: the built-in one) and returns the one installed before.
// The built-in handler writes to standard error and answers a question with its default
// button.
MessageHandler* setMessageHandler(MessageHandler* handler);
MessageHandler& messageHandler();

}  // namespace kalvar

void MsgUwaga(const std::string& text);
void MsgInformacja(const std::string& text);
void MsgBlad(const std::string& text);
// The error's message; a database error's engine text only as the detail.
void MsgBlad(const std::exception& e);
bool MsgPytanie(const std::string& text);
bool MsgPytanieNie(const std::string& text);
// "Tak", "Nie" or "Anuluj" (also Esc); "Tak" is the default.
kalvar::Odpowiedz MsgPytanieAnuluj(const std::string& text);
