// The PIT-28 family: load and save, the compute rate by rate, the checks, the print rules and
// the declaration elements of both versions.
#include "model/lumpsum/custPit28.h"

#include <algorithm>
#include <utility>

#include "core/Bledy.h"
#include "core/XmlText.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"
#include "model/lumpsum/StawkiRyczaltu.h"
#include "platform/NumberFormat.h"
#include "platform/Text.h"

namespace {

// One revenue column: its rate, its boxes in the rows of section D (0: the row has none), and
// its index among the columns of the authority's revenue (-1 for the private-rental columns,
// which that revenue does not have). Column i has its total in box 50 + i, its share in 74 + i,
// its deduction of box 103 in 107 + i, its revenue after deductions in 130 + i, its base in
// 195 + i and its lump sum in 210 + i.
struct TKolumna {
  long double Stawka;
  int Wlasna;     // own business
  int Spolka;     // partnerships (from PIT-28/B)
  int Najem;      // private rental
  int Przetw;     // processed farm products
  int Art17;
};

constexpr TKolumna kKolumny[12] = {
    {0.02L, 0, 0, 0, 48, 0},   {0.03L, 25, 35, 0, 0, 1},  {0.055L, 26, 36, 0, 0, 2}, {0.085L, 0, 0, 45, 0, -1},
    {0.085L, 27, 37, 0, 0, 3}, {0.10L, 28, 38, 0, 0, 4},  {0.12L, 29, 39, 0, 0, 5},  {0.125L, 0, 0, 46, 0, -1},
    {0.125L, 30, 40, 0, 0, 6}, {0.14L, 31, 41, 0, 0, 7},  {0.15L, 32, 42, 0, 0, 8},  {0.17L, 33, 43, 0, 0, 9},
};

// The revenue column of the authority's column k (0..9, 2% to 17%). The boxes of such a
// column in sections H to J follow k: increase 145 + k, decrease 158 + k, revenue after them
// 171 + k, earlier decrease 184 + k; from 3% on the second deduction is in 119 + k.
constexpr int kKolumnaArt17[10] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11};

constexpr std::int64_t kZl = 10000;

std::int64_t N(std::int64_t r) { return r < 0 ? 0 : r; }

const TListaId& BrakListy() {
  static const TListaId pusta;
  return pusta;
}

}  // namespace

TCustPit28::TCustPit28(const TCechyFormy& cechy, const TCechyPit28& wersja) : TPitGL(cechy), FWersja(wersja) {
  UstawPola({
      {.Od = 20, .Do = 252, .Rodzaj = 1, .TypPola = tpKwota},
      // Exempt revenue of the reliefs, revenue by rate, the authority's revenue.
      {.Od = 20, .Flagi = fpZapisOdczyt},
      {.Od = 22, .Flagi = fpZapisOdczyt},
      {.Od = 24, .Flagi = fpZapisOdczyt},
      {.Od = 25, .Do = 33, .Flagi = fpZapisOdczyt},
      {.Od = 45, .Do = 46, .Flagi = fpZapisOdczyt},
      {.Od = 48, .Flagi = fpZapisOdczyt},
      {.Od = 63, .Do = 72, .Flagi = fpZapisOdczyt},
      {.Od = 74, .Do = 95, .TypPola = tpProcent},
      // Deductions from revenue; the PIT/D ones are replaced by PIT/D's amounts when it is attached.
      {.Od = 96, .Flagi = fpZapisOdczyt, .Lista = 73},
      {.Od = 100, .Flagi = fpZapisOdczyt | fpPolePitD},
      {.Od = 102, .Flagi = fpZapisOdczyt | fpPolePitD},
      {.Od = 104, .Flagi = fpZapisOdczyt, .Lista = 80},
      {.Od = 105, .Flagi = fpZapisOdczyt},
      {.Od = 183, .Flagi = fpZapisOdczyt},
      {.Od = 195, .Do = 207, .TypPola = tpZlote},
      {.Od = 208, .Do = 209, .Flagi = fpZapisOdczyt},
      {.Od = 224, .Flagi = fpZapisOdczyt, .Lista = 79},
      {.Od = 225, .Do = 226, .Flagi = fpZapisOdczyt},
      {.Od = 230, .Flagi = fpZapisOdczyt | fpPolePitD},
      {.Od = 231, .TypPola = tpZlote},
      {.Od = 232, .TypPola = tpRok, .Flagi = fpZapisOdczyt},
      {.Od = 233, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 235, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 236, .Do = 237, .TypPola = tpZlote},
      {.Od = 238, .Do = 249, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 250, .Flagi = fpZapisOdczyt},
      {.Od = 252, .Flagi = fpZapisOdczyt},
  });
  // Without PIT/WZR the increases, the decreases and the unsettled value are typed in.
  if (!FWersja.PitWZR) UstawPola({{.Od = 144, .Flagi = fpZapisOdczyt}, {.Od = 157, .Flagi = fpZapisOdczyt},
                                  {.Od = 170, .Flagi = fpZapisOdczyt}});
}

