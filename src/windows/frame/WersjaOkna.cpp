/*
 * Keeps the registry of version windows that RejestrujWersje fills and WersjeOkien reads.
 */
#include "windows/frame/WersjaOkna.h"

#include "windows/frame/OknoFormularza.h"

namespace kalvar {

namespace {
// The function-local static is built on its first call, so registering constants of other units
// find the list ready.
std::vector<WersjaOkna>& wersje() {
    static std::vector<WersjaOkna> w;
    return w;
}
}  // namespace

const std::vector<WersjaOkna>& WersjeOkien() { return wersje(); }

void DodajWersjeOkna(WersjaOkna w) { wersje().push_back(std::move(w)); }

}  // namespace kalvar
