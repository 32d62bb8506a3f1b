// The common checks of a main return's verification. Every finding goes to the error table;
// the texts are the program's own, blanks and spelling included.
#include <algorithm>

#include "core/Bledy.h"
#include "core/ParametryRoku.h"
#include "core/checks/NumeryPol.h"
#include "model/PitGL.h"

namespace {

const char* const kKrajNiePodany = "Nazwa kraju nie podana";
const char* const kMiastoNiePodane = "Nazwa miejscowości nie podana";
const char* const kKwotaWiekszaOd0 = "Należy podać kwotę większą od 0";
const char* const kZrodloStrat = "Źródło strat nie podane";

}  // namespace

// Records a finding tied to box n, with the box number as its text: n = 45 gives number text "45".
// The finding is also left in the member Blad.
void TPitGL::DodajBlad(int n, const std::string& tekst) {
  Blad = TBlad{.NrPola = n, .OpisNR = std::to_string(n), .OpisBL = tekst};
  AddBlad(Blad);
}

// Records a finding tied to no box: box 0 and an empty number text. Used for findings about the
// set of attachments.
void TPitGL::DodajBladBezPola(const std::string& tekst) {
  Blad = TBlad{.NrPola = 0, .OpisNR = std::string(), .OpisBL = tekst};
  AddBlad(Blad);
}

// Clears earlier errors and warnings, so a new run starts empty. Then reports out-of-range
// amounts, attachments missing from the set, and negative amounts, in that order.
void TPitGL::WeryfikujStart() {
  ClearBledy();
  ClearOstrzez();
  // The range is clamped to 1..MaxPoz. For example, a first position of 0 and a last of 300 with
  // MaxPoz 250 scan boxes 1..250.
  for (int n : PolaPozaZakresem(Info, Kwoty, std::max(nr_Pierwsza_Poz(), 1), std::min(nr_Ostatnia_Poz(), MaxPoz)))
    DodajBlad(n, KwotaPozaZakresem().what());
  WeryfikujZalaczniki();
  WeryfikujUjemne();
}

// Scans the same clamped range as WeryfikujStart. Only active boxes that must not be negative are
// checked.
void TPitGL::WeryfikujUjemne() {
  const int od = std::max(nr_Pierwsza_Poz(), 1);
  const int do_ = std::min(nr_Ostatnia_Poz(), MaxPoz);
  for (int n = od; n <= do_; ++n) {
    if (!PoleNieujemne(n) || !PoleAktywne(n)) continue;
    const recKwotaInfo& i = Info[n];
    // An amount carried from an attachment is that attachment's to check (a PIT/DS income may
    // be a loss).
    const bool zPitDS = i.PolePitDS && (PoleMalzonka(n) ? JestPitDSMal() : JestPitDSPod());
    if (zPitDS || (i.PolePitD && JestPitD())) continue;
    // Pole2 says the box keeps its amount in the second table, Kwoty2.
    const recKwota& k = i.Pole2 ? Kwoty2[n] : Kwoty[n];
    if (k.Kwota.raw() < 0) DodajBlad(n, kKwotaUjemna);
  }
}

// Returns, in ascending order, the boxes of any non-zero kind whose amount falls outside the entry
// range. It returns an empty list when od > do_. Both arrays must reach index do_.
std::vector<int> PolaPozaZakresem(const recKwotaInfo* info, const recKwota* kwoty, int od, int do_) {
  std::vector<int> pola;
  for (int n = od; n <= do_; ++n)
    if (info[n].Rodzaj != 0 && !KwotaWZakresieWpisu(kwoty[n].Kwota)) pola.push_back(n);
  return pola;
}

// A PIT/BR, PIT/SE or PIT/Z needs a PIT/B of the same person. Each person is checked on their own,
// and both give the same text.
void TPitGL::WeryfikujZalaczniki() {
  if (!JestPitBPod()) {
    if (JestPitBRPod()) DodajBladBezPola(TxtZalaczDoZestawu("PIT/BR", "PIT/B"));
    if (JestPitSEPod()) DodajBladBezPola(TxtZalaczDoZestawu("PIT/SE", "PIT/B"));
    if (JestPitZPod()) DodajBladBezPola(TxtZalaczDoZestawu("PIT/Z", "PIT/B"));
  }
  if (!JestPitBMal()) {
    if (JestPitBRMal()) DodajBladBezPola(TxtZalaczDoZestawu("PIT/BR", "PIT/B"));
    if (JestPitSEMal()) DodajBladBezPola(TxtZalaczDoZestawu("PIT/SE", "PIT/B"));
    if (JestPitZMal()) DodajBladBezPola(TxtZalaczDoZestawu("PIT/Z", "PIT/B"));
  }
  // A PIT-2K needs a PIT/D in the set.
  if (!JestPitD() && JestPit2K()) DodajBladBezPola(TxtZalaczDoZestawu("PIT-2K", "PIT/D"));
}