// ---- ticks ---------------------------------------------------------------------------------

void TCustPit28::SetZwol(int k, bool wartosc) {
  bool* kwadraty[] = {&Zwol1, &Zwol2, &Zwol3};
  if (k < 1 || k > 3) return;
  bool& z = *kwadraty[k - 1];
  if (z == wartosc) return;
  z = wartosc;
  if (wartosc)
    for (bool* inny : kwadraty)
      if (inny != &z) *inny = false;
}

int TCustPit28::GetZwolRok() const {
  return static_cast<int>(kalvar::roundHalfEven(GetKwota(nr_Zwol_Rok()).raw(), 4));
}

bool TCustPit28::GetKwadrat(int n) const {
  switch (n) {
    case 19: return Ulga1;
    case 21: return Ulga2;
    case 23: return Ulga3;
    default: return false;
  }
}

bool TCustPit28::GetZnacznik(const std::string& nazwa) const {
  const std::pair<const char*, bool> znaczniki[] = {{"bZwol_1", Zwol1},         {"bZwol_2", Zwol2},
                                                    {"bZwol_3", Zwol3},         {"bDod_Info_1", DodInfo1},
                                                    {"bDod_Info_2", DodInfo2}};
  for (const auto& [n, z] : znaczniki)
    if (nazwa == n) return z;
  return TPitGL::GetZnacznik(nazwa);
}

int TCustPit28::GetFontSize() const {
  const std::int64_t t = GetKwota(62).raw() + GetKwota(73).raw();
  if (t > 1000000 * kZl) return 8;
  if (t > 100000 * kZl) return 9;
  return 10;
}

// ---- load and save -------------------------------------------------------------------------

void TCustPit28::Wczytaj(int id) {
  TPitGL::Wczytaj(id);  // suspends recompute until the compute at the end
  WczytajZapl();
  WczytajOPP();
  WczytajPitD();
  WczytajKDR();
  WczytajRachunek();
  WczytajPelnomocnik();

  rw().OpenLogiczne(id);
  Zwol1 = rw().ReadZazn(id, nr_Zwol(), 1);
  Zwol2 = rw().ReadZazn(id, nr_Zwol(), 2);
  Zwol3 = rw().ReadZazn(id, nr_Zwol(), 3);
  DodInfo1 = rw().ReadZazn(id, nr_Dod_Info_1(), 0);
  DodInfo2 = rw().ReadZazn(id, nr_Dod_Info_2(), 0);
  Ulga1 = rw().ReadZazn(id, 20, 0);
  Ulga2 = rw().ReadZazn(id, 22, 0);
  Ulga3 = rw().ReadZazn(id, 24, 0);
  rw().CloseLogiczne();

  // The partnership revenue is never kept with the return: PIT-28/B gives it at every load.
  const std::array<Currency, 9> spolki =
      JestPit28B() ? SumyPit28B(GetListaIdZal(xlPit28B, BrakListy())) : std::array<Currency, 9>{};
  for (int k = 0; k < 9; ++k) SetKwota(35 + k, spolki[static_cast<std::size_t>(k)]);
  FSumyWZR = FWersja.PitWZR && JestPitWZR() ? SumyPitWZR(GetListaIdZal(xlPitWZR, BrakListy()))
                                            : std::array<Currency, 8>{};
  WczytajKwotyPitD();
  WczytajKwotyPitO();
  Oblicz();
}

