#pragma once
// What a return set is made of, as the set editor chooses it: the main form, the filing
// method and how many of each attachment the taxpayer, the spouse or the whole set carries;
// which attachments a main form may carry; the checks before a save; and the save, which keeps
// the set's ZESTAW row and its ZALACZ rows in step in one transaction.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Deklar.h"

class Tdm;

namespace kalvar {

// One attachment kind of the editor: its ZESTAW columns, whether it is counted (0 to 99) or
// ticked ("T"/"N"), the names of its controls and whether its header is green. Rows in the
// order in which a save adds attachment rows.
struct ZalacznikZestawu {
    std::uint8_t rodzaj;
    std::string_view symbol;     // ZALACZ.SYMBOL
    std::string_view kolumnaPod; // taxpayer's or set-wide column
    std::string_view kolumnaMal; // spouse's column; empty for a set-wide attachment
    bool zaznaczany;             // a tick instead of a count
    std::string_view kontrolkaPod;
    std::string_view kontrolkaMal;
    std::string_view etykieta;   // the header shown over its cells
    bool zielony;                // a light green header
};

std::span<const ZalacznikZestawu> ZalacznikiZestawu();
// The row of a kind, nullptr for a kind the editor does not handle.
const ZalacznikZestawu* ZalacznikZestawuRodzaju(std::uint8_t rodzaj);

// The attachment kinds each main form may carry (bit k: kind k, 0 to 39).
std::uint64_t DozwoloneZalaczniki(std::uint8_t glowny);
inline bool Dozwolony(std::uint8_t glowny, std::uint8_t zal) { return (DozwoloneZalaczniki(glowny) >> zal) & 1u; }

// The main forms of the editor in the order of its list (index 0 to 11).
std::span<const std::uint8_t> FormularzeZestawu();
// The index of a main form in that list, -1 when it is not one of them.
int IndeksFormularza(std::uint8_t glowny);

// Joint filing: spouse attachments exist only for PIT-36 and PIT-37 filed jointly or as a
// widow(er) (filing-method index 1 or 2).
bool Wspolnie(std::uint8_t glowny, int sposob);
// Whether the filing method can be chosen (PIT-36 and PIT-37); other forms file individually.
bool SposobDoWyboru(std::uint8_t glowny);

// What differs between the editors of the two tax years: the year and the attachments the
// year's editor does not offer.
struct CechyRoku {
    int rok;
    std::uint64_t bezZalacznikow;  // bit k: kind k is not offered
    bool oferuje(std::uint8_t rodzaj) const { return !((bezZalacznikow >> rodzaj) & 1u); }
};
const CechyRoku& Cechy2022();
const CechyRoku& Cechy2023();

// The choices of the editor: main form, filing method index (-1: none chosen) and the count or
// tick (0/1) of every attachment row of ZalacznikiZestawu() for the taxpayer (or the set) and
// for the spouse.
struct StanZestawu {
    static constexpr std::size_t N = 17;
    std::uint8_t glowny = form::PIT28;
    int sposob = 0;
    std::array<int, N> pod{};
    std::array<int, N> mal{};

    int& Pod(std::uint8_t rodzaj);
    int& Mal(std::uint8_t rodzaj);
    int Pod(std::uint8_t rodzaj) const;
    int Mal(std::uint8_t rodzaj) const;

    bool operator==(const StanZestawu&) const = default;
};

// Whether a save keeps the taxpayer's (or set-wide) and the spouse's choice of an attachment:
// the main form allows it, the year offers it, and for the spouse the filing is joint.
bool ZapisywanyPod(const CechyRoku& cechy, const StanZestawu& s, std::uint8_t rodzaj);
bool ZapisywanyMal(const CechyRoku& cechy, const StanZestawu& s, std::uint8_t rodzaj);

// The stored set as the editor shows it, read from its ZESTAW row: the attachments its main
// form allows and the year offers (the spouse's only for PIT-36), the rest 0; `glowny` is the
// stored symbol's kind (0 for a symbol no form has), `sposob` the stored method when it is 0 to
// 3, else -1; `znacznik`, when given, receives the set's change stamp as read. No such set:
// std::runtime_error.
StanZestawu WczytajStan(Tdm& dm, const CechyRoku& cechy, int zestId, std::string* symbol = nullptr,
                        int* znacznik = nullptr);

// The message of the first rule the choices break ("Gdy składany jest ... "), or none. Only
// what a save would keep is checked.
std::optional<std::string> Sprawdz(const CechyRoku& cechy, const StanZestawu& s);

// Saves in one transaction: a new set (zestId 0) gets its id from the counter and its ZESTAW
// row, an existing one has its columns rewritten where they differ; then the ZALACZ rows follow
// the counts (new rows with fresh ids, rows above a count or of an unticked attachment deleted
// with their values). `usunDaneGlownego`: the main form changed and its values go too. Every
// write moves the set's change stamp on (a deleted form's goes with its row), so that a window
// of the set open elsewhere is refused on save. Returns the set's id. Any error rolls
// everything back and is raised. `znacznik`, for an existing set: its change stamp as the
// editor read it (WczytajStan); when the set was changed since (another window or
// workstation saved it meanwhile) and the save would write, nothing is written and the save
// raises, so that the other change, and the attachments it added, are not lost unseen.
int ZapiszZestaw(Tdm& dm, const CechyRoku& cechy, int zestId, const StanZestawu& s, bool usunDaneGlownego,
                 std::optional<int> znacznik = std::nullopt);

}  // namespace kalvar
