#pragma once
// TDrukFrm: the print window of return sets. Its entries preview the main return of a set,
// one attachment, the whole set (main return, attachments in the order of the form, and the
// official receipt once the ministry has confirmed the filing) and the ORD-ZU explanation.
// Each creates the models it needs through the model factory, loads the form's template from
// the program's folder, sets the template's script variables, prepares the pages while the
// report pulls every value from the model, shows them and frees the models.
//
// Every entry starts from no pages: a template that is missing adds none (with the warning
// "Brak pliku: ..."), and when nothing at all was prepared no preview opens.
#include <string>

#include "printing/OknoWydruku.h"

class TDrukFrm : public TOknoWydruku {
public:
    // The main return of the set `zestId` (kinds 1-12).
    void DrukujPit(int zestId);
    // The attachment `pitId`.
    void DrukujZalacz(int pitId);
    // The whole set: the main return, then the attachments group by group, then the receipt.
    void DrukujZestaw(int zestId);
    // The ORD-ZU explanation of the set.
    void DrukujOrdZu(int zestId);

    // Whether the set's reference number has a stored official receipt.
    static bool JestUPO(int zestId);

protected:
    // Current kind := the model's; PDF name := the model's; the template by the model's
    // name; the kind's script variables; pages prepared from none. False when the template
    // is missing.
    bool PrzygotujPit(const TPitGL& model);
    bool PrzygotujZalacz(const TZalacznik& model, bool clear);
    bool PrzygotujOrdZu(int zestId, bool clear);
    // An attachment of the whole set by its id text: not a number or not above 0 is passed
    // over; a form without a model class gives a warning and is passed over.
    void DodajZalacznik(const std::string& idTekst);
};

// The print window created at start-up; null before that.
extern TDrukFrm* DrukFrm;
