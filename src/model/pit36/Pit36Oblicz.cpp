// The PIT-36 compute of both versions: part E of each person, the children's income, losses,
// contributions and deductions (E.3 to G), the corrections of the base (H), the tax with the
// foreign income and its credit, the deductions from tax, the advances, the monthly totals,
// the child-relief refund and the settlement (I to N).
//
// Every box is named by its number in the version of 2022 and brought to the version's own by
// Poz; a box the version lacks reads 0 and is never written. A person's part E box is the
// taxpayer's + 62 (PozE), a person's box of parts F to H the taxpayer's + 1. Sums and
// differences run on ten-thousandths exactly; a product or quotient is formed in extended
// precision and kept to the ten-thousandth before any rounding the form asks for.
#include <algorithm>
#include <cstdint>

#include "model/PodatekSkala.h"
#include "model/pit36/custPit36.h"

namespace {

using Raw = std::int64_t;

Raw Nieujemny(Raw r) { return r < 0 ? 0 : r; }

// Half an amount, kept to the ten-thousandth (a half of one ten-thousandth to the even one)
// before any rounding of the form.
Currency Polowa(Currency a) { return Currency(static_cast<long double>(a) / 2.0L); }

}  // namespace

// ---- auxiliary quantities ------------------------------------------------------------------

Currency TCustPit36::MaxOdDochPod() const { return GetKwota(Poz(222)); }
Currency TCustPit36::MaxOdDochMal() const { return GetKwota(Poz(223)); }
Currency TCustPit36::MaxOdPodat() const { return GetKwota(Poz(311)); }

Currency TCustPit36::SumaZaliczek() const {
  return SumaListy({Poz(150), Poz(212), Poz(215), Poz(216), nr_Zapl_Podatek30g_Razem_Pod(),
                    nr_Zapl_Podatek30g_Razem_Mal()});
}

Currency TCustPit36::DochodDoUlgiNaDziecko() const {
  Raw d = GetKwota(Poz(149)).raw() - GetKwota(Poz(220)).raw();
  if (GetWspolnie()) d += GetKwota(Poz(211)).raw() - GetKwota(Poz(221)).raw();
  return Currency::fromRaw(Nieujemny(d));
}

void TCustPit36::WczytajUlgiNaDzieci() {
  for (int o = 0; o < 2; ++o) FUlgaDzieci[o] = FSumaUlgDzieci[o] = Currency();
  if (!JestPitO()) return;
  const int poz = FWersja.PitO_UlgaPod;
  FUlgaDzieci[0] = KwotaPitO(poz);
  FUlgaDzieci[1] = KwotaPitO(poz + 1);
  const auto [pod, mal] = SumaCalDzieci(LiczbaPitO());
  FSumaUlgDzieci[0] = pod;
  FSumaUlgDzieci[1] = mal;
}

// ---- the frame ------------------------------------------------------------------------------

