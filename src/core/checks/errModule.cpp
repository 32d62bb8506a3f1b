/*
 * Holds the process's one findings module, which err() creates on its first call and the free
 * functions forward to. AddBlad and AddOstrzez append rows to the error and warning tables, and
 * ClearBledy and ClearOstrzez empty them. The file also sets and clears a field's remark and picks
 * a box's background.
 */
#include "core/checks/errModule.h"

#include "platform/Text.h"

Terr::Terr() {
  BledyTbl.open();
  OstrzezTbl.open();
}

namespace {

// Reopens a table that was closed, so it is active again after any append. The cursor then goes
// back to row 0, so a window listing the table starts at the first finding, not the newest.
void Dodaj(kalvar::MemTable<TBladWiersz>& tabela, const TBlad& blad) {
  if (!tabela.active()) tabela.open();
  tabela.append({blad.NrPola, kalvar::leftChars(blad.OpisNR, Terr::OpisNRSzer),
                 kalvar::leftChars(blad.OpisBL, Terr::OpisBLSzer)});
  tabela.first();
}

}  // namespace

void Terr::ClearBledy() {
  if (BledyTbl.active()) BledyTbl.emptyTable();
}

void Terr::ClearOstrzez() {
  if (OstrzezTbl.active()) OstrzezTbl.emptyTable();
}

void Terr::AddBlad(const TBlad& blad) { Dodaj(BledyTbl, blad); }
void Terr::AddOstrzez(const TBlad& blad) { Dodaj(OstrzezTbl, blad); }

std::string Terr::BledyInfo() const {
  // Counts rows, so two findings on one box count as two errors.
  if (BledyTbl.empty()) return " W formularzu nie znaleziono błędów";
  return " Liczba błędów: " + std::to_string(BledyTbl.recordCount());
}

Terr& err() {
  static Terr modul;
  return modul;
}

void ClearBledy() { err().ClearBledy(); }
void ClearOstrzez() { err().ClearOstrzez(); }
void AddBlad(const TBlad& blad) { err().AddBlad(blad); }
void AddOstrzez(const TBlad& blad) { err().AddOstrzez(blad); }
std::string BledyInfo() { return err().BledyInfo(); }

void TPoleEx::SetUwaga(const std::string& uwaga) {
  UwagaKod = 255;
  Uwaga = uwaga;
  UwagaFlaga = true;
}

void TPoleEx::ClearUwaga() { ClearUwagaPola(UwagaKod, Uwaga, UwagaFlaga); }

void ClearUwagaPola(int& UwagaKod, std::string& Uwaga, bool& UwagaFlaga) {
  UwagaKod = 0;
  Uwaga.clear();
  UwagaFlaga = false;
}

TKolorPola GetKolorPola(bool Edycja) { return Edycja ? TKolorPola::Okno : TKolorPola::TloPrzycisku; }