// The taxpayer's findings are added in this order: identifier, office, then name and birth date.
void TPitGL::WeryfikujPodatnika() {
  WeryfikujNipPod();
  WeryfikujUrzad();
  WeryfikujDanePod();
}

// Gives at most one finding. When a NIP is required, only the NIP check applies; otherwise the
// identifier is checked by NipPesPodPoprawny.
void TPitGL::WeryfikujNipPod() {
  const int n = nr_Nip_Pod();
  if (FPod.NipPes.empty())
    DodajBlad(n, "Identyfikator podatkowy nie podany");
  else if (NipWymaganyPod()) {
    if (!SprawdzNIP(FPod.NipPes)) DodajBlad(n, "Nieprawidłowy NIP");
  } else if (!NipPesPodPoprawny())
    DodajBlad(n, "Nieprawidłowy identyfikator podatkowy");
}

void TPitGL::WeryfikujNipMal() {
  const int n = nr_Nip_Mal();
  if (FMal.NipPes.empty())
    DodajBlad(n, "Identyfikator podatkowy nie podany");
  else if (NipWymaganyMal()) {
    if (!SprawdzNIP(FMal.NipPes)) DodajBlad(n, "Nieprawidłowy NIP");
  } else if (!NipPesMalPoprawny())
    DodajBlad(n, "Nieprawidłowy identyfikator podatkowy");
}

// A birth-date serial of 0 means no date was given, and a negative serial means out of range. The
// two findings cannot both occur.
void TPitGL::WeryfikujDanePod() {
  if (FPod.Nazwisko.empty()) DodajBlad(nr_Nazwisko_Pod(), "Nazwisko podatnika nie podane");
  if (FPod.Imie.empty()) DodajBlad(nr_Imie_Pod(), "Imię podatnika nie podane");
  if (FPod.DataUr.serial() == 0) DodajBlad(nr_DataUr_Pod(), "Data urodzenia podatnika nie podana");
  if (FPod.DataUr.serial() < 0) DodajBlad(nr_DataUr_Pod(), "Data urodzenia podatnika poza zakresem");
}

void TPitGL::WeryfikujDaneMal() {
  if (FMal.Nazwisko.empty()) DodajBlad(nr_Nazwisko_Mal(), "Nazwisko małżonka nie podane");
  if (FMal.Imie.empty()) DodajBlad(nr_Imie_Mal(), "Imię małżonka nie podane");
  if (FMal.DataUr.serial() == 0) DodajBlad(nr_DataUr_Mal(), "Data urodzenia małżonka nie podana");
  if (FMal.DataUr.serial() < 0) DodajBlad(nr_DataUr_Mal(), "Data urodzenia małżonka poza zakresem");
}

// An office name that maps to no code can still be entered, but it is reported because the
// electronic return needs the code.
void TPitGL::WeryfikujUrzad() {
  if (FUrzad.empty())
    DodajBlad(nr_Urzad(), "Nazwa urzędu skarbowego nie podana");
  else if (GetKodUrzedu().empty())
    DodajBlad(nr_Urzad(), "Nazwa urzędu niezgodna z wykazem MF - zeznania nie da się wysłać elektronicznie");
}

