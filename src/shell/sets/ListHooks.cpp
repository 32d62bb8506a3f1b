/*
 * Holds the one shared table of list action hooks and the box shown for unset ones.
 */
#include "shell/sets/ListHooks.h"

#include "core/komun.h"

namespace kalvar {

AkcjeListy& akcjeListy() {
    static AkcjeListy akcje;
    return akcje;
}

void PokazNiedostepne() { MsgInformacja(std::string(kFunkcjaNiedostepna)); }

}  // namespace kalvar
