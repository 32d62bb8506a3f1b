#include "windows/pit36/FPit36_31Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/TabelaPit36.h"

namespace kalvar {

namespace {

const TPit36_31& model() {
    static const TPit36_31 m;
    return m;
}

// Income-source boxes of both persons, partly carried from the person's PIT/ZG; the frames a
// click on which opens the PIT/ZG dialog; the boxes carried from the person's PIT/DS.
const Numery kZrodlaZG{{77, 78},   {82, 83},   {98, 99},   {103, 106}, {110, 111}, {124, 125}, {135, 136},
                       {140, 141}, {156, 157}, {161, 164}, {168, 169}, {182, 183}};
const Numery kRamkiZG{{77, 78}, {98, 99}, {105, 106}, {124, 125}, {135, 136}, {156, 157}, {163, 164}, {182, 183}};
const Numery kZrodlaDS{{93, 94}, {151, 152}};

// The boxes in use shown with their frames and "...", with their frames, and alone.
const Numery kZKropkami{{67, 76}, {81, 81}, {84, 84}, {86, 86}, {91, 91}, {97, 97}, {102, 102}, {109, 109},
                        {128, 130}, {139, 139}, {142, 142}, {144, 144}, {149, 149}, {155, 155}, {160, 160},
                        {167, 167}, {170, 171}, {174, 175}, {178, 179}, {186, 188}, {198, 199}};
const Numery kAktywne{{112, 113}, {116, 117}, {120, 121}, {206, 217}, {220, 221}, {226, 227}, {240, 241},
                      {244, 245}, {250, 251}, {254, 255}, {260, 261}, {264, 265}, {272, 275}, {278, 279},
                      {288, 288}, {404, 405}, {409, 409}, {411, 416}, {421, 422}, {427, 499}, {501, 501}};
const Numery kTylkoPole{{137, 138}, {143, 143}, {145, 148}, {150, 150}, {153, 154}, {158, 159}, {165, 166},
                        {172, 173}, {176, 177}, {180, 181}, {184, 185}, {189, 192}, {194, 194}, {196, 196},
                        {201, 201}, {205, 205}, {229, 229}, {231, 231}, {233, 233}, {235, 235}, {237, 237},
                        {239, 239}, {293, 293}, {382, 382}, {389, 389}, {396, 396}, {403, 403}};

BoxTable zbudujTabele() {
    const Numery kropki{{67, 78},   {81, 84},   {86, 86},   {91, 91},   {93, 94},   {97, 99},   {102, 106},
                        {109, 113}, {116, 117}, {120, 121}, {124, 125}, {128, 130}, {135, 136}, {139, 142},
                        {144, 144}, {149, 149}, {151, 152}, {155, 157}, {160, 164}, {167, 171}, {174, 175},
                        {178, 179}, {182, 183}, {186, 188}, {198, 199}, {288, 288}, {409, 409}};
    Numery kwoty = kropki;
    kwoty.insert(kwoty.end(), {{58, 58},   {206, 221}, {224, 227}, {240, 241}, {244, 245}, {250, 251},
                               {254, 255}, {260, 261}, {264, 265}, {272, 275}, {278, 279}, {295, 295},
                               {404, 405}, {411, 416}, {421, 422}, {427, 499}, {501, 501}, {520, 520},
                               {533, 533}});
    return pit36::TabelaPit36({
        .wersja = 31,
        .model = &model(),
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
        .kwoty = kwoty,
        .zapisywane = {300, 402},
        .kratki = {{36, 57}, {59, 66}},
        .kropki = kropki,
        .ramki = kRamkiZG,
        .nazwane = pit36::nazwane(197, 287, 500, 521, 524, 529, 532, 534),
        .utrataPod = 228,
        .utrataMal = 229,
        .przyciski = {{78, "KosztyPodBtn", "»"},
                      {136, "KosztyMalBtn", "»"},
                      {91, "WstawZaliczPod", "Wstaw"},
                      {149, "WstawZaliczMal", "Wstaw"},
                      {200, "sklSpolPod", "..."},
                      {201, "sklSpolMal", "..."},
                      {409, "WstawZaliczBtn", "  Wstaw  »"},
                      {500, "OppBtn", "..."},
                      {501, "WstawPozytekBtn", "»"}},
        .liczniki = {505, 519},
        .licznikPitWZ = false,
        .dalsze = {{197, BoxKind::Text, "Mal_Straty", "Źródło przychodów małżonka, z którego poniesiono stratę"}},
    });
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit36_31Frm>(form::PIT36, 31, tabela);

}  // namespace

const BoxTable& TabelaPit36_31() { return tabela(); }

const WersjaOknaPit36& WersjaPit36_31() {
    static const WersjaOknaPit36 w{
        .opis = ListyZTabeli({.tabela = &tabela(),
                              .klasa = "TPit36_31Frm",
                              .ostatniePole = 534,
                              .szerokosc = 1240,
                              .wysokosc = 740,
                              .stronyKolka = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              .wyjatki = {.bezWpisu = {{6, 6}}},
                              .reguly = Reguly(model(), {.zrodlaZG = kZrodlaZG,
                                                         .zrodlaDS = kZrodlaDS,
                                                         .zPitD = {{218, 219}, {224, 225}, {295, 295}},
                                                         .zKropkami = kZKropkami,
                                                         .aktywne = kAktywne,
                                                         .zapisywane = {{300, 350}, {352, 402}},
                                                         .tylkoPole = kTylkoPole})}),
        .wlaczoneMalzonka = {"F8",  "F37", "F39", "F41", "F43", "F45", "F47", "F49", "F51",
                             "F53", "F55", "F57", "F60", "F62", "F64", "F66", "F533"},
        .widoczneMalzonka = {"btn229"},
        .kratki = {{36, 57}, {59, 66}},
        .kratkiPitZ = {{36, 39}},
        .utrataPod = 228,
        .utrataMal = 229,
        .pitWZ = false,
        .sumaZaliczek = 409,
        .sposobPogrubiony = true,
    };
    return w;
}

}  // namespace kalvar
