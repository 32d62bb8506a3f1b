/*
 * Builds the PIT-36 window on the frame of a main return. Before the base is constructed, the
 * constructor prepares the window description and the DaneZeznania in immediately invoked lambdas.
 * These bind the ticks, counters and PIT/ZG amounts to FPit through `this`. Once the base exists,
 * it creates the cost and advance menus and connects the buttons. Reguly turns a version's
 * RegulyPit36 into the frame's field rules, asking the model which typed months it saves.
 * PokazKwoty, TekstOpuszczony and PokazWlasne extend the frame's refresh and edit handling with
 * the advance buttons, the loss sources and the bold filing method.
 */
#include "windows/pit36/FPit36Frm.h"

#include <QLineEdit>
#include <QMenu>
#include <optional>
#include <string>

#include "core/Bledy.h"
#include "core/storage/dm.h"
#include "model/pit36/custPit36.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/kit/FormKit.h"
#include "shell/dialogs/SumaZaliczekFrm.h"
#include "windows/pit36/LicznikiPit36.h"
#include "windows/pit36/UtrataPrawaFrm.h"
#include "windows/frame/MiesiaceOkna.h"

namespace kalvar {

namespace {

// For example, ("F6", 3) gives "F6_3".
std::string kratka(std::string_view baza, int k) { return std::string(baza) + "_" + std::to_string(k); }

}  // namespace

std::vector<RegulaPol> Reguly(const TCustPit36& model, const RegulyPit36& r) {
    // The box lists are expanded into single numbers. Each box of each `zapisywane` range is then
    // added only if the model saves it: a range 40–51 where only 42 is saved adds just 42. Zwin
    // compacts the list again.
    std::vector<int> aktywne = Rozwin(r.aktywne);
    for (const BoxRange& z : r.zapisywane)
        for (int n = z.from; n <= z.to; ++n)
            if (model.GetZapisOdczyt(n)) aktywne.push_back(n);
    return {{RegulaPola::ZrodloZG, r.zrodlaZG},
            {RegulaPola::ZrodloDS, r.zrodlaDS},
            {RegulaPola::ZPitD, r.zPitD},
            {RegulaPola::AktywneZKropkami, r.zKropkami},
            {RegulaPola::Aktywne, Zwin(std::move(aktywne))},
            {RegulaPola::TylkoPole, r.tylkoPole}};
}

TPit36Frm::TPit36Frm(const WersjaOknaPit36& w, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZeznania(
          [&w] {
              // A press on the frame of the taxpayer's loss-of-right box opens the dialog as its
              // button does.
              OpisOkna o = w.opis;
              // The dialog's range is the loss box alone. The callback returns an empty optional,
              // so no amount is written into the box. The cast holds because this callback is
              // registered only by a TPit36Frm.
              o.dialogi.push_back({{{w.utrataPod, w.utrataPod}}, [](TOknoFormularza& okno, int) {
                                       static_cast<TPit36Frm&>(okno).UtrataPrawa("P");
                                       return std::optional<Currency>();
                                   }});
              return o;
          }(),
          std::move(model),
          [this, &w] {
              DaneZeznania d;
              using P = PoleNaglowka;
              d.naglowek.push_back({"FNumerOPP", P::NrKRS});
              d.naglowek.push_back({"FPosiadacz", P::Posiad});
              d.naglowek.push_back({"FTytul", P::TytulDolicz});
              d.widoczneMalzonka = {"Mal_DataZPeselBtn", "WyborMalBtn", "WstawDaneMal", "KosztyMalBtn",
                                    "sklSpolMal",        "Mal_Straty"};
              d.wstawDane = "WstawDaneMal";
              // The version's own spouse controls are appended after the six common ones.
              d.widoczneMalzonka.insert(d.widoczneMalzonka.end(), w.widoczneMalzonka.begin(), w.widoczneMalzonka.end());
              MalzonekZTabeli(d, *w.opis.tabela);
              // Only the spouse's amounts with a "..." have one to show and hide with them; the
              // others are shown and hidden as their edits alone.
              std::vector<int> zKropkami, bezKropek;
              // This reads `polaMalzonka` as MalzonekZTabeli filled it, before it is overwritten
              // below. Spouse amounts with "..." stay fields. Those without "..." join the
              // spouse's labels, so they are shown and hidden as plain edits.
              for (const BoxDef& b : w.opis.tabela->boxes)
                  if (b.spouse && isAmount(b.kind) && Zawiera(d.polaMalzonka, b.nr))
                      (b.dots ? zKropkami : bezKropek).push_back(b.nr);
              for (int n : Rozwin(d.etykietyMalzonka)) bezKropek.push_back(n);
              d.polaMalzonka = Zwin(zKropkami);
              d.etykietyMalzonka = Zwin(bezKropek);
              d.wlaczoneMalzonka = w.wlaczoneMalzonka;
              d.wlaczoneWspolnie = {"FOsobaZgl_2", "FKDR_2"};
              d.ZnacznikiCelu("FCel_Zloz", "FRodz_Kor", true);
              auto& z = d.znaczniki;
              // The filing method comes from the set; the window only shows it.
              for (int k = 1; k <= 4; ++k) z.push_back({kratka("F6", k), [this, k] { return FPit.GetSposob() == k; }, {}});
              z.push_back({"F7", [this] { return FPit.Art29Pod; }, [this](bool c) { FPit.Art29Pod = c; }});
              z.push_back({"F8", [this] { return FPit.Art29Mal; }, [this](bool c) { FPit.Art29Mal = c; }});
              // For each tick n of parts C and D, `pitZ` is fixed once here. Plain ticks go
              // through UstawKwadrat. PIT/Z ticks use SetKwadrat and then redraw the amounts.
              for (int n : Rozwin(w.kratki))
                  z.push_back({"F" + std::to_string(n), [this, n] { return FPit.GetKwadrat(n); },
                               [this, n, pitZ = Zawiera(w.kratkiPitZ, n)](bool c) {
                                   // A PIT/Z tick takes the other part of the person's PIT/Z and
                                   // recomputes: the amounts follow at once.
                                   if (!pitZ) return FPit.UstawKwadrat(n, c);
                                   FPit.SetKwadrat(n, c);
                                   PokazKwoty();
                               }});
              z.push_back({"FOsobaZgl_1", [this] { return FPit.OsobaZglPod; }, [this](bool c) { FPit.OsobaZglPod = c; }});
              z.push_back({"FOsobaZgl_2", [this] { return FPit.OsobaZglMal; }, [this](bool c) { FPit.OsobaZglMal = c; }});
              z.push_back({"FKDR_1", [this] { return FPit.KdrPod; }, [this](bool c) { FPit.KdrPod = c; }});
              z.push_back({"FKDR_2", [this] { return FPit.KdrMal; }, [this](bool c) { FPit.KdrMal = c; }});
              // The counters read the model through a getter. `pitWZ` decides whether PIT/WZ is
              // among them.
              d.liczniki = pit36::Liczniki([this]() -> const TPitGL& { return FPit; }, pit36::LicznikiPit36(w.pitWZ));
              // The PIT/ZG part of an income-source box: the whole less the person's own part.
              d.kwotaZG = [this](int n) { return FPit.GetKwota(n) - FPit.GetKwota2(n); };
              return d;
          }(),
          OpcjeOkna{}, parent),
      FPit(static_cast<TCustPit36&>(pit())),
      sposobPogrubiony_(w.sposobPogrubiony) {
    // The menus are made only after the base and FPit exist, since their numbers come from the
    // model.
    PodKosztyMnu = MenuKosztow("KosztyPodBtn", "PodKosztyMnu", "", FPit.nr_Wyn_Koszty_Pod(), true);
    MalKosztyMnu = MenuKosztow("KosztyMalBtn", "MalKosztyMnu", "Mal", FPit.nr_Wyn_Koszty_Mal(), true);
    PodZaliczMnu = MenuZaliczek("WstawZaliczPod", "PodZaliczMnu", "WstawPodZaliczGosp", 0);
    MalZaliczMnu = MenuZaliczek("WstawZaliczMal", "MalZaliczMnu", "WstawMalZaliczGosp", 1);
    // "Zapłac. = Należ.": each month's advance paid takes the advance due.
    const auto zaplacone = [this](int osoba) {
        PrzepiszMiesiace(*this, FPit.Zaliczki(TCustPit36::zNalZalicz, osoba),
                         FPit.Zaliczki(TCustPit36::zZaplZalicz, osoba));
    };
    PodlaczPrzycisk("WstawZaplZaliczPodBtn", [zaplacone] { zaplacone(0); });
    PodlaczPrzycisk("WstawZaplZaliczMalBtn", [zaplacone] { zaplacone(1); });
    // The loss-of-right buttons are found as "btn" plus the box number. A press on the taxpayer's
    // frame, registered above, calls the same UtrataPrawa("P").
    PodlaczPrzycisk("btn" + std::to_string(w.utrataPod), [this] { UtrataPrawa("P"); });
    PodlaczPrzycisk("btn" + std::to_string(w.utrataMal), [this] { UtrataPrawa("M"); });
    PodlaczPrzycisk("WstawZaliczBtn", [this, n = w.sumaZaliczek] { WstawSumeZaliczek(n); });
}

namespace {

// The controls of the persons' sources of losses, by person.
constexpr std::string_view kStraty[] = {"Pod_Straty", "Mal_Straty"};

}  // namespace

QMenu* TPit36Frm::MenuZaliczek(std::string_view przycisk, std::string_view nazwaMenu, std::string_view pozycja,
                               int osoba) {
    QMenu* menu = MenuPrzycisku(przycisk, nazwaMenu);
    DodajPozycje(*menu, QStringLiteral("Suma do poz. zaliczka - &działalność gospodarcza"), [this, osoba] {
        // The item writes the total of the person's advances due into that person's
        // business-advances box. The item is named after `pozycja` so it can be found by name.
        const int n = osoba == 0 ? FPit.nr_Gos_Zalicz_Pod() : FPit.nr_Gos_Zalicz_Mal();
        WstawKwote(n, FPit.GetKwota(FPit.Zaliczki(TCustPit36::zNalZalicz, osoba).Razem()));
    })->setObjectName(qs(std::string(pozycja)));
    return menu;
}

void TPit36Frm::PokazKwoty() {
    TOknoZeznania::PokazKwoty();
    // The business advances are offered only once the person has advances due to put there.
    const auto nalezne = [this](int osoba) {
        // Only a positive raw amount counts, so zero hides the buttons.
        return FPit.GetKwota(FPit.Zaliczki(TCustPit36::zNalZalicz, osoba).Razem()).raw() > 0;
    };
    // The spouse's buttons need both joint filing and advances due. A missing control is reported
    // rather than skipped.
    const bool malzonek = FPit.GetWspolnie() && nalezne(1);
    for (const auto& [nazwa, widoczny] : {std::pair<std::string_view, bool>{"WstawZaliczPod", nalezne(0)},
                                          {"WstawZaliczMal", malzonek},
                                          {"WstawZaplZaliczMalBtn", malzonek}}) {
        if (QWidget* c = Kontrolka(nazwa))
            c->setVisible(widoczny);
        else
            MsgBrakKomponentu(nazwa);
    }
}

void TPit36Frm::TekstOpuszczony(QWidget* kontrolka) {
    // Persons 1 and 2 map to kStraty[0] and kStraty[1]. For a matching control that is not a
    // QLineEdit, nothing is stored but the texts are still redrawn. Any other control goes to the
    // frame.
    for (int osoba : {1, 2}) {
        if (!kontrolka || kontrolka->objectName() != qs(std::string(kStraty[osoba - 1]))) continue;
        if (auto* e = qobject_cast<QLineEdit*>(kontrolka)) FPit.SetZrodloStrat(osoba, e->text().toStdString());
        PokazWlasne();
        return;
    }
    TOknoZeznania::TekstOpuszczony(kontrolka);
}

void TPit36Frm::PokazWlasne() {
    for (int osoba : {1, 2})
        if (auto* e = kit().control<QLineEdit>(kStraty[osoba - 1])) e->setText(qs(FPit.GetZrodloStratOsoby(osoba)));
    if (!sposobPogrubiony_) return;
    // The caption of the method the set is filed by stands out.
    for (int k = 1; k <= 4; ++k) {
        const std::string nazwa = kratka("F6", k);
        // The caption label "lbl6_k" is preferred; if it is absent, the tick itself is bolded.
        QWidget* c = Kontrolka("lbl6_" + std::to_string(k));
        if (!c) c = Kontrolka(nazwa);
        if (!c) continue;
        QFont f = c->font();
        f.setBold(FPit.GetSposob() == k);
        c->setFont(f);
    }
}

void TPit36Frm::UtrataPrawa(const std::string& osoba) {
    // Any value other than "M" writes the taxpayer's amounts.
    const auto ustaw = [this, mal = osoba == "M"](int rodzaj, Currency kwota) {
        if (mal)
            FPit.SetUtrataPrawaMal(rodzaj, kwota);
        else
            FPit.SetUtrataPrawaPod(rodzaj, kwota);
    };
    // The amounts are redrawn only when the dialog reports that it entered them.
    if (TUtrataPrawaFrm::Wprowadz(this, FPit.GetId(), osoba, ustaw)) PokazKwoty();
}

void TPit36Frm::WstawSumeZaliczek(int n) {
    // Without the dialog, or without OK, no amount is inserted.
    if (!SumaZaliczekFrm || SumaZaliczekFrm->exec() != mrOk) return;
    WstawKwote(n, FPit.SumaZaliczek());
}

}  // namespace kalvar
