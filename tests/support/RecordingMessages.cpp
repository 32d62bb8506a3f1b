/*
 * Stands in as the program's message handler for a test, recording each message and answering
 * questions from the test's queue.
 */
#include "support/RecordingMessages.h"

#include <gtest/gtest.h>

namespace kalvar::test {

// Keeps the handler it replaced, which the destructor puts back.
RecordingMessages::RecordingMessages() : previous_(kalvar::setMessageHandler(this)) {}

RecordingMessages::~RecordingMessages() { kalvar::setMessageHandler(previous_); }

const kalvar::Message& RecordingMessages::last() const {
  static const kalvar::Message none{kalvar::MessageKind::Information, "", ""};
  if (messages_.empty()) {
    ADD_FAILURE() << "no message was shown";
    return none;
  }
  return messages_.back();
}

std::vector<std::string> RecordingMessages::texts() const {
  std::vector<std::string> out;
  for (const auto& m : messages_) out.push_back(m.text);
  return out;
}

bool RecordingMessages::show(const kalvar::Message& message) {
  // Only the two question kinds go through ask; other messages are recorded and answered false.
  const bool question =
      message.kind == kalvar::MessageKind::Question || message.kind == kalvar::MessageKind::QuestionNo;
  if (!question) {
    messages_.push_back(message);
    return false;
  }
  const kalvar::Odpowiedz a = ask(message);
  // Anuluj cannot answer a yes/no question: it fails the test and, not being Tak, gives false.
  if (a == kalvar::Odpowiedz::Anuluj) ADD_FAILURE() << "a Yes/No question answered Anuluj: " << message.text;
  return a == kalvar::Odpowiedz::Tak;
}

kalvar::Odpowiedz RecordingMessages::ask(const kalvar::Message& message) {
  messages_.push_back(message);
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected question: " << message.text;
    // Nie lets the code under test go on after the reported failure.
    return kalvar::Odpowiedz::Nie;
  }
  const kalvar::Odpowiedz a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace kalvar::test
