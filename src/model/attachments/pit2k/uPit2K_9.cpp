/*
 * Registers version 9 of PIT-2K with the attachment factory and adds this version's box setup,
 * print rules, checks and declaration order to TCustPit2K. Weryfikuj runs the common checks, the
 * spouse's birth date, the kind-of-investment tick, positive expenses and the year limits. The
 * declaration writes position 9 as text and then boxes 10 to 15 in order.
 */
#include "model/attachments/pit2k/uPit2K_9.h"

#include "model/TworzPIT.h"

namespace {
// The constant exists so that RejestrujZalacz runs while the file's statics are initialised; the
// shown code never reads its value.
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PIT2K, 9, TworzModel<TPit2K_9>);
}  // namespace

TPit2K_9::TPit2K_9() : TCustPit2K(Cechy) {
  // Boxes 10 to 15 are amounts that are stored and read back, and the second entry marks 12 to 14
  // as years.
  UstawPola({{.Od = 10, .Do = 15, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt},
             {.Od = 12, .Do = 14, .TypPola = tpRok}});
}

// The expenses and the loan are printed (and written) even when empty, as 0.
bool TPit2K_9::GetDruk(int n) const {
  switch (n) {
    case 10:
    case 11:
    case 14:
    case 15:
      return true;
    case 12:
    case 13:
      return GetWypelniona(n);
    default:
      return BrakObslugiDruku(n);
  }
}

void TPit2K_9::Weryfikuj() {
  TZalacznik::Weryfikuj();
  WeryfikujDateUrMalzonka();
  if (!JestRodzInw()) DodajBlad(nr_RodzInw, "Rodzaj inwestycji - należy zaznaczyć właściwy kwadrat");
  for (int n : {10, 11})
    if (GetKwota(n).raw() <= 0) DodajBlad(n, "Wartość musi być większa od 0");
  // A cooperative contribution or a purchase may leave the years of building unknown.
  const bool lataNieobowiazkowe = GetRodzInw(2) || GetRodzInw(3);
  // Years are kept as amounts, so each limit is compared on the raw value, for example box 12
  // against Currency(1990).raw().
  auto rok = [this](int n) { return GetKwota(n).raw(); };
  // With tick 2 or 3 an empty box 12 passes, but a filled one must still reach 1990; without those
  // ticks the minimum always applies. Box 13 below follows the same rule with 2002.
  if ((!lataNieobowiazkowe || GetWypelniona(12)) && rok(12) < Currency(1990).raw())
    DodajBlad(12, "Minimalna wartość to 1990");
  if ((!lataNieobowiazkowe || GetWypelniona(13)) && rok(13) < Currency(2002).raw())
    DodajBlad(13, "Minimalna wartość to 2002");
  // Box 14 is checked whatever the ticks are, and both ends count as valid: 2002 and 2006 pass,
  // 2001 and 2007 fail.
  if (rok(14) < Currency(2002).raw() || rok(14) > Currency(2006).raw())
    DodajBlad(14, "Dopuszczalny zakres lat od 2002 do 2006");
}

void TPit2K_9::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // Position 9 comes first, as a text built from the ticks, and the amounts follow it.
  XmlPozycjaTekst(nr_RodzInw, RodzInwXml(), p);
  for (int n = 10; n <= 15; ++n) XmlPozycja(n, p);
}
