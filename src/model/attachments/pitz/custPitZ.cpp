/*
 * Builds the PIT/Z amounts of one person from two stored sources and from the positions typed in.
 * A load runs in a fixed order: the header, then the main return's exemption year and its choice
 * of part, then PIT/B number 1, then the entered amounts, and then Oblicz. FDoliczenie,
 * FRokZwolnienia and FKwotyPitB are set by the load and only read by Oblicz, so a compute before a
 * load works from zeros. Oblicz fills one part and clears the other. GetDruk and GetXml then
 * decide, part by part, what is printed and what goes into the declaration.
 */
#include "model/attachments/pitz/custPitZ.h"

#include <cmath>

#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"

using namespace kalvar::form;

namespace {

// A plain alias for TZalacznik::Dochod, used for the paired differences of Oblicz (14, 15, 19/20,
// 33/34).
Currency Roznica(Currency a, Currency b) { return TZalacznik::Dochod(a, b); }

}  // namespace

TCustPitZ::TCustPitZ(const TCechyFormy& cechy) : TZalacznik(cechy) {
  // Positions 10, 11, 18 and 32 are the entries that are both stored and read back; every other
  // amount is rebuilt by Oblicz.
  UstawPola({{.Od = 6, .Do = 39, .Rodzaj = 1, .TypPola = tpKwota},
             {.Od = 31, .TypPola = tpRok},
             {.Od = 10, .Do = 11, .Flagi = fpZapisOdczyt},
             {.Od = 18, .Flagi = fpZapisOdczyt},
             {.Od = 32, .Flagi = fpZapisOdczyt},
             // The totals the main returns read: written, rebuilt at every load.
             {.Od = 22, .Do = 26, .Flagi = fpZapis},
             {.Od = 36, .Do = 39, .Flagi = fpZapis}});
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPitZ::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  // Must run before Oblicz, because FDoliczenie picks the part that Oblicz fills and the year and
  // PIT/B amounts are its inputs.
  WczytajZGlownego();
  WczytajPitB();
  WczytajKwoty();
  // Rebuilds every computed position, including the carried totals, so the stored totals always
  // match this load.
  Oblicz();
}

// The year of the exemption and the choice of part C, as the main return stored them.
void TCustPitZ::WczytajZGlownego() {
  int nrRoku = 0;
  // A PIT-36 keeps one year box per spouse, chosen by Malzonek; any other main return leaves
  // nrRoku at 0 and the year at 0.
  switch (Glowny) {
    case PIT36L: nrRoku = poz_Pit36L_Rok_Zwol(Rok); break;
    case PIT36S: nrRoku = poz_Pit36S_Rok_Zwol(Rok); break;
    case PIT36: nrRoku = Malzonek ? poz_Pit36_Rok_Zwol_Mal(Rok) : poz_Pit36_Rok_Zwol_Pod(Rok); break;
    case PIT36LS: nrRoku = poz_Pit36LS_Rok_Zwol(Rok); break;
    default: break;
  }
  FRokZwolnienia = 0;
  // The year is stored as an amount, so its raw value is divided by the raw value of one unit and
  // rounded. A stored 2019 gives 2019 whatever the raw scale.
  if (nrRoku > 0)
    FRokZwolnienia = static_cast<int>(std::llround(static_cast<double>(TPitGL::WczytajKwote(Zest_Id, nrRoku).raw()) /
                                                   static_cast<double>(Currency(1).raw())));

  // A PIT-36 whose year has no box position (the lookup gives 0) keeps FDoliczenie false and so
  // fills part B.
  FDoliczenie = Glowny != PIT36;
  if (!FDoliczenie) {
    const int nrKwadratu = Malzonek ? poz_Pit36_Kwadrat_PitZ_C_Mal(Rok) : poz_Pit36_Kwadrat_PitZ_C_Pod(Rok);
    if (nrKwadratu > 0) {
      rw().OpenLogiczne(Zest_Id);
      FDoliczenie = rw().ReadZazn(Zest_Id, nrKwadratu, 0);
      rw().CloseLogiczne();
    }
  }
}

// Boxes 30, 31, 32 and 33 of the person's PIT/B number 1 (the empty flags do not matter).
void TCustPitZ::WczytajPitB() {
  // Cleared first, so that without a PIT/B, or with a position of 0, the amounts are 0 rather than
  // those of the previous load.
  FKwotyPitB.fill(Currency());
  const int pitB = dm().GetPitId(Zest_Id, "PIT/B", 1, GetRodzPM());
  if (pitB == 0) return;
  std::array<int, 5> poz{};
  poz_PitB_Kwoty(Rok, poz);
  // Entry 3 of the five positions is skipped. Entries 0, 1, 2 and 4 fill FKwotyPitB in order.
  const int zPoz[] = {poz[0], poz[1], poz[2], poz[4]};
  rw().OpenKwoty(pitB);
  for (std::size_t i = 0; i < FKwotyPitB.size(); ++i)
    if (zPoz[i] > 0) FKwotyPitB[i] = rw().ReadKwota(pitB, zPoz[i]).Kwota;
  rw().CloseKwoty();
}

void TCustPitZ::Zapisz() {
  ZapiszSprawdzajac([this] { ZapiszKwoty(); });
}

