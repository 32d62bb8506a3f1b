#pragma once
// TShowXML: the viewer of a stored XML text (a document sent to the gateway, or its answer).
#include <QDialog>
#include <string>
#include <string_view>

class QPlainTextEdit;
class QPushButton;

class TShowXML : public QDialog {
  Q_OBJECT
 public:
  explicit TShowXML(QWidget* parent = nullptr);

  // Sets the caption and shows the text, then opens modally. The memo gets the first of these
  // that is not empty: the text indented for reading (when it is valid UTF-8); the text as far
  // as DekodujUtf8 decodes it; the text unchanged. A valid UTF-8 text that is not well-formed
  // XML raises the parser's error (std::runtime_error) and the window does not open.
  int Pokaz(const std::string& tytul, const std::string& xml);
  // The filling alone, with the same rules.
  void Wypelnij(const std::string& tytul, const std::string& xml);

  // Decodes UTF-8 byte by byte: a byte below 128 is one character; a byte with its top bit set
  // starts a sequence of two bytes, or of three when its bit 5 is set. Decoding stops, keeping
  // what was decoded, at a sequence that the text cuts short or whose next byte is not a
  // continuation byte (10xxxxxx). A character that UTF-8 cannot carry becomes "?".
  static std::string DekodujUtf8(std::string_view tekst);

  QPlainTextEdit* mXml() const { return mXml_; }
  QPushButton* OkBtn() const { return okBtn_; }

 private:
  QPlainTextEdit* mXml_;
  QPushButton* okBtn_;
};
