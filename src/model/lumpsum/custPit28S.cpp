// The PIT-28S family: load and save, the compute rate by rate, the checks, the print rules and
// the declaration elements of both versions.
#include "model/lumpsum/custPit28S.h"

#include <algorithm>
#include <span>

#include "core/Bledy.h"
#include "core/XmlText.h"
#include "core/storage/rw.h"
#include "model/lumpsum/StawkiRyczaltu.h"

namespace {

// The nine columns: every rate of the lump sum from 3% on.
const std::span<const long double, 9> kStawki(StawkiRyczaltu.data() + 1, 9);

std::int64_t N(std::int64_t r) { return r < 0 ? 0 : r; }

const TListaId& BrakListy() {
  static const TListaId pusta;
  return pusta;
}

}  // namespace

TCustPit28S::TCustPit28S(const TCechyFormy& cechy, const TCechyPit28S& wersja) : TPitGL(cechy), FWersja(wersja) {
  UstawPola({
      {.Od = 10, .Do = 189, .Rodzaj = 1, .TypPola = tpKwota},
      {.Od = 10, .Do = 18, .Flagi = fpZapisOdczyt},
      {.Od = 40, .Do = 48, .Flagi = fpZapisOdczyt},
      {.Od = 50, .Do = 67, .TypPola = tpProcent},
      {.Od = 68, .Do = 69, .Flagi = fpZapisOdczyt},
      {.Od = 71, .Flagi = fpZapisOdczyt},
      {.Od = 131, .Flagi = fpZapisOdczyt},
      {.Od = 142, .Do = 151, .TypPola = tpZlote},
      {.Od = 152, .Flagi = fpZapisOdczyt},
      {.Od = 164, .Do = 166, .Flagi = fpZapisOdczyt},
      {.Od = 170, .TypPola = tpZlote},
      {.Od = 171, .TypPola = tpRok, .Flagi = fpZapisOdczyt},
      {.Od = 172, .Do = 173, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 176, .Do = 187, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 189, .Flagi = fpZapisOdczyt},
  });
  // Without PIT/WZR the increases, the decreases and the value left are typed in.
  if (!FWersja.PitWZR) UstawPola({{.Od = 95, .Flagi = fpZapisOdczyt}, {.Od = 107, .Flagi = fpZapisOdczyt},
                                  {.Od = 119, .Flagi = fpZapisOdczyt}});
}

bool TCustPit28S::GetZnacznik(const std::string& nazwa) const {
  if (nazwa == "bDod_Info_1") return DodInfo1;
  if (nazwa == "bDod_Info_2") return DodInfo2;
  return TPitGL::GetZnacznik(nazwa);
}

// ---- load and save -------------------------------------------------------------------------

void TCustPit28S::Wczytaj(int id) {
  TPitGL::Wczytaj(id);  // suspends recompute until the compute at the end
  WczytajOPP();
  rw().OpenLogiczne(id);
  DodInfo1 = rw().ReadZazn(id, nr_Dod_Info_1(), 0);
  DodInfo2 = rw().ReadZazn(id, nr_Dod_Info_2(), 0);
  rw().CloseLogiczne();
  WczytajZarzadca();

  // The partnership revenue is never kept with the return: PIT-28/B gives it at every load.
  const std::array<Currency, 9> spolki =
      JestPit28B() ? SumyPit28B(GetListaIdZal(xlPit28B, BrakListy())) : std::array<Currency, 9>{};
  for (int k = 0; k < 9; ++k) SetKwota(20 + k, spolki[static_cast<std::size_t>(k)]);
  WczytajKwotyPitO();
  FSumyWZR = FWersja.PitWZR && JestPitWZR() ? SumyPitWZR(GetListaIdZal(xlPitWZR, BrakListy()))
                                            : std::array<Currency, 8>{};
  Oblicz();
}

void TCustPit28S::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();  // the taxpayer's identifier, name and birth date included
    ZapiszKwoty();
    ZapiszDlaPitO();
    ZapiszOPP();
    rw().OpenLogiczne(GetId());
    rw().WriteZazn(GetId(), nr_Dod_Info_1(), 0, DodInfo1);
    rw().WriteZazn(GetId(), nr_Dod_Info_2(), 0, DodInfo2);
    rw().CloseLogiczne();
    ZapiszZarzadca();
  });
}

// ---- compute -------------------------------------------------------------------------------

Currency TCustPit28S::MaxOdDochPod() const {
  return Currency::fromRaw(
      N(GetKwota(39).raw() + GetKwota(49).raw() - GetKwota(68).raw() - GetKwota(69).raw()));
}

