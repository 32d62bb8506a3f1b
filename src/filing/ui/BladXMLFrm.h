#pragma once
// TBladXMLFrm: the window of a declaration that the form's schema rejects: the validator's
// messages under their heading, with a note on how to read them, and the document as it was
// built, laid out for reading.
#include <QDialog>
#include <string>

#include "platform/xml/XmlWriter.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TBladXMLFrm : public QDialog {
  Q_OBJECT
 public:
  static const QString Naglowek;  // "Komunikat z analizatora składni XML"

  explicit TBladXMLFrm(QWidget* parent = nullptr);

  // Fills the window (the page of the message first) and shows it modally.
  int Pokaz(const std::string& komunikat, const kalvar::XmlDocument& doc);
  // The filling alone: the heading, two empty lines and the message; the document indented.
  void Wypelnij(const std::string& komunikat, const kalvar::XmlDocument& doc);
  // Copies the whole message, heading included, to the clipboard.
  void CopyBtnClick();

  QTabWidget* MainPageControl() const { return strony_; }
  QPlainTextEdit* mError() const { return mError_; }
  QPlainTextEdit* mXML() const { return mXML_; }
  QPushButton* CopyBtn() const { return copyBtn_; }
  QPushButton* CloseBtn() const { return closeBtn_; }

 private:
  QTabWidget* strony_;
  QWidget* tabError_;
  QPlainTextEdit* mError_;
  QPlainTextEdit* mXML_;
  QPushButton* copyBtn_;
  QPushButton* closeBtn_;
};