// ---- compute ------------------------------------------------------------------------------------

void TCustPitZ::Oblicz() {
  // k reads the current amounts, so each line sees the values set above it. The order matters: 33
  // and 34 come before 35, and 35 comes before 38.
  auto k = [this](int n) { return GetKwota(n); };
  BeginUpdate();
  if (FDoliczenie) {
    // Part C: part B is emptied, the PIT/B amounts go to 27–30 and the year to 31, and 32 is the
    // entry weighed against 30.
    ClearKwoty(6, 26);
    for (int i = 0; i < 4; ++i) SetKwota(27 + i, FKwotyPitB[static_cast<std::size_t>(i)]);
    SetKwota(31, Currency(FRokZwolnienia));
    SetKwota(33, Roznica(k(30), k(32)));
    SetKwota(34, Roznica(k(32), k(30)));
    SetKwota(35, k(29) + k(34));
    // 36 to 39 copy 27, 28, 35 and 33: the totals the main return reads.
    SetKwota(36, k(27));
    SetKwota(37, k(28));
    SetKwota(38, k(35));
    SetKwota(39, k(33));
  } else {
    // Part B: the PIT/B amounts go to 6–9; entries 10 and 11 reduce 6 and 7 into 14 and 15; entry
    // 18 is weighed against 17.
    for (int i = 0; i < 4; ++i) SetKwota(6 + i, FKwotyPitB[static_cast<std::size_t>(i)]);
    SetKwota(12, Dochod(k(10), k(11)));
    SetKwota(13, Strata(k(10), k(11)));
    SetKwota(14, Roznica(k(6), k(10)));
    SetKwota(15, Roznica(k(7), k(11)));
    SetKwota(16, Dochod(k(14), k(15)));
    SetKwota(17, Strata(k(14), k(15)));
    SetKwota(19, Roznica(k(17), k(18)));
    SetKwota(20, Roznica(k(18), k(17)));
    SetKwota(21, k(16) + k(20));
    SetKwota(22, k(6));
    SetKwota(23, k(7));
    SetKwota(24, k(12));
    SetKwota(25, k(21));
    SetKwota(26, k(13) + k(19));
    // Part C is cleared, so that totals of a former part-C state are not stored.
    ClearKwoty(27, 39);
  }
  EndUpdate();
}

// ---- print rules --------------------------------------------------------------------------------

bool TCustPitZ::CzescB2() const { return GetWypelniona(10) || GetWypelniona(11); }

bool TCustPitZ::CzescB4() const {
  return GetKwota(17).raw() > 0 || GetWypelniona(18) || GetKwota(21).raw() > 0;
}

bool TCustPitZ::GetDruk(int n) const {
  // Any position outside 6 to 39 goes to BrakObslugiDruku.
  if (n < 6 || n > 39) return BrakObslugiDruku(n);
  // A positive amount always prints; the rules below only decide about zero and negative amounts.
  if (GetKwota(n).raw() > 0) return true;
  const bool b = WypelniaCzescB(), c = WypelniaCzescC();
  switch (n) {
    case 6: case 7: case 14: case 15: case 22: case 23: return b;
    case 8: return b && DodatniaLubZero(8, 9);
    case 16: return b && DodatniaLubZero(16, 17);
    case 24: return b && DodatniaLubZero(24, 26);
    case 10: case 11: return CzescB2();
    case 12: return CzescB2() && DodatniaLubZero(12, 13);
    case 18: case 19: case 20: case 21: return CzescB4();
    case 27: case 28: case 36: case 37: return c;
    case 29: return c && DodatniaLubZero(29, 30);
    case 38: return c && DodatniaLubZero(38, 39);
    // 32 falls to the default, so 33 to 35 print when their own amount or 32 is above 0.
    case 33: case 34: case 35: return GetDruk(32);
    default: return false;  // printed only above 0
  }
}

// The declaration wants the incomes and losses of the part in use even when they are 0.
bool TCustPitZ::GetXml(int n) const {
  const bool b = WypelniaCzescB(), c = WypelniaCzescC();
  switch (n) {
    case 8: case 9: case 16: case 17: case 22: case 23: case 24: case 25: case 26: return b;
    case 12: case 13: return CzescB2();
    case 18: case 21: return CzescB4();
    // 19 is sent in part B unless 17 is 0 while 20 holds an amount; 20 is sent only when it is
    // above 0.
    case 19: return b && (GetKwota(17).raw() > 0 || GetKwota(20).raw() == 0);
    case 20: return GetKwota(20).raw() > 0;
    case 29: case 30: case 38: case 39: return c;
    // Every other position follows the print rule.
    default: return GetDruk(n);
  }
}

// ---- declaration --------------------------------------------------------------------------------

// One element name for both persons; the person only under a PIT-36, by NIP as stored.
void TCustPitZ::XmlZalacznik(kalvar::XmlElement parent) { XmlZalacznikPit36(parent, "Zalacznik_PIT_Z"); }

void TCustPitZ::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // Hands each position from 6 to 39, in order, to XmlPozycja under one PozycjeSzczegolowe
  // element.
  for (int n = 6; n <= 39; ++n) XmlPozycja(n, p);
}
