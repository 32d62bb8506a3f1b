#pragma once
// The message boxes through which the program talks to the user. Core and the models call
// the routines below; they reach one handler, which the program installs (message boxes on
// screen) and tests install (recording the texts, answering questions as told).
#include <string>

namespace kalvar {

enum class MessageKind {
  Warning,        // caption "Uwaga", OK
  Information,    // caption "Informacja", OK
  Error,          // caption "Błąd", OK
  Question,       // caption "Potwierdzenie", Yes/No, Yes is the default
  QuestionNo,     // caption "Potwierdzenie", Yes/No, No is the default
};

struct Message {
  MessageKind kind;
  std::string caption;
  std::string text;
};

class MessageHandler {
public:
  virtual ~MessageHandler() = default;
  // Shows the message; for a question, true when the user answers Yes.
  virtual bool show(const Message& message) = 0;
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
bool MsgPytanie(const std::string& text);
bool MsgPytanieNie(const std::string& text);
