/*
 * Builds the window shared by the PIT-37 versions from a version's record. The constructor hands
 * the frame three things: the version's lists, a DaneZeznania that ties the ticks and the
 * attachment counters to the model, and options whose edit area is Panel1. It then binds FPit to
 * the frame's model and builds the two cost menus. Each tick pairs a control name with a getter
 * and, where the user may change it, a setter. The lambdas capture this and read FPit only when
 * called, not when built.
 */
#include "windows/main/FPit37Frm.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <string>

#include "core/Bledy.h"
#include "model/basic/custPit37.h"
#include "platform/NumberPattern.h"
#include "shell/QtText.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"

namespace kalvar {

TPit37Frm::TPit37Frm(const WersjaOknaPit37& w, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZeznania(
          w.opis, std::move(model),
          [this, &w] {
              DaneZeznania d;
              d.widoczneMalzonka = {"Mal_DataZPeselBtn", "WyborMalBtn", "WstawDaneBtn", "KosztyMalBtn", "sklSpolMal"};
              MalzonekZTabeli(d, *w.opis.tabela);
              d.wlaczoneMalzonka = w.wlaczoneMalzonka;
              d.wlaczoneWspolnie = {"FOsobaZgl_2", "FKDR_2"};
              d.ZnacznikiCelu(w.cel, "FKorekta", true);
              auto& z = d.znaczniki;
              // The filing method comes from the set; the window only shows it.
              for (int k = 1; k <= 4; ++k) z.push_back({NazwaKratki(w.sposob, k), [this, k] { return FPit.GetSposob() == k; }, {}});
              z.push_back({std::string(w.art29Pod), [this] { return FPit.Art29Pod; }, [this](bool c) { FPit.Art29Pod = c; }});
              z.push_back({std::string(w.art29Mal), [this] { return FPit.Art29Mal; }, [this](bool c) { FPit.Art29Mal = c; }});
              // Box names run on from pierwszyKwadrat: with version 29's 36, squares F36 to F43
              // map to RodzajUlgi[1] to RodzajUlgi[8]; index 0 is not bound here.
              for (int i = 1; i <= 8; ++i)
                  z.push_back({"F" + std::to_string(w.pierwszyKwadrat + i - 1),
                               [this, i] { return FPit.RodzajUlgi[static_cast<std::size_t>(i)]; },
                               [this, i](bool c) { FPit.RodzajUlgi[static_cast<std::size_t>(i)] = c; }});
              z.push_back({"FOsobaZgl_1", [this] { return FPit.OsobaZglPod; }, [this](bool c) { FPit.OsobaZglPod = c; }});
              z.push_back({"FOsobaZgl_2", [this] { return FPit.OsobaZglMal; }, [this](bool c) { FPit.OsobaZglMal = c; }});
              z.push_back({"FKDR_1", [this] { return FPit.KdrPod; }, [this](bool c) { FPit.KdrPod = c; }});
              z.push_back({"FKDR_2", [this] { return FPit.KdrMal; }, [this](bool c) { FPit.KdrMal = c; }});
              // Each label shows the count its getter returns from the model.
              d.liczniki = {{"LiczPitOLbl", [this] { return FPit.GetLiczbaPitO(); }},
                            {"LiczPitDLbl", [this] { return FPit.GetLiczbaPitD(); }},
                            {"LiczPitKLbl", [this] { return FPit.GetLiczbaPit2K(); }}};
              return d;
          }(),
          [] {
              OpcjeOkna o;
              o.edycja = "Panel1";
              return o;
          }(),
          parent),
      FPit(static_cast<TCustPit37&>(pit())) {
    // Built in the body, after FPit is bound; the last argument is the box the menu serves (53 for
    // the taxpayer, 88 for the spouse).
    PodKosztyMnu = MenuKosztow("RxSpeedButton1", "PodKosztyMnu", "", 53);
    MalKosztyMnu = MenuKosztow("KosztyMalBtn", "MalKosztyMnu", "Mal", 88);
}

}  // namespace kalvar
