#pragma once
// TWeryfRaport: the verification report shown when a return or an attachment of a set has
// errors and its declaration cannot be built: which form and person, and the findings of the
// error table as the verification just left them.
#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

class TWeryfRaport : public QDialog {
  Q_OBJECT
 public:
  explicit TWeryfRaport(QWidget* parent = nullptr);

  // Fills the report (" " + the form's symbol + " " + the person; the rows of the error table)
  // and shows it modally; the dialog's result.
  int Pokaz(std::uint8_t rodzaj, const std::string& osoba);
  // The filling alone.
  void Wypelnij(std::uint8_t rodzaj, const std::string& osoba);

  QLabel* ZeznanieLbl() const { return zeznanieLbl_; }
  QTableWidget* BledyGrid() const { return bledyGrid_; }
  QPushButton* OkBtn() const { return okBtn_; }

 private:
  QLabel* zeznanieLbl_;
  QTableWidget* bledyGrid_;
  QPushButton* okBtn_;
  QStatusBar* statusBar_;
};
