#pragma once
// The box tables of PIT-36, laid out once for both versions from each version's lists: which
// boxes the user types (amounts, ticks, texts), which carry a "..." and where each page's boxes
// lie. Every other box of a page shows the model's computed text. The pages follow the printed
// form part by part, each part under its heading and every box with the words of what it holds:
// the persons' boxes in pairs under one caption, the income sources as a grid of sources and
// columns, the months as the kit's monthly tables.
#include <string_view>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "windows/frame/OknoFormularza.h"

class TCustPit36;

namespace kalvar::pit36 {

// A box the window shows under a name of its own (texts, pickers, squares of one box).
struct NazwanePole {
    int nr = 0;
    BoxKind kind = BoxKind::Text;
    std::string_view nazwa;
    std::string_view opis;
    std::string_view format = {};
    int dlugosc = 0;
};

// What one version's table takes of its own.
struct CechyTabeliPit36 {
    int wersja = 0;
    // The version's model: the value type of every box, whether it is the spouse's and whether
    // it is saved and loaded.
    const TCustPit36* model = nullptr;
    // The pages: caption and the boxes a jump leads to.
    std::vector<PageDef> strony;
    // The boxes each page shows (page 1, the header, is laid out on its own).
    std::vector<Numery> naStronie;
    // The amount boxes the user types, and the range whose saved and loaded boxes are typed too
    // (the monthly advances).
    Numery kwoty;
    BoxRange zapisywane;
    // Single ticks of parts C and D.
    Numery kratki;
    // Boxes with the "..." of the breakdown list (or the window's dialog), and those whose frame
    // acts as their "...".
    Numery kropki;
    Numery ramki;
    std::vector<NazwanePole> nazwane;
    // The buttons of the loss-of-right dialog, in the frames of the taxpayer's and the spouse's
    // boxes.
    int utrataPod = 0;
    int utrataMal = 0;
    // Further buttons of the window, each in the frame of its box.
    struct PrzyciskPola {
        int nr;
        std::string_view nazwa;
        std::string_view tekst;
    };
    std::vector<PrzyciskPola> przyciski;
    // The boxes of the attachment counts: a row of a label and the count each.
    BoxRange liczniki;
    bool licznikPitWZ = false;
    // Further edits of the window, each in the frame of its box after the box's own control.
    std::vector<NazwanePole> dalsze = {};
};

BoxTable TabelaPit36(const CechyTabeliPit36& c);

// The named boxes both versions share, at the version's numbers: the loss source, the title of
// the addition, the OPP request, PIT/D, the account, the card and the proxy.
std::vector<NazwanePole> nazwane(int straty, int tytul, int krs, int pitD, int rachunek, int kdr, int pelnomocnik,
                                 int swift);

}  // namespace kalvar::pit36
