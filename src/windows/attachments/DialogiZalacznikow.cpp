#include "windows/attachments/DialogiZalacznikow.h"

#include "windows/attachments/LekiFrm.h"
#include "windows/attachments/OdlRehabFrm.h"
#include "windows/attachments/WyborDzieckaFrm.h"

namespace kalvar {

DialogiZalacznikow::DialogiZalacznikow() {
    wyborDziecka_ = std::make_unique<TWyborDzieckaFrm>();
    WyborDzieckaFrm = wyborDziecka_.get();
    leki_ = std::make_unique<TLekiFrm>();
    LekiFrm = leki_.get();
    odlRehab_ = std::make_unique<TOdlRehabFrm>();
    OdlRehabFrm = odlRehab_.get();
}

DialogiZalacznikow::~DialogiZalacznikow() {
    OdlRehabFrm = nullptr;
    LekiFrm = nullptr;
    WyborDzieckaFrm = nullptr;
}

}  // namespace kalvar
