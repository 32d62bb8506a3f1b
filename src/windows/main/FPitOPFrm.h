#pragma once
// TPitOPFrm: the window of a PIT-OP statement, one for both form versions: the request to pass
// 1,5 % of the tax to a public-benefit organisation (part C) or the withdrawal of an earlier
// consent (part D), of a taxpayer without an address. The statement has no amounts. Each version
// unit (FPitOP_2Frm, FPitOP_3Frm) gives its record (WersjaOknaPitOP), from which its box table
// and its lists are made.
#include <string_view>

#include "windows/frame/OknoZeznania.h"

class TCustPitOP;

namespace kalvar {

// What differs between the versions of the statement.
struct WersjaOknaPitOP {
    int wersja = 0;
    std::string_view klasa;
    // The title of the form above its boxes.
    std::string_view tytul;
    // The caption of the consent's square.
    std::string_view zgoda;
    // Box 12 holds the additional information of the request.
    bool informacjeDodatkowe = false;
    // The withdrawal's square, the contact part (phone and e-mail from box kontakt on; 0: none)
    // and the signature's box.
    int wycofanie = 0;
    int kontakt = 0;
    int podpis = 0;
};

// The box table of a version, as its record lays it out.
BoxTable TabelaPitOP(const WersjaOknaPitOP& w);
// The window's lists of a version over its table.
OpisOkna OpisPitOP(const WersjaOknaPitOP& w, const BoxTable& tabela);

class TPitOPFrm : public TOknoZeznania {
    Q_OBJECT
public:
    TCustPitOP& FPit;

protected:
    // The window of the version, over its registered box table.
    TPitOPFrm(const WersjaOknaPitOP& wersja, std::unique_ptr<ModelOkna> model, QWidget* parent);
};

}  // namespace kalvar
