#include "windows/pit36/OpisPit36.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "model/pit36/custPit36.h"
#include "windows/pit36/TabelaPit36.h"
#include "windows/pit36/UkladPit36.h"

namespace kalvar::pit36 {

namespace {

// What the forms of the two versions do apart beyond their numbering.
struct WlasneWersji {
    // The pages in the version's own numbers: caption and the boxes a jump leads to; the boxes
    // each page shows (page 1, the header, is laid out on its own).
    std::vector<PageDef> strony;
    std::vector<Numery> naStronie;
    // Income-source boxes of the version's own records partly carried from the person's PIT/ZG,
    // besides those of both years (numbers of 2022): from 2023 the 50%-cost parts and the
    // contracts of art. 13 pkt 8 of both persons (their frames do not open the PIT/ZG dialog).
    Numery zrodlaZG = {};
    // Further amounts the user types (numbers of 2022): from 2023 the art. 26i amounts of parts
    // H.2 to H.4 and H.6.
    Numery kwoty = {};
    // The chosen filing method's caption in bold.
    bool sposobPogrubiony = false;
};

// Version 30, the form of tax year 2022.
const WlasneWersji kWersja30{
    .strony = {{"Strona &1", {{1, 35}}},
               {"Strona &2", {{36, 88}, {554, 554}}},
               {"Strona &3", {{89, 160}}},
               {"Strona &4", {{161, 229}}},
               {"Strona &5", {{230, 247}}},
               {"Strona &6", {}},
               {"Strona &7", {{298, 315}}},
               {"Strona &8", {{320, 434}}},
               {"Strona &9", {{435, 512}}},
               {"Strona 10", {{513, 550}, {555, 555}}},
               {"Strona 11", {{553, 553}}}},
    .naStronie = {{},
                  {{36, 88}, {554, 554}},
                  {{89, 160}},
                  {{161, 229}},
                  {{230, 269}},
                  {{270, 293}},
                  {{294, 319}},
                  {{320, 434}},
                  {{435, 512}},
                  {{513, 550}, {555, 555}},
                  // The signatures (551, 552) are the paper's only.
                  {{553, 553}}},
};

// Version 31, the form of tax year 2023.
const WlasneWersji kWersja31{
    .strony = {{"Strona &1", {{1, 35}}},
               {"Strona &2", {{36, 76}, {533, 533}}},
               {"Strona &3", {{77, 155}}},
               {"Strona &4", {{156, 219}}},
               {"Strona &5", {{220, 255}}},
               {"Strona &6", {{260, 279}}},
               {"Strona &7", {{287, 350}}},
               {"Strona &8", {{352, 422}}},
               {"Strona &9", {{427, 504}}},
               {"Strona 10", {{520, 532}, {534, 534}}},
               {"Strona 11", {}}},
    .naStronie = {{},
                  {{36, 76}, {533, 533}},
                  {{77, 155}},
                  {{156, 219}},
                  {{220, 257}},
                  {{258, 281}},
                  {{282, 351}},
                  {{352, 426}},
                  {{427, 504}},
                  // The signatures (530, 531) are the paper's only.
                  {{505, 529}, {532, 532}, {534, 534}},
                  {}},
    .zrodlaZG = {{94, 95}, {115, 116}, {126, 127}, {156, 157}, {177, 178}, {188, 189}},
    .kwoty = {{260, 261}, {264, 265}, {270, 271}, {274, 275}, {280, 281}, {284, 285}, {292, 295}},
    .sposobPogrubiony = true,
};

// The version's own, by the form version its window registers.
const WlasneWersji& wlasne(int wersja) { return wersja == 30 ? kWersja30 : kWersja31; }

// The rest in the numbers of 2022.

// Income-source rows of both years partly carried from the person's PIT/ZG (employment, art. 13
// activity, rent, art. 18 rights, other sources; the taxpayer's, then the spouse's): a click on
// their frames opens the PIT/ZG dialog. The boxes carried from the person's PIT/DS.
const Numery kZrodlaZG{{89, 90},   {110, 111}, {117, 118}, {121, 122}, {140, 141},
                       {151, 152}, {172, 173}, {179, 180}, {183, 184}, {202, 203}};
const Numery kZrodlaDS{{105, 106}, {167, 168}};

// The boxes with the "..." of the breakdown list (or the window's dialog), and the further
// amounts the user types.
const Numery kKropki{{79, 90},   {93, 96},   {98, 98},   {103, 103}, {105, 106}, {109, 111}, {114, 118},
                     {121, 122}, {125, 129}, {132, 133}, {136, 137}, {140, 141}, {144, 146}, {151, 152},
                     {155, 158}, {160, 160}, {165, 165}, {167, 168}, {171, 173}, {176, 180}, {183, 184},
                     {187, 191}, {194, 195}, {198, 199}, {202, 203}, {206, 208}, {218, 219}, {308, 308},
                     {429, 429}};
const Numery kKwoty{{70, 70},   {226, 241}, {244, 247}, {298, 299}, {315, 315}, {424, 425},
                    {431, 436}, {441, 442}, {447, 519}, {521, 521}, {541, 541}, {554, 554}};

// The boxes in use shown with their frames and "...", with their frames, and alone (an income
// source of the version's own records is none of them).
const Numery kZKropkami{{79, 88}, {93, 96}, {98, 98}, {103, 103}, {109, 109}, {114, 116}, {125, 126}, {144, 146},
                        {155, 158}, {160, 160}, {165, 165}, {171, 171}, {176, 178}, {187, 191}, {194, 195},
                        {198, 199}, {206, 208}, {218, 219}};
const Numery kAktywne{{127, 129}, {132, 133}, {136, 137}, {226, 237}, {240, 241}, {246, 247}, {298, 299},
                      {308, 308}, {424, 425}, {429, 429}, {431, 436}, {441, 442}, {447, 519}, {521, 521}};
const Numery kTylkoPole{{153, 154}, {159, 159}, {161, 164}, {166, 166}, {169, 170}, {174, 175}, {181, 182},
                        {185, 186}, {192, 193}, {196, 197}, {200, 201}, {204, 205}, {209, 212}, {214, 214},
                        {216, 216}, {221, 221}, {225, 225}, {249, 249}, {251, 251}, {253, 253}, {255, 255},
                        {257, 257}, {259, 259}, {313, 313}, {402, 402}, {409, 409}, {416, 416}, {423, 423}};
// The monthly advances whose saved and loaded boxes are typed (the rest are computed totals),
// per person; the boxes locked while a PIT/D is attached.
const Numery kZapisywane{{320, 370}, {372, 422}};
const Numery kZPitD{{238, 239}, {244, 245}, {315, 315}};

// The taxpayer's and the spouse's box of the loss-of-right dialog, and the box the sum of the
// advances goes into.
constexpr int kUtrataPod = 248;
constexpr int kUtrataMal = 249;
constexpr int kSumaZaliczek = 429;

// Boxes of 2022 as the version numbers them, as the fewest ranges (those it has none for left
// out); `bez`, in the version's numbers, taken out.
Numery wersji(const TCustPit36& m, const Numery& n30, const Numery& bez = {}) {
    std::vector<int> n;
    for (int x : Rozwin(n30))
        if (const int v = m.Poz(x); !Zawiera(bez, v)) n.push_back(v);
    return Zwin(std::move(n));
}

Numery polacz(Numery a, const Numery& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The single ticks of parts C and D as the version numbers them.
Numery kratki(const TCustPit36& m) {
    const TCechyPit36& v = m.Wersja();
    return {{36, v.KwadratyC_Do}, {v.KwadratyD_Od, v.KwadratyD_Do}};
}

// The version's income-source boxes partly carried from the person's PIT/ZG.
Numery zrodlaZG(const TCustPit36& m, const WlasneWersji& r) { return wersji(m, polacz(kZrodlaZG, r.zrodlaZG)); }

// A name made from a number, kept as long as the program: the descriptions hold views of it.
std::string_view nazwa(std::string s) {
    static std::deque<std::string> nazwy;
    return nazwy.emplace_back(std::move(s));
}

}  // namespace

BoxTable Tabela(const TCustPit36& m, int wersja) {
    const WlasneWersji& r = wlasne(wersja);
    const auto poz = [&m](int n30) { return m.Poz(n30); };
    return TabelaPit36({
        .wersja = wersja,
        .model = &m,
        .strony = r.strony,
        .naStronie = r.naStronie,
        .kwoty = wersji(m, polacz(polacz(kKropki, kKwoty), r.kwoty)),
        .zapisywane = {poz(kZapisywane.front().from), poz(kZapisywane.back().to)},
        .kratki = kratki(m),
        .kropki = wersji(m, kKropki),
        .ramki = wersji(m, kZrodlaZG),
        .nazwane = nazwane(poz(217), m.nr_Doliczenia_Tytul(), m.nr_KRS(), poz(542), poz(545), poz(550), poz(553),
                           m.nr_SWIFT()),
        .utrataPod = poz(kUtrataPod),
        .utrataMal = poz(kUtrataMal),
        .przyciski = {{poz(90), "KosztyPodBtn", "»"},
                      {poz(152), "KosztyMalBtn", "»"},
                      {poz(103), "WstawZaliczPod", "Wstaw"},
                      {poz(165), "WstawZaliczMal", "Wstaw"},
                      {poz(220), "sklSpolPod", "..."},
                      {poz(221), "sklSpolMal", "..."},
                      {poz(kSumaZaliczek), "WstawZaliczBtn", "  Wstaw  »"},
                      {m.nr_KRS(), "OppBtn", "..."},
                      {m.nr_Kwota_OPP(), "WstawPozytekBtn", "»"}},
        // The counts stand between the last box of part T and the count of certificates.
        .liczniki = {m.nr_Dodat_Info() + 1, m.nr_Certyfikaty() - 1},
        .licznikPitWZ = m.Wersja().PitWZ,
        .dalsze = {{poz(217), BoxKind::Text, "Mal_Straty", "Źródło przychodów małżonka, z którego poniesiono stratę"}},
    });
}

WersjaOknaPit36 Wersja(const BoxTable& tabela, const TCustPit36& m, std::string_view klasa) {
    const TCechyPit36& v = m.Wersja();
    const WlasneWersji& r = wlasne(tabela.version);
    const Numery zrodla = zrodlaZG(m, r);
    // The spouse's ticks: art. 29 ust. 4, every second of part C and of part D (the taxpayer's
    // comes first), and the year of the exemption of art. 44 ust. 7a.
    std::vector<std::string_view> malzonka{"F8"};
    for (int n = 37; n <= v.KwadratyC_Do; n += 2) malzonka.push_back(nazwa("F" + std::to_string(n)));
    for (int n = v.KwadratyD_Od + 1; n <= v.KwadratyD_Do; n += 2) malzonka.push_back(nazwa("F" + std::to_string(n)));
    malzonka.push_back(nazwa("F" + std::to_string(m.nr_Rok_Zwol_Mal())));
    return {
        .opis = OpisOknaPit36(tabela, klasa,
                              {.stronyKolka = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                               .wyjatki = {.bezWpisu = {{6, 6}}},
                               .reguly = Reguly(m, {.zrodlaZG = zrodla,
                                                    .zrodlaDS = wersji(m, kZrodlaDS),
                                                    .zPitD = wersji(m, kZPitD),
                                                    .zKropkami = wersji(m, kZKropkami, zrodla),
                                                    .aktywne = wersji(m, polacz(kAktywne, r.kwoty), zrodla),
                                                    .zapisywane = wersji(m, kZapisywane),
                                                    .tylkoPole = wersji(m, kTylkoPole)})}),
        .wlaczoneMalzonka = std::move(malzonka),
        .widoczneMalzonka = {nazwa("btn" + std::to_string(m.Poz(kUtrataMal)))},
        .kratki = kratki(m),
        .kratkiPitZ = {{v.KwadratPitZ, v.KwadratPitZ + 3}},
        .utrataPod = m.Poz(kUtrataPod),
        .utrataMal = m.Poz(kUtrataMal),
        .pitWZ = v.PitWZ,
        .sumaZaliczek = m.Poz(kSumaZaliczek),
        .sposobPogrubiony = r.sposobPogrubiony,
    };
}

}  // namespace kalvar::pit36
