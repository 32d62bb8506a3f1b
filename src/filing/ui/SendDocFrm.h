#pragma once
// TSendDocFrm: the wizard that signs a built declaration and sends it to the e-declaration
// gateway. Page 1 "Parametry": the document and the way of signing (the taxpayer's authorising
// data with the revenue of two years back, or a certificate of the user's folder); page 2
// "Podpisany dokument": the signed document (for authorising data its text as the user leaves
// it is what goes out); page 3 "Wysyłka": the progress and the gateway's answer.
//
// The certificate button stays disabled: the certificate list is filled at every opening and
// the signature itself works (PodpisSprzetowyBtnClick), but the program does not offer it yet.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "filing/Certyfikaty.h"
#include "filing/DaneAutoryzujace.h"
#include "filing/Wysylka.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TGSkEditCalc;
class TTworzXmlFrm;

class TSendDocFrm : public QDialog {
  Q_OBJECT
 public:
  explicit TSendDocFrm(TTworzXmlFrm& budowa, QWidget* parent = nullptr);

  // Opens the wizard modally for the set whose declaration the builder has just built (its
  // text, laid out for reading, in mPlikPodst).
  int Pokaz(int zestId);
  // The opening alone: certificates, the taxpayer, the proposed amount, page 1.
  void Przygotuj(int zestId);

  void PodpisKwotaBtnClick();
  void PodpisSprzetowyBtnClick();
  void PrevBtnClick();
  void NextBtnClick();
  void ZapiszBtnClick();

  // The page shown: 1 "Parametry", 2 "Podpisany dokument", 3 "Wysyłka".
  int Strona() const { return strona_; }
  // The answer of the last send.
  const TWynikWysylki& Wynik() const { return wynik_; }

  // Asks the password of the certificate's private key; nothing when the user gives up.
  std::function<std::optional<std::string>(const TCertyfikat&)> HasloKlucza;
  // The folder the certificates are listed from.
  std::string FolderCert = FolderCertyfikatow();

  QLabel* Klient() const { return klient_; }
  QPlainTextEdit* mPlikPodst() const { return mPlikPodst_; }
  QGroupBox* PrzychodBox() const { return przychodBox_; }
  TGSkEditCalc* EdKwota() const { return edKwota_; }
  QPushButton* PodpisKwotaBtn() const { return podpisKwotaBtn_; }
  QTreeWidget* lvCertificates() const { return lvCertificates_; }
  QPushButton* PodpisSprzetowyBtn() const { return podpisSprzetowyBtn_; }
  QPlainTextEdit* mPitPodp() const { return mPitPodp_; }
  QListWidget* ActionList() const { return actionList_; }
  QLabel* NrRefLbl() const { return nrRefLbl_; }
  QLabel* StatusLbl() const { return statusLbl_; }
  QLabel* OpisStatLbl() const { return opisStatLbl_; }
  // The report's warning (a refusal, a failure, marks not written): its icon and its words;
  // hidden after an answer that needs none.
  QLabel* IkonaRaportu() const { return ikonaRaportu_; }
  QLabel* UwagaLbl() const { return uwagaLbl_; }
  QPushButton* PrevBtn() const { return prevBtn_; }
  QPushButton* NextBtn() const { return nextBtn_; }
  QPushButton* ZapiszBtn() const { return zapiszBtn_; }

 private:
  void PokazStrone(int strona);
  void Wyslij();
  void Postep(const std::string& linia);
  // Shows the report's warning with `tekst` (empty: hides it).
  void Ostrzezenie(const std::string& tekst);
  const TCertyfikat* WybranyCertyfikat() const;

  TTworzXmlFrm& budowa_;
  int zestId_ = 0;
  int strona_ = 1;
  std::string glowny_;
  TDaneAutoryzujace dane_;
  bool certyfikat_ = false;     // the method chosen last
  std::string podpisany_;       // the certificate-signed document, sent exactly as signed
  std::vector<TCertyfikat> certyfikaty_;
  TWynikWysylki wynik_;

  QStackedWidget* strony_;
  QLabel* tytulStrony_;
  QLabel* klient_;
  QPlainTextEdit* mPlikPodst_;
  QGroupBox* przychodBox_;
  TGSkEditCalc* edKwota_;
  QPushButton* podpisKwotaBtn_;
  QTreeWidget* lvCertificates_;
  QPushButton* podpisSprzetowyBtn_;
  QPlainTextEdit* mPitPodp_;
  QListWidget* actionList_;
  QLabel* nrRefLbl_;
  QLabel* statusLbl_;
  QLabel* opisStatLbl_;
  QLabel* ikonaRaportu_;
  QLabel* uwagaLbl_;
  QPushButton* prevBtn_;
  QPushButton* nextBtn_;
  QPushButton* zapiszBtn_;
};
