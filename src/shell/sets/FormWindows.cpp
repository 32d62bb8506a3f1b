/*
 * Maps a stored form's kind and version text to a listed window row, and opens the window
 * registered for that row. Two constant tables list the rows, and a static map keyed by each row's
 * address holds its creator. Registration and the lookups go through ZnajdzOkno, which searches
 * the returns' table before the attachments'. The two open functions search only their own table,
 * so a kind opened from the wrong list gives Brak.
 */
#include "shell/sets/FormWindows.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "core/Deklar.h"
#include "core/komun.h"

namespace kalvar {

namespace {

using namespace kalvar::form;

// Row addresses are the registry keys, so each kind and version pair should appear once; szukaj
// would never reach a second copy.
constexpr WierszOkna kZeznania[] = {
    {PIT16A, "13", "TPit16A_13Frm"},
    {PIT28, "26", "TPit28_26Frm"},     {PIT28, "25", "TPit28_25Frm"},
    {PIT28S, "26", "TPit28S_26Frm"},   {PIT28S, "25", "TPit28S_25Frm"},
    {PIT36, "31", "TPit36_31Frm"},     {PIT36, "30", "TPit36_30Frm"},
    {PIT36S, "31", "TPit36S_31Frm"},   {PIT36S, "30", "TPit36S_30Frm"},
    {PIT36L, "20", "TPit36L_20Frm"},   {PIT36L, "19", "TPit36L_19Frm"},
    {PIT36LS, "20", "TPit36LS_20Frm"}, {PIT36LS, "19", "TPit36LS_19Frm"},
    {PIT37, "30", "TPit37_30Frm"},     {PIT37, "29", "TPit37_29Frm"},
    {PIT38, "16", "TPit38_16Frm"},
    {PIT39, "12", "TPit39_12Frm"},
    {PITOP, "3", "TPitOP_3Frm"},       {PITOP, "2", "TPitOP_2Frm"},
    {DSF1, "2", "TDSF1_2Frm"},
};

constexpr WierszOkna kZalaczniki[] = {
    {PIT28B, "20", "TPit28B_20Frm"}, {PIT28B, "19", "TPit28B_19Frm"},
    {PITWZR, "2", "TPitWZR_2Frm"},
    {PITB, "21", "TPitB_21Frm"},     {PITB, "20", "TPitB_20Frm"},
    {PITBR, "7", "TPitBR_7Frm"},
    {PITDS, "6", "TPitDS_6Frm"},
    {PITIP, "5", "TPitIP_5Frm"},     {PITIP, "4", "TPitIP_4Frm"},
    {PITD, "31", "TPitD_31Frm"},     {PITD, "30", "TPitD_30Frm"},
    {PIT2K, "9", "TPit2K_9Frm"},
    {PITO, "28", "TPitO_28Frm"},     {PITO, "27", "TPitO_27Frm"},
    {PITM, "10", "TPitM_10Frm"},     {PITM, "9", "TPitM_9Frm"},
    {PITZ, "11", "TPitZ_11Frm"},
    {PITZG, "8", "TPitZG_8Frm"},     {PITZG, "7", "TPitZG_7Frm"},
    {PITMIT, "2", "TPitMIT_2Frm"},
    {PITPM, "1", "TPitPM_1Frm"},
    {PITNZI, "1", "TPitNZI_1Frm"},
    {PITWZ, "2", "TPitWZ_2Frm"},
    {PITSE, "4", "TPitSE_4Frm"},     {PITSE, "3", "TPitSE_3Frm"},
};

// Linear search for the first row with the same kind and the same whole version text; "2" never
// matches "26".
const WierszOkna* szukaj(std::span<const WierszOkna> tabela, std::uint8_t rodzaj, std::string_view wersja) {
    for (const WierszOkna& w : tabela)
        if (w.rodzaj == rodzaj && w.wersja == wersja) return &w;
    return nullptr;
}

// Registered creators by listed row.
std::map<const WierszOkna*, TworcaOkna>& rejestr() {
    // A function-local static is built on first use, so registrations made from other units'
    // static initialisers find the map ready, whatever the order of initialisation.
    static std::map<const WierszOkna*, TworcaOkna> r;
    return r;
}

Otwarcie otworz(std::span<const WierszOkna> tabela, const std::string& symbol, const std::string& wersja, int id) {
    // Whatever kind Rodzaj_PIT gives for the symbol, if no row of this table has that kind and
    // version, nothing opens and nothing is shown.
    const WierszOkna* w = szukaj(tabela, Rodzaj_PIT(symbol), wersja);
    if (!w) return Otwarcie::Brak;
    auto it = rejestr().find(w);
    // An empty creator counts here as no registration, and the information box is shown.
    if (it == rejestr().end() || !it->second) {
        MsgInformacja(TekstOknoNiedostepne(symbol, wersja));
        return Otwarcie::Niedostepne;
    }
    // The window goes with the pointer when Edit returns or raises.
    std::unique_ptr<OknoFormularza> okno = it->second();
    okno->Edit(id);
    return Otwarcie::Otwarte;
}

}  // namespace

std::span<const WierszOkna> OknaZeznan() { return kZeznania; }
std::span<const WierszOkna> OknaZalacznikow() { return kZalaczniki; }

const WierszOkna* ZnajdzOkno(std::uint8_t rodzaj, std::string_view wersja) {
    // The returns' table is searched first, so a kind and version in both tables would resolve to
    // the returns' row.
    if (const WierszOkna* w = szukaj(kZeznania, rodzaj, wersja)) return w;
    return szukaj(kZalaczniki, rodzaj, wersja);
}

bool RejestrujOkno(std::uint8_t rodzaj, std::string_view wersja, TworcaOkna tworca) {
    const WierszOkna* w = ZnajdzOkno(rodzaj, wersja);
    if (!w)
        throw std::invalid_argument("RejestrujOkno: no window is listed for form kind " + std::to_string(rodzaj) +
                                    " version \"" + std::string(wersja) + "\"");
    // operator[] inserts or overwrites, so the latest registration of a row wins.
    rejestr()[w] = std::move(tworca);
    return true;
}

void WyrejestrujOkno(std::uint8_t rodzaj, std::string_view wersja) {
    // A row that is not listed, or listed but not registered, is ignored.
    if (const WierszOkna* w = ZnajdzOkno(rodzaj, wersja)) rejestr().erase(w);
}

bool JestZarejestrowane(std::uint8_t rodzaj, std::string_view wersja) {
    const WierszOkna* w = ZnajdzOkno(rodzaj, wersja);
    return w && rejestr().contains(w);
}

Otwarcie OtworzOknoZeznania(const std::string& symbol, const std::string& wersja, int zestId) {
    return otworz(kZeznania, symbol, wersja, zestId);
}

Otwarcie OtworzOknoZalacznika(const std::string& symbol, const std::string& wersja, int pitId) {
    return otworz(kZalaczniki, symbol, wersja, pitId);
}

std::string TekstOknoNiedostepne(std::string_view symbol, std::string_view wersja) {
    return "Okno formularza " + std::string(symbol) + " (" + std::string(wersja) + ") nie jest jeszcze dostępne.";
}

}  // namespace kalvar
