#pragma once
// The public-benefit organisations of one tax year: four parallel lists of equal length,
// index i describing one organisation (KRS number, name, town, voivodeship).
#include <cstddef>
#include <string>
#include <vector>

class TListaOPP {
public:
  // Reads the organisations file (8-bit code page 1250, ";"-separated, a header line).
  // A missing file: the missing-file warning, the lists unchanged.
  void Wczytaj(const std::string& Plik);
  void Dodaj(const std::string& KRS, const std::string& Nazwa, const std::string& Wojew,
             const std::string& Miasto);
  void Clear();

  std::size_t Count() const { return KRS_.size(); }
  // Index 0 to Count() - 1; another index throws std::out_of_range.
  const std::string& GetKRS(std::size_t i) const { return KRS_.at(i); }
  const std::string& GetNazwa(std::size_t i) const { return Nazwa_.at(i); }
  const std::string& GetMiasto(std::size_t i) const { return Miasto_.at(i); }
  const std::string& GetWojew(std::size_t i) const { return Wojew_.at(i); }
  // The name of the first organisation whose KRS equals the text; empty when none.
  std::string NazwaWgKRS(const std::string& KRS) const;

private:
  std::vector<std::string> KRS_, Nazwa_, Miasto_, Wojew_;
};

namespace kalvar {
// One line of the organisations file read into its fields; false for a line without ";",
// which holds no organisation.
struct OppLine {
  std::string krs, nazwa, wojew, miasto;
};
bool parseOppLine(const std::string& line, OppLine& out);
}  // namespace kalvar
