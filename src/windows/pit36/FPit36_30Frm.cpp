#include "windows/pit36/FPit36_30Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/TabelaPit36.h"

namespace kalvar {

namespace {

const TPit36_30& model() {
    static const TPit36_30 m;
    return m;
}

// Income-source boxes of both persons, partly carried from the person's PIT/ZG (the form of
// 2022 has the rent rows and no rows of their own for the 50% costs and the contracts; their
// frames open the PIT/ZG dialog too); the boxes carried from the person's PIT/DS.
const Numery kZrodlaZG{{89, 90},   {110, 111}, {117, 118}, {121, 122}, {140, 141},
                       {151, 152}, {172, 173}, {179, 180}, {183, 184}, {202, 203}};
const Numery kZrodlaDS{{105, 106}, {167, 168}};

// The boxes in use shown with their frames and "...", with their frames, and alone.
const Numery kZKropkami{{79, 88}, {93, 96}, {98, 98}, {103, 103}, {109, 109}, {114, 116}, {125, 126}, {144, 146},
                        {155, 158}, {160, 160}, {165, 165}, {171, 171}, {176, 178}, {187, 191}, {194, 195},
                        {198, 199}, {206, 208}, {218, 219}};
const Numery kAktywne{{127, 129}, {132, 133}, {136, 137}, {226, 237}, {240, 241}, {246, 247}, {298, 299},
                      {308, 308}, {424, 425}, {429, 429}, {431, 436}, {441, 442}, {447, 519}, {521, 521}};
const Numery kTylkoPole{{153, 154}, {159, 159}, {161, 164}, {166, 166}, {169, 170}, {174, 175}, {181, 182},
                        {185, 186}, {192, 193}, {196, 197}, {200, 201}, {204, 205}, {209, 212}, {214, 214},
                        {216, 216}, {221, 221}, {225, 225}, {249, 249}, {251, 251}, {253, 253}, {255, 255},
                        {257, 257}, {259, 259}, {313, 313}, {402, 402}, {409, 409}, {416, 416}, {423, 423}};

BoxTable zbudujTabele() {
    const Numery kropki{{79, 90},   {93, 96},   {98, 98},   {103, 103}, {105, 106}, {109, 111}, {114, 118},
                        {121, 122}, {125, 129}, {132, 133}, {136, 137}, {140, 141}, {144, 146}, {151, 152},
                        {155, 158}, {160, 160}, {165, 165}, {167, 168}, {171, 173}, {176, 180}, {183, 184},
                        {187, 191}, {194, 195}, {198, 199}, {202, 203}, {206, 208}, {218, 219}, {308, 308},
                        {429, 429}};
    Numery kwoty = kropki;
    kwoty.insert(kwoty.end(), {{70, 70},   {226, 241}, {244, 247}, {298, 299}, {315, 315}, {424, 425},
                               {431, 436}, {441, 442}, {447, 519}, {521, 521}, {541, 541}, {554, 554}});
    return pit36::TabelaPit36({
        .wersja = 30,
        .model = &model(),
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
        .kwoty = kwoty,
        .zapisywane = {320, 422},
        .kratki = {{36, 69}, {71, 78}},
        .kropki = kropki,
        .ramki = kZrodlaZG,
        .nazwane = pit36::nazwane(217, 307, 520, 542, 545, 550, 553, 555),
        .utrataPod = 248,
        .utrataMal = 249,
        .przyciski = {{90, "KosztyPodBtn", "»"},
                      {152, "KosztyMalBtn", "»"},
                      {103, "WstawZaliczPod", "Wstaw"},
                      {165, "WstawZaliczMal", "Wstaw"},
                      {220, "sklSpolPod", "..."},
                      {221, "sklSpolMal", "..."},
                      {429, "WstawZaliczBtn", "  Wstaw  »"},
                      {520, "OppBtn", "..."},
                      {521, "WstawPozytekBtn", "»"}},
        .liczniki = {525, 540},
        .licznikPitWZ = true,
        .dalsze = {{217, BoxKind::Text, "Mal_Straty", "Źródło przychodów małżonka, z którego poniesiono stratę"}},
    });
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit36_30Frm>(form::PIT36, 30, tabela);

}  // namespace

const BoxTable& TabelaPit36_30() { return tabela(); }

const WersjaOknaPit36& WersjaPit36_30() {
    static const WersjaOknaPit36 w{
        .opis = ListyZTabeli({.tabela = &tabela(),
                              .klasa = "TPit36_30Frm",
                              .ostatniePole = 555,
                              .szerokosc = 1240,
                              .wysokosc = 740,
                              .stronyKolka = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              .wyjatki = {.bezWpisu = {{6, 6}}},
                              .reguly = Reguly(model(), {.zrodlaZG = kZrodlaZG,
                                                         .zrodlaDS = kZrodlaDS,
                                                         .zPitD = {{238, 239}, {244, 245}, {315, 315}},
                                                         .zKropkami = kZKropkami,
                                                         .aktywne = kAktywne,
                                                         .zapisywane = {{320, 370}, {372, 422}},
                                                         .tylkoPole = kTylkoPole})}),
        .wlaczoneMalzonka = {"F8",  "F37", "F39", "F41", "F43", "F45", "F47", "F49", "F51", "F53", "F55", "F57",
                             "F59", "F61", "F63", "F65", "F67", "F69", "F72", "F74", "F76", "F78", "F554"},
        .widoczneMalzonka = {"btn249"},
        .kratki = {{36, 69}, {71, 78}},
        .kratkiPitZ = {{38, 41}},
        .utrataPod = 248,
        .utrataMal = 249,
        .pitWZ = true,
        .sumaZaliczek = 429,
    };
    return w;
}

}  // namespace kalvar
