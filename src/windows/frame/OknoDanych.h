#pragma once
// TOknoDanych: the frame shared by a main return's window (TOknoZeznania) and an attachment's
// (TOknoZalacznika), whose models hold dates and ticks besides the amounts.
//
// It fills the window in one order: the head (PokazGlowe: the title, the year, the persons and
// the texts), the dates, the amounts, the ticks, the window's own filling and the notes. The
// dates and the ticks it is given (WiazaniaOkna) are bound by control name: each shown from the
// model and, when left or clicked, handed to its setter and all of its kind shown again (an
// exclusive partner the model cleared is unticked on screen). A control the window lacks is
// passed over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "windows/frame/OknoFormularza.h"

namespace kalvar {

// A date edit of the window over a date of the model (the date 0: blank).
struct PoleDaty {
    std::string nazwa;
    std::function<Date()> czytaj;
    std::function<void(Date)> ustaw;
};

// The dates and the ticks a window binds to its model by control name.
struct WiazaniaOkna {
    std::vector<PoleDaty> daty;
    std::vector<Znacznik> znaczniki;
};

class TOknoDanych : public TOknoFormularza {
    Q_OBJECT
public:
    void PokazDane() override;
    // The head of the window, before the dates.
    virtual void PokazGlowe() = 0;
    void PokazDaty();
    virtual void PokazCheckBoxy();

protected:
    TOknoDanych(OpisOkna opis, std::unique_ptr<ModelOkna> model, WiazaniaOkna wiazania, OpcjeOkna opcje,
                QWidget* parent);

    void DataOpuszczona(QWidget* kontrolka) override;
    void ZnacznikKlikniety(QCheckBox* box) override;
    // The window's own filling between the ticks and the notes.
    virtual void PokazWlasne() {}

    // The frame's own bindings join the window's here, before the window is filled.
    WiazaniaOkna wiazania_;
};

}  // namespace kalvar
