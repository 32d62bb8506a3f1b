/*
 * Refills and opens the dictionary tables of the one module that Dic() builds on its first call.
 * Each code-list entry is cut to the code and name widths before it is stored.
 */
#include "core/dicModule.h"

#include "platform/Text.h"

namespace {

TKrajWiersz Kraj(const kalvar::CodeEntry& e) {
  return {kalvar::leftChars(e.Kod, Tdic::KodSzer), kalvar::leftChars(e.Nazwa, Tdic::NazwaSzer)};
}

}  // namespace

void Tdic::WypelnijKraje(const kalvar::CodeList& lista) {
  OpenKraje();
  Kraje.emptyTable();
  KrajeZagr.emptyTable();
  for (const auto& e : lista) {
    Kraje.append(Kraj(e));
    // Compares the uncut code, so only an entry exactly "PL" is left out of the foreign list.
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

Tdic& Dic() {
  static Tdic modul;
  return modul;
}
