/*
 * Defines the four estate-return versions as data. Each version gets a box table from
 * TabelaPit36Spadek (its page ranges, page-break boxes and administrator box), a registration of
 * its window class, and a description built on first request for TPit36JednaOsobaFrm. Both the
 * table and the description read the same default-constructed model from model<>(). The
 * description routes part C ticks to the estate model's SetKwadrat and turns off changed-only
 * redisplay. It also picks the advance-sum button from the version's Skala flag.
 */
#include "windows/pit36/OknaPit36Spadek.h"

#include "core/Deklar.h"
#include "windows/pit36/LicznikiPit36.h"
#include "windows/pit36/TabelaPit36Spadek.h"
#include "windows/pit36/UkladPit36.h"

namespace kalvar {

namespace {

using pit36::CechySpadku;
using pit36::TabelaPit36Spadek;

// There is one instance per model type, created on first use and shared by that version's table
// and its description.
template <class Model>
const Model& model() {
    static const Model m;
    return m;
}

// The four forms break their pages at different boxes, and lay out the succession
// administrator after a different number of attachment counts.
BoxTable tabelaS30() {
    // The page ranges leave gaps (here 29, 47 to 51 and 118 to 119), and strona2 to strona4 are
    // given separately from them. When a form's layout changes, both must be checked. Only the two
    // PIT-36S tables set sumaZaliczek.
    return TabelaPit36Spadek({.model = &model<TPit36S_30>(),
                              .strony = {{"Strona &1", {{1, 28}}},
                                         {"Strona &2", {{30, 46}}},
                                         {"Strona &3", {{52, 117}}},
                                         {"Strona &4", {{120, 149}}}},
                              .strona2 = 27,
                              .strona3 = 46,
                              .strona4 = 118,
                              .zarzadca = 149,
                              .sumaZaliczek = true});
}
BoxTable tabelaS31() {
    return TabelaPit36Spadek({.model = &model<TPit36S_31>(),
                              .strony = {{"Strona &1", {{1, 29}}},
                                         {"Strona &2", {{30, 44}}},
                                         {"Strona &3", {{50, 115}}},
                                         {"Strona &4", {{118, 146}}}},
                              .strona2 = 30,
                              .strona3 = 46,
                              .strona4 = 118,
                              .zarzadca = 146,
                              .sumaZaliczek = true});
}
BoxTable tabelaLS19() {
    return TabelaPit36Spadek({.model = &model<TPit36LS_19>(),
                              .strony = {{"Strona &1", {{1, 29}}},
                                         {"Strona &2", {{30, 50}}},
                                         {"Strona &3", {{59, 114}}},
                                         {"Strona &4", {{117, 145}}}},
                              .strona2 = 30,
                              .strona3 = 52,
                              .strona4 = 118,
                              .zarzadca = 145});
}
BoxTable tabelaLS20() {
    return TabelaPit36Spadek({.model = &model<TPit36LS_20>(),
                              .strony = {{"Strona &1", {{1, 29}}},
                                         {"Strona &2", {{30, 50}}},
                                         {"Strona &3", {{58, 127}}},
                                         {"Strona &4", {{128, 143}}}},
                              .strona2 = 30,
                              .strona3 = 53,
                              .strona4 = 130,
                              .zarzadca = 143});
}

constexpr auto s30 = &TabelaWersji<tabelaS30>;
constexpr auto s31 = &TabelaWersji<tabelaS31>;
constexpr auto ls19 = &TabelaWersji<tabelaLS19>;
constexpr auto ls20 = &TabelaWersji<tabelaLS20>;

// The && chain short-circuits: if one registration returns false, the ones after it are not run.
// The value exists only to run them during static initialization.
const bool zarejestrowane = RejestrujWersje<TPit36S_30Frm>(form::PIT36S, 30, s30) &&
                            RejestrujWersje<TPit36S_31Frm>(form::PIT36S, 31, s31) &&
                            RejestrujWersje<TPit36LS_19Frm>(form::PIT36LS, 19, ls19) &&
                            RejestrujWersje<TPit36LS_20Frm>(form::PIT36LS, 20, ls20);

// The estate model's flag of tick n (the window sets it; nothing is recomputed).
void ustawKratke(TCustPit36L_S_LS& pit, int n, bool stan) { static_cast<TCustPit36Spadek&>(pit).SetKwadrat(n, stan); }

// The names of the count labels of the attachments the version declares.
std::vector<std::string_view> liczniki(const TCustPit36Spadek& m) {
    // Only elements with Nr above 0 add a name. A kind that NazwaLicznika does not know adds an
    // empty view, which pit36::Liczniki matches to no attachment and drops.
    std::vector<std::string_view> w;
    for (const TZalSpadekPoz& z : m.Wersja().Zalaczniki)
        if (z.Nr > 0) w.push_back(pit36::NazwaLicznika(z.Zal));
    return w;
}

// A version's description: its box table's lists, the ticks of part C, the title of the
// addition and the administrator; "Suma do poz." always on the scale, never at 19%.
WersjaOknaPit36JednejOsoby wersja(const BoxTable& t, const TCustPit36Spadek& m, std::string_view klasa,
                                  int ostatnie) {
    // The ticks run from F11 up to the version's OstatniKwadrat. The window reads each one through
    // GetKwadrat and writes it through ustawKratke. Skala true gives Zawsze, so only PIT-36S shows
    // "Suma do poz.".
    return {.opis = pit36::OpisOknaPit36(t, klasa, {.stronyKolka = {1, 2, 3, 4}, .ostatniePole = ostatnie}),
            // The model recomputes on every write and may cap the typed box: every amount left
            // shows the whole return again.
            .opcje = {.tylkoZmienione = false, .ostrzezenia = true},
            .kratki = {{11, m.Wersja().OstatniKwadrat}},
            .ustawKratke = ustawKratke,
            .suma = m.Wersja().Skala ? SumaZaliczek::Zawsze : SumaZaliczek::Nigdy,
            .naglowek = {{"FTytul_Dolicz", PoleNaglowka::TytulDolicz}, {"FZarzadca", PoleNaglowka::Zarzadca}},
            .liczniki = liczniki(m)};
}

}  // namespace

// These return the same tables the registrations were given, so the window and these accessors
// share one build.
const BoxTable& TabelaPit36S_30() { return s30(); }
const BoxTable& TabelaPit36S_31() { return s31(); }
const BoxTable& TabelaPit36LS_19() { return ls19(); }
const BoxTable& TabelaPit36LS_20() { return ls20(); }

// The description is a function-local static, built on the first call only. The last argument
// becomes the description's ostatniePole.
const WersjaOknaPit36JednejOsoby& WersjaPit36S_30() {
    static const WersjaOknaPit36JednejOsoby w = wersja(s30(), model<TPit36S_30>(), "TPit36S_30Frm", 149);
    return w;
}
const WersjaOknaPit36JednejOsoby& WersjaPit36S_31() {
    static const WersjaOknaPit36JednejOsoby w = wersja(s31(), model<TPit36S_31>(), "TPit36S_31Frm", 146);
    return w;
}
const WersjaOknaPit36JednejOsoby& WersjaPit36LS_19() {
    static const WersjaOknaPit36JednejOsoby w = wersja(ls19(), model<TPit36LS_19>(), "TPit36LS_19Frm", 150);
    return w;
}
const WersjaOknaPit36JednejOsoby& WersjaPit36LS_20() {
    static const WersjaOknaPit36JednejOsoby w = wersja(ls20(), model<TPit36LS_20>(), "TPit36LS_20Frm", 143);
    return w;
}

}  // namespace kalvar
