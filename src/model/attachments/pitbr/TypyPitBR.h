#pragma once
// The row and tick records of PIT/BR and PIT/DS.
#include <array>
#include <string>

// The two ticks of one box. Three kinds: exactly one of the two is set after any change
// (ticking one unticks the other, unticking one ticks the other); at most one (ticking one
// unticks the other); or two independent ticks.
class TParaZazn {
 public:
  enum TRodzaj { Dokladnie, Najwyzej, Niezalezne };
  explicit TParaZazn(TRodzaj rodzaj = Najwyzej) : FRodzaj(rodzaj) {}
  // Tick i (1 or 2); another i changes nothing.
  void Set(int i, bool stan);
  bool Get(int i) const { return (i == 1 || i == 2) && F[static_cast<std::size_t>(i - 1)]; }
  // Either tick is set.
  bool Jest() const { return F[0] || F[1]; }
  // "1" for tick 1, else "2" for tick 2, else empty.
  std::string Tekst() const;
  void Wyczysc() { F = {}; }

 private:
  TRodzaj FRodzaj;
  std::array<bool, 2> F{};
};

// One research unit of PIT/BR: its name and address, each text trimmed and upper case.
class TJednNauk {
 public:
  static constexpr int LiczbaPol = 10;
  // Field i (0..9): name, country, voivodeship, county, commune, street, house, flat, town,
  // postcode.
  const std::string& Get(int i) const { return F.at(static_cast<std::size_t>(i)); }
  void Set(int i, const std::string& s);
  void SetNazwa(const std::string& s) { Set(0, s); }
  void SetKraj(const std::string& s) { Set(1, s); }
  void SetWojew(const std::string& s) { Set(2, s); }
  void SetPowiat(const std::string& s) { Set(3, s); }
  void SetGmina(const std::string& s) { Set(4, s); }
  void SetUlica(const std::string& s) { Set(5, s); }
  void SetPosesja(const std::string& s) { Set(6, s); }
  void SetLokal(const std::string& s) { Set(7, s); }
  void SetMiasto(const std::string& s) { Set(8, s); }
  void SetKodPoczt(const std::string& s) { Set(9, s); }
  const std::string& Nazwa() const { return F[0]; }
  const std::string& Kraj() const { return F[1]; }
  const std::string& Miasto() const { return F[8]; }
  // The code of the country in the country list; empty when it is not there.
  std::string GetKodKraju() const;
  bool Wypelniona() const;
  void Wyczysc() { F = {}; }
  // The report keys of the fields ("nazwa", "kraj" ... "kodpoczt").
  static const char* Klucz(int i);

 private:
  std::array<std::string, LiczbaPol> F{};
};

// One branch unit of PIT/DS: the place (trimmed, upper case), the kind of production (trimmed,
// upper case) and the branch number (trimmed).
class TDzial_Spec {
 public:
  void SetMiejsce(const std::string& s);
  void SetRodzaj(const std::string& s);
  void SetNumer(const std::string& s);
  const std::string& GetMiejsce() const { return FMiejsce; }
  const std::string& GetRodzaj() const { return FRodzaj; }
  const std::string& GetNumer() const { return FNumer; }
  // The branch's name in the list of special branches; empty when the number is not there.
  std::string GetOpis() const;
  bool Wypelniony() const { return !FMiejsce.empty() || !FRodzaj.empty() || !FNumer.empty(); }
  void Wyczysc() { *this = TDzial_Spec{}; }

 private:
  std::string FMiejsce, FRodzaj, FNumer;
};
