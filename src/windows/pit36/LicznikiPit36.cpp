/*
 * Keeps one static table of the counted attachments and answers lookups into it. PIT-36 rows are
 * looked up by name; estate rows are looked up by the estate model's attachment kind. Each lookup
 * is a linear scan that returns a pointer into the table or null. The row and count builders
 * silently skip null, so an unknown name or kind gives no row.
 */
#include "windows/pit36/LicznikiPit36.h"

#include "model/PitGL.h"

namespace kalvar::pit36 {

namespace {

using G = TPitGL;
using S = TZalSpadek;

// Entries given only three values keep spadku false, and their spadek stays the default PitB. With
// 15 entries, LicznikiPit36(false) yields 14 names.
constexpr Zalacznik kZalaczniki[] = {
    {"PitB", "PIT/B", &G::GetLiczbaPitB, S::PitB, true},
    {"PitBR", "PIT/BR", &G::GetLiczbaPitBR, S::PitBR, true},
    {"PitDS", "PIT/DS", &G::GetLiczbaPitDS},
    {"PitIP", "PIT/IP", &G::GetLiczbaPitIP, S::PitIP, true},
    {"PitSE", "PIT/SE", &G::GetLiczbaPitSE, S::PitSE, true},
    {"PitD", "PIT/D", &G::GetLiczbaPitD},
    {"Pit2K", "PIT-2K", &G::GetLiczbaPit2K},
    {"PitM", "PIT/M", &G::GetLiczbaPitM},
    {"PitO", "PIT/O", &G::GetLiczbaPitO, S::PitO, true},
    {"PitZG", "PIT/ZG", &G::GetLiczbaPitZG, S::PitZG, true},
    {"PitZ", "PIT/Z", &G::GetLiczbaPitZ, S::PitZ, true},
    {"PitMIT", "PIT/MIT", &G::GetLiczbaPitMIT, S::PitMIT, true},
    {"PitPM", "PIT/PM", &G::GetLiczbaPitPM, S::PitPM, true},
    {"PitNZI", "PIT/NZI", &G::GetLiczbaPitNZI, S::PitNZI, true},
    {"PitWZ", "PIT/WZ", &G::GetLiczbaPitWZ, S::PitWZ, true},
};

const Zalacznik* oNazwie(std::string_view nazwa) {
    for (const Zalacznik& z : kZalaczniki)
        if (z.nazwa == nazwa) return &z;
    return nullptr;
}

// The first match wins. The spadku test keeps PIT/DS, PIT/D, PIT-2K and PIT/M from answering for
// PitB, since their spadek is the default PitB.
const Zalacznik* spadku(TZalSpadek s) {
    for (const Zalacznik& z : kZalaczniki)
        if (z.spadku && z.spadek == s) return &z;
    return nullptr;
}

// For PitB with przed "3. ", the row's label is "lblPitB", its count control is "PitB", and its
// text is "3. Liczba załączników PIT/B:".
CountRow wiersz(BoxTable& t, const Zalacznik& z, std::string przed) {
    return {tekst(t, "lbl" + std::string(z.nazwa)), z.nazwa,
            tekst(t, przed + "Liczba załączników " + std::string(z.symbol) + ":")};
}

}  // namespace

std::span<const Zalacznik> Zalaczniki() { return kZalaczniki; }

std::vector<std::string_view> LicznikiPit36(bool pitWZ) {
    std::vector<std::string_view> w;
    for (const Zalacznik& z : kZalaczniki)
        if (pitWZ || z.nazwa != "PitWZ") w.push_back(z.nazwa);
    return w;
}

std::vector<CountRow> WierszeLicznikow(BoxTable& t, const std::vector<std::string_view>& nazwy) {
    std::vector<CountRow> w;
    for (std::string_view n : nazwy)
        if (const Zalacznik* z = oNazwie(n)) w.push_back(wiersz(t, *z, {}));
    return w;
}

std::vector<CountRow> WierszeLicznikowSpadku(BoxTable& t, const std::vector<TZalSpadekPoz>& zalaczniki) {
    std::vector<CountRow> w;
    for (const TZalSpadekPoz& p : zalaczniki)
        if (const Zalacznik* z = spadku(p.Zal)) w.push_back(wiersz(t, *z, std::to_string(p.Nr) + ". "));
    return w;
}

// A kind with no estate entry gives an empty view, which oNazwie then matches to no entry.
std::string_view NazwaLicznika(TZalSpadek s) {
    const Zalacznik* z = spadku(s);
    return z ? z->nazwa : std::string_view();
}

std::vector<std::pair<std::string_view, std::function<std::string()>>> Liczniki(
    const std::function<const TPitGL&()>& pit, const std::vector<std::string_view>& nazwy) {
    std::vector<std::pair<std::string_view, std::function<std::string()>>> w;
    for (std::string_view n : nazwy)
        if (const Zalacznik* z = oNazwie(n))
            w.emplace_back(z->nazwa, [pit, liczba = z->liczba] { return (pit().*liczba)(); });
    return w;
}

}  // namespace kalvar::pit36
