#include "core/dictionaries/ListaOPP.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "core/Bledy.h"
#include "platform/Text.h"

namespace kalvar {

bool parseOppLine(const std::string& line, OppLine& out) {
  // The positions of the first eight separators; a missing one stays npos.
  constexpr std::size_t brak = std::string::npos;
  std::array<std::size_t, 9> sep;
  sep.fill(brak);
  std::size_t found = 0;
  for (std::size_t i = 0; i < line.size() && found < 8; ++i)
    if (line[i] == ';') sep[++found] = i;
  if (found == 0) return false;

  // The field between separators a and b (1-based); empty when either is missing.
  auto field = [&](int a, int b) -> std::string {
    if (sep[a] == brak || sep[b] == brak) return {};
    return line.substr(sep[a] + 1, sep[b] - sep[a] - 1);
  };
  out.krs = field(1, 2);
  out.nazwa = field(3, 4);
  out.wojew = field(4, 5);
  // The town is the text after the seventh separator, at most 80 characters. A line that
  // has no seventh separator has no town.
  out.miasto = sep[7] == brak ? std::string() : leftChars(std::string_view(line).substr(sep[7] + 1), 80);
  return true;
}

}  // namespace kalvar

void TListaOPP::Wczytaj(const std::string& Plik) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(Plik, ec)) {
    MsgBrakPliku(Plik);
    return;
  }
  std::ifstream in(Plik, std::ios::binary);
  if (!in) {
    MsgBrakPliku(Plik);
    return;
  }
  Clear();
  std::string line;
  bool naglowek = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (naglowek) {
      naglowek = false;
      continue;
    }
    kalvar::OppLine opp;
    if (kalvar::parseOppLine(kalvar::cp1250ToUtf8(line), opp))
      Dodaj(opp.krs, opp.nazwa, opp.wojew, opp.miasto);
  }
}

void TListaOPP::Dodaj(const std::string& KRS, const std::string& Nazwa, const std::string& Wojew,
                      const std::string& Miasto) {
  KRS_.push_back(KRS);
  Nazwa_.push_back(Nazwa);
  Wojew_.push_back(Wojew);
  Miasto_.push_back(Miasto);
}

void TListaOPP::Clear() {
  KRS_.clear();
  Nazwa_.clear();
  Wojew_.clear();
  Miasto_.clear();
}

std::string TListaOPP::NazwaWgKRS(const std::string& KRS) const {
  for (std::size_t i = 0; i < KRS_.size(); ++i)
    if (KRS_[i] == KRS) return Nazwa_[i];
  return {};
}
