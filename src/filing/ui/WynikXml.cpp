/*
 * Connects build results and saving to the UI. PokazWynik turns a TWynikXml into the matching
 * window or message. ZapiszXml asks for a path, and ZapiszXmlDo then writes the builder's
 * document.
 */
#include "filing/ui/WynikXml.h"

#include <QDir>
#include <QFileDialog>

#include "core/komun.h"
#include "filing/ui/BladXMLFrm.h"
#include "filing/ui/WeryfRaport.h"
#include "printing/report/ReportPreview.h"

bool PokazWynik(const TWynikXml& wynik, const TTworzXmlFrm& budowa, QWidget* parent) {
  using P = TWynikXml::TPowod;
  // Only Brak returns true; every other reason shows its window and then falls through to the
  // false return.
  switch (wynik.Powod) {
    case P::Brak:
      return true;
    case P::Weryfikacja: {
      TWeryfRaport raport(parent);
      raport.Pokaz(wynik.Rodzaj, wynik.Osoba);
      break;
    }
    case P::Schemat: {
      TBladXMLFrm okno(parent);
      okno.Pokaz(wynik.Komunikat, budowa.Doc);
      break;
    }
    case P::BrakPliku:
    case P::Blad:
      MsgBlad(wynik.Komunikat);
      break;
  }
  return false;
}

bool ZapiszXmlDo(const TTworzXmlFrm& budowa, const std::string& sciezka) {
  if (budowa.Zapisz(sciezka)) return true;
  MsgBlad("Nie udało się zapisać pliku!");
  return false;
}

bool ZapiszXml(const TTworzXmlFrm& budowa, int zestId, QWidget* parent) {
  QString nazwa;
  try {
    nazwa = QString::fromStdString(TTworzXmlFrm::NazwaPliku(zestId));
  } catch (const std::exception&) {
    nazwa = QStringLiteral(".xml");
  }
  QFileDialog dialog(parent, QStringLiteral("Zapisz XML"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("Pliki XML (*.xml)"));
  // A typed name without an extension gets .xml appended.
  dialog.setDefaultSuffix(QStringLiteral("xml"));
  dialog.setDirectory(QString::fromStdString(kalvar::report::folderZapisu()));
  dialog.selectFile(nazwa);
  // Cancel or an empty selection returns false without the error box.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return ZapiszXmlDo(budowa, dialog.selectedFiles().constFirst().toStdString());
}
