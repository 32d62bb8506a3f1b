/*
 * Shared part of the two PIT/D version windows: OpisOknaPitD turns a version's box table into the
 * window's description, and the constructor adds what only PIT/D needs, then wires the two insert
 * buttons in its body.
 */
#include "windows/attachments/pitd/FPitDFrm.h"

#include <QAbstractButton>

#include "core/StrFun.h"
#include "model/attachments/pitd/custPitD.h"
#include "shell/kit/FormKit.h"

namespace kalvar {

OpisOkna OpisOknaPitD(const BoxTable& tabela, std::string_view klasa) {
    return ListyZTabeli({.tabela = &tabela, .klasa = klasa, .ostatniePole = 35, .szerokosc = 900, .wysokosc = 760});
}

TPitDFrm::TPitDFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(
          opis, std::move(model),
          [this] {
              DaneZalacznika d;
              d.teksty.push_back({"Rodz_Wydat", [this] { return LinieMemo(FPit.RodzajeWydatkow); },
                                  [this](const std::string& s) { FPit.RodzajeWydatkow = Linie(s); }});
              // Box ranges handed to the base frame for its remarks: the PIT-28 parts (11, 21, 30)
              // and the three spouses' requests.
              d.uwagi = {{11, 11}, {13, 16}, {21, 21}, {23, 26}, {30, 30}, {32, 35}};
              return d;
          }(),
          {}, parent),
      FPit(static_cast<TCustPitD&>(zal())) {
    // The whole of 20 (29) as the part taken in PIT-28, its grosze too.
    PodlaczPrzycisk("WstawOdliczBtn", [this] { WstawKwote(21, FPit.GetKwota(20)); });
    // Same for part C: the whole of 29 goes into 30.
    PodlaczPrzycisk("Wstaw30Btn", [this] { WstawKwote(30, FPit.GetKwota(29)); });
    // The tooltips are set only when the form holds the buttons.
    if (QWidget* b = Kontrolka("WstawOdliczBtn")) b->setToolTip(QStringLiteral("Wstaw kwotę z poz.20"));
    if (QWidget* b = Kontrolka("Wstaw30Btn")) b->setToolTip(QStringLiteral("Wstaw kwotę z poz.29"));
}

}  // namespace kalvar
