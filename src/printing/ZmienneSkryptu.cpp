/*
 * Holds, for each form kind, the tick names that a print template's script gets, and pushes each
 * name into the report together with the model's answer for it. A row with year 0 applies to every
 * tax year, while a row with a year adds names for that year only; names come out in table order
 * and then pattern order. A pattern may carry a {from..to} range, which RozwinNazwe expands into
 * one name per number. A separate list of kinds decides which templates also get FontSize.
 */
#include "printing/ZmienneSkryptu.h"

#include <initializer_list>

#include "core/Deklar.h"
#include "model/PitGL.h"
#include "model/Zalacznik.h"
#include "printing/report/Report.h"

namespace {

namespace f = kalvar::form;

// One table row: a kind, the tax year it applies to, and the name patterns, kept in the order they
// are pushed.
struct TWiersz {
    std::uint8_t rodzaj;
    int rok;  // 0: every tax year
    std::initializer_list<const char*> nazwy;
};

// Main returns. The "b" + box ticks of PIT-36 and PIT-37 depend on the form version of the
// tax year; a tax year without a row gets none of them.
const TWiersz kPit[] = {
    {f::PIT16A, 0, {"bCel_Zloz_{1..2}"}},
    {f::PIT28, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP", "bPitD_Kto_{1..2}", "bPitD_Form_{1..3}",
                   "bKDR", "b19", "b21", "b23", "bZwol_{1..3}", "bDod_Info_{1..2}"}},
    {f::PIT28S, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP", "bDod_Info_{1..2}"}},
    {f::PIT36, 0, {"bRozl_Sposob_{1..4}", "bUnia_{1..2}", "bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP",
                   "bPitD_Kto_{1..2}", "bPitD_Form_{1..3}", "bOsobaZgl_{1..2}", "bKDR_{1..2}"}},
    {f::PIT36, 2022, {"b{36..69}", "b{71..78}"}},
    {f::PIT36, 2023, {"b{36..57}", "b{59..66}"}},
    {f::PIT36S, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP", "b{11..18}"}},
    {f::PIT36S, 2022, {"b19", "b20"}},
    {f::PIT36L, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP", "bKDR"}},
    {f::PIT36L, 2022, {"b{11..20}", "b22", "b24", "b26"}},
    {f::PIT36L, 2023, {"b{11..20}", "b22", "b24", "b26"}},
    {f::PIT36LS, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP", "b{11..18}"}},
    {f::PIT37, 0, {"bRozl_Sposob_{1..4}", "bUnia_{1..2}", "bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP",
                   "bKDR_{1..2}", "bPitD_Kto_{1..2}", "bPitD_Form_{1..3}", "bOsobaZgl_{1..2}"}},
    {f::PIT37, 2022, {"b{36..43}"}},
    {f::PIT37, 2023, {"b{34..41}"}},
    {f::PIT38, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP", "bKDR"}},
    {f::PIT39, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}", "bZgodaOPP"}},
    {f::PITOP, 0, {"bZgodaOPP", "bCofniecie"}},
    {f::DSF1, 0, {"bCel_Zloz_{1..2}", "bRodz_Kor_{1..2}"}},
};

// Every attachment row uses year 0, and ZnacznikiZalacz passes year 0, so these rows are matched
// by kind alone.
const TWiersz kZalacz[] = {
    {f::PITBR, 0, {"b9_{1..2}", "b12_{1..2}", "b74_{1..2}", "b79_{1..2}", "b80_{1..2}", "b81_{1..2}"}},
    {f::PITIP, 0, {"b15"}},
    {f::PIT2K, 0, {"bRodz_Inw_{1..4}"}},
    {f::PITO, 0, {"b{1..8}Ulga4Pod", "b{1..8}Ulga4Mal"}},
    {f::PITNZI, 0, {"bTakOrganOkresl{1..4}", "bNieOrganOkresl{1..4}", "bTakOrganPotw{1..4}", "bNieOrganPotw{1..4}"}},
};

// Only the kinds listed here get the FontSize variable; any other kind gets none.
constexpr std::uint8_t kFontSizePit[] = {f::PIT28, f::PIT28S, f::PIT36L};
constexpr std::uint8_t kFontSizeZalacz[] = {f::PITB};

// Collects the expanded names of every row of the kind that is either for every year or for
// exactly `rok`. For example, PIT-37 in 2023 gives its year-0 names followed by b34 .. b41. A year
// without a row gives only the year-0 names, and an unknown kind gives an empty list.
template <std::size_t N>
std::vector<std::string> Nazwy(const TWiersz (&tabela)[N], std::uint8_t rodzaj, int rok) {
    std::vector<std::string> out;
    for (const TWiersz& w : tabela) {
        if (w.rodzaj != rodzaj || (w.rok != 0 && w.rok != rok)) continue;
        for (const char* n : w.nazwy)
            for (std::string& r : RozwinNazwe(n)) out.push_back(std::move(r));
    }
    return out;
}

// A linear search that is true when the kind is in the list.
template <std::size_t N>
bool Jest(const std::uint8_t (&tabela)[N], std::uint8_t rodzaj) {
    for (std::uint8_t r : tabela)
        if (r == rodzaj) return true;
    return false;
}

}  // namespace

// Only the first '{', the first '}' and the first ".." count, and they must come in that order;
// otherwise the pattern is returned as a single name. For "b{1..8}Ulga4Pod", a = 1, kropki = 3 and
// k = 6, so od = 1 and do_ = 8. A bound that is not a number makes std::stoi throw.
std::vector<std::string> RozwinNazwe(const std::string& wzor) {
    const auto a = wzor.find('{');
    const auto k = wzor.find('}');
    const auto kropki = wzor.find("..");
    if (a == std::string::npos || k == std::string::npos || kropki == std::string::npos || !(a < kropki && kropki < k))
        return {wzor};
    const int od = std::stoi(wzor.substr(a + 1, kropki - a - 1));
    const int do_ = std::stoi(wzor.substr(kropki + 2, k - kropki - 2));
    std::vector<std::string> out;
    // Each name is the text before the brace, then the number, then the text after the closing
    // brace; when od is greater than do_, the list is empty.
    for (int i = od; i <= do_; ++i) out.push_back(wzor.substr(0, a) + std::to_string(i) + wzor.substr(k + 1));
    return out;
}

std::vector<std::string> ZnacznikiPit(std::uint8_t rodzaj, int rok) { return Nazwy(kPit, rodzaj, rok); }
// Passing year 0 means only rows whose year is 0 can match.
std::vector<std::string> ZnacznikiZalacz(std::uint8_t rodzaj) { return Nazwy(kZalacz, rodzaj, 0); }
bool FontSizePit(std::uint8_t rodzaj) { return Jest(kFontSizePit, rodzaj); }
bool FontSizeZalacz(std::uint8_t rodzaj) { return Jest(kFontSizeZalacz, rodzaj); }

// The main-return variant chooses rows by both kind and tax year, and sets each name to the
// model's tick for that name.
void UstawZmienneSkryptu(kalvar::report::Report& rap, const TPitGL& model) {
    for (const std::string& n : ZnacznikiPit(model.GetRodzaj(), model.GetRokPodatkowy()))
        rap.setVariable(n, model.GetZnacznik(n));
    // FontSize is set after all the ticks, and only for the listed kinds.
    if (FontSizePit(model.GetRodzaj())) rap.setVariable("FontSize", model.GetFontSize());
}

// The attachment variant ignores the tax year; the names and FontSize depend on the kind alone.
void UstawZmienneSkryptu(kalvar::report::Report& rap, const TZalacznik& model) {
    for (const std::string& n : ZnacznikiZalacz(model.GetRodzaj())) rap.setVariable(n, model.GetZnacznik(n));
    if (FontSizeZalacz(model.GetRodzaj())) rap.setVariable("FontSize", model.GetFontSize());
}
