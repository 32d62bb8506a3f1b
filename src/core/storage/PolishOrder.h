#pragma once
// The order of the database's Polish collation (PXW_PLK) for texts of code page 1250, made in
// the program: the list of sets is read unsorted and sorted here, which costs far less than the
// engine's sort of every row in that collation each time the list is read.
#include <string>
#include <string_view>

namespace kalvar {

// A key of the text (UTF-8) whose byte order (std::string's comparison) is the collation's order:
// letters first by their letter, ignoring case and accents ("Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś",
// "Ź", "Ż" are letters of their own after their base letter), blank and hyphen before every
// letter; then, between texts of the same letters, character by character, small before capital
// and the plain letter before its accented forms. Trailing blanks do not count. Keys are never a
// prefix of one another unless equal, so keys of several columns compare well when concatenated.
std::string polishSortKey(std::string_view utf8);
// The key of a column that may be null: a null sorts before every text, the empty one included.
std::string polishSortKey(std::string_view utf8, bool isNull);

}  // namespace kalvar
