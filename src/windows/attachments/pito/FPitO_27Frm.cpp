/*
 * Defines the layout of version 27 of the PIT/O form and registers its window under form PITO,
 * version 27. UkladPitO_27 builds the layout once, on first call. It holds the sixteen part B
 * rows, each pairing a box number with its label, the rehabilitation box, where rows fall on pages
 * and the box ranges of the five pages. The box table is derived from that layout only when tabela
 * is first called, and the registration and TabelaPitO_27 both lead to that same cached table.
 */
#include "windows/attachments/pito/FPitO_27Frm.h"

#include "core/Deklar.h"

namespace kalvar {

// The 2022 form has two donation rows more (COVID-19, tablets and laptops) and one donee row
// less; its part B runs over onto page 2.
const UkladPitO& UkladPitO_27() {
    // A function-local static, built on the first call only. The part B rows use odd box numbers
    // from 11 to 41, and the rehabilitation row is box 27, matching .rehabilitacja. The page
    // ranges run without gaps from box 1 to box 169.
    static const UkladPitO u{
        .wersja = 27,
        .klasa = "TPitO_27Frm",
        .cechy = &StalePitO_27::Wersja,
        .wierszeB = {{11, "Darowizny na cele pożytku publicznego (art. 26 ust. 1 pkt 9 lit. a ustawy)"},
                     {13, "Darowizny na cele kultu religijnego (art. 26 ust. 1 pkt 9 lit. b ustawy)"},
                     {15, "Darowizny na cele krwiodawstwa (art. 26 ust. 1 pkt 9 lit. c ustawy)"},
                     {17, "Darowizny na cele kształcenia zawodowego (art. 26 ust. 1 pkt 9 lit. d ustawy)"},
                     {19, "Darowizny na odbudowę Pałacu Saskiego i Pałacu Brühla (art. 26 ust. 1 pkt 9 lit. e ustawy)"},
                     {21, "Darowizny na przeciwdziałanie COVID-19 (art. 52n ustawy)"},
                     {23, "Darowizny tabletów i laptopów (art. 52x ustawy)"},
                     {25, "Darowizny określone w odrębnych ustawach"},
                     {27, "Wydatki na cele rehabilitacyjne (art. 26 ust. 1 pkt 6 ustawy)"},
                     {29, "Zwrot świadczeń, które zwiększyły dochód podlegający opodatkowaniu"},
                     {31, "Wydatki za użytkowanie sieci Internet (art. 26 ust. 1 pkt 6a ustawy)"},
                     {33, "Wydatki na termomodernizację budynku mieszkalnego (art. 26h ustawy)"},
                     {35, "Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE)"},
                     {37, "Składki członkowskie na rzecz związków zawodowych"},
                     {39, "Wydatki na cele związane z zabytkami (art. 26hb ustawy)"},
                     {41, "Wydatki na nabycie akcji (art. 26hc ustawy)"}},
        .rehabilitacja = 27,
        .inneBNaStronie1 = false,
        .obdarowaniNaStronie2 = 3,
        .dzieciNaStronie4 = 5,
        .strony = {{"Strona &1", {{1, 42}}},
                   {"Strona &2", {{43, 73}}},
                   {"Strona &3", {{74, 99}}},
                   {"Strona &4", {{100, 149}}},
                   {"Strona &5", {{150, 169}}}},
        .stronyKolka = {1, 2, 3, 4},
    };
    return u;
}

namespace {

// The table is derived from the layout on the first call and then kept, so the layout must already
// be complete at that point.
const BoxTable& tabela() {
    static const BoxTable t = TabelaPitO(UkladPitO_27());
    return t;
}

// This runs during static initialisation of the file. It passes tabela itself rather than the
// table, so the table is built only when it is first needed.
const bool zarejestrowane = RejestrujWersje<TPitO_27Frm>(form::PITO, 27, tabela);

}  // namespace

// Gives callers outside this file the same cached table that was registered.
const BoxTable& TabelaPitO_27() { return tabela(); }

}  // namespace kalvar
