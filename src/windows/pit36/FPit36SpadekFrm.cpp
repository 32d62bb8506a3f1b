/*
 * Builds the TPit36SpadekFrm window on the one-person frame data. The constructor scans the
 * version's box table. Unnamed ticks numbered 11–20 become flags bound straight to the model. Each
 * label named after an attachment gets a counter that reads the matching TPitGL getter, so a
 * version shows only the counts its table holds. Two switches map each attachment kind to its
 * getter and its label name, and kZalaczniki lists the kinds the scan tries. The buttons copy
 * advances due into advances paid and put the total due into the business-advances box.
 */
#include "windows/pit36/FPit36SpadekFrm.h"

#include <string>

#include "model/pit36/custPit36Spadek.h"
#include "windows/frame/MiesiaceOkna.h"
#include "windows/main/OknoJednejOsoby.h"

namespace kalvar {

namespace {

using Liczba = std::string (TPitGL::*)() const;

// The model's count of an attachment.
Liczba liczba(TZalSpadek z) {
    switch (z) {
        case TZalSpadek::PitB: return &TPitGL::GetLiczbaPitB;
        case TZalSpadek::PitBR: return &TPitGL::GetLiczbaPitBR;
        case TZalSpadek::PitZ: return &TPitGL::GetLiczbaPitZ;
        case TZalSpadek::PitSE: return &TPitGL::GetLiczbaPitSE;
        case TZalSpadek::PitNZI: return &TPitGL::GetLiczbaPitNZI;
        case TZalSpadek::PitIP: return &TPitGL::GetLiczbaPitIP;
        case TZalSpadek::PitO: return &TPitGL::GetLiczbaPitO;
        case TZalSpadek::PitZG: return &TPitGL::GetLiczbaPitZG;
        case TZalSpadek::PitMIT: return &TPitGL::GetLiczbaPitMIT;
        case TZalSpadek::PitPM: return &TPitGL::GetLiczbaPitPM;
        case TZalSpadek::PitWZ: return &TPitGL::GetLiczbaPitWZ;
    }
    // A value outside the listed cases yields a null pointer.
    return nullptr;
}

// The name of the label that shows the count.
std::string_view nazwaLicznika(TZalSpadek z) {
    switch (z) {
        case TZalSpadek::PitB: return "PitB";
        case TZalSpadek::PitBR: return "PitBR";
        case TZalSpadek::PitZ: return "PitZ";
        case TZalSpadek::PitSE: return "PitSE";
        case TZalSpadek::PitNZI: return "PitNZI";
        case TZalSpadek::PitIP: return "PitIP";
        case TZalSpadek::PitO: return "PitO";
        case TZalSpadek::PitZG: return "PitZG";
        case TZalSpadek::PitMIT: return "PitMIT";
        case TZalSpadek::PitPM: return "PitPM";
        case TZalSpadek::PitWZ: return "PitWZ";
    }
    // A value outside the listed cases yields an empty name.
    return {};
}

// These are the eleven kinds tried against every label of the table, in this order.
constexpr TZalSpadek kZalaczniki[] = {TZalSpadek::PitB,   TZalSpadek::PitBR, TZalSpadek::PitZ,  TZalSpadek::PitSE,
                                     TZalSpadek::PitNZI, TZalSpadek::PitIP, TZalSpadek::PitO,  TZalSpadek::PitZG,
                                     TZalSpadek::PitMIT, TZalSpadek::PitPM, TZalSpadek::PitWZ};

}  // namespace

TPit36SpadekFrm::TPit36SpadekFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZeznania(
          opis, std::move(model),
          [this, &opis] {
              // The common one-person data is built over pit() through a getter.
              DaneZeznania d = jednaOsoba::dane([this]() -> TPitGL& { return pit(); }, jednaOsoba::Cel::ZlozenieIKorekta,
                                                false);
              d.naglowek.push_back({"FTytul_Dolicz", PoleNaglowka::TytulDolicz});
              d.naglowek.push_back({"FZarzadca", PoleNaglowka::Zarzadca});
              d.zgodaOPP = "FZgodaOPP";
              // The ticks of part C (the version's table has as many as its form) are the
              // model's own flags: stored with the return, no amount follows them.
              for (const BoxDef& b : opis.tabela->boxes) {
                  // Only unnamed ticks count, so ticks that the frame binds by name are left to
                  // it. The range 11–20 keeps other unnamed ticks out.
                  if (b.kind == BoxKind::Tick && b.name.empty() && b.nr >= 11 && b.nr <= 20)
                      d.znaczniki.push_back({"F" + std::to_string(b.nr), [this, n = b.nr] { return FPit.GetKwadrat(n); },
                                             [this, n = b.nr](bool c) { FPit.SetKwadrat(n, c); }});
                  // The attachment counts the version's table shows.
                  for (TZalSpadek z : kZalaczniki)
                      if (b.kind == BoxKind::Label && b.name == nazwaLicznika(z))
                          d.liczniki.push_back({nazwaLicznika(z), [this, f = liczba(z)] { return (FPit.*f)(); }});
              }
              return d;
          }(),
          OpcjeOkna{.tylkoZmienione = false, .ostrzezenia = true}, parent),
      FPit(static_cast<TCustPit36Spadek&>(pit())) {
    PodlaczPrzycisk("WstawZaplZaliczBtn", [this] {
        // Each month's advance due is copied into the month's advance paid.
        PrzepiszMiesiace(*this, FPit.Zaliczki(TCustPit36L_S_LS::zNalZalicz),
                         FPit.Zaliczki(TCustPit36L_S_LS::zZaplZalicz));
    });
    PodlaczPrzycisk("WstawZaliczBtn", [this] { WstawSumeZaliczek(); });
}

void TPit36SpadekFrm::WstawSumeZaliczek() {
    // The amount of the model's total advances-due box goes straight into the business-advances
    // box, with no confirmation dialog.
    WstawKwote(FPit.nr_Gos_Zalicz(), FPit.GetKwota(FPit.nr_Nal_Zalicz_Razem()));
}

}  // namespace kalvar
