/*
 * Checks the message routines as seen through RecordingMessages. Each routine reports a fixed
 * caption and kind. Question routines take their answers from a queue, consumed in order. While a
 * recorder exists it takes every message, and when it goes it hands back to the previous handler.
 */
#include "core/komun.h"

#include <gtest/gtest.h>

#include "support/RecordingMessages.h"

using kalvar::MessageKind;
using kalvar::test::RecordingMessages;

TEST(Messages, EachRoutineShowsItsCaptionAndKind) {
  RecordingMessages rec;
  MsgUwaga("u");
  MsgInformacja("i");
  MsgBlad("b");
  ASSERT_EQ(rec.count(), 3u);
  EXPECT_EQ(rec.messages()[0].caption, "Uwaga");
  EXPECT_EQ(rec.messages()[0].kind, MessageKind::Warning);
  EXPECT_EQ(rec.messages()[1].caption, "Informacja");
  EXPECT_EQ(rec.messages()[1].kind, MessageKind::Information);
  EXPECT_EQ(rec.messages()[2].caption, "Błąd");
  EXPECT_EQ(rec.messages()[2].kind, MessageKind::Error);
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"u", "i", "b"}));
}

TEST(Messages, QuestionsAreAnsweredFromTheQueue) {
  RecordingMessages rec;
  // The four answers are consumed in call order, one per question.
  rec.answers({true, false, false, true});
  EXPECT_TRUE(MsgPytanie("Usunąć?"));
  EXPECT_FALSE(MsgPytanie("Usunąć?"));
  // MsgPytanieNie is reported as QuestionNo, while MsgPytanie is a plain Question.
  EXPECT_FALSE(MsgPytanieNie("Na pewno?"));
  EXPECT_TRUE(MsgPytanieNie("Na pewno?"));
  // Every queued answer was used.
  EXPECT_EQ(rec.unusedAnswers(), 0u);
  EXPECT_EQ(rec.last().caption, "Potwierdzenie");
  EXPECT_EQ(rec.last().kind, MessageKind::QuestionNo);
  EXPECT_EQ(rec.messages()[0].kind, MessageKind::Question);
}

TEST(Messages, RecorderRestoresThePreviousHandler) {
  RecordingMessages outer;
  {
    // The inner recorder takes the messages while it exists, so none reach outer.
    RecordingMessages inner;
    MsgBlad("inner");
    EXPECT_EQ(inner.count(), 1u);
  }
  MsgBlad("outer");
  ASSERT_EQ(outer.count(), 1u);
  EXPECT_EQ(outer.last().text, "outer");
}
