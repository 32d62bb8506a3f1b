// The estate returns PIT-36S and PIT-36LS: box attributes, load and save, the compute (scale or
// 19%), the checks, the print rules and the declaration elements of their four versions.
#include "model/pit36/custPit36Spadek.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Bledy.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/rw.h"
#include "model/PodatekSkala.h"

namespace {

std::int64_t N(std::int64_t r) { return r < 0 ? 0 : r; }

const TListaId& BrakListy() {
  static const TListaId pusta;
  return pusta;
}

// The box attributes in the numbering of PIT-36S version 31; the advances table is set from
// the version's anchors, the art. 26i corrections by the version's record.
constexpr TRegulaPol kPola[] = {
    {.Od = 19, .TypPola = tpRok, .Flagi = fpZapisOdczyt},
    {.Od = 24, .TypPola = tpZlote, .Flagi = fpZapisOdczyt, .Lista = 21},
    {.Od = 25, .Flagi = fpZapisOdczyt, .Lista = 73},
    {.Od = 26, .Flagi = fpZapisOdczyt},
    {.Od = 28, .Do = 33, .Flagi = fpZapisOdczyt},
    {.Od = 44, .Flagi = fpZapisOdczyt},
    {.Od = 48, .TypPola = tpZlote},
    {.Od = 51, .Flagi = fpZapisOdczyt, .Lista = 79},
    {.Od = 56, .Do = 59, .TypPola = tpZlote},
    {.Od = 112, .Do = 114, .TypPola = tpZlote},
    {.Od = 115, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
    {.Od = 116, .Do = 117, .TypPola = tpZlote},
    {.Od = 118, .Do = 129, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
    {.Od = 131, .Flagi = fpZapisOdczyt},
};

constexpr int kPolaWZ[] = {35, 37, 41, 42};

}  // namespace

TCustPit36Spadek::TCustPit36Spadek(const TCechyFormy& cechy, const TKotwiceJednoosobowe& kotwice,
                                   const TCechyPit36Spadek& wersja)
    : TCustPit36L_S_LS(cechy, kotwice), FWersja(wersja) {}

int TCustPit36Spadek::Poz(int n) const {
  if (n < FWersja.KOd) return n;
  if (n <= 45) return n + FWersja.K;
  if (n == 46) return FWersja.Podstawa ? n + FWersja.K : -1;
  if (n == 47) return FWersja.Skala ? n + FWersja.K : -1;
  return n + FWersja.K48;
}

int TCustPit36Spadek::Kanon(int n) const {
  if (n < FWersja.KOd + FWersja.K) return n < FWersja.KOd ? n : -1;
  if (n <= Poz(45)) return n - FWersja.K;
  if (n == Poz(46)) return 46;
  if (n == Poz(47)) return 47;
  return n - FWersja.K48;
}

void TCustPit36Spadek::UstawPolaSpadku() {
  std::vector<TRegulaPol> reguly{{.Od = nr_Pierwsza_Poz(), .Do = nr_Ostatnia_Poz(), .Rodzaj = 1, .TypPola = tpKwota}};
  const bool ls = !FWersja.Skala;
  for (const TRegulaPol& r : kPola)
    for (int n = r.Od; n <= (r.Do == 0 ? r.Od : r.Do); ++n) {
      TRegulaPol w = r;
      w.Od = Poz(n);
      w.Do = 0;
      // Only PIT-36LS keeps the amount breakdowns; PIT-36S enters the payments itself.
      if (!ls) w.Lista = 0;
      if (ls && n == 112) w.Flagi = 0;
      if (!ls && n == 112) w.Flagi = fpZapisOdczyt;
      if (w.Od > 0) reguly.push_back(w);
    }
  if (!FWersja.PitWZ)
    for (int n : kPolaWZ) reguly.push_back({.Od = Poz(n), .Flagi = fpZapisOdczyt});
  RegulyZaliczek(reguly);
  UstawPola(reguly);
  // The title of the addition and the KRS number are texts held outside the box values.
  for (int n : {Poz(50), Poz(130)}) ClearKwotaInfo(n);
}

// ---- load and save -------------------------------------------------------------------------

void TCustPit36Spadek::Wczytaj(int id) {
  TCustPit36L_S_LS::Wczytaj(id);
  if (!FWersja.Skala) WczytajZapl();
  WczytajTytulDolicz();
  WczytajOPP();
  WczytajZarzadca();
  WczytajPitZG();
  FKwadraty.fill(false);
  rw().OpenLogiczne(id);
  for (int n = 11; n <= FWersja.OstatniKwadrat; ++n) FKwadraty[static_cast<std::size_t>(n)] = rw().ReadZazn(id, n, 0);
  rw().CloseLogiczne();
  FSumyPitWZ.fill(Currency());
  if (FWersja.PitWZ && JestPitWZ()) ::SumyPitWZ(GetListaIdZal(xlPitWZ, BrakListy()), JestPitIP(), FSumyPitWZ);
  Oblicz();
}

void TCustPit36Spadek::WczytajPitZG() {
  FSumaZG_Przychod = FSumaZG_Koszty = FSumaZG_DochodStopa = FSumaZG_Podatek = Currency();
  if (!JestPitZG()) return;
  const int rok = GetRokPodatkowy();
  // PIT-36S reads the business row of part C.1, PIT-36LS that of part C.2.
  const int stopa = FWersja.Skala ? poz_PitZG_36S_Kwota_A(rok) : 0;
  const int dochod = FWersja.Skala ? poz_PitZG_36S_PrzychKoszty(rok) : poz_PitZG_36L_Dochod(rok);
  const int podatek = FWersja.Skala ? poz_PitZG_36S_Kwota_B(rok) : poz_PitZG_36L_Podatek(rok);
  TKwotyPominiete p;
  for (const std::string& s : ListaPitZG_Pod()) {
    const int pitId = std::stoi(s);
    if (stopa > 0) DodajDoSumy(FSumaZG_DochodStopa, WczytajKwote(pitId, stopa, &p));
    if (dochod > 0) {
      DodajDoSumy(FSumaZG_Przychod, PrzychodZG(pitId, dochod, &p));
      DodajDoSumy(FSumaZG_Koszty, KosztyZG(pitId, dochod, &p));
    }
    if (podatek > 0) DodajDoSumy(FSumaZG_Podatek, WczytajKwote(pitId, podatek, &p));
  }
  p.Zglos();
}

void TCustPit36Spadek::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();
    ZapiszKwoty();
    if (!FWersja.Skala) ZapiszZapl();
    ZapiszDlaPitO();
    ZapiszTytulDolicz();
    ZapiszOPP();
    ZapiszZarzadca();
    const int id = GetId();
    rw().OpenLogiczne(id);
    for (int n = 11; n <= FWersja.OstatniKwadrat; ++n) rw().WriteZazn(id, n, 0, FKwadraty[static_cast<std::size_t>(n)]);
    rw().CloseLogiczne();
  });
}

