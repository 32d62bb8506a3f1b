#pragma once
// TWydrukFrm: the print window of the forms printed by a fixed class and template rather
// than through the model's own template name: PIT/WZR (kind 14) and PIT/WZ (kind 29), whose
// version 2 serves both tax years, and the official receipt of a sent declaration.
#include <cstdint>
#include <string>

#include "printing/OknoWydruku.h"

class TWydrukFrm : public TOknoWydruku {
public:
    // Preview of one form by kind: 14 PIT/WZR and 29 PIT/WZ, `id` the attachment's id. Any
    // other kind does nothing.
    void Drukuj(std::uint8_t rodzaj, int id);
    // Preview of the official receipt of the declaration with this reference number.
    void DrukujUPO(const std::string& nrRefer);
};

// The print window created at start-up; null before that.
extern TWydrukFrm* WydrukFrm;