void TCustPit36::Oblicz() {
  {
    const TWstrzymanie wstrzymanie(*this);
    ObliczZrodlaPod();
    ObliczZrodlaMal();
    ObliczPola();
    ObliczPodatek();
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the tax due
}

// ---- part E --------------------------------------------------------------------------------

void TCustPit36::ObliczZrodla(int o) {
  if (o == 1 && !GetWspolnie()) {
    // The spouse's table and the spouse's own entries go together: both value records empty.
    for (int n30 = 151; n30 <= 212; ++n30) {
      const int n = Poz(n30);
      if (Poprawny(n)) Kwoty[n] = Kwoty2[n] = recKwota{Currency(), true};
    }
    return;
  }
  auto k = [&](int n30) { return GetKwota(PozE(n30, o)).raw(); };
  auto ustaw = [&](int n30, Raw r) { SetKwota(PozE(n30, o), Currency::fromRaw(r)); };
  const TzPitZG& zg = o == 0 ? FZGPod : FZGMal;

  // An income-source box: what the person entered plus what the PIT/ZG carry. A box of the
  // version that is entered (the 50%-cost and mandate parts of 2022) is left as it stands.
  auto zrodlo = [&](int n30, Currency zagr) {
    const int n = PozE(n30, o);
    if (Poprawny(n) && Info[n].Pole2) ustaw(n30, Kwoty2[n].Kwota.raw() + zagr.raw());
  };
  zrodlo(89, zg.Wyn_Przych);
  zrodlo(90, zg.Wyn_Koszty);
  zrodlo(94, zg.Wyn50_Przych);
  zrodlo(95, zg.Wyn50_Koszty);

  // Business: PIT/Z when the person has it (by its ticks), else PIT/B; the foreign business
  // income adds to it, a foreign business loss does not.
  const Raw zgGos = Dochod(zg.Gos_Przych, zg.Gos_Koszty).raw();
  const bool pitZ = o == 0 ? JestPitZPod() : JestPitZMal();
  // revenue, costs, income, loss of the domestic part
  const Raw gos[4] = {pitZ ? FPitZ[o][0].raw() : FPitB[o][0].raw(), pitZ ? FPitZ[o][1].raw() : FPitB[o][1].raw(),
                      pitZ ? FPitZ[o][2].raw() : FPitB[o][2].raw(), pitZ ? FPitZ[o][4].raw() : FPitB[o][3].raw()};
  ustaw(99, gos[0] + zg.Gos_Przych.raw());
  ustaw(100, gos[1] + zg.Gos_Koszty.raw());
  ustaw(101, zgGos + gos[2]);
  if (pitZ) ustaw(104, FPitZ[o][3].raw());  // without PIT/Z the box keeps what it holds
  ustaw(102, gos[3]);
  if (o == 0 ? JestPitDSPod() : JestPitDSMal()) {
    ustaw(105, (o == 0 ? PitDS_PrzychPod() : PitDS_PrzychMal()).raw());
    ustaw(106, (o == 0 ? PitDS_KosztyPod() : PitDS_KosztyMal()).raw());
  }
  zrodlo(110, zg.Os_Przych);
  zrodlo(111, zg.Os_Koszty);
  zrodlo(117, zg.Naj_Przych);
  zrodlo(118, zg.Naj_Koszty);
  zrodlo(115, zg.Zlec_Przych);
  zrodlo(116, zg.Zlec_Koszty);
  zrodlo(121, zg.Aut_Przych);
  zrodlo(122, zg.Aut_Koszty);
  zrodlo(126, zg.Aut50_Przych);
  zrodlo(127, zg.Aut50_Koszty);
  zrodlo(140, zg.Inne_Przych);
  zrodlo(141, zg.Inne_Koszty);

  // Income and loss of a row from the same two sums; a sub-row nets with its row.
  auto wiersz = [&](Raw przych, Raw koszty, int dochod, int strata) {
    ustaw(dochod, Nieujemny(przych - koszty));
    ustaw(strata, Nieujemny(koszty - przych));
  };
  wiersz(k(89) + k(94), k(90) + k(95), 91, 92);
  ustaw(97, k(96));
  wiersz(k(105), k(106), 107, 108);
  wiersz(k(110) + k(115), k(111) + k(116), 112, 113);
  wiersz(k(117), k(118), 119, 120);
  wiersz(k(121) + k(126), k(122) + k(127), 123, 124);
  wiersz(k(128), k(129), 130, 131);
  wiersz(k(132), k(133), 134, 135);
  wiersz(k(136), k(137), 138, 139);
  wiersz(k(140) + k(145) + k(146), k(141), 142, 143);

  auto suma = [&](std::initializer_list<int> pola) {
    Raw s = 0;
    for (int n30 : pola) s += k(n30);
    return s;
  };
  ustaw(147, suma({89, 94, 96, 99, 105, 110, 115, 117, 121, 126, 128, 132, 136, 140, 145, 146}));
  ustaw(148, suma({90, 95, 100, 106, 111, 116, 118, 122, 127, 129, 133, 137, 141}));
  // The income of the business row from PIT/Z's exemption (104) and the losses stay out.
  ustaw(149, suma({91, 97, 101, 107, 112, 119, 123, 130, 134, 138, 142}));
  ustaw(150, suma({93, 98, 103, 109, 114, 125, 144}));
}

// ---- parts E.3 to H ------------------------------------------------------------------------

void TCustPit36::ObliczPola() {
  auto k = [&](int n30) { return GetKwota(Poz(n30)).raw(); };
  auto ustaw = [&](int n30, Raw r) { SetKwota(Poz(n30), Currency::fromRaw(r)); };
  auto obniz = [&](int n30, Raw limit) {  // lowered to the limit when above it
    if (k(n30) > limit) ustaw(n30, limit);
  };
  const bool wspolnie = GetWspolnie();

  // E.3: the minor children's income and advances from PIT/M.
  ustaw(213, FPitMDochod[0].raw());
  ustaw(214, FPitMDochod[1].raw());
  ustaw(215, FPitMZalicz[0].raw());
  ustaw(216, FPitMZalicz[1].raw());

  // F: the contributions up to the income less the losses; the losses themselves are not
  // capped, only the income after them stops at 0.
  ustaw(220, std::min(GetZaplSpolPod().Kwota.raw(), LimitZaplSpolPod().raw()));
  ustaw(221, wspolnie ? std::min(GetZaplSpolMal().Kwota.raw(), LimitZaplSpolMal().raw()) : 0);
  ustaw(222, Nieujemny(k(149) + k(213) - k(218) - k(220)));
  ustaw(223, wspolnie ? Nieujemny(k(211) + k(214) - k(219) - k(221)) : 0);

  // G: the deductions from income. The entered reliefs are limited only by the income they
  // are taken from; PIT/D's amounts replace what was entered while PIT/D is attached.
  ustaw(224, std::min(PitO_OdDochPod().raw(), MaxOdDochPod().raw()));
  ustaw(225, wspolnie ? std::min(PitO_OdDochMal().raw(), MaxOdDochMal().raw()) : 0);
  if (JestPitD()) {
    ustaw(238, FPitD1[0].raw());
    ustaw(239, FPitD1[1].raw());
  }
  auto odliczenia = [&](int o) {
    Raw s = 0;
    for (int n30 = 224 + o; n30 <= 240 + o; n30 += 2) s += k(n30);
    return s;
  };
  ustaw(242, Nieujemny(k(222) - odliczenia(0)));
  ustaw(243, wspolnie ? Nieujemny(k(223) - odliczenia(1)) : 0);
  if (JestPitD()) ustaw(244, FPitD2[0].raw());
  obniz(244, k(242));
  if (JestPitD()) ustaw(245, FPitD2[1].raw());
  if (wspolnie) obniz(245, k(243));

  // H.1: deductions to which the right was lost first lower the loss of their activity; what
  // the loss does not take raises the base. Each person, whatever the filing method (the
  // spouse's amounts are 0 when the spouse part is not in use).
  for (int o = 0; o < 2; ++o) {
    const Raw gos = (o == 0 ? FUtrata.Gosp_Pod : FUtrata.Gosp_Mal).raw();
    const Raw rol = (o == 0 ? FUtrata.Rol_Pod : FUtrata.Rol_Mal).raw();
    const Raw strataGos = GetKwota(PozE(102, o)).raw();
    const Raw strataRol = GetKwota(PozE(108, o)).raw();
    ustaw(248 + o, gos + rol);
    Raw zwiekszenia = 0, zmnGos = 0, zmnRol = 0;
    if (gos > 0) {
      zmnGos = std::min(gos, strataGos);
      zwiekszenia += gos - zmnGos;
    }
    if (rol > 0) {
      zmnRol = std::min(rol, strataRol);
      zwiekszenia += rol - zmnRol;
    }
    ustaw(250 + o, zwiekszenia);
    ustaw(252 + o, zmnGos);
    ustaw(254 + o, zmnRol);
    ustaw(256 + o, Nieujemny(strataGos - zmnGos));
    ustaw(258 + o, Nieujemny(strataRol - zmnRol));
  }

  // H.2 to H.4: the losses of business, special agricultural production and processed
  // products corrected by the trade-transaction values. 2022 takes them from PIT/WZ while the
  // row has a loss; 2023 takes them as entered.
  struct TWierszWZ {
    int pierwsza;  // the taxpayer's increase; the other boxes follow in pairs
    int strata;    // the taxpayer's loss of the row
    bool czescE;   // the loss is a part E box (spouse + 62), else a part H box (spouse + 1)
    int zwiekszenia[2], zmniejszenia[2];  // the PIT/WZ totals W1..W12 of each pair
  };
  const TWierszWZ wiersze[] = {
      {260, 256, false, {1, 4}, {2, 3}},
      {270, 258, false, {5, 8}, {6, 7}},
      {280, 139, true, {9, 12}, {10, 11}},
  };
  auto parWZ = [&](int o, const int (&w)[2]) {
    return FPitWZ[o][static_cast<std::size_t>(w[0] - 1)].raw() + FPitWZ[o][static_cast<std::size_t>(w[1] - 1)].raw();
  };
  auto strataWiersza = [&](const TWierszWZ& w, int o) {
    return w.czescE ? GetKwota(PozE(w.strata, o)).raw() : k(w.strata + o);
  };
  for (const TWierszWZ& w : wiersze) {
    for (int o = 0; o < 2; ++o) {
      const bool osoba = o == 0 || wspolnie;
      const Raw L = strataWiersza(w, o);
      const int b = w.pierwsza + o;
      if (FWersja.PitWZ) ustaw(b, osoba && L > 0 ? parWZ(o, w.zwiekszenia) : 0);
      const Raw poZwiekszeniu = osoba ? L + k(b) : 0;
      ustaw(b + 2, poZwiekszeniu);
      if (FWersja.PitWZ) ustaw(b + 4, osoba && L > 0 ? parWZ(o, w.zmniejszenia) : 0);
      ustaw(b + 6, osoba ? Nieujemny(poZwiekszeniu - k(b + 4)) : 0);
      ustaw(b + 8, osoba ? Nieujemny(k(b + 4) - poZwiekszeniu) : 0);
    }
  }

  // H.5: the base after the deductions, the housing deductions and the special-zone income,
  // raised by H.1 to H.4.
  for (int o = 0; o < 2; ++o) {
    Raw h5 = 0;
    if (o == 0 || wspolnie)
      h5 = Nieujemny(k(242 + o) - k(244 + o) - k(246 + o) + k(250 + o) + k(268 + o) + k(278 + o) + k(288 + o));
    ustaw(290 + o, h5);
  }

  // H.6: 2022 moves the PIT/WZ values of a row without a loss to the base (its decreases of a
  // loss raise the base, its increases lower it); 2023 takes them as entered.
  if (FWersja.PitWZ) {
    for (int o = 0; o < 2; ++o) {
      Raw zwieksz = 0, zmniejsz = 0;
      if (o == 0 || wspolnie) {
        for (const TWierszWZ& w : wiersze) {
          if (strataWiersza(w, o) != 0) continue;
          zwieksz += parWZ(o, w.zmniejszenia);
          zmniejsz += parWZ(o, w.zwiekszenia);
        }
      }
      ustaw(292 + o, zwieksz);
      ustaw(294 + o, zmniejsz);
    }
  }
  ustaw(296, Nieujemny(k(290) + k(292) - k(294)));
  ustaw(297, wspolnie ? Nieujemny(k(291) + k(293) - k(295)) : 0);

  // The values of earlier years, up to the base they are deducted from; the tax base.
  obniz(298, k(296));
  obniz(299, k(297));
  ustaw(300, Nieujemny(k(296) - k(298)));
  ustaw(301, wspolnie ? Nieujemny(k(297) - k(299)) : 0);
  ustaw(302, k(300) + k(301));
}

// ---- parts I to N --------------------------------------------------------------------------

void TCustPit36::ObliczPodatek() {
  auto k = [&](int n30) { return GetKwota(Poz(n30)).raw(); };
  auto ustaw = [&](int n30, Raw r) { SetKwota(Poz(n30), Currency::fromRaw(r)); };
  auto obniz = [&](int n30, Raw limit) {
    if (k(n30) > limit) ustaw(n30, limit);
  };
  const bool wspolnie = GetWspolnie();
  const std::uint8_t sposob = GetSposobRozliczenia();
  // Jointly, as a widow or widower and as a single parent the base is halved and the tax doubled.
  const bool polowa = sposob >= 1 && sposob <= 3;
  const ParametryRoku& rok = ParametryRoku::Dla(FWersja.Rok);
  auto skala = [&rok](Currency podstawa) { return PodatekSkala(podstawa, rok); };

  const Currency podstawa = Currency::fromRaw(k(302));
  SetKwota(Poz(305), Zaokraglij(polowa ? Polowa(podstawa) : podstawa, 0));
  ustaw(303, FZGDochod[0].raw());
  ustaw(304, wspolnie ? FZGDochod[1].raw() : 0);

  // The scale tax; exempt foreign income raises the rate of the domestic base (the rate of
  // the base with that income, in percent to 2 decimals).
  Currency podatek;
  if (k(303) > 0 || k(304) > 0) {
    Currency B;
    if (polowa) {
      const Currency h = Zaokraglij(Polowa(Currency::fromRaw(k(302) + k(303) + k(304))), 2);
      B = Zaokraglij(h, 0);
    } else {
      B = Zaokraglij(Currency::fromRaw(k(302) + k(303)), 0);
    }
    // A rate base that rounds to 0 zł carries no tax (there is no rate to take).
    if (B.raw() > 0) {
      const Currency T = skala(B);
      const Currency stopa = Currency(static_cast<long double>(T) / static_cast<long double>(B) * 100.0L);
      const Currency r = Zaokraglij(stopa, 2);
      podatek = Currency(static_cast<long double>(GetKwota(Poz(305))) * (polowa ? 2.0L : 1.0L) *
                         static_cast<long double>(r) / 100.0L);
    }
  } else {
    podatek = skala(GetKwota(Poz(305)));
    if (polowa) podatek = Currency::fromRaw(2 * podatek.raw());
  }
  SetKwota(Poz(306), Zaokraglij(Nieujemna(podatek), 2));

  // The foreign tax credit: each person's tax paid abroad up to the share of the scale tax
  // falling on that person's foreign income (income of both persons' part E). Together the
  // credits never exceed the scale tax, so they cannot take the additions to tax. Without
  // income in part E no part of the tax falls on a foreign income (the tax comes from the
  // children's income or the additions of part H), and the spouse's tax abroad counts only
  // while the spouse's part is in use. The share is tax × F / D rounded once to grosze from
  // the exact quotient: rounding the quotient to four decimals first would move it by a grosz.
  const Currency skalowy = GetKwota(Poz(306));
  const Currency dochod = Currency::fromRaw(k(149) + k(211));
  Raw zaliczone = 0;
  for (int o = 0; o < 2; ++o) {
    Raw odliczenie = 0;
    const Currency zaplacony = FZGPodatek[o];
    const bool osoba = o == 0 || wspolnie;
    if (osoba && (o == 0 ? JestPitZGPod() : JestPitZGMal()) && zaplacony.raw() > 0 && dochod.raw() > 0) {
      const TzPitZG& zg = o == 0 ? FZGPod : FZGMal;
      Raw f = Dochod(zg.Wyn_Przych, zg.Wyn_Koszty).raw() + Dochod(zg.Gos_Przych, zg.Gos_Koszty).raw() +
              Dochod(zg.Os_Przych, zg.Os_Koszty).raw() + Dochod(zg.Aut_Przych, zg.Aut_Koszty).raw() +
              Dochod(zg.Inne_Przych, zg.Inne_Koszty).raw();
      if (nr_Naj_Przych_Pod() > 0) f += Dochod(zg.Naj_Przych, zg.Naj_Koszty).raw();
      const Currency limit = OdliczeniePodatkuZagr(zaplacony, skalowy, dochod, Currency::fromRaw(Nieujemny(f)));
      odliczenie = std::min(limit.raw(), Nieujemny(skalowy.raw() - zaliczone));
    }
    zaliczone += odliczenie;
    ustaw(309 + o, odliczenie);
  }

  // The tax and the PIT/O deductions from it: when they exceed it, the taxpayer's come first
  // and the spouse's take what remains only when filing jointly or as a widow or widower.
  ustaw(311, Nieujemny(k(306) + k(308) - k(309) - k(310)));
  Raw odPod = PitO_OdPodatPod().raw();
  Raw odMal = wspolnie ? PitO_OdPodatMal().raw() : 0;
  const Raw m = MaxOdPodat().raw();
  if (m < odPod + odMal) {
    if (wspolnie && m > odPod) {
      odMal = std::min(m - odPod, PitO_OdPodatMal().raw());
    } else {
      odPod = m;
      odMal = 0;
    }
  }
  ustaw(312, odPod);
  ustaw(313, odMal);
  ustaw(314, Nieujemny(k(311) - k(312) - k(313)));
  if (JestPitD()) ustaw(315, PitD_Kwota3().raw());
  obniz(315, k(314));
  SetKwota(Poz(316), Zaokraglij(Currency::fromRaw(Nieujemny(k(314) - k(315))), 0));

  // K: the advances due against the tax due.
  ustaw(317, k(150) + k(212) + k(215) + k(216));
  ustaw(318, Nieujemny(k(316) - k(317)));
  ustaw(319, Nieujemny(k(317) - k(316)));

  // L: the totals of the monthly tables.
  for (int o = 0; o < 2; ++o)
    for (TZaliczki q : {zNalZalicz, zNalPodatek30g, zZaplPodatek30g, zZaplZalicz}) {
      const TKolumnaMiesieczna c = Zaliczki(q, o);
      SetKwota(c.Razem(), o == 0 || wspolnie ? c.Suma(*this) : Currency());
    }

  // M: the child relief due and not deducted is refunded up to the contributions paid. What
  // the return deducted is the PIT/O relief as far as the tax let the PIT/O deductions from
  // tax through, the child relief counted last: it is the one relief refunded, so a cut of the
  // deductions to the tax falls on it before the others.
  auto odliczonaUlga = [&](int o, Raw odliczone) {
    const Raw ulga = Nieujemny(FUlgaDzieci[o].raw());
    const Raw inne = Nieujemny((o == 0 ? PitO_OdPodatPod() : PitO_OdPodatMal()).raw() - ulga);
    return std::min(Nieujemny(odliczone - inne), ulga);
  };
  Raw ulgaPod = 0, ulgaMal = 0, zwrot = 0;
  if (JestPitO()) {
    ulgaPod = Nieujemny(FSumaUlgDzieci[0].raw() - odliczonaUlga(0, k(312)));
    if (wspolnie) ulgaMal = Nieujemny(FSumaUlgDzieci[1].raw() - odliczonaUlga(1, k(313)));
    zwrot = std::min(ulgaPod + ulgaMal, k(424) + (wspolnie ? k(425) : 0));
  }
  ustaw(426, ulgaPod);
  ustaw(427, ulgaMal);
  ustaw(428, zwrot);

  // N: the settlement.
  SetKwota(Poz(430), Nieujemna(Zaokraglij(Currency::fromRaw(k(357) + k(409) - k(316)), 0)));
  obniz(435, k(433));
  obniz(436, k(434));
  ustaw(437, Nieujemny(k(433) - k(435)));
  ustaw(438, wspolnie ? Nieujemny(k(434) - k(436)) : 0);
  ustaw(439, FPitIP[0].raw());
  ustaw(440, FPitIP[1].raw());
  Raw s = k(316) + k(430) + k(431) + k(432);
  for (int n30 = 437; n30 <= 442; ++n30) s += k(n30);
  ustaw(443, Nieujemny(s - k(429)));
  ustaw(444, Nieujemny(k(443) - k(428)));
  ustaw(445, Nieujemny(k(429) - s));
  ustaw(446, Nieujemny(k(428) + k(445) - k(443)));
}
