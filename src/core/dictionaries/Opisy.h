#pragma once
// Descriptions of the amount-breakdown lists: a box that may be itemised carries a list kind
// (0 = no list), and the breakdown dialog shows the text of that kind as its description.
#include <string>

// Number of list kinds, 0 included.
inline constexpr int OpisyKwotLiczba = 87;

// The description of list kind 0 to 86; the empty text for any other kind.
const std::string& OpisyKwot(int rodzaj);

// The suffixes that build the descriptions: base text + " - " + whose amount.
std::string OpisPod(const std::string& opis);
std::string OpisMal(const std::string& opis);
std::string OpisPrzychPod(const std::string& opis);
std::string OpisKosztyPod(const std::string& opis);
std::string OpisZaliczkaPod(const std::string& opis);
std::string OpisPrzychMal(const std::string& opis);
std::string OpisKosztyMal(const std::string& opis);
std::string OpisZaliczkaMal(const std::string& opis);
