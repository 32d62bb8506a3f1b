#pragma once
// A message handler for tests: records every message (kind, caption, text) and answers
// questions from a queue of answers the test gives. It installs itself for its own lifetime
// and puts the previous handler back when it goes.
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/komun.h"

namespace kalvar::test {

class RecordingMessages final : public kalvar::MessageHandler {
public:
  RecordingMessages();
  ~RecordingMessages() override;
  RecordingMessages(const RecordingMessages&) = delete;
  RecordingMessages& operator=(const RecordingMessages&) = delete;

  // The answers to the next questions, in order (true = Yes). A question with no answer
  // left fails the test and is answered No.
  void answer(bool yes) { answers_.push_back(yes ? kalvar::Odpowiedz::Tak : kalvar::Odpowiedz::Nie); }
  void answers(std::initializer_list<bool> list) {
    for (bool yes : list) answer(yes);
  }
  // The answer to the next question that may be cancelled (true and false above answer such a
  // question "Tak" and "Nie").
  void answer(kalvar::Odpowiedz odpowiedz) { answers_.push_back(odpowiedz); }

  const std::vector<kalvar::Message>& messages() const { return messages_; }
  std::size_t count() const { return messages_.size(); }
  bool empty() const { return messages_.empty(); }
  const kalvar::Message& last() const;
  // The texts of all messages, in order.
  std::vector<std::string> texts() const;
  std::size_t unusedAnswers() const { return answers_.size(); }
  void clear() { messages_.clear(); }

  bool show(const kalvar::Message& message) override;
  kalvar::Odpowiedz ask(const kalvar::Message& message) override;

private:
  kalvar::MessageHandler* previous_;
  std::vector<kalvar::Message> messages_;
  std::deque<kalvar::Odpowiedz> answers_;
};

}  // namespace kalvar::test