void TCustPit28S::Oblicz() {
  {
    TWstrzymanie wstrzymanie(*this);
    ObliczPola();
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the lump sum due
}

void TCustPit28S::ObliczPola() {
  auto k = [&](int n) { return GetKwota(n).raw(); };
  auto ustaw = [&](int n, std::int64_t r) { SetKwota(n, Currency::fromRaw(r)); };
  auto suma = [&](int od, int do_) { return SumaZakresu(od, do_).raw(); };

  // Section C: revenue by rate and the shares of each column.
  ustaw(19, suma(10, 18));
  ustaw(29, suma(20, 28));
  for (int c = 0; c < 9; ++c) ustaw(30 + c, k(10 + c) + k(20 + c));
  ustaw(39, suma(30, 38));
  ustaw(49, suma(40, 48));
  const Currency s = Currency::fromRaw(k(39) + k(49));
  if (s.raw() != 0) {
    for (int c = 0; c < 9; ++c) {
      SetKwota(50 + c, Udzial(s, GetKwota(30 + c)));
      SetKwota(59 + c, Udzial(s, GetKwota(40 + c)));
    }
  } else {
    ClearKwoty(50, 67);
  }

  // The authority's revenue goes through the same sections, column by column; its sums are
  // written only when it has revenue.
  const bool art17 = k(49) > 0;
  TPrzychodArt17<9> a;
  for (std::size_t c = 0; c < 9; ++c) {
    a.Przychod[c] = GetKwota(40 + static_cast<int>(c));
    a.Udzial[c] = GetKwota(59 + static_cast<int>(c));
  }
  auto sumaArt17 = [&](int n, const KwotyART& kwoty) { ustaw(n, art17 ? kwoty.Suma().raw() : 0); };

  // Section D and E: the deductions, split by share up to each column's revenue.
  ustaw(70, std::min(PitO_OdDochPod().raw(), MaxOdDochPod().raw()));
  ustaw(72, N(k(39) + k(49) - (k(68) + k(69) + k(70) + k(71))));
  ustaw(73, k(68) + k(69) + k(70) + k(71));
  for (int c = 0; c < 9; ++c)
    SetKwota(74 + c, OdliczenieWgUdzialu(GetKwota(30 + c), GetKwota(50 + c), GetKwota(73)));
  a.Odliczenia(GetKwota(73));
  sumaArt17(83, a.Odl);

  // Section F.
  for (int c = 0; c < 9; ++c) ustaw(84 + c, N(k(30 + c) - k(74 + c)));
  sumaArt17(93, a.PoOdliczeniach);
  ustaw(94, suma(84, 93));

  // Section G: with PIT/WZR the increases come from its sections C and D, the decreases from
  // B and E (up to the revenue there is), and what they leave unsettled goes to box 119.
  const std::array<Currency, 8>& w = FSumyWZR;
  const bool wzr = FWersja.PitWZR;
  const std::int64_t zmniejszajace = w[0].raw() + w[3].raw();
  if (wzr) ustaw(95, JestPitWZR() ? w[1].raw() + w[2].raw() : 0);
  if (wzr) ustaw(107, JestPitWZR() ? std::min(zmniejszajace, N(k(94) + k(95))) : 0);
  a.Zmiany(Dodatnia(GetKwota(95)), Dodatnia(GetKwota(107)));
  auto rozdziel = [&](int kwota, int pierwsze, const KwotyART& wgArt17) {
    ClearKwoty(pierwsze, pierwsze + 9);
    if (k(kwota) <= 0) return;
    for (int c = 0; c < 9; ++c) SetKwota(pierwsze + c, ProcentKwoty(GetKwota(kwota), GetKwota(50 + c)));
    sumaArt17(pierwsze + 9, wgArt17);
  };
  rozdziel(95, 96, a.Zwieksz);
  ustaw(106, suma(96, 105));
  rozdziel(107, 108, a.Zmniejsz);
  ustaw(118, suma(108, 117));

  // Section H.
  for (int c = 0; c < 9; ++c) ustaw(120 + c, N(k(84 + c) + k(96 + c) - k(108 + c)));
  sumaArt17(129, a.PoZmianach);
  ustaw(130, suma(120, 129));
  // Unsettled: the decreases less what they took off the revenue of section H. A column's part
  // above its revenue took only that revenue; another column's room does not make up for it.
  if (wzr) ustaw(119, JestPitWZR() ? N(zmniejszajace - (k(94) + k(106) - k(130))) : 0);

  // Section I: the earlier decreases, at most the revenue left.
  if (k(131) > k(130)) ustaw(131, k(130));
  a.Podstawy(Dodatnia(GetKwota(131)), kStawki);
  rozdziel(131, 132, a.Nierozl);

  // Section J (whole złoty) and K (the lump sum by rate).
  for (int c = 0; c < 9; ++c) {
    SetKwota(142 + c, Zaokraglij(Currency::fromRaw(N(k(120 + c) - k(132 + c))), 0));
    SetKwota(153 + c, Ryczalt(GetKwota(142 + c), kStawki[static_cast<std::size_t>(c)]));
  }
  sumaArt17(151, a.Podstawa);
  sumaArt17(162, a.Ryczalt);
  ustaw(163, suma(153, 162));
  ustaw(167, N(k(163) + k(164) - k(166)));

  // Section L, M and N.
  ustaw(168, std::min(PitO_OdPodatPod().raw(), k(167)));
  ustaw(169, N(k(167) - k(168)));
  SetKwota(170, Zaokraglij(GetKwota(169), 0));
  ustaw(174, N(k(170) + k(172) - k(173)));
  ustaw(175, N(k(173) - k(170) - k(172)));
}

// ---- checks --------------------------------------------------------------------------------

void TCustPit28S::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  WeryfikujOPP();
}