void TCustPit28::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();
    ZapiszAdresPod();
    ZapiszKwoty();
    ZapiszZapl();
    ZapiszDlaPitO();
    ZapiszOPP();
    ZapiszPitD();
    ZapiszKDR();
    ZapiszRachunek();
    ZapiszPelnomocnik();
    const int id = GetId();
    rw().OpenLogiczne(id);
    rw().WriteZazn(id, nr_Zwol(), 1, Zwol1);
    rw().WriteZazn(id, nr_Zwol(), 2, Zwol2);
    rw().WriteZazn(id, nr_Zwol(), 3, Zwol3);
    rw().WriteZazn(id, nr_Dod_Info_1(), 0, DodInfo1);
    rw().WriteZazn(id, nr_Dod_Info_2(), 0, DodInfo2);
    rw().WriteZazn(id, 20, 0, Ulga1);
    rw().WriteZazn(id, 22, 0, Ulga2);
    rw().WriteZazn(id, 24, 0, Ulga3);
    rw().CloseLogiczne();
  });
}

void TCustPit28::WczytajKwotyPitD() {
  // Per amount the total of the form (1st of its six positions) and the total for a lump-sum
  // return (3rd): the latter when it is given.
  TPitGL::WczytajKwotyPitD([](const TPozycjaPitD& pozycja) {
    const Currency y = pozycja(2);
    return y.raw() > 0 ? y : pozycja(0);
  });
}

// ---- compute -------------------------------------------------------------------------------

Currency TCustPit28::MaxOdDochPod() const {
  return Currency::fromRaw(N(GetKwota(62).raw() + GetKwota(73).raw() - GetKwota(96).raw() - GetKwota(97).raw()));
}

Currency TCustPit28::LimitZaplSpolPod() const {
  return Currency::fromRaw(N(GetKwota(62).raw() + GetKwota(73).raw() - GetKwota(96).raw()));
}

