#pragma once
// The correction copier: a return set copied whole into a new set marked as a correction.
//
// The copy takes the set's header, its attachment list, every stored value of the main return
// and of each attachment, and the set's detail tables, under new ids; it keeps nothing of the
// old set's filing (sent mark, reference number, correction reason) or hand-over record. It
// runs in one transaction: either the whole new set is there, or nothing of it.
#include <functional>
#include <vector>

#include "core/storage/dm.h"

class TKopia_Zestawu {
public:
    explicit TKopia_Zestawu(Tdm& dm);
    TKopia_Zestawu();  // on the program's Tdm
    TKopia_Zestawu(const TKopia_Zestawu&) = delete;
    TKopia_Zestawu& operator=(const TKopia_Zestawu&) = delete;

    // Copies the set `zestId`; afterwards NowyZestId is the new set's id. An error rolls the
    // whole copy back, leaves NowyZestId 0 and reaches the caller. Ids drawn from the counter
    // for a copy that failed stay used.
    void Kopiuj(int zestId);

    // The id of the set the last copy made; 0 until a copy succeeded.
    int NowyZestId = 0;

    kalvar::DatasetTransaction trTrans;

private:
    Tdm* dm_;
    // Attachment ids of the old set and, at the same positions, of the new one.
    std::vector<int> stareId_, noweId_;
};

// The list's "create a correction" action on the set `zestId`: asks first; on Yes copies the
// set and, when the copy made a new set, hands its id to `pokaz` (the list moves to it) and
// says "Operacja zakończona.". A failed copy shows its error and nothing else. Returns the new
// set's id, 0 when none was made.
int UtworzKorekteZestawu(TKopia_Zestawu& kopia, int zestId, const std::function<void(int nowyZestId)>& pokaz = {});
