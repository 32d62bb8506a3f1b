#pragma once
// One person's amounts of the PIT-36 income-source table, as two halves: what the user entered
// (domestic, each with its empty flag, so a row left empty differs from a row of 0) and what
// the person's PIT/ZG attachments carry (foreign, summed over all of them). Plain data: the
// model owns them and keeps them in step with its boxes.
#include "core/Kwota.h"

struct TKwotyPL {
  recKwota Wyn_Przych{Currency(), true};
  recKwota Os_Przych{Currency(), true};
  recKwota Naj_Przych{Currency(), true};
  recKwota Aut_Przych{Currency(), true};
  recKwota Inne_Przych{Currency(), true};
  recKwota Wyn_Koszty{Currency(), true};
  recKwota Os_Koszty{Currency(), true};
  recKwota Naj_Koszty{Currency(), true};
  recKwota Aut_Koszty{Currency(), true};
  recKwota Inne_Koszty{Currency(), true};
  // From tax year 2023: the parts with 50% costs and the contracts of mandate.
  recKwota Wyn50_Przych{Currency(), true};
  recKwota Zlec_Przych{Currency(), true};
  recKwota Aut50_Przych{Currency(), true};
  recKwota Wyn50_Koszty{Currency(), true};
  recKwota Zlec_Koszty{Currency(), true};
  recKwota Aut50_Koszty{Currency(), true};

  void Clear() { *this = TKwotyPL{}; }
};

struct TzPitZG {
  Currency Wyn_Przych, Gos_Przych, Os_Przych, Naj_Przych, Aut_Przych, Inne_Przych;
  Currency Wyn_Koszty, Gos_Koszty, Os_Koszty, Naj_Koszty, Aut_Koszty, Inne_Koszty;
  Currency Aut50_Koszty, Wyn50_Przych, Wyn50_Koszty, Aut50_Przych, Zlec_Przych, Zlec_Koszty;

  void Clear() { *this = TzPitZG{}; }
};
