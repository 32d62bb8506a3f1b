#pragma once
// TPolaczenieFrm: the modal window shown while a request waits for the e-declaration gateway,
// with "Przerwij" to give up waiting. The request itself runs in the GUI thread as before
// (nothing else of the program can change meanwhile); it calls Trwa now and then, which lets
// this window's events run and tells the request whether to go on.
//
//   TPolaczenieFrm polaczenie(this);
//   wysylka.Czekaj = [&] { return polaczenie.Trwa(); };
//   wynik = wysylka.Wyslij(...);   // the window shows from the first Trwa until it goes
#include <QDialog>

class QLabel;
class QPushButton;

class TPolaczenieFrm : public QDialog {
  Q_OBJECT
 public:
  explicit TPolaczenieFrm(QWidget* parent = nullptr);
  ~TPolaczenieFrm() override;

  // Shows the window (the first time), lets pending events run; false once the user pressed
  // "Przerwij" (or Esc, or the close box).
  bool Trwa();
  bool Przerwane() const { return przerwane_; }

  QLabel* Komunikat() const { return komunikat_; }
  QPushButton* PrzerwijBtn() const { return przerwijBtn_; }

 protected:
  void reject() override;

 private:
  bool przerwane_ = false;
  QLabel* komunikat_;
  QPushButton* przerwijBtn_;
};
