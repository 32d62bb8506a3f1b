#include "core/dictionaries/dicModule.h"

#include "core/storage/dm.h"
#include "platform/Text.h"
#include "platform/db/Database.h"

namespace {

TKrajWiersz Kraj(const kalvar::CodeEntry& e) {
  return {kalvar::leftChars(e.Kod, Tdic::KodSzer), kalvar::leftChars(e.Nazwa, Tdic::NazwaSzer)};
}

// The address columns whose distinct values the edits offer.
constexpr const char* kMiasta = "Select DISTINCT MIASTO_POD AS Miasto FROM PODATNIK ORDER BY MIASTO_POD";
constexpr const char* kPowiaty = "Select DISTINCT POWIAT_POD AS Powiat FROM PODATNIK ORDER BY POWIAT_POD";
constexpr const char* kGminy = "Select DISTINCT GMINA_POD AS Gmina FROM PODATNIK ORDER BY GMINA_POD";
constexpr const char* kUlice = "Select DISTINCT ULICA_POD AS Ulica FROM PODATNIK ORDER BY ULICA_POD";

// Reads the distinct values of one address column in the given transaction; the table is
// replaced only when the query succeeds.
void Wartosci(kalvar::MemTable<std::string>& tabela, kalvar::db::Connection& baza, kalvar::db::Transaction& tr,
              const char* sql) {
  kalvar::db::Statement st(baza, sql);
  auto rs = st.open(tr);
  std::vector<std::string> wartosci;
  while (rs.next()) wartosci.push_back(rs.row().getString(0));
  tabela.open();
  tabela.emptyTable();
  for (auto& w : wartosci) tabela.append(std::move(w));
  tabela.first();
}

// Runs `czytaj` in one read-only transaction of its own on `baza`.
template <typename F>
void WTransakcji(kalvar::db::Connection& baza, F&& czytaj) {
  kalvar::db::Transaction tr(baza);
  tr.start(kalvar::db::Isolation::ReadCommitted, kalvar::db::Access::ReadOnly);  // reads only
  czytaj(tr);
  tr.commit();
}

// Runs `czytaj` on the program's connection in the transaction its reads take there: the
// current action's read-only one inside a ReadScope (the lists an action opens share it), a
// read-only one of its own otherwise.
template <typename F>
void WAkcji(F&& czytaj) {
  Tdm& d = dm();
  kalvar::DatasetTransaction tr(d, kalvar::db::Isolation::ReadCommitted);
  czytaj(d.Baza(), tr.tx());
  tr.Commit();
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
  WTransakcji(baza, [&](kalvar::db::Transaction& tr) { Wartosci(Miasta, baza, tr, kMiasta); });
}

void Tdic::OpenPowiaty(kalvar::db::Connection& baza) {
  WTransakcji(baza, [&](kalvar::db::Transaction& tr) { Wartosci(Powiaty, baza, tr, kPowiaty); });
}

void Tdic::OpenGminy(kalvar::db::Connection& baza) {
  WTransakcji(baza, [&](kalvar::db::Transaction& tr) { Wartosci(Gminy, baza, tr, kGminy); });
}

void Tdic::OpenUlice(kalvar::db::Connection& baza) {
  WTransakcji(baza, [&](kalvar::db::Transaction& tr) { Wartosci(Ulice, baza, tr, kUlice); });
}

void Tdic::CzytajAdresy(kalvar::db::Connection& baza, kalvar::db::Transaction& tr) {
  OpenKraje();
  OpenWojew();
  Wartosci(Powiaty, baza, tr, kPowiaty);
  Wartosci(Gminy, baza, tr, kGminy);
  Wartosci(Ulice, baza, tr, kUlice);
  Wartosci(Miasta, baza, tr, kMiasta);
}

// The four lists of one address in one transaction.
void Tdic::OpenAdres(kalvar::db::Connection& baza) {
  WTransakcji(baza, [&](kalvar::db::Transaction& tr) { CzytajAdresy(baza, tr); });
}

void Tdic::OpenMiasta() {
  WAkcji([&](kalvar::db::Connection& b, kalvar::db::Transaction& tr) { Wartosci(Miasta, b, tr, kMiasta); });
}
void Tdic::OpenPowiaty() {
  WAkcji([&](kalvar::db::Connection& b, kalvar::db::Transaction& tr) { Wartosci(Powiaty, b, tr, kPowiaty); });
}
void Tdic::OpenGminy() {
  WAkcji([&](kalvar::db::Connection& b, kalvar::db::Transaction& tr) { Wartosci(Gminy, b, tr, kGminy); });
}
void Tdic::OpenUlice() {
  WAkcji([&](kalvar::db::Connection& b, kalvar::db::Transaction& tr) { Wartosci(Ulice, b, tr, kUlice); });
}
void Tdic::OpenAdres() {
  WAkcji([&](kalvar::db::Connection& b, kalvar::db::Transaction& tr) { CzytajAdresy(b, tr); });
}

Tdic& dic() {
  static Tdic modul;
  return modul;
}
