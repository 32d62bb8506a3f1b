#pragma once
// String, date and number helpers shared by the whole program.
#include <string>
#include <string_view>
#include <vector>

#include "core/Kwota.h"
#include "platform/Date.h"

// Blanks and control characters trimmed at both ends, then upper case (Polish letters too).
std::string TrimUpper(std::string_view s);
std::string TylkoCyfry(std::string_view s);
std::string BezSpacji(std::string_view s);
std::string BezKresek(std::string_view s);

// Names of the controls of box n: the edit, the button beside it, the shape behind it, a label.
std::string NazwaF(int n);
std::string NazwaBtn(int n);
std::string NazwaB(int n);
std::string NazwaLbl(int n);
// The box number in the name of an edit ("F" + n) or a button ("btn" + n); throws
// std::invalid_argument when those characters are not an integer.
int NrZNazwyF(std::string_view name);
int NrZNazwyBtn(std::string_view name);

// Yes/no flags of the database: "T" and "N".
std::string BoolToTN(bool flag);
bool TNToBool(std::string_view text);

// trim(trim(a) + " " + trim(b)): surname and first name joined without a stray blank.
std::string SklejSpacja(std::string_view a, std::string_view b);
std::string SklejSpacjaPrzelew(std::string_view a, std::string_view b);
std::string WCudzyslowie(std::string_view s);

// The lines of a multi-line text (breaks CR LF or LF; a final break adds no empty line), and
// lines joined again with CR LF, as long texts are stored.
std::vector<std::string> Linie(std::string_view tekst);
std::string TekstLinii(const std::vector<std::string>& linie);

// 'dd-MON-yyyy' with the apostrophes, e.g. '05-JAN-2023'.
std::string DataSQL(kalvar::Date d);
// "dd-mm-yyyy"; the empty text for the zero date.
std::string DataStr(kalvar::Date d);

// A program version of exactly 11 characters ("01.24.02.12") as the integer of its digits;
// 0 for any other length or when the digits do not make an integer.
int WersjaToInt(std::string_view text);

// Characters 2 to 21 of a report variable's name in lower case: the key of its "s", "z" and
// "d" groups (the first character, the group letter, is compared as it stands).
std::string KluczZmiennej(std::string_view nazwa);

// Three-letter word of a digit ("0" ZER ... "9" DZI); empty for anything else.
std::string CyfraSlownie(std::string_view digit);
// The amount in words of the payment order: 1205.07 gives "JED*DWA*ZER*PIĘ*7/100".
std::string KwotaSlownie(Currency k);
