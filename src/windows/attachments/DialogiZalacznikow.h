#pragma once
// The long-lived dialogs of the attachment windows: created once when the program starts (after
// its main window and data modules), reused by every window, freed when it ends. While they live
// the globals WyborDzieckaFrm, LekiFrm and OdlRehabFrm point at them.
#include <memory>

class TWyborDzieckaFrm;
class TLekiFrm;
class TOdlRehabFrm;

namespace kalvar {

class DialogiZalacznikow {
public:
    DialogiZalacznikow();
    ~DialogiZalacznikow();
    DialogiZalacznikow(const DialogiZalacznikow&) = delete;
    DialogiZalacznikow& operator=(const DialogiZalacznikow&) = delete;

private:
    std::unique_ptr<TWyborDzieckaFrm> wyborDziecka_;
    std::unique_ptr<TLekiFrm> leki_;
    std::unique_ptr<TOdlRehabFrm> odlRehab_;
};

}  // namespace kalvar