// ---- print rules ---------------------------------------------------------------------------

bool TCustPit28S::BrakPrzychodu() const { return GetKwota(39).raw() == 0 && GetKwota(49).raw() == 0; }

bool TCustPit28S::GetDruk(int n) const {
  auto dod = [&](int b) { return GetKwota(b).raw() > 0; };
  if ((n >= 10 && n <= 18) || (n >= 40 && n <= 48) || n == 68 || n == 69 || n == 71 || n == 131 || n == 152 ||
      (n >= 164 && n <= 166) || n == 172 || n == 173 || (n >= 176 && n <= 187))
    return GetWypelniona(n);
  if (n == 19) {
    for (int c = 0; c < 9; ++c)
      if (GetDruk(10 + c)) return true;
    return false;
  }
  if ((n >= 20 && n <= 29) || (n >= 49 && n <= 67)) return dod(n);
  if (n >= 30 && n <= 39) return dod(n) || BrakPrzychodu();
  if ((n >= 74 && n <= 82) || (n >= 84 && n <= 92)) return dod(n) || JestKolumna((n - 74) % 10) || BrakPrzychodu();
  if (n >= 96 && n <= 104) return dod(95) && JestKolumna(n - 96);
  if (n >= 108 && n <= 116) return dod(107) && JestKolumna(n - 108);
  if (n >= 120 && n <= 128) return JestKolumna(n - 120);
  if (n >= 132 && n <= 140) return dod(131) && JestKolumna(n - 132);
  if (n >= 142 && n <= 150) return JestKolumna(n - 142);
  if (n >= 153 && n <= 161) return JestKolumna(n - 153);
  switch (n) {
    case 70: case 83: case 93: case 105: case 117: case 118: case 119: case 129: case 130: case 151: case 162:
    case 168: case 171: case 189:
      return dod(n);
    case 72: case 73: case 94: case 163: case 167: case 169: case 170: case 174: case 175:
      return true;
    case 95: case 106: return dod(95);
    case 107: return dod(107);
    case 141: return dod(131) && dod(141);
    default: break;
  }
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

// ---- the declaration -------------------------------------------------------------------------

void TCustPit28S::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1BezAdresu(root);
  XmlPozycjeSzczegolowe(root);
}

bool TCustPit28S::MaZalaczniki() const {
  // A PIT/WZR (2022) is counted by the return (box 195) and so goes with it, even alone.
  return JestOrdZU() || JestPit28B() || JestPitO() || JestPitWZR();
}

void TCustPit28S::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", GetNamespace());
  if (JestKorekta() && GetRodzKorekty() > 0) poz.addTextChild("P_6A", GetNamespace(), GetRodzKorektyStr());
  for (int n = 10; n <= 187; ++n) XmlPozycja(n, poz);
  if (JestOPP()) XmlOPP(poz);
  if (!GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);
  if (JestPitO()) XmlZaznacz(193, poz);
  if (LiczbaPit28B() > 0) XmlPozycjaTekst(194, std::to_string(LiczbaPit28B()), poz);
  if (FWersja.PitWZR && LiczbaPitWZR() > 0) XmlPozycjaTekst(195, std::to_string(LiczbaPitWZR()), poz);
  XmlZaznaczGdy(nr_Dod_Info_1(), DodInfo1, poz);
  XmlZaznaczGdy(nr_Dod_Info_2(), DodInfo2, poz);
}
