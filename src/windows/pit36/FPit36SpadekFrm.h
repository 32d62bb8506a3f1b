#pragma once
// TPit36SpadekFrm: the window of a return of an enterprise in estate, PIT-36S (on the tax scale)
// and PIT-36LS (at 19%), one for the four form versions; each version is its box table and its
// lists (OknaPit36Spadek). What these returns add to the frame of a main return: the deceased
// entrepreneur alone (no address, no spouse), the statements of part C as the model's ticks,
// the title of the addition, the succession administrator, "Zapłac. = Należ." over the monthly
// advances and, on the scale, the button that copies the total of the advances due into the
// business row. Every amount left redisplays the whole return: the estate model recomputes on
// every write and the typed box may have been capped.
#include "windows/frame/OknoZeznania.h"

class TCustPit36Spadek;

namespace kalvar {

class TPit36SpadekFrm : public TOknoZeznania {
    Q_OBJECT
public:
    TCustPit36Spadek& FPit;

    // The total of the advances due into the business row's advance due, as typed.
    void WstawSumeZaliczek();

protected:
    TPit36SpadekFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
};

}  // namespace kalvar