void TCustPit28::Oblicz() {
  {
    TWstrzymanie wstrzymanie(*this);
    ObliczPola();
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the lump sum due
}

void TCustPit28::ObliczPola() {
  auto k = [&](int n) { return GetKwota(n).raw(); };
  auto ustaw = [&](int n, std::int64_t r) { SetKwota(n, Currency::fromRaw(r)); };
  auto suma = [&](int od, int do_) { return SumaZakresu(od, do_).raw(); };
  auto obniz = [&](int n, std::int64_t limit) {  // lowered to the limit when above it
    if (k(n) > limit) ustaw(n, limit);
  };
  auto udzial = [&](std::int64_t podstawa, int kolumna) {
    return Udzial(Currency::fromRaw(podstawa), GetKwota(50 + kolumna));
  };

  // Section D: totals of the rows and of the columns.
  ustaw(34, suma(25, 33));
  ustaw(44, suma(35, 43));
  ustaw(47, k(45) + k(46));
  ustaw(49, k(48));
  ustaw(62, k(34) + k(44) + k(47) + k(49));
  ustaw(73, suma(63, 72));
  for (int i = 0; i < 12; ++i) {
    const TKolumna& c = kKolumny[i];
    std::int64_t s = 0;
    for (int n : {c.Wlasna, c.Spolka, c.Najem, c.Przetw})
      if (n > 0) s += k(n);
    ustaw(50 + i, s);
  }
  // The bases of the splits by business revenue: all business revenue, own and in
  // partnerships, with the authority's revenue outside its 2% column (D), and with the
  // processed farm products (C). The rental columns take no part of these splits.
  const std::int64_t d = k(34) + k(44) + k(73) - k(63);
  const std::int64_t c = d + k(48);

  // Shares of each column in the whole revenue.
  const std::int64_t t = k(62) + k(73);
  if (t != 0) {
    for (int i = 0; i < 12; ++i) SetKwota(74 + i, udzial(t, i));
    for (int j = 0; j < 10; ++j) SetKwota(86 + j, Udzial(Currency::fromRaw(t), GetKwota(63 + j)));
  } else {
    ClearKwoty(74, 95);
  }

  // Section E.
  ustaw(97, std::min(GetZaplSpolPod().Kwota.raw(), LimitZaplSpolPod().raw()));
  ustaw(98, std::min(PitO_OdDochPod().raw(), MaxOdDochPod().raw()));
  ustaw(99, N(k(62) + k(73) - k(96) - k(97) - k(98)));
  if (JestPitD()) ustaw(100, PitD_Kwota1().raw());
  obniz(100, k(99));
  ustaw(101, N(k(99) - k(100)));
  if (JestPitD()) ustaw(102, PitD_Kwota2().raw());
  obniz(102, k(101));
  ustaw(103, k(96) + k(97) + k(98) + k(100) + k(102));
  ustaw(106, k(104) + k(105));

  // The authority's revenue goes through the same sections, column by column.
  const bool art17 = k(73) > 0;
  TPrzychodArt17<10> a;
  for (std::size_t j = 0; j < 10; ++j) {
    a.Przychod[j] = GetKwota(63 + static_cast<int>(j));
    a.Udzial[j] = GetKwota(86 + static_cast<int>(j));
  }
  auto sumaArt17 = [&](int n, const Kwoty_2_17& kwoty) { ustaw(n, art17 ? kwoty.Suma().raw() : 0); };
  a.Odliczenia(Dodatnia(GetKwota(103)), Dodatnia(GetKwota(106)), 1);

  // Section F: box 103 by the shares in the whole revenue, box 106 by the shares in business
  // revenue (not the 2% and the rental columns).
  ClearKwoty(107, 119);
  if (k(103) > 0) {
    for (int i = 0; i < 12; ++i)
      SetKwota(107 + i, OdliczenieWgUdzialu(GetKwota(50 + i), GetKwota(74 + i), GetKwota(103)));
    sumaArt17(119, a.Odl);
  }
  ClearKwoty(120, 129);
  if (k(106) > 0) {
    for (int j = 1; j < 10; ++j) {
      const int i = kKolumnaArt17[j];
      SetKwota(119 + j, OdliczenieWgUdzialu(Currency::fromRaw(N(k(50 + i) - k(107 + i))), udzial(d, i),
                                            GetKwota(106)));
    }
    sumaArt17(129, a.Odl2);
  }

  // Section G.
  for (int i = 0; i < 12; ++i) {
    const int j = kKolumny[i].Art17;
    ustaw(130 + i, N(k(50 + i) - k(107 + i) - (j >= 1 ? k(119 + j) : 0)));
  }
  sumaArt17(142, a.PoOdliczeniach);
  ustaw(143, suma(130, 142));

  // Section H: with PIT/WZR the increases and decreases come from its sections (increasing:
  // C, D, G, H; decreasing: B, E, F, I). The decreases reduce only the revenue they may reduce
  // (all but private rental); what exceeds it is not lost but carried to later years (box 170).
  const std::array<Currency, 8>& w = FSumyWZR;
  const std::int64_t zmniejszajace = w[0].raw() + w[3].raw() + w[4].raw() + w[7].raw();
  if (FWersja.PitWZR) {
    ustaw(144, w[1].raw() + w[2].raw() + w[5].raw() + w[6].raw());
    ustaw(157, std::min(zmniejszajace, N(k(143) + k(144) - k(133) - k(137))));
  }
  a.Zmiany(Dodatnia(GetKwota(144)), Dodatnia(GetKwota(157)));
  auto rozdziel = [&](int kwota, int pierwsze, int art17Pole, const Kwoty_2_17& wgArt17) {
    ClearKwoty(pierwsze, pierwsze + 10);
    if (k(kwota) <= 0) return;
    for (int j = 0; j < 10; ++j)
      SetKwota(pierwsze + j, ProcentKwoty(GetKwota(kwota), udzial(c, kKolumnaArt17[j])));
    sumaArt17(art17Pole, wgArt17);
  };
  rozdziel(144, 145, 155, a.Zwieksz);
  ustaw(156, suma(145, 155));
  rozdziel(157, 158, 168, a.Zmniejsz);
  ustaw(169, suma(158, 168));

  // Section I.
  for (int j = 0; j < 10; ++j) ustaw(171 + j, N(k(130 + kKolumnaArt17[j]) + k(145 + j) - k(158 + j)));
  sumaArt17(181, a.PoZmianach);
  ustaw(182, suma(171, 181));
  // Unsettled: the decreases less what they took off the revenue of section I. A column's part
  // above its revenue took only that revenue; another column's room does not make up for it.
  if (FWersja.PitWZR) {
    const std::int64_t przedZmniejszeniem = k(143) - k(133) - k(137) + k(156);
    ustaw(170, N(zmniejszajace - (przedZmniejszeniem - k(182))));
  }

  // Section J: the earlier decreases, at most the revenue left.
  obniz(183, k(182));
  a.Podstawy(Dodatnia(GetKwota(183)), StawkiRyczaltu);
  rozdziel(183, 184, 194, a.Nierozl);

  // Section K (whole złoty) and L (the lump sum by rate).
  for (int i = 0; i < 12; ++i) {
    const int j = kKolumny[i].Art17;
    const long double x = j < 0 ? GetKwota(130 + i) : Currency::fromRaw(k(171 + j) - k(184 + j));
    SetKwota(195 + i, Nieujemna(Zaokraglij(x, 0)));
    SetKwota(210 + i, Ryczalt(GetKwota(195 + i), kKolumny[i].Stawka));
  }
  sumaArt17(207, a.Podstawa);
  sumaArt17(222, a.Ryczalt);
  ustaw(223, suma(210, 222));

  // Section M, N and P.
  ustaw(227, N(k(223) + k(224) - k(226)));
  ustaw(228, std::min(PitO_OdPodatPod().raw(), MaxOdPodat().raw()));
  ustaw(229, N(k(227) - k(228)));
  if (JestPitD()) ustaw(230, PitD_Kwota3().raw());
  obniz(230, k(229));
  SetKwota(231, Nieujemna(Zaokraglij(Currency::fromRaw(k(229) - k(230)), 0)));
  ustaw(236, N(k(231) + k(233) - k(235)));
  ustaw(237, N(k(235) - k(231) - k(233)));
}

// ---- checks --------------------------------------------------------------------------------

void TCustPit28::WeryfikujZwol() {
  if (!GetWypelniona(nr_Zwol_Rok()) && !GetWypelniona(nr_Zwol_Kwota())) return;
  const int rok = GetZwolRok();
  if (rok != 0 && (rok < RokStratOd() || rok > RokStratDo()))
    DodajBlad(nr_Zwol_Rok(), TxtZakresLat(RokStratOd(), RokStratDo()));
  if (rok == 0) DodajBlad(nr_Zwol_Rok(), "Rok podatkowy musi być podany");
  if (GetKwota(nr_Zwol_Kwota()).raw() == 0) DodajBlad(nr_Zwol_Kwota(), "Kwota musi być podana");
}

void TCustPit28::WeryfikujPitD() {
  const int kto = nr_PitD_Kto();
  const int form = nr_PitD_Form();
  const int info = form + 1;
  auto wzor = [](int a, int b) {
    return "Gdy wypełniono poz. " + std::to_string(a) + " należy również wypełnić poz. " + std::to_string(b);
  };
  const char* const innyFormularz = "Pozycję wypełniają podatnicy, którzy PIT/D dołączyli do innego niż składane zeznanie";
  const bool ktoPodany = PitD_KtoPodany();
  const bool formPodany = PitD_FormPodany();
  const bool infoPodane = !kalvar::trim(GetPitD_Info()).empty();
  if (JestPitD() && ktoPodany) DodajBlad(kto, innyFormularz);
  if (JestPitD() && formPodany) DodajBlad(form, innyFormularz);
  if (ktoPodany && !formPodany) DodajBlad(form, wzor(kto, form));
  if (formPodany && !ktoPodany) DodajBlad(form, wzor(form, kto));
  if (!JestPitD() && GetPitD_Kto() == 2 && !infoPodane)
    DodajBlad(info, "Jeżeli w poz. " + std::to_string(kto) + " zaznaczono kwadrat 2, należy również wypełnić poz. " +
                        std::to_string(info));
  if (infoPodane) {
    if (!ktoPodany) DodajBlad(kto, wzor(info, kto));
    if (!formPodany) DodajBlad(form, wzor(info, form));
  }
}

void TCustPit28::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  if (GetRodzKorekty() == 2 && !PrzyczynaPodana()) {
    // The reason of a correction has no box of the form: the window leads to its field.
    Blad = TBlad{.NrPola = 273 + FWersja.K, .OpisNR = "6a", .OpisBL = "Należy podać przyczynę złożenia korekty"};
    AddBlad(Blad);
  }
  WeryfikujAdresPod();
  WeryfikujKwadratKwota(19, Ulga1);
  WeryfikujKwadratKwota(21, Ulga2);
  WeryfikujPitO(21, Ulga2);  // the relief for families of four or more needs PIT/O
  WeryfikujKwadratKwota(23, Ulga3);

  // Private rental at 8.5%.
  const std::int64_t najem = GetKwota(45).raw();
  auto przekracza = [](std::int64_t limit) { return "Kwota przekracza " + KwotaEkran(Currency::fromRaw(limit)) + " zł"; };
  if (najem > FWersja.LimitNajmuBladRaw) {
    DodajBlad(45, przekracza(FWersja.LimitNajmuBladRaw));
  } else if (FWersja.LimitNajmuOstrzezenieRaw > 0 && najem > FWersja.LimitNajmuOstrzezenieRaw) {
    Blad = TBlad{.NrPola = 45, .OpisNR = "45", .OpisBL = przekracza(FWersja.LimitNajmuOstrzezenieRaw)};
    AddOstrzez(Blad);
  }

  if (GetKwota(62).raw() + GetKwota(73).raw() < GetKwota(96).raw() + GetKwota(97).raw() + GetKwota(98).raw())
    DodajBlad(96, "Poz. 96, 97 i 98 - suma odliczeń przekracza sumę przychodów z poz. 62 i 73");
  WeryfikujZwol();
  WeryfikujOPP();
  WeryfikujPitD();
  WeryfikujRachunek();
}

