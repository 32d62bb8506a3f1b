#pragma once
// TPotwierdzFrm: the e-filing window of one return set. It lists what was sent to the
// e-declaration gateway and what came back (the set's EPITY rows), builds and sends the
// declaration through the wizard, asks the gateway for a row's status and receipt (UPO),
// shows the XML sent and received, prints the receipt on the program's own template and
// opens the ministry's receipt form.
#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/ed.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TSendDocFrm;
class TTworzXmlFrm;
class TWydrukFrm;

class TPotwierdzFrm : public QDialog {
  Q_OBJECT
 public:
  // The address of the ministry's receipt form on its web site, and its file beside the program.
  static constexpr const char* AdresFormularzaUPO = "https://www.finanse.mf.gov.pl/documents/766655/1481810/UPO_v6-0.pdf";
  static constexpr const char* PlikFormularzaUPO = "UPO_v6-0.pdf";

  // The builder, the wizard and the print window the program keeps for the whole run; the
  // window makes its own of those it is not given.
  explicit TPotwierdzFrm(TTworzXmlFrm* budowa = nullptr, TSendDocFrm* kreator = nullptr, TWydrukFrm* wydruk = nullptr,
                         QWidget* parent = nullptr);
  ~TPotwierdzFrm() override;

  // Opens the window modally for the set.
  int Pokaz(int zestId);
  // The opening alone: the set's form, the caption, the rows.
  void Przygotuj(int zestId);

  void SendBtnClick();
  void CheckStatusBtnClick();
  void XMLSentBtnClick();
  void XMLReceivedBtnClick();
  void DeleteBtnClick();
  void UPO_MF_BtnClick();
  void UPO_WL_BtnClick();
  void DBGrid1DblClick();

  // The rows shown, in the order they were written, and the current one (nullptr when none).
  const std::vector<recEPity>& Wiersze() const { return wiersze_; }
  const recEPity* Biezacy() const;
  // Makes the row the current one (0-based).
  void UstawBiezacy(int wiersz);

  // Opens an address or a file as the desktop does; tests put their own.
  std::function<bool(const QUrl&)> Otworz;
  TSendDocFrm& Kreator() { return *kreator_; }
  TTworzXmlFrm& Budowa() { return *budowa_; }

  QPushButton* SendBtn() const { return sendBtn_; }
  QPushButton* CloseBtn() const { return closeBtn_; }
  QLabel* Komun() const { return komun_; }
  QTableWidget* DBGrid1() const { return grid_; }
  QPushButton* CheckStatusBtn() const { return checkStatusBtn_; }
  QPushButton* XMLSentBtn() const { return xmlSentBtn_; }
  QPushButton* DeleteBtn() const { return deleteBtn_; }
  QPushButton* UPO_MF_Btn() const { return upoMfBtn_; }
  QPushButton* XMLReceivedBtn() const { return xmlReceivedBtn_; }
  QPushButton* UPO_WL_Btn() const { return upoWlBtn_; }
  QStatusBar* StatusBar() const { return statusBar_; }

 private:
  void OdswiezWiersze(int biezacyNrWpis);
  void ActiveDSDataChange();
  // The status bar: why the current row cannot be checked, or a refusal of the last send.
  void PokazStan();
  void PokazXml(const std::string& tytul, const std::string& xml);

  std::unique_ptr<TTworzXmlFrm> wlasnaBudowa_;
  std::unique_ptr<TWydrukFrm> wlasnyWydruk_;
  TTworzXmlFrm* budowa_;
  TSendDocFrm* kreator_;
  TWydrukFrm* wydruk_;

  int zestId_ = 0;
  std::uint8_t rodzaj_ = 0;
  std::string wersja_;
  std::vector<recEPity> wiersze_;
  std::optional<recEPity> stan_;  // the row that says what became of the set's last send

  QPushButton* sendBtn_;
  QPushButton* closeBtn_;
  QLabel* komun_;
  QTableWidget* grid_;
  QPushButton* checkStatusBtn_;
  QPushButton* xmlSentBtn_;
  QPushButton* deleteBtn_;
  QPushButton* upoMfBtn_;
  QPushButton* xmlReceivedBtn_;
  QPushButton* upoWlBtn_;
  QStatusBar* statusBar_;
};