// pola: the boxes of country, voivodeship, county, commune, street, house, flat, town, postal code.
void TPitGL::WeryfikujAdres(const TOsoba& o, const std::string& kodKraju, const std::array<int, 9>& pola) {
  // Without a country, no other part of the address is checked.
  if (o.Kraj.empty()) {
    DodajBlad(pola[0], kKrajNiePodany);
    return;
  }
  // A country name with no code on the list is reported, but the checks go on.
  if (kodKraju.empty())
    DodajBlad(pola[0], "Nazwa kraju niezgodna z wykazem MF - zeznania nie da się wysłać elektronicznie");
  // The comparison is exact and case-sensitive. A Polish address needs voivodeship, county,
  // commune, house number, town and postal code. Street (pola[4]) and flat (pola[6]) are never
  // required.
  if (o.Kraj == "POLSKA") {
    if (o.Wojew.empty())
      DodajBlad(pola[1], "Nazwa województwa nie podana");
    else if (!SprawdzWojew(o.Wojew))
      DodajBlad(pola[1], "Nieprawidłowa nazwa województwa");
    if (o.Powiat.empty()) DodajBlad(pola[2], "Nazwa powiatu nie podana");
    if (o.Gmina.empty()) DodajBlad(pola[3], "Nazwa gminy nie podana");
    if (o.Posesja.empty()) DodajBlad(pola[5], "Numer domu nie podany");
    if (o.Miasto.empty()) DodajBlad(pola[7], kMiastoNiePodane);
    if (o.KodPoczt.empty())
      DodajBlad(pola[8], "Kod pocztowy nie podany");
    else if (!SprawdzKodPoczt(o.KodPoczt))
      DodajBlad(pola[8], "Nieprawidłowy numer kod pocztowego");
  } else {
    // A foreign address must leave voivodeship, county and commune empty. Only the town is
    // required.
    if (!o.Wojew.empty()) DodajBlad(pola[1], "Nie należy podawać nazwy województwa w adresie zagranicznym");
    if (!o.Powiat.empty()) DodajBlad(pola[2], "Nie należy podawać nazwy powiatu w adresie zagranicznym");
    if (!o.Gmina.empty()) DodajBlad(pola[3], "Nie należy podawać nazwy gminy w adresie zagranicznym");
    if (o.Miasto.empty()) DodajBlad(pola[7], kMiastoNiePodane);
  }
}

void TPitGL::WeryfikujAdresPod() {
  // The order of the boxes must match pola in WeryfikujAdres.
  WeryfikujAdres(FPod, GetKodKrajuPod(),
                 {nr_Kraj_Pod(), nr_Wojew_Pod(), nr_Powiat_Pod(), nr_Gmina_Pod(), nr_Ulica_Pod(), nr_Posesja_Pod(),
                  nr_Lokal_Pod(), nr_Miasto_Pod(), nr_KodPoczt_Pod()});
}

void TPitGL::WeryfikujAdresMal() {
  const std::array<int, 9> pola{nr_Kraj_Mal(),  nr_Wojew_Mal(),   nr_Powiat_Mal(),
                                nr_Gmina_Mal(), nr_Ulica_Mal(),   nr_Posesja_Mal(),
                                nr_Lokal_Mal(), nr_Miasto_Mal(), nr_KodPoczt_Mal()};
  // Under the widow's method, each filled address field of the spouse is reported. If any was
  // filled, the usual address check is skipped. If all are empty, the checks below still run.
  if (SposobWdowa()) {
    const std::string* teksty[] = {&FMal.Kraj,  &FMal.Wojew,   &FMal.Powiat, &FMal.Gmina,   &FMal.Ulica,
                                   &FMal.Posesja, &FMal.Lokal, &FMal.Miasto, &FMal.KodPoczt};
    bool byl = false;
    for (std::size_t i = 0; i < pola.size(); ++i) {
      if (teksty[i]->empty()) continue;
      DodajBlad(pola[i], "Tej pozycji nie wypełnia się - sposób opodatkowania przewidziany dla wdów i wdowców");
      byl = true;
    }
    if (byl) return;
  }
  // In a joint return, an empty spouse address is accepted without findings.
  if (GetWspolnie() && AdresMalPusty()) return;
  WeryfikujAdres(FMal, GetKodKrajuMal(), pola);
}

// Only runs when OPP is chosen. The amount is compared in raw units, and the two amount findings
// exclude each other.
void TPitGL::WeryfikujOPP() {
  if (!JestOPP()) return;
  if (FNrKRS.empty())
    DodajBlad(nr_KRS(), "Numer KRS nie podany");
  else if (!SprawdzKRS(FNrKRS))
    DodajBlad(nr_KRS(), "Błędny numer KRS");
  const Currency kwota = KwotaOPP();
  if (kwota.raw() <= 0) DodajBlad(nr_Kwota_OPP(), "Wnioskowana kwota nie podana");
  if (kwota.raw() > MaxKwotaOPP().raw())
    DodajBlad(nr_Kwota_OPP(), "Wnioskowana kwota przekracza kwotę możliwego odliczenia");
}

