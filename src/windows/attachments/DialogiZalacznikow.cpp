/*
 * Creates the three shared attachment dialogs, owns each through a unique_ptr and points the
 * matching global at it.
 */
#include "windows/attachments/DialogiZalacznikow.h"

#include "windows/attachments/pito/LekiFrm.h"
#include "windows/attachments/pito/OdlRehabFrm.h"
#include "windows/attachments/pito/WyborDzieckaFrm.h"

namespace kalvar {

DialogiZalacznikow::DialogiZalacznikow() {
    wyborDziecka_ = std::make_unique<TWyborDzieckaFrm>();
    WyborDzieckaFrm = wyborDziecka_.get();
    leki_ = std::make_unique<TLekiFrm>();
    LekiFrm = leki_.get();
    odlRehab_ = std::make_unique<TOdlRehabFrm>();
    OdlRehabFrm = odlRehab_.get();
}

// The body runs before the members free the dialogs, so the globals are nulled first.
DialogiZalacznikow::~DialogiZalacznikow() {
    OdlRehabFrm = nullptr;
    LekiFrm = nullptr;
    WyborDzieckaFrm = nullptr;
}

}  // namespace kalvar
