/*
 * Defines the layout of version 28 of the PIT/O form and registers its window under form PITO,
 * version 28. Compared with version 27 it has two fewer part B rows, so the labels move up and the
 * rehabilitation row becomes box 23. Its other part B rows sit on page 1, four donee rows go on
 * page 2, four child rows go on page 4, and all five pages are listed in stronyKolka. The box
 * table is derived from the layout lazily and cached, and the registration and TabelaPitO_28 share
 * it.
 */
#include "windows/attachments/pito/FPitO_28Frm.h"

#include "core/Deklar.h"

namespace kalvar {

const UkladPitO& UkladPitO_28() {
    // Built once, on the first call. The part B rows use odd boxes from 11 to 37. Page 1 ends at
    // box 41 and page 2 starts at box 44, so boxes 42 and 43 are in no page's range.
    static const UkladPitO u{
        .wersja = 28,
        .klasa = "TPitO_28Frm",
        .cechy = &StalePitO_28::Wersja,
        .wierszeB = {{11, "Darowizny na cele pożytku publicznego (art. 26 ust. 1 pkt 9 lit. a ustawy)"},
                     {13, "Darowizny na cele kultu religijnego (art. 26 ust. 1 pkt 9 lit. b ustawy)"},
                     {15, "Darowizny na cele krwiodawstwa (art. 26 ust. 1 pkt 9 lit. c ustawy)"},
                     {17, "Darowizny na cele kształcenia zawodowego (art. 26 ust. 1 pkt 9 lit. d ustawy)"},
                     {19, "Darowizny na odbudowę Pałacu Saskiego i Pałacu Brühla (art. 26 ust. 1 pkt 9 lit. e ustawy)"},
                     {21, "Darowizny określone w odrębnych ustawach"},
                     {23, "Wydatki na cele rehabilitacyjne (art. 26 ust. 1 pkt 6 ustawy)"},
                     {25, "Zwrot świadczeń, które zwiększyły dochód podlegający opodatkowaniu"},
                     {27, "Wydatki za użytkowanie sieci Internet (art. 26 ust. 1 pkt 6a ustawy)"},
                     {29, "Wydatki na termomodernizację budynku mieszkalnego (art. 26h ustawy)"},
                     {31, "Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE)"},
                     {33, "Składki członkowskie na rzecz związków zawodowych"},
                     {35, "Wydatki na cele związane z zabytkami (art. 26hb ustawy)"},
                     {37, "Wydatki na nabycie akcji (art. 26hc ustawy)"}},
        .rehabilitacja = 23,
        .inneBNaStronie1 = true,
        .obdarowaniNaStronie2 = 4,
        .dzieciNaStronie4 = 4,
        .strony = {{"Strona &1", {{1, 41}}},
                   {"Strona &2", {{44, 73}}},
                   {"Strona &3", {{74, 99}}},
                   {"Strona &4", {{100, 139}}},
                   {"Strona &5", {{140, 169}}}},
        .stronyKolka = {1, 2, 3, 4, 5},
    };
    return u;
}

namespace {

// Derived from the layout on the first call and kept for the life of the program.
const BoxTable& tabela() {
    static const BoxTable t = TabelaPitO(UkladPitO_28());
    return t;
}

// Runs at static initialisation. Passing the function means the table is not built until the
// registry asks for it.
const bool zarejestrowane = RejestrujWersje<TPitO_28Frm>(form::PITO, 28, tabela);

}  // namespace

// Exposes the same cached table that was registered.
const BoxTable& TabelaPitO_28() { return tabela(); }

}  // namespace kalvar
