#include "core/dictionaries/dicModule.h"

#include "core/storage/dm.h"
#include "platform/Text.h"
#include "platform/db/Database.h"

namespace {

TKrajWiersz Kraj(const kalvar::CodeEntry& e) {
  return {kalvar::leftChars(e.Kod, Tdic::KodSzer), kalvar::leftChars(e.Nazwa, Tdic::NazwaSzer)};
}

// Reads the distinct values of one address column; the table is replaced only when the
// query succeeds.
void Wartosci(kalvar::MemTable<std::string>& tabela, kalvar::db::Connection& baza, const char* sql) {
  kalvar::db::Transaction tr(baza);
  tr.start(kalvar::db::Isolation::ReadCommitted, kalvar::db::Access::ReadOnly);  // reads only
  kalvar::db::Statement st(baza, sql);
  auto rs = st.open(tr);
  std::vector<std::string> wartosci;
  while (rs.next()) wartosci.push_back(rs.row().getString(0));
  tr.commit();
  tabela.open();
  tabela.emptyTable();
  for (auto& w : wartosci) tabela.append(std::move(w));
  tabela.first();
}

}  // namespace

void Tdic::WypelnijKraje(const kalvar::CodeList& lista) {
  OpenKraje();
  Kraje.emptyTable();
  KrajeZagr.emptyTable();
  for (const auto& e : lista) {
    Kraje.append(Kraj(e));
    if (e.Kod != "PL") KrajeZagr.append(Kraj(e));
  }
  Kraje.first();
  KrajeZagr.first();
}

void Tdic::WypelnijKrajeUE(const kalvar::CodeList& lista) {
  OpenKrajeUE();
  KrajeUE.emptyTable();
  for (const auto& e : lista) KrajeUE.append(Kraj(e));
  KrajeUE.first();
}

void Tdic::OpenKraje() {
  Kraje.open();
  KrajeZagr.open();
}

void Tdic::OpenKrajeUE() { KrajeUE.open(); }
void Tdic::OpenWojew() { Wojew.open(); }
void Tdic::OpenImiona() { Imiona.open(); }

void Tdic::OpenMiasta(kalvar::db::Connection& baza) {
  Wartosci(Miasta, baza, "Select DISTINCT MIASTO_POD AS Miasto FROM PODATNIK ORDER BY MIASTO_POD");
}

void Tdic::OpenPowiaty(kalvar::db::Connection& baza) {
  Wartosci(Powiaty, baza, "Select DISTINCT POWIAT_POD AS Powiat FROM PODATNIK ORDER BY POWIAT_POD");
}

void Tdic::OpenGminy(kalvar::db::Connection& baza) {
  Wartosci(Gminy, baza, "Select DISTINCT GMINA_POD AS Gmina FROM PODATNIK ORDER BY GMINA_POD");
}

void Tdic::OpenUlice(kalvar::db::Connection& baza) {
  Wartosci(Ulice, baza, "Select DISTINCT ULICA_POD AS Ulica FROM PODATNIK ORDER BY ULICA_POD");
}

void Tdic::OpenAdres(kalvar::db::Connection& baza) {
  OpenKraje();
  OpenWojew();
  OpenPowiaty(baza);
  OpenGminy(baza);
  OpenUlice(baza);
  OpenMiasta(baza);
}

void Tdic::OpenMiasta() { OpenMiasta(dm().Baza()); }
void Tdic::OpenPowiaty() { OpenPowiaty(dm().Baza()); }
void Tdic::OpenGminy() { OpenGminy(dm().Baza()); }
void Tdic::OpenUlice() { OpenUlice(dm().Baza()); }
void Tdic::OpenAdres() { OpenAdres(dm().Baza()); }

Tdic& dic() {
  static Tdic modul;
  return modul;
}