// The warning is cleared on every call. With a maximum of 0, any positive amount gets the first
// text. With an amount of 100 and a maximum of 50, the second text is used and shows the maximum.
// "\r" breaks the line.
void TPitGL::SprawdzKwotaOPP() {
  UwagaKwotaOPP.ClearUwaga();
  const Currency kwota = KwotaOPP();
  const Currency max = MaxKwotaOPP();
  if (max.raw() == 0 && kwota.raw() > 0)
    UwagaKwotaOPP.SetUwaga("Nie można wnioskować o przekazanie\r1,5% podatku należnego");
  else if (kwota.raw() > max.raw())
    UwagaKwotaOPP.SetUwaga("Wnioskowana kwota przekracza kwotę\rmożliwą do przekazania [ " + KwotaEkran(max) + " zł ]");
}

void TPitGL::WeryfikujWalute() {
  if (FWaluta.empty())
    DodajBlad(nr_Waluta(), "Waluta, w której prowadzony jest rachunek nie podana");
  else if (!SprawdzWalute(FWaluta))
    DodajBlad(nr_Waluta(), "Nieprawidłowy kod waluty");
}

// Nothing is checked when no account is given. The currency is checked before or after the IBAN,
// following the box numbers, so the findings appear in box order.
void TPitGL::WeryfikujRachunek() {
  if (!RachunekPodany()) return;
  if (FPosiad.empty()) DodajBlad(nr_Posiad(), "Należy podać imię i nazwisko posiadacza rachunku");
  if (FBankKraj == "POLSKA")
    DodajBlad(nr_Bank_Kraj(), "Pole wypełnić wyłącznie, gdy wskazano rachunek zagraniczny");
  // A form not read from a set has no tax year and so no currency box to check.
  const bool waluta = FRok != 0 && ParametryRoku::Dla(FRok).WalutaRachunku;
  if (waluta && nr_Waluta() < nr_IBAN()) WeryfikujWalute();
  if (FIBAN.empty())
    DodajBlad(nr_IBAN(), "Numer IBAN nie podany");
  else if (!SprawdzIBAN(FIBAN))
    DodajBlad(nr_IBAN(), "Nieprawidłowy numer IBAN");
  // Either a bank country or a SWIFT code marks the account as foreign. The other value then
  // becomes required.
  if (!FBankKraj.empty() || !FSWIFT.empty()) {
    if (FBankKraj.empty()) DodajBlad(nr_Bank_Kraj(), kKrajNiePodany);
    // The printed form asks for the SWIFT code inside the account-number box: the list shows
    // these findings under that box, and choosing one moves to the SWIFT field.
    auto swift = [&](const char* tekst) {
      // The finding points to the SWIFT box, but its number text shows the IBAN box.
      Blad = TBlad{.NrPola = nr_SWIFT(), .OpisNR = std::to_string(nr_IBAN()), .OpisBL = tekst};
      AddBlad(Blad);
    };
    if (FSWIFT.empty())
      swift("Kod SWIFT nie podany");
    else if (!SprawdzSWIFT(FSWIFT))
      swift("Nieprawidłowy kod SWIFT");
  }
  if (waluta && nr_Waluta() > nr_IBAN()) WeryfikujWalute();
}

// Both persons report a missing source on the same box, nr_Zrodlo_Strat(). The spouse is checked
// only in a joint return.
void TPitGL::WeryfikujStraty() {
  if (StratyPod()) {
    if (FZrodloStratPod.empty()) DodajBlad(nr_Zrodlo_Strat(), kZrodloStrat);
    if (KwotaStratPod().raw() <= 0) DodajBlad(nr_Straty_Pod(), kKwotaWiekszaOd0);
  }
  if (GetWspolnie() && StratyMal()) {
    if (FZrodloStratMal.empty()) DodajBlad(nr_Zrodlo_Strat(), kZrodloStrat);
    if (KwotaStratMal().raw() <= 0) DodajBlad(nr_Straty_Mal(), kKwotaWiekszaOd0);
  }
}

void TPitGL::BladTytulDolicz() {
  if (FTytulDolicz.empty()) DodajBlad(nr_Doliczenia_Tytul(), "Tytuł doliczenia nie podany");
}

