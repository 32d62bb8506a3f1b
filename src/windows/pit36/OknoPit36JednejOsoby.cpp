/*
 * Implements the one-person PIT-36 family window. The constructor builds the window data from the
 * shared one-person data, then adds the version's extra header texts, its ticks, the OPP and KDR
 * flags and its attachment counts, and finally connects the buttons. FPit is bound only after the
 * base is constructed, so every getter in the data reaches the model through pit() when it is
 * read. Each redisplay of amounts also re-evaluates the sum button. The "Straty" text is stored
 * here instead of by the base.
 */
#include "windows/pit36/OknoPit36JednejOsoby.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <string>

#include "model/pit36/custPit36L.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/kit/FormKit.h"
#include "windows/frame/MiesiaceOkna.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/pit36/LicznikiPit36.h"
#include "windows/pit36/UtrataPrawaFrm.h"

namespace kalvar {

namespace {

// This object name is used both to connect the sum button and to find it again for its caption and
// visibility.
constexpr std::string_view kSuma = "WstawZalicz";

}  // namespace

TPit36JednaOsobaFrm::TPit36JednaOsobaFrm(const WersjaOknaPit36JednejOsoby& w, std::unique_ptr<ModelOkna> model,
                                         QWidget* parent)
    : TOknoZeznania(
          w.opis, std::move(model),
          [this, &w] {
              // This lambda runs before TOknoZeznania exists. Nothing in it calls pit() directly;
              // it only wraps pit() in getters that run later.
              DaneZeznania d = jednaOsoba::dane([this]() -> TPitGL& { return pit(); },
                                                jednaOsoba::Cel::ZlozenieIKorekta, false);
              d.naglowek.insert(d.naglowek.end(), w.naglowek.begin(), w.naglowek.end());
              // The account number and the SWIFT code carry the model's remarks too.
              d.uwagiNumerow = true;
              d.skladkiPod = "sklSpol";
              auto& z = d.znaczniki;
              // Each number in the version's tick ranges becomes a flag control "F" + n. For
              // example, kratki {{11, 14}} gives F11, F12, F13 and F14.
              for (int n : Rozwin(w.kratki))
                  z.push_back({"F" + std::to_string(n), [this, n] { return pit().GetKwadrat(n); },
                               [this, n, ustaw = w.ustawKratke](bool c) {
                                   // A description without ustawKratke shows the ticks, but a
                                   // click changes nothing in the model.
                                   if (ustaw) ustaw(static_cast<TCustPit36L_S_LS&>(pit()), n, c);
                               }});
              z.push_back(jednaOsoba::znacznik("FZgodaOPP", [this]() -> bool& { return pit().OppZgoda; }));
              z.push_back(jednaOsoba::znacznik("FKDR", [this]() -> bool& { return pit().KdrPod; }));
              d.liczniki = pit36::Liczniki([this]() -> const TPitGL& { return pit(); }, w.liczniki);
              return d;
          }(),
          w.opcje, parent),
      FPit(static_cast<TCustPit36L_S_LS&>(pit())),
      wersja_(w) {
    using Z = TCustPit36L_S_LS;
    // Copies each month's advance due into that month's advance paid.
    PodlaczPrzycisk("WstawZaplZaliczBtn",
                    [this] { PrzepiszMiesiace(*this, FPit.Zaliczki(Z::zNalZalicz), FPit.Zaliczki(Z::zZaplZalicz)); });
    PodlaczPrzycisk(kSuma, [this] { WstawSumeZaliczek(); });
    // The loss-of-right button is connected only where the version sets utrata.
    if (w.utrata) PodlaczPrzycisk("UtrataBtn", [this] { UtrataPrawa(); });
    PodlaczPrzycisk("sklZdrow", [this] { SkladkiZdrowotne(); });
    // The caption carries the business row's box number. If nr_Gos_Zalicz() is 94, the caption
    // reads "Suma do poz. 94".
    if (auto* b = kit().control<QAbstractButton>(kSuma))
        b->setText(qs("Suma do poz. " + std::to_string(FPit.nr_Gos_Zalicz())));
    if (auto* b = kit().control<QAbstractButton>("WstawZaplZaliczBtn"))
        b->setToolTip(QStringLiteral("Ustaw dla wszytkich miesięcy\nzapłacona zaliczka jest równa należnej"));
}

void TPit36JednaOsobaFrm::PokazKwoty() {
    TOknoZeznania::PokazKwoty();
    PokazSume();
}

void TPit36JednaOsobaFrm::PokazSume() {
    auto* b = kit().control<QAbstractButton>(kSuma);
    if (!b) return;
    const Currency suma = FPit.GetKwota(FPit.nr_Nal_Zalicz_Razem());
    switch (wersja_.suma) {
        case SumaZaliczek::Nigdy: b->setVisible(false); break;
        case SumaZaliczek::Zawsze: b->setVisible(true); break;
        case SumaZaliczek::GdyRozna:
            // For example, a total of 1200.00 against an empty box shows the button. Once the box
            // holds 1200.00, the button hides. A total of 0 or less hides it whatever the box
            // holds.
            b->setVisible(suma.raw() > 0 && suma != FPit.GetKwota(FPit.nr_Gos_Zalicz()));
            break;
    }
}

void TPit36JednaOsobaFrm::WstawSumeZaliczek() {
    // The user stays at the monthly table the total comes from.
    WstawKwote(FPit.nr_Gos_Zalicz(), FPit.GetKwota(FPit.nr_Nal_Zalicz_Razem()), false);
    // Writing the box can make it equal the total, so visibility is checked again right away.
    PokazSume();
}

void TPit36JednaOsobaFrm::UtrataPrawa() {
    // Only TCustPit36L models carry the loss-of-right amounts. For any other model, the button
    // does nothing.
    auto* pit = dynamic_cast<TCustPit36L*>(&FPit);
    if (!pit) return;
    const auto ustaw = [pit](int rodzaj, Currency kwota) { pit->SetUtrataPrawa(rodzaj, kwota); };
    // Amounts are redisplayed only when Wprowadz reports success. A cancelled dialog leaves the
    // window as it was.
    if (TUtrataPrawaFrm::Wprowadz(this, pit->GetId(), "P", ustaw)) PokazKwoty();
}

void TPit36JednaOsobaFrm::SkladkiZdrowotne() {
    // The dialog receives the current paid amount, its box number and the setter it applies to the
    // model.
    DialogSkladek(FPit.GetZaplZdrowPod(), FPit.nr_Zapl_Zdrow_Pod(), &TPitGL::SetZaplZdrowPod);
}

void TPit36JednaOsobaFrm::TekstOpuszczony(QWidget* kontrolka) {
    if (kontrolka && kontrolka->objectName() == QStringLiteral("Straty")) {
        // The text is stored as the source of losses of person 1. PokazWlasne then rereads it, so
        // the field shows what the model kept. Every other control goes to the base.
        if (auto* e = qobject_cast<QLineEdit*>(kontrolka)) FPit.SetZrodloStrat(1, e->text().toStdString());
        PokazWlasne();
        return;
    }
    TOknoZeznania::TekstOpuszczony(kontrolka);
}

void TPit36JednaOsobaFrm::PokazWlasne() {
    if (auto* e = kit().control<QLineEdit>("Straty")) UstawTekstKontrolki(e, FPit.GetZrodloStratOsoby(1));
}

}  // namespace kalvar
