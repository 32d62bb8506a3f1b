#pragma once
// The script variables a form's print template gets before its pages are prepared: the
// ticks of the form by name (answered by the model's GetZnacznik) and, for some forms, the
// integer "FontSize" (the model's GetFontSize). Which names a form kind gets is a table.
#include <cstdint>
#include <string>
#include <vector>

class TPitGL;
class TZalacznik;
namespace kalvar::report {
class Report;
}

// The tick names of a main-return kind in a tax year, in the order they are pushed.
std::vector<std::string> ZnacznikiPit(std::uint8_t rodzaj, int rok);
// The tick names of an attachment kind.
std::vector<std::string> ZnacznikiZalacz(std::uint8_t rodzaj);
// Whether the kind's template gets "FontSize".
bool FontSizePit(std::uint8_t rodzaj);
bool FontSizeZalacz(std::uint8_t rodzaj);

// Sets the variables of the model's kind (and tax year) in the loaded report.
void UstawZmienneSkryptu(kalvar::report::Report& rap, const TPitGL& model);
void UstawZmienneSkryptu(kalvar::report::Report& rap, const TZalacznik& model);

// "b{36..43}" gives b36 .. b43, "b{1..8}Ulga4Pod" b1Ulga4Pod .. b8Ulga4Pod; a name without
// braces stands for itself.
std::vector<std::string> RozwinNazwe(const std::string& wzor);
