/*
 * Binds a window's date edits and ticks to model getters and setters by control name, fills the
 * window in a fixed order, and shows every date or tick again after one is left or clicked.
 */
#include "windows/frame/OknoDanych.h"

#include <QCheckBox>

#include "shell/kit/FormKit.h"
#include "widgets/DateEdit.h"

namespace kalvar {

TOknoDanych::TOknoDanych(OpisOkna opis, std::unique_ptr<ModelOkna> model, WiazaniaOkna wiazania, OpcjeOkna opcje,
                         QWidget* parent)
    : TOknoFormularza(std::move(opis), std::move(model), std::move(opcje), parent), wiazania_(std::move(wiazania)) {}

void TOknoDanych::PokazDane() {
    PokazGlowe();
    PokazDaty();
    PokazKwoty();
    PokazCheckBoxy();
    PokazWlasne();
    PokazNotatki();
}

void TOknoDanych::PokazDaty() {
    for (const PoleDaty& d : wiazania_.daty)
        if (auto* e = kit().control<TDateEdit>(d.nazwa)) e->SetDate(d.czytaj());
}

void TOknoDanych::PokazCheckBoxy() { UstawZnaczniki(wiazania_.znaczniki); }

void TOknoDanych::DataOpuszczona(QWidget* kontrolka) {
    // A control that is not a TDateEdit hands nothing to any setter, but the dates are still shown
    // again.
    if (auto* e = qobject_cast<TDateEdit*>(kontrolka))
        for (const PoleDaty& d : wiazania_.daty)
            if (Kontrolka(d.nazwa) == kontrolka) d.ustaw(e->Date());
    // Each date edit then shows the model's value, including one its setter changed.
    PokazDaty();
}

void TOknoDanych::ZnacznikKlikniety(QCheckBox* box) {
    KliknietyZnacznik(wiazania_.znaczniki, *box);
    // An exclusive partner the model cleared is unticked on screen.
    PokazCheckBoxy();
}

}  // namespace kalvar
