// The one-person business base: box numbers of the business row and the advances table, the
// amounts carried from the attachments, the declaration part.
#include "model/pit36/custPit36L_S_LS.h"

#include <cmath>

#include "core/dictionaries/Pozycje.h"
#include "core/storage/rw.h"
#include "model/PodatekSkala.h"

// Every total starts at zero, so an empty list gives zeros; each listed form is opened, its
// sections summed, and closed before the next one.
void SumyPitWZ(const TListaId& lista, bool pitIP, std::span<Currency> sumy) {
  for (Currency& s : sumy) s = Currency();
  for (const std::string& s : lista) {
    const int pitId = std::stoi(s);
    rw().OpenKwoty(pitId);
    rw().OpenLogiczne(pitId);
    // Section k adds box 11+6k and box 83+5k. For example, k=1 adds boxes 17 and 88, and with
    // pitIP set it checks ticks 142 and 143.
    for (std::size_t k = 0; k < sumy.size() && k < 12; ++k) {
      const int i = static_cast<int>(k);
      // Sections B to E carry a tick per debt: set, the debt went into PIT/IP.
      const bool pomin = pitIP && k < 4;
      if (!(pomin && rw().ReadZazn(pitId, 140 + 2 * i, 0))) sumy[k] += rw().ReadKwota(pitId, 11 + 6 * i).Kwota;
      if (!(pomin && rw().ReadZazn(pitId, 141 + 2 * i, 0))) sumy[k] += rw().ReadKwota(pitId, 83 + 5 * i).Kwota;
    }
    rw().CloseLogiczne();
    rw().CloseKwoty();
  }
}

TCustPit36L_S_LS::TCustPit36L_S_LS(const TCechyFormy& cechy, const TKotwiceJednoosobowe& kotwice)
    : TPitGL(cechy), FKotwice(kotwice) {}

bool TCustPit36L_S_LS::PoleTabeli(int n) const {
  // Scans the months and total (k 1..13) of all four columns, so a total box also counts as a
  // table box.
  for (const TKolumnaMiesieczna& c : FKotwice.Kolumny)
    for (int k = 1; k <= 13; ++k)
      if (c.Pozycja(k) == n) return true;
  return false;
}

bool TCustPit36L_S_LS::SumaTabeli(int n) const {
  for (const TKolumnaMiesieczna& c : FKotwice.Kolumny)
    if (c.Razem() == n) return true;
  return false;
}

void TCustPit36L_S_LS::RegulyZaliczek(std::vector<TRegulaPol>& reguly) const {
  // Months 1 to 12 carry fpZapisOdczyt. The total (13) carries no flags, because
  // ObliczSumyZaliczek writes it.
  for (int q = zNalZalicz; q <= zZaplZalicz; ++q)
    for (int m = 1; m <= 13; ++m)
      reguly.push_back({.Od = nr_Zaliczki(static_cast<TZaliczki>(q), m), .TypPola = tpZlote,
                        .Flagi = static_cast<std::uint8_t>(m <= 12 ? fpZapisOdczyt : 0)});
}

void TCustPit36L_S_LS::ObliczSumyZaliczek() {
  for (int q = zNalZalicz; q <= zZaplZalicz; ++q) {
    const TZaliczki z = static_cast<TZaliczki>(q);
    SetKwota(Zaliczki(z).Razem(), Suma(z));
  }
}

std::optional<bool> TCustPit36L_S_LS::DrukTabeli(int n) const {
  // Totals are matched first, so a total prints when any month of its column is filled. A month
  // box prints only when it is filled itself.
  for (int q = zNalZalicz; q <= zZaplZalicz; ++q)
    if (Zaliczki(static_cast<TZaliczki>(q)).Razem() == n) return Wypelnione(static_cast<TZaliczki>(q));
  if (PoleTabeli(n)) return GetWypelniona(n);
  return std::nullopt;
}

bool TCustPit36L_S_LS::CzyGos() const {
  return GetKwota(nr_Gos_Przych()).raw() > 0 || GetKwota(nr_Gos_Koszty()).raw() > 0 ||
         GetWypelniona(nr_Gos_Zalicz());
}

int TCustPit36L_S_LS::RokZwol() const {
  const int n = nr_Rok_Zwol();
  // n is -1 when the form has no exemption box, so this test also covers that case. The stored
  // amount is rounded to the nearest whole year.
  if (n < 1 || GetPusta(n)) return 0;
  return static_cast<int>(std::lround(static_cast<double>(GetKwota(n))));
}

std::string TCustPit36L_S_LS::RokZwolTekst() const {
  const int r = RokZwol();
  return r > 0 ? std::to_string(r) : std::string();
}

// ---- load ------------------------------------------------------------------------------------

void TCustPit36L_S_LS::Wczytaj(int id) {
  TPitGL::Wczytaj(id);
  // Runs after the common load and before the attachment amounts, so a family step can set what
  // the attachment reads depend on.
  PoWczytaniuNaglowka();
  WczytajPitB();
  WczytajSumyPitDS();
  WczytajKwotyPitO();
  WczytajPitZ();
  WczytajPitIP();
}

void TCustPit36L_S_LS::WczytajPitB() {
  // Cleared first, so without the taxpayer's PIT/B the amounts stay zero.
  FKwotyPitB.fill(Currency());
  if (!JestPitBPod()) return;
  std::array<int, 5> poz{};
  poz_PitB_Kwoty(GetRokPodatkowy(), poz);
  // Maps FKwotyPitB index i to entry wpisy[i] of poz, so poz entry 3 is never read. An entry of 0
  // leaves that amount at zero.
  const std::size_t wpisy[] = {0, 1, 2, 4};  // revenue, costs, income, loss (the 4th has no box)
  for (std::size_t i = 0; i < FKwotyPitB.size(); ++i)
    if (poz[wpisy[i]] > 0) FKwotyPitB[i] = KwotaFormyZestawu("PIT/B", "P", poz[wpisy[i]]);
}

void TCustPit36L_S_LS::WczytajPitZ() {
  FKwotyPitZ.fill(Currency());
  if (!JestPitZPod()) return;
  static const TListaId brak;
  const TListaId& lista = GetListaIdZal(xlPitZ, brak);
  // With no PIT/Z listed the amounts stay zero; otherwise only the first listed form is read.
  if (lista.empty()) return;
  TKwotyPitZ k{};
  WczytajKwotyPitZ_C(std::stoi(lista.front()), GetRokPodatkowy(), k);
  FKwotyPitZ = k;
  // Index 3 is cleared after the read, whatever part C gave it.
  FKwotyPitZ[3] = Currency();
}

void TCustPit36L_S_LS::WczytajPitIP() { FPodatekPitIP = JestPitIPPod() ? PitIP_PodatekPod() : Currency(); }

// ---- the declaration -----------------------------------------------------------------------

void TCustPit36L_S_LS::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1BezAdresu(root);
  // A virtual call, so the version's override writes the detailed elements.
  XmlPozycjeSzczegolowe(root);
}

void TCustPit36L_S_LS::XmlZaliczki(kalvar::XmlElement poz) const { XmlTabeliMiesiecznej(*this, FKotwice.Kolumny, poz); }