// ---- compute -------------------------------------------------------------------------------

Currency TCustPit36Spadek::MaxOdDochPod() const {
  return Currency::fromRaw(N(GetKwota(nr_Gos_Dochod()).raw() - GetKwota(Poz(25)).raw() - GetKwota(Poz(26)).raw()));
}

void TCustPit36Spadek::Oblicz() {
  {
    TWstrzymanie wstrzymanie(*this);
    ObliczPola();
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the tax due
}

void TCustPit36Spadek::ObliczPola() {
  auto k = [&](int n) { const int p = Poz(n); return p > 0 ? GetKwota(p).raw() : 0; };
  auto u = [&](int n, std::int64_t r) {
    if (const int p = Poz(n); p > 0) SetKwota(p, Currency::fromRaw(r));
  };
  auto zaokr = [](std::int64_t r, int miejsca) {
    return Currency(Zaokraglij(static_cast<long double>(Currency::fromRaw(r)), miejsca)).raw();
  };
  const bool skala = FWersja.Skala;

  // The business row from part C of PIT/Z, or from PIT/B, with the foreign business of PIT/ZG.
  // PIT-36S derives the income and the loss from the row's revenue and costs; PIT-36LS takes the
  // attachment's own and adds the foreign income or loss, so it may show both at once.
  const std::int64_t zgP = FSumaZG_Przychod.raw(), zgK = FSumaZG_Koszty.raw();
  std::int64_t przych = 0, koszty = 0, dochod = 0, strata = 0;
  if (JestPitZPod()) {
    const auto& z = KwotyPitZ();
    przych = z[0].raw(), koszty = z[1].raw(), dochod = z[2].raw(), strata = z[4].raw();
  } else {
    const auto& b = KwotyPitB();
    przych = b[0].raw(), koszty = b[1].raw(), dochod = b[2].raw(), strata = b[3].raw();
  }
  u(20, przych + zgP);
  u(21, koszty + zgK);
  if (skala) {
    u(22, N(k(20) - k(21)));
    u(23, N(k(21) - k(20)));
  } else {
    u(22, N(zgP - zgK) + dochod);
    u(23, N(zgK - zgP) + strata);
  }
  // Deductions from income: PIT/O cut to its limit, then all of them off the income.
  u(27, JestPitO() ? std::min(PitO_OdDochPod().raw(), MaxOdDochPod().raw()) : 0);
  std::int64_t odliczenia = 0;
  for (int n = 25; n <= 33; ++n) odliczenia += k(n);
  u(34, N(k(22) - odliczenia));
  // Art. 26i: unpaid debts raise or lower the loss first, then the base (from PIT/WZ in 2022).
  const bool jestStrata = k(23) > 0;
  auto wz = [&](std::size_t a, std::size_t b) { return FSumyPitWZ[a].raw() + FSumyPitWZ[b].raw(); };
  if (FWersja.PitWZ) u(35, jestStrata ? wz(0, 3) : 0);
  u(36, k(23) + k(35));
  if (FWersja.PitWZ) u(37, jestStrata ? wz(1, 2) : 0);
  u(38, N(k(36) - k(37)));
  u(39, N(k(37) - k(36)));
  u(40, N(k(34) + k(39)));
  if (FWersja.PitWZ) {
    u(41, jestStrata ? 0 : wz(1, 2));
    u(42, jestStrata ? 0 : wz(0, 3));
  }
  u(43, N(k(40) + k(41) - k(42)));
  if (k(44) > k(43)) u(44, k(43));
  u(45, N(k(43) - k(44)));
  // The base and the tax.
  u(46, k(45));
  u(48, zaokr(k(45), 0));
  if (skala) {
    const std::int64_t stopa = FSumaZG_DochodStopa.raw();
    if (JestPitZG() && stopa > 0) {
      // Progression with exemption: the rate of the scale on the base with the foreign income.
      u(47, stopa);
      const Currency b = Currency::fromRaw(zaokr(k(45) + stopa, 0));
      std::int64_t podatek = 0;
      // Below 0.50 zł together the rounded base is 0: no rate, no tax.
      if (b.raw() > 0) {
        const Currency t = PodatekSkala(b, FWersja.Rok);
        const long double procent = Zaokraglij(static_cast<long double>(t) / static_cast<long double>(b) * 100.0L, 2);
        const Currency iloczyn = static_cast<long double>(Currency::fromRaw(k(48))) * procent / 100.0L;
        podatek = zaokr(iloczyn.raw(), 2);
      }
      u(49, podatek);
    } else {
      u(47, 0);
      const Currency b = Currency::fromRaw(k(48));
      u(49, PodatekSkala(b, FWersja.Rok).raw());
    }
  } else {
    const Currency iloczyn = static_cast<long double>(Currency::fromRaw(k(48))) * 0.19L;
    u(49, zaokr(iloczyn.raw(), 2));
  }
  // Tax paid abroad, at most the share of the tax that falls on the foreign business income.
  u(52, 0);
  if (JestPitZG() && FSumaZG_Podatek.raw() > 0)
    u(52, OdliczeniePodatkuZagr(FSumaZG_Podatek, Currency::fromRaw(k(49)), Currency::fromRaw(k(22)),
                                Currency::fromRaw(N(zgP - zgK)))
              .raw());
  // The tax, the PIT/O deductions from tax, the tax due against the advance due.
  u(53, N(k(49) + k(51) - k(52)));
  u(54, JestPitO() ? std::min(PitO_OdPodatPod().raw(), k(53)) : 0);
  u(55, N(k(53) - k(54)));
  u(56, zaokr(k(55), 0));
  u(57, k(24));
  u(58, N(k(56) - k(57)));
  u(59, N(k(57) - k(56)));
  // The advances table, the payments, the settlement.
  ObliczSumyZaliczek();
  const std::int64_t nal30g = GetKwota(Zaliczki(zNalPodatek30g).Razem()).raw();
  if (!skala)
    u(112, GetKwota(Zaliczki(zZaplPodatek30g).Razem()).raw() + GetKwota(Zaliczki(zZaplZalicz).Razem()).raw());
  u(113, N(nal30g - k(56)));
  u(114, PodatekPitIP().raw());
  const std::int64_t nalezne = k(56) + k(113) + k(114) + k(115);
  u(116, N(nalezne - k(112)));
  u(117, N(k(112) - nalezne));
}

// ---- checks --------------------------------------------------------------------------------

void TCustPit36Spadek::WeryfikujZaliczki() {
  const int zalicz = nr_Gos_Zalicz(), razem = nr_Nal_Zalicz_Razem();
  if (GetKwota(zalicz).raw() != GetKwota(razem).raw())
    DodajBlad(zalicz, "Kwota należnej zaliczki z poz. " + std::to_string(zalicz) +
                          " jest różna od sumy należnych zaliczek z poz. " + std::to_string(razem));
}

void TCustPit36Spadek::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  // The 2022 versions have no rule of the exemption year nor of ticks 13/14 (the declaration
  // keeps only the first of the two).
  if (!FWersja.KwadratyWykluczone) {
    const int nrRok = nr_Rok_Zwol();
    if (GetKwadrat(11) || RokZwol() > 0) {
      if (!GetKwadrat(11)) DodajBlad(11, TxtPozKwadrat(nrRok, 11));
      if (!GetWypelniona(nrRok))
        DodajBlad(nrRok, "Pozycja nie została wypełniona");
      else if (RokZwol() < RokStratOd() || RokZwol() > RokStratDo())
        DodajBlad(nrRok, TxtZakresLat(RokStratOd(), RokStratDo()));
    }
    if (GetKwadrat(13) && GetKwadrat(14)) DodajBlad(14, TxtPozNieZaznaczona(13, 14));
  }
  const auto wplaty = [this] {
    if (GetPusta(nr_Suma_Wplat())) DodajBlad(nr_Suma_Wplat(), "Suma wpłaconych zaliczek nie podana");
  };
  if (FWersja.Skala) {
    WeryfikujZaliczki();
    if (FWersja.KwadratyWykluczone) wplaty();
  }
  WeryfikujDoliczenie();
  if (FWersja.Skala && !FWersja.KwadratyWykluczone) wplaty();
  WeryfikujOPP();
}

