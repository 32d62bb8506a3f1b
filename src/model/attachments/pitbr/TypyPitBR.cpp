/*
 * Implements the tick pairs, research units and branch units of PIT/BR and PIT/DS. Text setters
 * trim their input, and most also upper-case it. The country and branch lookups go through the
 * dictionaries.
 */
#include "model/attachments/pitbr/TypyPitBR.h"

#include "core/StrFun.h"
#include "core/dictionaries/Slowniki.h"
#include "platform/Text.h"

void TParaZazn::Set(int i, bool stan) {
  // Any i other than 1 or 2 is ignored, so k below is always 0 or 1.
  if (i != 1 && i != 2) return;
  const std::size_t k = static_cast<std::size_t>(i - 1);
  // An unchanged tick returns before the partner rule runs. On a fresh Dokladnie pair, Set(1,
  // false) therefore leaves both ticks clear.
  if (F[k] == stan) return;
  F[k] = stan;
  if (FRodzaj == Dokladnie)
    F[1 - k] = !stan;
  else if (FRodzaj == Najwyzej && stan)
    F[1 - k] = false;
}

// Tick 1 wins when both are set, which only an independent pair allows.
std::string TParaZazn::Tekst() const {
  if (F[0]) return "1";
  if (F[1]) return "2";
  return std::string();
}

void TJednNauk::Set(int i, const std::string& s) {
  if (i >= 0 && i < LiczbaPol) F[static_cast<std::size_t>(i)] = TrimUpper(s);
}

// An empty country skips the lookup and gives an empty code.
std::string TJednNauk::GetKodKraju() const { return Kraj().empty() ? std::string() : KodKraju(Kraj()); }

bool TJednNauk::Wypelniona() const {
  for (const std::string& s : F)
    if (!s.empty()) return true;
  return false;
}

const char* TJednNauk::Klucz(int i) {
  static const char* const klucze[LiczbaPol] = {"nazwa", "kraj",    "wojew", "powiat", "gmina",
                                                 "ulica", "posesja", "lokal", "miasto", "kodpoczt"};
  // An out-of-range i gives an empty key rather than failing.
  return i >= 0 && i < LiczbaPol ? klucze[i] : "";
}

void TDzial_Spec::SetMiejsce(const std::string& s) { FMiejsce = TrimUpper(s); }
void TDzial_Spec::SetRodzaj(const std::string& s) { FRodzaj = TrimUpper(s); }
// The number is only trimmed, not upper-cased like the place and the kind.
void TDzial_Spec::SetNumer(const std::string& s) { FNumer = kalvar::trim(s); }

std::string TDzial_Spec::GetOpis() const { return FNumer.empty() ? std::string() : NazwaDzialuSpec(FNumer); }
