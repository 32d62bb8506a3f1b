#pragma once
// A version's window in one line. The window of a form version is its family's window over the
// version's model, made from the version's description (the family's own record: OpisOkna,
// WersjaOknaPit37, UkladPitO ...); one line registers it with its box table for the list of
// return sets:
//
//   // FPitD_31Frm.h
//   class TPitD_31Frm final : public kalvar::OknoWersji<kalvar::TPitDFrm, TPitD_31, kalvar::OpisPitD_31> {
//       using OknoWersji::OknoWersji;
//   };
//   // FPitD_31Frm.cpp
//   const bool zarejestrowane = kalvar::RejestrujWersje<TPitD_31Frm>(kalvar::form::PITD, 31, kalvar::TabelaPitD_31);
//
// A window of one version with rules of its own (a class of its own) registers the same way.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "shell/sets/FormWindows.h"
#include "windows/frame/ModelOkna.h"

class QWidget;

namespace kalvar {

class TOknoFormularza;

// The family's window built from the version's description `Opis()` over a model of `Model`.
template <class Rodzina, class Model, auto Opis>
class OknoWersji : public Rodzina {
public:
    explicit OknoWersji(QWidget* parent = nullptr) : Rodzina(Opis(), std::make_unique<ModelFormy<Model>>(), parent) {}
};

// The box table of a version, made by `Zbuduj` on first use and kept:
//   constexpr auto tabela = &TabelaWersji<zbudujTabele>;
template <BoxTable (*Zbuduj)()>
const BoxTable& TabelaWersji() {
    static const BoxTable t = Zbuduj();
    return t;
}

// A registered version window: its form kind, version and a maker of the window.
struct WersjaOkna {
    std::uint8_t rodzaj;
    int wersja;
    std::function<std::unique_ptr<TOknoFormularza>()> utworz;
};
// Every version window registered so far, in the order of registration.
const std::vector<WersjaOkna>& WersjeOkien();
void DodajWersjeOkna(WersjaOkna w);

// Registers the version's box table and its window `Okno` (for the list of return sets and in
// WersjeOkien). Answers true, so that it initialises a constant of the version's unit.
template <class Okno>
bool RejestrujWersje(std::uint8_t rodzaj, int wersja, BoxTableSource tabela) {
    registerBoxTable(rodzaj, wersja, tabela);
    DodajWersjeOkna({rodzaj, wersja, [] { return std::make_unique<Okno>(); }});
    return RejestrujOkno<Okno>(rodzaj, std::to_string(wersja));
}

}  // namespace kalvar