// ---- print rules ---------------------------------------------------------------------------

bool TCustPit36Spadek::GetDruk(int n) const {
  if (n >= nr_Pierwsza_Poz() && n <= nr_Ostatnia_Poz()) {
    if (const std::optional<bool> t = DrukTabeli(n)) return *t;
    // The title of the addition and the KRS number are texts the report prints itself.
    if (const int c = Kanon(n); c != 50 && c != 130) return FWersja.Skala ? DrukS(c, n) : DrukLS(c, n);
  }
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

bool TCustPit36Spadek::DrukS(int c, int n) const {
  auto wyp = [&] { return GetWypelniona(n); };
  auto dod = [&] { return GetKwota(n).raw() > 0; };
  const bool strata = JestStrata_Gos();
  if ((c >= 25 && c <= 26) || (c >= 28 && c <= 33) || (c >= 118 && c <= 129)) return wyp();
  switch (c) {
    case 19: case 44: case 51: case 115: return wyp();
    case 20: case 21: case 24: return JestPitBLubPitZ();
    case 22: return JestPitBLubPitZ() && (dod() || !strata);
    case 23: case 36: case 38: return strata;
    case 27: case 47: case 52: case 54: case 131: return dod();
    case 35: case 37: return FWersja.PitWZ ? strata && JestPitWZ() : wyp();
    case 39: return DrukS(35, Poz(35)) || DrukS(37, Poz(37));
    case 41: case 42: return FWersja.PitWZ ? !strata && JestPitWZ() : wyp();
    case 34: case 40: case 43: case 45: case 46: case 48: case 49: case 53: case 55: case 56: case 57: case 58:
    case 59: case 112: case 113: case 116: case 117:
      return true;
    case 114: return JestPitIP();
    default: return false;
  }
}

bool TCustPit36Spadek::DrukLS(int c, int n) const {
  auto wyp = [&] { return GetWypelniona(n); };
  auto dod = [&] { return GetKwota(n).raw() > 0; };
  const bool strata = JestStrata_Gos();
  if ((c >= 28 && c <= 33) || (c >= 118 && c <= 129)) return wyp();
  switch (c) {
    case 19: case 25: case 26: case 44: case 51: case 115: return wyp();
    case 20: case 21: case 24: return CzyGos();
    case 22: return CzyGos() && !strata;
    case 23: case 27: case 36: case 38: case 41: case 42: case 54: case 131: return dod();
    case 35: case 37: return FWersja.PitWZ ? strata && JestPitWZ() : wyp();
    case 39: return strata;
    case 52: return JestPitZG();
    case 114: return JestPitIPPod();
    case 34: case 40: case 43: case 45: case 46: case 48: case 49: case 53: case 55: case 56: case 57: case 58:
    case 59: case 112: case 113: case 116: case 117:
      return true;
    default: return false;
  }
}

bool TCustPit36Spadek::GetXml(int n) const {
  if (n == nr_Gos_Dochod()) return CzyGos();
  if (n == Poz(58)) return GetKwota(n).raw() > 0 || GetKwota(Poz(59)).raw() == 0;
  if (n == Poz(59)) return GetKwota(n).raw() > 0;
  return GetXmlPlatnosci(n);
}

// ---- the declaration -------------------------------------------------------------------------

bool TCustPit36Spadek::MaZalaczniki() const {
  // Every attachment the declaration ticks goes with it: a PIT/IP, PIT/Z, PIT/BR, PIT/SE,
  // PIT/MIT, PIT/PM or PIT/NZI without any of the others would otherwise be declared and not sent.
  return JestOrdZU() || JestPitB() || JestPitO() || JestPitZG() || JestPitWZ() || JestPitBR() || JestPitIP() ||
         JestPitZ() || JestPitSE() || JestPitMIT() || JestPitPM() || JestPitNZI();
}

bool TCustPit36Spadek::JestZal(TZalSpadek z) const {
  switch (z) {
    case TZalSpadek::PitB: return JestPitBPod();
    case TZalSpadek::PitBR: return JestPitBRPod();
    case TZalSpadek::PitZ: return JestPitZPod();
    case TZalSpadek::PitSE: return JestPitSEPod();
    case TZalSpadek::PitNZI: return JestPitNZIPod();
    case TZalSpadek::PitIP: return JestPitIPPod();
    case TZalSpadek::PitO: return JestPitO();
    case TZalSpadek::PitZG: return JestPitZGPod();
    case TZalSpadek::PitMIT: return JestPitMITPod();
    case TZalSpadek::PitPM: return JestPitPMPod();
    case TZalSpadek::PitWZ: return JestPitWZPod();
  }
  return false;
}

void TCustPit36Spadek::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", GetNamespace());
  auto zakres = [&](int od, int do_) {
    for (int n = Poz(od); n <= Poz(do_); ++n) XmlPozycja(n, poz);
  };
  XmlRodzKorekty(poz);
  if (GetKwadrat(11) || RokZwol() > 0) {
    XmlZaznacz(11, poz);
    // PIT-36S writes the year as a number ("0" for none), PIT-36LS as text (empty for none).
    XmlPozycjaTekst(nr_Rok_Zwol(), FWersja.Skala ? std::to_string(RokZwol()) : RokZwolTekst(), poz);
  }
  for (int n = 12; n <= FWersja.OstatniKwadrat; ++n)
    if (!(FWersja.KwadratyWykluczone && n == 14 && GetKwadrat(13))) XmlZaznaczGdy(n, GetKwadrat(n), poz);
  for (int n = Poz(20); n <= Poz(49); ++n) XmlPozycja(n, poz);
  if (FWersja.Skala) {
    if (!GetTytulDolicz().empty()) XmlPozycjaTekst(nr_Doliczenia_Tytul(), GetTytulDolicz(), poz);
    zakres(51, 59);
  } else {
    if (JestDoliczenie()) {
      XmlPozycjaTekst(nr_Doliczenia_Tytul(), GetTytulDolicz(), poz);
      XmlPozycjaTekst(nr_Doliczenia_Kwota(), GetKwotaXml(nr_Doliczenia_Kwota()), poz);
    }
    zakres(52, 59);
  }
  XmlZaliczki(poz);
  zakres(112, 129);
  if (JestOPP()) XmlOPP(poz);
  if (!GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);
  for (const TZalSpadekPoz& z : FWersja.Zalaczniki) {
    if (z.Nr <= 0 || !JestZal(z.Zal)) continue;
    const bool liczba = z.Zal == TZalSpadek::PitZG || z.Zal == TZalSpadek::PitNZI;
    XmlPozycjaTekst(z.Nr, !liczba ? "1" : z.Zal == TZalSpadek::PitZG ? GetLiczbaPitZG() : GetLiczbaPitNZI(), poz);
  }
}