// ---- print rules ---------------------------------------------------------------------------

bool TCustPit28::BrakPrzychodu() const { return GetKwota(62).raw() == 0 && GetKwota(73).raw() == 0; }

bool TCustPit28::UdzialKolumny(int k) const { return GetKwota(74 + kKolumnaArt17[k]).raw() > 0; }

bool TCustPit28::GetDruk(int n) const {
  auto wyp = [&](int b) { return GetWypelniona(b); };
  auto dod = [&](int b) { return GetKwota(b).raw() > 0; };
  auto ktorys = [&](int od, int do_, auto&& test) {
    for (int b = od; b <= do_; ++b)
      if (test(b)) return true;
    return false;
  };
  auto druk = [&](int b) { return GetDruk(b); };
  const bool wzr = FWersja.PitWZR;

  if ((n >= 25 && n <= 33) || n == 45 || n == 46 || n == 48 || (n >= 63 && n <= 72)) return wyp(n);
  if (n >= 35 && n <= 43) return dod(n);
  if (n >= 51 && n <= 61 && n != 53 && n != 57) {
    const TKolumna& c = kKolumny[n - 50];
    return druk(c.Wlasna) || druk(c.Spolka);
  }
  if (n >= 74 && n <= 85) return druk(50 + n - 74);
  if (n >= 86 && n <= 95) return druk(63 + n - 86);
  if (n >= 107 && n <= 118) return dod(n) || druk(50 + n - 107);
  if (n >= 120 && n <= 128) return dod(n) || (druk(106) && druk(50 + kKolumnaArt17[n - 119]));
  if (n >= 130 && n <= 141) return dod(n) || druk(50 + n - 130) || BrakPrzychodu();
  if (n >= 210 && n <= 221) return dod(n) || druk(50 + n - 210) || BrakPrzychodu();
  if (n >= 145 && n <= 154) return dod(144) && UdzialKolumny(n - 145);
  if (n >= 158 && n <= 167) return dod(157) && UdzialKolumny(n - 158);
  if (n >= 171 && n <= 180) return UdzialKolumny(n - 171);
  if (n >= 184 && n <= 193) return druk(183) && UdzialKolumny(n - 184);
  if (n >= 195 && n <= 206) return dod(n) || druk(74 + n - 195);
  if (n >= 238 && n <= 249) return wyp(n) && !Zwol1;
  switch (n) {
    case 20: case 22: case 24: case 96: case 104: case 105: case 183: case 208: case 209: case 225: case 226:
    case 233: case 250:
      return wyp(n);
    case 144: case 157:
      return wzr ? dod(n) : wyp(n);
    case 170:
      return wzr ? dod(n) || druk(169) : wyp(n);
    case 34: return ktorys(25, 33, wyp);
    case 44: return JestPit28B();
    case 47: return wyp(45) || wyp(46);
    case 49: case 50: return druk(48);
    case 53: return druk(45);
    case 57: return druk(46);
    case 62: return dod(62) || ktorys(50, 61, druk);
    case 73: return ktorys(63, 72, druk);
    case 97: return !KwotaPusta(GetZaplSpolPod());
    case 98: case 228: return JestPitO();
    case 99: case 101: case 103: case 106: case 143: case 182: case 223: case 227: case 229: case 231:
      return true;
    case 100: case 102: case 230: return dod(n) || JestPitD();
    case 119: case 142: case 168: case 181: case 207: case 222: return dod(73);
    case 129: return dod(73) && wyp(106);
    case 155: return wzr ? dod(73) : dod(144) && dod(73);
    case 156: return dod(144);
    case 169: return dod(169) || dod(157);
    case 194: return druk(183) && dod(73);
    case 224: return wyp(224) || druk(225);
    case 232: case 252: return dod(n);
    case 235: case 236: return !Zwol1;
    case 237: return druk(236);
    default: break;
  }
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

// ---- the declaration -------------------------------------------------------------------------

void TCustPit28::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1(root);
  XmlPozycjeSzczegolowe(root);
}

