#pragma once
// The message of a write that waited for a row another workstation held: which table it names
// and how long it says it waited.
#include <optional>
#include <regex>
#include <string>

namespace kalvar::test {

// The seconds the message says it waited when it is the wait message of `table`'s row, in
// full; nothing otherwise.
inline std::optional<double> WaitedSeconds(const std::string& message, const std::string& table) {
  const std::regex form("Wiersz tabeli " + table +
                        " jest zmieniany na innym stanowisku \\(czekano ([0-9]+)(,([0-9]))? s\\)\\. Zapis nie został "
                        "wykonany; spróbuj ponownie za chwilę\\.");
  std::smatch m;
  if (!std::regex_match(message, m, form)) return std::nullopt;
  return std::stod(m[1].str()) + (m[3].matched ? std::stod(m[3].str()) / 10 : 0.0);
}

}  // namespace kalvar::test