void TPitGL::BladKwotaDolicz() {
  if (GetKwota(nr_Doliczenia_Kwota()).raw() <= 0)
    DodajBlad(nr_Doliczenia_Kwota(), "Kwota doliczenia musi być większa od 0");
}

// The two findings are added in the order of their box numbers.
void TPitGL::WeryfikujDoliczenie() {
  if (!JestDoliczenie()) return;
  if (nr_Doliczenia_Tytul() < nr_Doliczenia_Kwota()) {
    BladTytulDolicz();
    BladKwotaDolicz();
  } else {
    BladKwotaDolicz();
    BladTytulDolicz();
  }
}

// Checked only when box a is positive. For example, a = 10, income in b = 1000 and costs in n =
// 1200 give the finding on n.
void TPitGL::WeryfikujKosztyUlgi(int a, int b, int n) {
  if (GetKwota(a).raw() > 0 && GetKwota(n).raw() > GetKwota(b).raw())
    DodajBlad(n, "Koszty nie mogą być większe niż przychód opodatkowany [Ulga dla ...]");
}

// When m is 0, the amount box is n+1: n = 80 gives m = 81. If the square is marked but the amount
// is empty, m is reported. If the square is unmarked but the amount is filled, n is reported. If
// both are empty, nothing is reported.
void TPitGL::WeryfikujKwadratKwota(int n, bool zaznaczony, int m) {
  if (m == 0) m = n + 1;
  if (!zaznaczony && !GetWypelniona(m)) return;
  if (!zaznaczony) DodajBlad(n, TxtPozKwadrat(m, n));
  if (GetPusta(m)) DodajBlad(m, TxtKwadratKwota(m, n));
}

void TPitGL::WeryfikujLimitZwolnienia(int n, Currency limit) {
  if (GetKwota(n).raw() > limit.raw()) DodajBlad(n, TxtLimit(limit));
}

// Pairs are checked by index, the taxpayer first. Spouse entries beyond pod.size() get no single
// check.
void TPitGL::WeryfikujLimityZwolnien(std::span<const TKwotaZwolniona> pod, std::span<const TKwotaZwolniona> mal,
                                     Currency limit) {
  const bool wspolnie = GetWspolnie();
  auto pole = [&](const TKwotaZwolniona& z) {
    WeryfikujLimitZwolnienia(z.Pole, limit);
    // Rodzaje[0] == 0 means the box has no kind squares. Otherwise at least one positive entry
    // must be a marked square.
    if (z.Rodzaje[0] == 0 || !GetWypelniona(z.Pole)) return;
    for (int r : z.Rodzaje)
      if (r > 0 && GetKwadrat(r)) return;
    DodajBlad(z.Pole, TxtKwotaKwadrat(z.Pole, z.Rodzaje[0], z.Rodzaje[1], z.Rodzaje[2], z.Rodzaje[3]));
  };
  for (std::size_t i = 0; i < pod.size(); ++i) {
    pole(pod[i]);
    if (wspolnie && i < mal.size()) pole(mal[i]);
  }
  auto suma = [&](std::span<const TKwotaZwolniona> osoba) {
    // The sum is checked only for 4 or 5 boxes. It is skipped when any single box is already over
    // the limit, because that box was reported above. With a limit of 1000 and amounts 400, 400,
    // 300, 0, the sum is 1100, so the last box is reported.
    if (osoba.size() < 4 || osoba.size() > 5) return;
    std::int64_t s = 0;
    bool ponad = false;
    for (const TKwotaZwolniona& z : osoba) {
      const std::int64_t a = GetKwota(z.Pole).raw();
      s += a;
      ponad = ponad || a > limit.raw();
    }
    if (s <= limit.raw() || ponad) return;
    const auto p = [&](std::size_t i) { return osoba[i].Pole; };
    DodajBlad(osoba.back().Pole, osoba.size() == 5 ? TxtSumaLimit5(p(0), p(1), p(2), p(3), p(4), limit)
                                                   : TxtSumaLimit(p(0), p(1), p(2), p(3), limit));
  };
  suma(pod);
  if (wspolnie) suma(mal);
}

// A marked square in box n needs a PIT/O in the set.
void TPitGL::WeryfikujPitO(int n, bool zaznaczony) {
  if (zaznaczony && !JestPitO())
    DodajBlad(n, "Gdy zaznaczono kwadrat w poz. " + std::to_string(n) + " do zeznania należy dołączyć PIT/O");
}