bool TCustPit28::MaZalaczniki() const {
  return JestOrdZU() || JestPit28B() || JestPitWZR() || JestPitD() || JestPit2K() || JestPitO();
}

void TCustPit28::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  const int k = FWersja.K;
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", GetNamespace());
  if (JestKorekta() && GetRodzKorekty() > 0) poz.addTextChild("P_6A", GetNamespace(), GetRodzKorektyStr());
  XmlZaznaczGdy(19, Ulga1, poz);
  XmlPozycja(20, poz);
  XmlZaznaczGdy(21, Ulga2, poz);
  XmlPozycja(22, poz);
  XmlZaznaczGdy(23, Ulga3, poz);
  XmlPozycja(24, poz);
  for (int n = 25; n <= 231; ++n) XmlPozycja(n, poz);
  if (GetZwolRok() > 0) {
    XmlPozycjaTekst(nr_Zwol_Rok(), GetZwolRokStr(), poz);
    XmlPozycjaTekst(nr_Zwol_Kwota(), GetKwotaXml(nr_Zwol_Kwota()), poz);
  }
  if (Zwol1 || Zwol2 || Zwol3) XmlPozycjaTekst(nr_Zwol(), Zwol1 ? "1" : Zwol2 ? "2" : "3", poz);
  for (int n = 235; n <= 250; ++n) XmlPozycja(n, poz);
  if (JestOPP()) XmlOPP(poz);
  if (!GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);
  if (JestPitO()) XmlZaznacz(256, poz);
  if (JestPitD()) {
    XmlZaznacz(257, poz);
    if (JestPit2K()) XmlZaznacz(258, poz);
  } else if (PitD_Podane()) {
    XmlPozycjaTekst(nr_PitD_Kto(), GetPitD_KtoStr(), poz);
    XmlPozycjaTekst(nr_PitD_Form(), GetPitD_FormStr(), poz);
    if (PitD_InfoPodane()) XmlPozycjaTekst(nr_PitD_Form() + 1, TekstJednaLinia(GetPitD_Info()), poz);
  }
  if (JestPit28B()) XmlZaznacz(259, poz);
  if (FWersja.PitWZR && JestPitWZR()) XmlZaznacz(260, poz);
  if (KdrPod) XmlZaznacz(263 + k, poz);
  XmlZaznaczGdy(nr_Dod_Info_1(), DodInfo1, poz);
  XmlZaznaczGdy(nr_Dod_Info_2(), DodInfo2, poz);
  if (RachunekPodany()) XmlRachunek(poz);
}
