/*
 * Holds a PIT-2K attachment's choice among four investment kinds and an attorney's name. It loads
 * and saves them together with the spouse data and the amounts, then writes the declaration
 * element. The kinds are four ticks under nr_RodzInw, with tick i standing for kind i.
 */
#include "model/attachments/pit2k/custPit2K.h"

#include "core/StrFun.h"
#include "core/storage/rw.h"
#include "platform/Text.h"

// Ticking kind i clears every other kind first, while unticking clears only i. An index outside 1
// to 4, or an unchanged value, does nothing.
void TCustPit2K::SetRodzInw(int i, bool stan) {
  if (i < 1 || i > 4 || FRodzInw[static_cast<std::size_t>(i)] == stan) return;
  if (stan) FRodzInw.fill(false);
  FRodzInw[static_cast<std::size_t>(i)] = stan;
}

bool TCustPit2K::JestRodzInw() const {
  for (int i = 1; i <= 4; ++i)
    if (GetRodzInw(i)) return true;
  return false;
}

void TCustPit2K::SetPelnomocnik(const std::string& s) { FPelnomocnik = kalvar::leftChars(TrimUpper(s), 80); }

bool TCustPit2K::GetZnacznik(const std::string& nazwa) const {
  for (int i = 1; i <= 4; ++i)
    if (nazwa == "bRodz_Inw_" + std::to_string(i)) return GetRodzInw(i);
  return false;
}

std::string TCustPit2K::RodzInwXml() const {
  // The scan runs from 4 down, so when several ticks are set, as loading can leave them, the
  // highest kind is written.
  for (int i = 4; i >= 1; --i)
    if (GetRodzInw(i)) return std::to_string(i);
  return std::string();
}

void TCustPit2K::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  WczytajDaneMalzonka();
  rw().OpenLogiczne(Id);
  // Ticks are read straight into the array, without SetRodzInw's clearing.
  for (int i = 1; i <= 4; ++i) FRodzInw[static_cast<std::size_t>(i)] = rw().ReadZazn(Id, nr_RodzInw, i);
  rw().CloseLogiczne();
  OpenTeksty();
  SetPelnomocnik(ReadTekst(nr_Pelnomocnik));
  CloseTeksty();
  // Oblicz runs only after everything has been loaded.
  Oblicz();
}

void TCustPit2K::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszDaneMalzonka();
    rw().OpenLogiczne(Id);
    for (int i = 1; i <= 4; ++i) rw().WriteZazn(Id, nr_RodzInw, i, GetRodzInw(i));
    rw().CloseLogiczne();
    OpenTeksty();
    WriteTekst(nr_Pelnomocnik, FPelnomocnik);
    CloseTeksty();
    ZapiszKwoty();
  });
}

void TCustPit2K::XmlZalacznik(kalvar::XmlElement parent) {
  XmlZalacznikOsob(parent, "Zalacznik_PIT-2K").addTextChild("Pouczenie", Namespace, "1");
}
