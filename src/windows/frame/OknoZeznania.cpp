/*
 * The main-return window built on TOknoDanych: header controls are found by name through the
 * version's list of KontrolkaNaglowka entries (a header field plus a person, 1 the taxpayer, 2 the
 * spouse), filled from the TPitGL model by Tekst and written back by UstawTekst, then redisplayed
 * together by PokazNaglowek. The constructor appends the purpose, correction and PIT/D ticks and
 * the birth dates to the frame's bindings, colours the header frames, then refills the table of
 * box controls so that WpisyNaglowka places the header controls at their box numbers. Pickers
 * (taxpayer, spouse, organisation, office, country, currency) and the dialogs (reason,
 * contributions, PIT/ZG amount) each write into the model first and then redisplay the affected
 * part. The cost menus insert the employee costs of the return's tax year into a given box through
 * WstawKwote.
 */
#include "windows/frame/OknoZeznania.h"

#include "core/ParametryRoku.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <exception>
#include <sstream>
#include <stdexcept>

#include "core/Bledy.h"
#include "core/Globals.h"
#include "core/StrFun.h"
#include "core/dictionaries/dicModule.h"
#include "model/PitGL.h"
#include "platform/NumberPattern.h"
#include "shell/PickerDialog.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/QtText.h"
#include "shell/Uzupelnianie.h"
#include "shell/Wybory.h"
#include "shell/kit/FormKit.h"
#include "core/storage/ColumnWidths.h"
#include "core/storage/dm.h"
#include "shell/dialogs/PrzyczynaFrm.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/dialogs/WyborPodat.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/zz_EditCalc.h"

namespace kalvar {

// Header controls of a form with a taxpayer column ("Pod_", person 1) and a spouse column ("Mal_",
// person 2); entries given no person take the struct's default. The function-local static is built
// on the first call only, so the returned reference stays valid for the rest of the program.
const std::vector<KontrolkaNaglowka>& NaglowekPodMal() {
    using P = PoleNaglowka;
    static const std::vector<KontrolkaNaglowka> n{
        {"Pod_Nip", P::NipPes, 1},         {"Mal_Nip", P::NipPes, 2},          {"FUrzad", P::Urzad},
        {"Pod_Nazwisko", P::Nazwisko, 1},  {"Pod_Imie", P::Imie, 1},           {"Pod_DataUr", P::DataUr, 1},
        {"Pod_Kraj", P::Kraj, 1},          {"Pod_Wojew", P::Wojew, 1},         {"Pod_Powiat", P::Powiat, 1},
        {"Pod_Gmina", P::Gmina, 1},        {"Pod_Ulica", P::Ulica, 1},         {"Pod_Posesja", P::Posesja, 1},
        {"Pod_Lokal", P::Lokal, 1},        {"Pod_Miasto", P::Miasto, 1},       {"Pod_KodPoczt", P::KodPoczt, 1},
        {"Mal_Nazwisko", P::Nazwisko, 2},  {"Mal_Imie", P::Imie, 2},           {"Mal_DataUr", P::DataUr, 2},
        {"Mal_Kraj", P::Kraj, 2},          {"Mal_Wojew", P::Wojew, 2},         {"Mal_Powiat", P::Powiat, 2},
        {"Mal_Gmina", P::Gmina, 2},        {"Mal_Ulica", P::Ulica, 2},         {"Mal_Posesja", P::Posesja, 2},
        {"Mal_Lokal", P::Lokal, 2},        {"Mal_Miasto", P::Miasto, 2},       {"Mal_KodPoczt", P::KodPoczt, 2},
        {"FNrKRS", P::NrKRS},              {"FCelSzczeg", P::CelSzczeg},       {"FDodatInfo", P::DodatInfo},
        {"FPosiad", P::Posiad},            {"FBank_Kraj", P::BankKraj},        {"FWaluta", P::Waluta},
        {"FIBAN", P::IBAN},                {"FSWIFT", P::SWIFT},               {"FPelnomocnik", P::Pelnomocnik},
        {"FTytul_Dolicz", P::TytulDolicz}, {"FTelefon", P::Telefon},           {"FEmail", P::Email},
        {"FPitD_Info", P::PitDInfo},
    };
    return n;
}

// Header controls of a form with one person: no control carries a person number, and the
// organisation's number box is bound to "FNumerOPP" rather than "FNrKRS".
const std::vector<KontrolkaNaglowka>& NaglowekJednejOsoby() {
    using P = PoleNaglowka;
    static const std::vector<KontrolkaNaglowka> n{
        {"FIdPod", P::NipPes},          {"FUrzad", P::Urzad},       {"FNazwisko", P::Nazwisko},
        {"FImie", P::Imie},             {"FDataUr", P::DataUr},     {"FKraj", P::Kraj},
        {"FWojew", P::Wojew},           {"FPowiat", P::Powiat},     {"FGmina", P::Gmina},
        {"FUlica", P::Ulica},           {"FPosesja", P::Posesja},   {"FLokal", P::Lokal},
        {"FMiasto", P::Miasto},         {"FKodPoczt", P::KodPoczt}, {"FNumerOPP", P::NrKRS},
        {"FCelSzczeg", P::CelSzczeg},   {"FDodatInfo", P::DodatInfo}, {"FPosiadacz", P::Posiad},
        {"FBank_Kraj", P::BankKraj},    {"FWaluta", P::Waluta},     {"FIBAN", P::IBAN},
        {"FSWIFT", P::SWIFT},           {"FPelnomocnik", P::Pelnomocnik}, {"FTelefon", P::Telefon},
        {"FEmail", P::Email},
    };
    return n;
}

// Joins the base name and the number with an underscore, for example base "X" and k 2 give "X_2".
std::string NazwaKratki(std::string_view baza, int k) { return std::string(baza) + "_" + std::to_string(k); }

// Sets the names of the two purpose ticks and the two correction-kind ticks from their base names,
// fixes the organisation-consent tick's name, and records whether DodajWspolneZnaczniki also adds
// the PIT/D ticks.
void DaneZeznania::ZnacznikiCelu(std::string_view cel, std::string_view korekta, bool zPitD) {
    cel1 = NazwaKratki(cel, 1);
    cel2 = NazwaKratki(cel, 2);
    korekta1 = NazwaKratki(korekta, 1);
    korekta2 = NazwaKratki(korekta, 2);
    zgodaOPP = "FZgodaOPP";
    pitD = zPitD;
}

// Collects the spouse-column boxes reached as "F" + n: amounts into polaMalzonka, computed labels
// into etykietyMalzonka, and both into pokazywaneMalzonka. For example, amounts 40, 41 and 43 with
// a computed 42 give {40,41},{43,43} and {42,42}, and together {40,43}.
void MalzonekZTabeli(DaneZeznania& dane, const BoxTable& tabela) {
    std::vector<int> pola, etykiety;
    for (const BoxDef& d : tabela.boxes) {
        // Boxes below 1, and boxes whose control has some other name, are left out, since every
        // later use looks these boxes up as "F" + n.
        if (!d.spouse || d.nr < 1 || controlName(d) != "F" + std::to_string(d.nr)) continue;
        if (isAmount(d.kind)) pola.push_back(d.nr);
        if (d.kind == BoxKind::Computed) etykiety.push_back(d.nr);
    }
    dane.polaMalzonka = Zwin(pola);
    dane.etykietyMalzonka = Zwin(etykiety);
    // The computed labels are appended after the amounts have been condensed; Zwin takes its
    // argument by value, so the first list is not consumed.
    pola.insert(pola.end(), etykiety.begin(), etykiety.end());
    dane.pokazywaneMalzonka = Zwin(pola);
}

namespace {

// Binds the window to the model's main return and throws when the model has none, so a model that
// is not a main return's stops the constructor before any binding refers to pit_.
TPitGL& zeznanie(ModelOkna& m) {
    if (!m.Zeznanie()) throw std::logic_error("TOknoZeznania: the model is not a main return's");
    return *m.Zeznanie();
}

}  // namespace

TOknoZeznania::TOknoZeznania(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZeznania dane, OpcjeOkna opcje,
                             QWidget* parent)
    // The frame takes the dates and the ticks; the rest stays the window's.
    : TOknoDanych(std::move(opis), std::move(model), std::move(static_cast<WiazaniaOkna&>(dane)), std::move(opcje),
                  parent),
      pit_(zeznanie(modelOkna())),
      dane_(std::move(dane)) {
    // The ticks and the dates are appended to the bindings the frame already took from the
    // version, and their getters and setters go through pit_.
    DodajWspolneZnaczniki();
    DodajDaty();
    // The taxpayer's header boxes and the tax office are typed in.
    for (PoleNaglowka p : {PoleNaglowka::NipPes, PoleNaglowka::Urzad, PoleNaglowka::Nazwisko, PoleNaglowka::Imie,
                           PoleNaglowka::DataUr, PoleNaglowka::Kraj, PoleNaglowka::Wojew, PoleNaglowka::Powiat,
                           PoleNaglowka::Gmina, PoleNaglowka::Ulica, PoleNaglowka::Posesja, PoleNaglowka::Lokal,
                           PoleNaglowka::Miasto, PoleNaglowka::KodPoczt})
        if (const int n = NumerPola(p, 1); n > 0 && KontrolkaPola(p, 1)) Kolor(n, true);
    // The frame filled this table in its own constructor, where a virtual call still reaches the
    // frame's own WpisyNaglowka; filling it again here lets the override place the header
    // controls. The loop above makes a taxpayer header frame white only when the model gives it a
    // number above 0 and this version has its control.
    WypelnijTabelePol();
    Uzupelnianie();
    PodlaczPrzyciski();
    OgraniczTeksty();
}

namespace {

// The column a header text is saved in (table, column); an empty table for a text of no column.
std::pair<std::string, std::string> kolumnaNaglowka(PoleNaglowka pole, int osoba) {
    using P = PoleNaglowka;
    // Any person other than 2 maps to the taxpayer's column; for example, Nazwisko with person 2
    // gives ("ZESTAW", "NAZWISKO_MAL").
    const std::string o = osoba == 2 ? "_MAL" : "_POD";
    const auto zestaw = [](std::string k) { return std::make_pair(std::string("ZESTAW"), std::move(k)); };
    switch (pole) {
    case P::NipPes: return zestaw("NIP_PES" + o);
    case P::Urzad: return zestaw("URZAD");
    case P::Nazwisko: return zestaw("NAZWISKO" + o);
    case P::Imie: return zestaw("IMIE" + o);
    case P::Kraj: return zestaw("KRAJ" + o);
    case P::Wojew: return zestaw("WOJEW" + o);
    case P::Powiat: return zestaw("POWIAT" + o);
    case P::Gmina: return zestaw("GMINA" + o);
    case P::Ulica: return zestaw("ULICA" + o);
    case P::Posesja: return zestaw("POSESJA" + o);
    case P::Lokal: return zestaw("LOKAL" + o);
    case P::Miasto: return zestaw("MIASTO" + o);
    case P::KodPoczt: return zestaw("KOD_POCZT" + o);
    case P::NrKRS: return zestaw("OPP_KRS");
    case P::CelSzczeg: return zestaw("OPP_CEL_SZCZEG");
    case P::DodatInfo: return zestaw("OPP_DODAT_INFO");
    case P::Posiad: return zestaw("POSIAD_RACH");
    case P::BankKraj: return zestaw("BANK_KRAJ");
    case P::IBAN: return zestaw("NR_IBAN");
    case P::SWIFT: return zestaw("KOD_SWIFT");
    case P::Pelnomocnik: return zestaw("PELNOMOCNIK");
    case P::Zarzadca: return zestaw("ZARZADCA");
    case P::PitDInfo: return zestaw("PITD_INFO");
    // The currency, the surcharge title, the phone and the e-mail share one column, TEKST of
    // TEKSTY, so all four are limited to the same width.
    case P::Waluta:
    case P::TytulDolicz:
    case P::Telefon:
    case P::Email: return {"TEKSTY", "TEKST"};
    // The birth date has no text column and yields the empty pair, which OgraniczTeksty reads as
    // no limit.
    case P::DataUr: break;
    }
    return {};
}

}  // namespace

// Skips anything that is not a line edit, and also date edits and edits carrying an input mask or
// a validator, whose own rules already bound what can be typed. The limit only ever goes down: for
// example, a column 30 wide lowers a default maxLength of 32767 to 30, while a width of 0 (no
// column) leaves the edit as it is.
void TOknoZeznania::OgraniczTeksty() {
    // Every header text takes no more than its column holds (nor more than its box allows).
    for (const KontrolkaNaglowka& k : dane_.naglowek) {
        auto* e = qobject_cast<QLineEdit*>(Kontrolka(k.nazwa));
        if (!e || qobject_cast<TDateEdit*>(e) || !e->inputMask().isEmpty() || e->validator()) continue;
        const auto [tabela, kolumna] = kolumnaNaglowka(k.pole, k.osoba);
        const int szerokosc = tabela.empty() ? 0 : ColumnWidth(dm(), tabela, kolumna);
        // The frame turns the length into a limit on typing (LimitTekstow).
        if (szerokosc > 0 && szerokosc < e->maxLength()) e->setMaxLength(szerokosc);
    }
}

// A tick whose name is empty is not added, so a version that gives no name for a tick simply lacks
// it.
void TOknoZeznania::DodajWspolneZnaczniki() {
    auto& z = wiazania_.znaczniki;
    const auto dodaj = [&z](const std::string& nazwa, std::function<bool()> czytaj, std::function<void(bool)> ustaw) {
        if (!nazwa.empty()) z.push_back({nazwa, std::move(czytaj), std::move(ustaw)});
    };
    dodaj(dane_.cel1, [this] { return pit_.CelPierwsze(); }, [this](bool c) { pit_.SetCelZloz(1, c); });
    dodaj(dane_.cel2, [this] { return pit_.CelKorekta(); }, [this](bool c) { pit_.SetCelZloz(2, c); });
    dodaj(dane_.korekta1, [this] { return pit_.RodzKorekty1(); }, [this](bool c) { pit_.SetRodzKorekty(1, c); });
    dodaj(dane_.korekta2, [this] { return pit_.RodzKorekty2(); }, [this](bool c) { pit_.SetRodzKorekty(2, c); });
    dodaj(dane_.zgodaOPP, [this] { return pit_.OppZgoda; }, [this](bool c) { pit_.OppZgoda = c; });
    // The PIT/D ticks act as choices: each reads as ticked only while the model's value equals its
    // own k. For example, GetPitD_Kto() == 2 ticks FPitD_Kto_2 and leaves FPitD_Kto_1 clear; a
    // click passes k and the new state to the model's setter.
    if (!dane_.pitD) return;
    for (int k = 1; k <= 2; ++k)
        dodaj("FPitD_Kto_" + std::to_string(k), [this, k] { return pit_.GetPitD_Kto() == k; },
              [this, k](bool c) { pit_.SetPitD_Kto(k, c); });
    for (int k = 1; k <= 3; ++k)
        dodaj("FPitD_Form_" + std::to_string(k), [this, k] { return pit_.GetPitD_Form() == k; },
              [this, k](bool c) { pit_.SetPitD_Form(k, c); });
}

// Adds one date binding for each birth-date control in the header. The person is captured by
// value, so each control reads and writes only its own person's date.
void TOknoZeznania::DodajDaty() {
    for (const KontrolkaNaglowka& k : dane_.naglowek)
        if (k.pole == PoleNaglowka::DataUr)
            wiazania_.daty.push_back({std::string(k.nazwa), [this, o = k.osoba] { return pit_.Osoba(o).DataUr; },
                                      [this, o = k.osoba](Date d) { pit_.SetDataUr(o, d); }});
}

// ---- header -------------------------------------------------------------------------

const KontrolkaNaglowka* TOknoZeznania::Naglowek(QWidget* kontrolka) const {
    // A null control matches nothing. Otherwise the control is compared by identity with each
    // entry's named control, and the first match is returned.
    if (!kontrolka) return nullptr;
    for (const KontrolkaNaglowka& k : dane_.naglowek)
        if (Kontrolka(k.nazwa) == kontrolka) return &k;
    return nullptr;
}

// Returns the first entry for this field and person whose control exists in the window, so an
// entry whose control is absent does not hide a later one.
QWidget* TOknoZeznania::KontrolkaPola(PoleNaglowka pole, int osoba) const {
    for (const KontrolkaNaglowka& k : dane_.naglowek)
        if (k.pole == pole && k.osoba == osoba)
            if (QWidget* w = Kontrolka(k.nazwa)) return w;
    return nullptr;
}

// The box number comes from the model for the current form version; any person other than 1 is
// treated as the spouse. The fields with no case here (the proxy, the administrator, the PIT/D
// note) return -1, which callers test with n > 0 or n >= 1.
int TOknoZeznania::NumerPola(PoleNaglowka pole, int osoba) const {
    const bool pod = osoba == 1;
    switch (pole) {
        case PoleNaglowka::NipPes: return pod ? pit_.nr_Nip_Pod() : pit_.nr_Nip_Mal();
        case PoleNaglowka::Urzad: return pit_.nr_Urzad();
        case PoleNaglowka::Nazwisko: return pod ? pit_.nr_Nazwisko_Pod() : pit_.nr_Nazwisko_Mal();
        case PoleNaglowka::Imie: return pod ? pit_.nr_Imie_Pod() : pit_.nr_Imie_Mal();
        case PoleNaglowka::DataUr: return pod ? pit_.nr_DataUr_Pod() : pit_.nr_DataUr_Mal();
        case PoleNaglowka::Kraj: return pod ? pit_.nr_Kraj_Pod() : pit_.nr_Kraj_Mal();
        case PoleNaglowka::Wojew: return pod ? pit_.nr_Wojew_Pod() : pit_.nr_Wojew_Mal();
        case PoleNaglowka::Powiat: return pod ? pit_.nr_Powiat_Pod() : pit_.nr_Powiat_Mal();
        case PoleNaglowka::Gmina: return pod ? pit_.nr_Gmina_Pod() : pit_.nr_Gmina_Mal();
        case PoleNaglowka::Ulica: return pod ? pit_.nr_Ulica_Pod() : pit_.nr_Ulica_Mal();
        case PoleNaglowka::Posesja: return pod ? pit_.nr_Posesja_Pod() : pit_.nr_Posesja_Mal();
        case PoleNaglowka::Lokal: return pod ? pit_.nr_Lokal_Pod() : pit_.nr_Lokal_Mal();
        case PoleNaglowka::Miasto: return pod ? pit_.nr_Miasto_Pod() : pit_.nr_Miasto_Mal();
        case PoleNaglowka::KodPoczt: return pod ? pit_.nr_KodPoczt_Pod() : pit_.nr_KodPoczt_Mal();
        case PoleNaglowka::NrKRS: return pit_.nr_KRS();
        case PoleNaglowka::CelSzczeg: return pit_.nr_Cel_Szczeg();
        case PoleNaglowka::DodatInfo: return pit_.nr_Dodat_Info();
        case PoleNaglowka::Posiad: return pit_.nr_Posiad();
        case PoleNaglowka::BankKraj: return pit_.nr_Bank_Kraj();
        case PoleNaglowka::Waluta: return pit_.nr_Waluta();
        case PoleNaglowka::IBAN: return pit_.nr_IBAN();
        case PoleNaglowka::SWIFT: return pit_.nr_SWIFT();
        case PoleNaglowka::TytulDolicz: return pit_.nr_Doliczenia_Tytul();
        case PoleNaglowka::Telefon: return pit_.nr_Telefon();
        case PoleNaglowka::Email: return pit_.nr_Email();
        default: return -1;  // the version's fixed entries place the other header controls
    }
}

// The birth date gives an empty text because dates travel through the date bindings instead.
// Fields that belong to the return rather than a person ignore o.
std::string TOknoZeznania::Tekst(PoleNaglowka pole, int osoba) const {
    const TOsoba& o = pit_.Osoba(osoba);
    switch (pole) {
        case PoleNaglowka::NipPes: return o.NipPes;
        case PoleNaglowka::Urzad: return pit_.GetUrzad();
        case PoleNaglowka::Nazwisko: return o.Nazwisko;
        case PoleNaglowka::Imie: return o.Imie;
        case PoleNaglowka::DataUr: return {};
        case PoleNaglowka::Kraj: return o.Kraj;
        case PoleNaglowka::Wojew: return o.Wojew;
        case PoleNaglowka::Powiat: return o.Powiat;
        case PoleNaglowka::Gmina: return o.Gmina;
        case PoleNaglowka::Ulica: return o.Ulica;
        case PoleNaglowka::Posesja: return o.Posesja;
        case PoleNaglowka::Lokal: return o.Lokal;
        case PoleNaglowka::Miasto: return o.Miasto;
        case PoleNaglowka::KodPoczt: return o.KodPoczt;
        case PoleNaglowka::NrKRS: return pit_.GetNrKRS();
        case PoleNaglowka::CelSzczeg: return pit_.GetCelSzczeg();
        case PoleNaglowka::DodatInfo: return pit_.GetDodatInfo();
        case PoleNaglowka::Posiad: return pit_.GetPosiad();
        case PoleNaglowka::BankKraj: return pit_.GetBankKraj();
        case PoleNaglowka::Waluta: return pit_.GetWaluta();
        case PoleNaglowka::IBAN: return pit_.GetIBAN();
        case PoleNaglowka::SWIFT: return pit_.GetSWIFT();
        case PoleNaglowka::Pelnomocnik: return pit_.GetPelnomocnik();
        case PoleNaglowka::Zarzadca: return pit_.GetZarzadca();
        case PoleNaglowka::TytulDolicz: return pit_.GetTytulDolicz();
        case PoleNaglowka::Telefon: return pit_.GetTelefon();
        case PoleNaglowka::Email: return pit_.GetEmail();
        case PoleNaglowka::PitDInfo: return pit_.GetPitD_Info();
    }
    return {};
}

// Only the NIP/PESEL uses separate setters per person; the other per-person setters take the
// person as an argument. The birth date is ignored here, as it is in Tekst.
void TOknoZeznania::UstawTekst(PoleNaglowka pole, int osoba, const std::string& t) {
    switch (pole) {
        case PoleNaglowka::NipPes:
            if (osoba == 1)
                pit_.SetNipPesPod(t);
            else
                pit_.SetNipPesMal(t);
            break;
        case PoleNaglowka::Urzad: pit_.SetUrzad(t); break;
        case PoleNaglowka::Nazwisko: pit_.SetNazwisko(osoba, t); break;
        case PoleNaglowka::Imie: pit_.SetImie(osoba, t); break;
        case PoleNaglowka::DataUr: break;
        case PoleNaglowka::Kraj: pit_.SetKraj(osoba, t); break;
        case PoleNaglowka::Wojew: pit_.SetWojew(osoba, t); break;
        case PoleNaglowka::Powiat: pit_.SetPowiat(osoba, t); break;
        case PoleNaglowka::Gmina: pit_.SetGmina(osoba, t); break;
        case PoleNaglowka::Ulica: pit_.SetUlica(osoba, t); break;
        case PoleNaglowka::Posesja: pit_.SetPosesja(osoba, t); break;
        case PoleNaglowka::Lokal: pit_.SetLokal(osoba, t); break;
        case PoleNaglowka::Miasto: pit_.SetMiasto(osoba, t); break;
        case PoleNaglowka::KodPoczt: pit_.SetKodPoczt(osoba, t); break;
        case PoleNaglowka::NrKRS: pit_.SetNrKRS(t); break;
        case PoleNaglowka::CelSzczeg: pit_.SetCelSzczeg(t); break;
        case PoleNaglowka::DodatInfo: pit_.SetDodatInfo(t); break;
        case PoleNaglowka::Posiad: pit_.SetPosiad(t); break;
        case PoleNaglowka::BankKraj: pit_.SetBankKraj(t); break;
        case PoleNaglowka::Waluta: pit_.SetWaluta(t); break;
        case PoleNaglowka::IBAN: pit_.SetIBAN(t); break;
        case PoleNaglowka::SWIFT: pit_.SetSWIFT(t); break;
        case PoleNaglowka::Pelnomocnik: pit_.SetPelnomocnik(t); break;
        case PoleNaglowka::Zarzadca: pit_.SetZarzadca(t); break;
        case PoleNaglowka::TytulDolicz: pit_.SetTytulDolicz(t); break;
        case PoleNaglowka::Telefon: pit_.SetTelefon(t); break;
        case PoleNaglowka::Email: pit_.SetEmail(t); break;
        case PoleNaglowka::PitDInfo: pit_.SetPitD_Info(t); break;
    }
}

// Places each header control at the box number the model gives it. Numbers below 1 or past the end
// of the table are skipped, and per the frame the fixed entries and the amounts are placed after
// these and can replace them.
void TOknoZeznania::WpisyNaglowka(std::vector<QWidget*>& pola) const {
    for (const KontrolkaNaglowka& k : dane_.naglowek) {
        const int n = NumerPola(k.pole, k.osoba);
        if (n >= 1 && n < static_cast<int>(pola.size()))
            if (QWidget* w = Kontrolka(k.nazwa)) pola[static_cast<std::size_t>(n)] = w;
    }
}

// Rewrites every non-date header control from the model, which shows whatever the model kept from
// an edit, and sets the title from the return. The NIP remarks are always shown; the KRS, IBAN and
// SWIFT remarks only when the version asks for them (uwagiNumerow).
void TOknoZeznania::PokazNaglowek() {
    setWindowTitle(qs(pit_.GetTytul()));
    for (const KontrolkaNaglowka& k : dane_.naglowek)
        if (k.pole != PoleNaglowka::DataUr)
            if (QWidget* w = Kontrolka(k.nazwa)) UstawTekstKontrolki(w, Tekst(k.pole, k.osoba));
    if (auto* opp = qobject_cast<QLabel*>(Kontrolka("FNazwaOpp"))) opp->setText(qs(pit_.GetNazwaOPP()));
    PokazUwage(KontrolkaPola(PoleNaglowka::NipPes, 1), pit_.UwagaNipPod());
    PokazUwage(KontrolkaPola(PoleNaglowka::NipPes, 2), pit_.UwagaNipMal());
    if (!dane_.uwagiNumerow) return;
    PokazUwage(KontrolkaPola(PoleNaglowka::NrKRS), pit_.UwagaKRS());
    PokazUwage(KontrolkaPola(PoleNaglowka::IBAN), pit_.UwagaIBAN());
    PokazUwage(KontrolkaPola(PoleNaglowka::SWIFT), pit_.UwagaSWIFT());
}

// The reason button is visible only while the return is a correction, after the frame has set the
// ticks.
void TOknoZeznania::PokazCheckBoxy() {
    TOknoDanych::PokazCheckBoxy();
    if (QWidget* b = Kontrolka("PrzyczynaBtn")) b->setVisible(pit_.JestKorekta());
}

// The order is the year label, the header texts, the counter labels, then the cost menu texts.
void TOknoZeznania::PokazGlowe() {
    if (auto* rok = qobject_cast<QLabel*>(Kontrolka("FRok"))) rok->setText(qs(pit_.GetRok()));
    PokazNaglowek();
    PokazLiczniki();
    PokazMenuKosztow();
}

// Each counter label, found by name through the kit, gets the current value of its count function;
// a label the window lacks is skipped.
void TOknoZeznania::PokazLiczniki() {
    for (const auto& [nazwa, liczba] : dane_.liczniki)
        if (auto* l = kit().control<QLabel>(nazwa)) l->setText(qs(liczba()));
}

// When the version has the PIT/ZG dialog, the pola2 edits are hidden while the set holds a PIT/ZG,
// and the label beneath each shows the whole. For a joint return the spouse's boxes are then
// shown, except those of pola2 and of the income-source rules; the organisation amount's remark
// comes last and only when asked for.
void TOknoZeznania::PokazKwoty() {
    if (dane_.kwotaZG)
        for (int n : Rozwin(opcje().pola2))
            if (QWidget* e = Kontrolka(NazwaF(n))) e->setVisible(!pit_.JestPitZG());
    TOknoFormularza::PokazKwoty();
    if (pit_.GetWspolnie())
        // Income-source boxes were shown by their rules (the own part, or the whole in the label).
        for (int n : Rozwin(dane_.pokazywaneMalzonka))
            if (!Zawiera(opcje().pola2, n) && !RegulaZrodla(n)) PokazWartosc(kit(), n, pit_);
    if (dane_.uwagaKwotyOPP) PokazUwage(Kontrolka(NazwaF(pit_.nr_Kwota_OPP())), pit_.UwagaKwotaOPP);
}

// All spouse parts follow the joint flag: named controls and header controls are shown or hidden,
// and the spouse's header frames turn white or grey. A named control the window lacks is reported
// by MsgBrakKomponentu rather than skipped silently.
void TOknoZeznania::PokazMalzonka() {
    const bool w = pit_.GetWspolnie();
    const auto widoczna = [this](std::string_view nazwa, bool v) {
        if (QWidget* c = Kontrolka(nazwa))
            c->setVisible(v);
        else
            MsgBrakKomponentu(nazwa);
    };
    for (std::string_view n : dane_.widoczneMalzonka) widoczna(n, w);
    for (const KontrolkaNaglowka& k : dane_.naglowek)
        if (k.osoba == 2) {
            widoczna(k.nazwa, w);
            if (const int n = NumerPola(k.pole, 2); n > 0) Kolor(n, w);
        }
    // The "not needed" label takes the same background colour the spouse's frames get for the
    // current joint state.
    if (auto* l = qobject_cast<QLabel*>(Kontrolka("NiePotrzLbl"))) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, KolorPola(GetKolorPola(w)));
        l->setPalette(p);
    }
    for (int n : Rozwin(dane_.polaMalzonka)) PokazPoleBoxBtn(kit(), n, w);
    for (int n : Rozwin(dane_.etykietyMalzonka)) widoczna(NazwaF(n), w);
    for (std::string_view n : dane_.wlaczoneMalzonka)
        if (QWidget* c = Kontrolka(n)) c->setEnabled(w);
    // These controls are enabled by Sposob_2 rather than by the joint flag, so they can differ
    // from the spouse's own controls.
    for (std::string_view n : dane_.wlaczoneWspolnie)
        if (QWidget* c = Kontrolka(n)) c->setEnabled(pit_.Sposob_2());
}

// Right after loading, the spouse's part is shown or hidden to match the loaded return.
void TOknoZeznania::PoWczytaniu() { PokazMalzonka(); }

// The names dictionary is always opened; the address dictionaries only when the version asks for
// them.
void TOknoZeznania::OtworzSlowniki() {
    dic().OpenImiona();
    if (dane_.slownikiAdresow) dic().OpenAdres();
}

// ---- what the user does ----------------------------------------------------------------

void TOknoZeznania::TekstOpuszczony(QWidget* kontrolka) {
    // Date controls and controls outside the header write nothing to the model, but the header is
    // redisplayed in every case, so each control shows what the model now holds.
    if (const KontrolkaNaglowka* k = Naglowek(kontrolka); k && k->pole != PoleNaglowka::DataUr)
        UstawTekst(k->pole, k->osoba, ss(TekstKontrolki(kontrolka)));
    PokazNaglowek();
}

// Unlike a line edit, a memo writes its text and then refreshes only its own control from the
// model.
void TOknoZeznania::MemoOpuszczone(QWidget* kontrolka) {
    if (const KontrolkaNaglowka* k = Naglowek(kontrolka)) {
        UstawTekst(k->pole, k->osoba, ss(TekstKontrolki(kontrolka)));
        UstawTekstKontrolki(kontrolka, Tekst(k->pole, k->osoba));
    }
}

// Each picker starts from the control's current text and sets the model only on mrOk; a missing
// picker sets nothing. Other fields return without a redisplay. The country is stored for the
// entry's person, and the currency is stored by its code rather than its name.
void TOknoZeznania::WyborZListy(TComboEdit* kontrolka) {
    const KontrolkaNaglowka* k = Naglowek(kontrolka);
    if (!k) return;
    const QString tekst = kontrolka->text();
    switch (k->pole) {
        case PoleNaglowka::Urzad:
            if (WyborUrzad && WyborUrzad->Wybierz(tekst) == mrOk) pit_.SetUrzad(ss(WyborUrzad->WybranaNazwa));
            break;
        case PoleNaglowka::Kraj:
            if (WyborKraj && WyborKraj->Wybierz(tekst) == mrOk) pit_.SetKraj(k->osoba, ss(WyborKraj->WybranaNazwa));
            break;
        case PoleNaglowka::BankKraj:
            if (WyborKrajZagr && WyborKrajZagr->Wybierz(tekst) == mrOk)
                pit_.SetBankKraj(ss(WyborKrajZagr->WybranaNazwa));
            break;
        case PoleNaglowka::Waluta:
            if (WyborWaluta && WyborWaluta->Wybierz(tekst) == mrOk) pit_.SetWaluta(ss(WyborWaluta->WybranyKod));
            break;
        default:
            return;
    }
    PokazNaglowek();
}

void TOknoZeznania::PokazListe(int n) {
    // The dialog case holds for a pola2 box while the set has a PIT/ZG, or for a ZrodloZG box
    // whose person has a PIT/ZG; every other case, and any version without the kwotaZG function,
    // gets the frame's breakdown list.
    const bool zg = (Zawiera(opcje().pola2, n) && pit_.JestPitZG()) ||
                    (RegulaZrodla(n) == RegulaPola::ZrodloZG && modelOkna().OsobaMaPitZG(n));
    if (!dane_.kwotaZG || !zg) {
        TOknoFormularza::PokazListe(n);
        return;
    }
    // With a PIT/ZG the box's edit is hidden: the dialog changes the own part beside the total.
    if (!KwotaZGFrm::KwotaZG) return;
    // The dialog edits the user's own part next to the total computed for box n; only on mrOk is
    // that part stored through SetPole2 and the amounts redisplayed.
    if (KwotaZGFrm::KwotaZG->Edit(modelOkna().GetPole2(n), dane_.kwotaZG(n), n) != mrOk) return;
    modelOkna().SetPole2(n, KwotaZGFrm::KwotaZG->GetKwota());
    PokazKwoty();
}

// Attaches word completion to the header's line edits for first names and for the address fields
// of both persons; other fields and non-line-edit controls get none.
void TOknoZeznania::Uzupelnianie() {
    for (const KontrolkaNaglowka& k : dane_.naglowek) {
        auto* e = qobject_cast<QLineEdit*>(Kontrolka(k.nazwa));
        if (!e) continue;
        switch (k.pole) {
            case PoleNaglowka::Imie: Uzupelniaj(*e, SlownikImion()); break;
            case PoleNaglowka::Kraj: Uzupelniaj(*e, SlownikKrajow()); break;
            case PoleNaglowka::Wojew: Uzupelniaj(*e, SlownikWojewodztw()); break;
            case PoleNaglowka::Powiat: Uzupelniaj(*e, SlownikPowiatow()); break;
            case PoleNaglowka::Gmina: Uzupelniaj(*e, SlownikGmin()); break;
            case PoleNaglowka::Ulica: Uzupelniaj(*e, SlownikUlic()); break;
            case PoleNaglowka::Miasto: Uzupelniaj(*e, SlownikMiast()); break;
            default: break;
        }
    }
}

// The item's action runs only when the focused box first hands on its value (commitFocused true),
// as every action of the frame does. The item is returned so that the caller can name it.
QAction* TOknoZeznania::DodajPozycje(QMenu& menu, const QString& tekst, std::function<void()> akcja) {
    QAction* a = menu.addAction(tekst);
    connect(a, &QAction::triggered, this, [this, akcja = std::move(akcja)] {
        if (kit().commitFocused()) akcja();
    });
    return a;
}

// The menu's parent is the button, or the window when the button is missing, so it is owned either
// way. A missing button is reported, and the menu is still returned for callers to fill.
// InstantPopup opens the menu as soon as the button is clicked.
QMenu* TOknoZeznania::MenuPrzycisku(std::string_view przycisk, std::string_view nazwaMenu) {
    auto* b = kit().control<QToolButton>(przycisk);
    auto* menu = new QMenu(b ? static_cast<QWidget*>(b) : this);
    menu->setObjectName(qs(std::string(nazwaMenu)));
    if (b) {
        b->setMenu(menu);
        b->setPopupMode(QToolButton::InstantPopup);
    } else {
        MsgBrakKomponentu(przycisk);
    }
    return menu;
}

namespace {

// The employee's costs of obtaining revenue the cost menus insert: a local employee, a commuting
// one, each with standard or raised costs.
const struct {
    const char* nazwa;
    const char* tekst;
    // The amount is a member pointer into ParametryRoku, read from the parameters of the chosen
    // year when it is needed.
    Currency ParametryRoku::* kwota;
} kPozycjeKosztow[] = {
    {"MiejscStandMnu", "Pracownik miejscowy - koszty standardowe - ", &ParametryRoku::KosztyMiejscStand},
    {"MiejscPodwMnu", "Pracownik miejscowy - koszty podwyższone - ", &ParametryRoku::KosztyMiejscPodw},
    {"DojezdStandMnu", "Pracownik dojeżdżający - koszty standardowe - ", &ParametryRoku::KosztyDojezdStand},
    {"DojezdPodwMnu", "Pracownik dojeżdżający - koszty podwyższone - ", &ParametryRoku::KosztyDojezdPodw},
};

}  // namespace

// A tax year with no parameters leaves the texts as they are. The i-th non-separator action gets
// the i-th entry's text plus its amount, so this relies on each menu holding the four items in
// table order; for example, actions [0, 1, separator, 2, 3] map i = 0 to 3.
void TOknoZeznania::PokazMenuKosztow() {
    if (!ParametryRoku::Jest(pit_.GetRokPodatkowy())) return;
    const ParametryRoku& rok = ParametryRoku::Dla(pit_.GetRokPodatkowy());
    for (QMenu* menu : menuKosztow_) {
        int i = 0;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            a->setText(QString::fromUtf8(kPozycjeKosztow[i].tekst) + qs(formatMoney((rok.*kPozycjeKosztow[i].kwota).raw())));
            ++i;
        }
    }
}

// The items start with their texts alone, with no amount; the amount inserted is read from the
// return's year at the moment the item is chosen. When oddzielone is set, a separator is placed
// before index 2, between the local-employee and the commuting-employee items. Each item is named
// przedrostek + nazwa, for example "X" + "DojezdPodwMnu".
QMenu* TOknoZeznania::MenuKosztow(std::string_view przycisk, std::string_view nazwaMenu, std::string_view przedrostek,
                                  int pole, bool oddzielone) {
    QMenu* menu = MenuPrzycisku(przycisk, nazwaMenu);
    // The amounts are the return's tax year's: the texts are written when the window shows a
    // return (PokazMenuKosztow), the amount is read when an item is chosen.
    for (int i = 0; i < static_cast<int>(std::size(kPozycjeKosztow)); ++i) {
        if (oddzielone && i == 2) menu->addSeparator();
        DodajPozycje(*menu, QString::fromUtf8(kPozycjeKosztow[i].tekst), [this, pole, i] {
            WstawKwote(pole, ParametryRoku::Dla(pit_.GetRokPodatkowy()).*kPozycjeKosztow[i].kwota);
        })->setObjectName(qs(std::string(przedrostek) + kPozycjeKosztow[i].nazwa));
    }
    menuKosztow_.push_back(menu);
    return menu;
}

// Buttons the window lacks are skipped by PodlaczPrzycisk. The taxpayer's contribution button name
// comes from the version's data, while the spouse's is fixed.
void TOknoZeznania::PodlaczPrzyciski() {
    PodlaczPrzycisk("WyborPodBtn", [this] { WyborPodatnika(); });
    PodlaczPrzycisk("WyborMalBtn", [this] { WyborMalzonka(); });
    PodlaczPrzycisk("OppBtn", [this] { WyborOPP(); });
    PodlaczPrzycisk("WstawPozytekBtn", [this] { WstawPozytek(); });
    PodlaczPrzycisk("WstawDomBtn", [this] { AdresDomyslny(); });
    PodlaczPrzycisk("Pod_DataZPeselBtn", [this] { DataZPesel(1); });
    PodlaczPrzycisk("Mal_DataZPeselBtn", [this] { DataZPesel(2); });
    PodlaczPrzycisk("PrzyczynaBtn", [this] { Przyczyna(); });
    PodlaczPrzycisk(dane_.skladkiPod, [this] { Skladki(1); });
    PodlaczPrzycisk("sklSpolMal", [this] { Skladki(2); });
    // The menu copies the taxpayer's surname, or the taxpayer's whole residence address (nine
    // fields), to the spouse, and then redisplays the header.
    if (auto* b = kit().control<QToolButton>(dane_.wstawDane)) {
        auto* menu = new QMenu(b);
        menu->setObjectName(QStringLiteral("MalzonekMnu"));
        DodajPozycje(*menu, QStringLiteral("Wprowadź nazwisko małżonka = nazwisko podatnika"), [this] {
            pit_.SetNazwisko(2, pit_.Pod().Nazwisko);
            PokazNaglowek();
        })->setObjectName(QStringLiteral("NazwiskoMnu"));
        DodajPozycje(*menu, QStringLiteral("Wprowadź adres zamieszkania małżonka = adres zamieszkania podatnika"), [this] {
            const TOsoba p = pit_.Pod();
            pit_.SetKraj(2, p.Kraj);
            pit_.SetWojew(2, p.Wojew);
            pit_.SetPowiat(2, p.Powiat);
            pit_.SetGmina(2, p.Gmina);
            pit_.SetUlica(2, p.Ulica);
            pit_.SetPosesja(2, p.Posesja);
            pit_.SetLokal(2, p.Lokal);
            pit_.SetMiasto(2, p.Miasto);
            pit_.SetKodPoczt(2, p.KodPoczt);
            PokazNaglowek();
        })->setObjectName(QStringLiteral("AdresMnu"));
        b->setMenu(menu);
        b->setPopupMode(QToolButton::InstantPopup);
    }
}

// The picker starts from the taxpayer's current surname; without the picker, or without mrOk,
// nothing changes. The NIP, name, birth date and tax office are always taken; the address only
// when adresZWyboru is set. The dates are redisplayed separately because PokazNaglowek skips them.
void TOknoZeznania::WyborPodatnika() {
    if (!Wybor_Podat || Wybor_Podat->Wybierz(qs(pit_.Pod().Nazwisko)) != mrOk) return;
    const recPodUpdate& p = Wybor_Podat->Wybrany;
    pit_.SetNipPesPod(p.Nip_Pes_Pod);
    pit_.SetNazwisko(1, p.Nazwisko_Pod);
    pit_.SetImie(1, p.Imie_Pod);
    pit_.SetDataUr(1, p.DataUr_Pod);
    pit_.SetUrzad(p.Urzad);
    if (dane_.adresZWyboru) UstawAdres(1, p);
    PokazNaglowek();
    PokazDaty();
}

// The spouse gets the record's taxpayer fields, but not the tax office. The address is always
// written, from an empty record for a widow's or widower's return, which overwrites whatever
// address the spouse had.
void TOknoZeznania::WyborMalzonka() {
    if (!Wybor_Mal || Wybor_Mal->Wybierz(qs(pit_.Mal().Nazwisko)) != mrOk) return;
    const recPodUpdate& p = Wybor_Mal->Wybrany;
    pit_.SetNipPesMal(p.Nip_Pes_Pod);
    pit_.SetNazwisko(2, p.Nazwisko_Pod);
    pit_.SetImie(2, p.Imie_Pod);
    pit_.SetDataUr(2, p.DataUr_Pod);
    // A widow's or widower's return gives no address of the late spouse.
    UstawAdres(2, pit_.SposobWdowa() ? recPodUpdate{} : p);
    PokazNaglowek();
    PokazDaty();
}

// Writes the nine address fields of the record into the given person; the record's _Pod fields are
// used for either person.
void TOknoZeznania::UstawAdres(int osoba, const recPodUpdate& p) {
    pit_.SetKraj(osoba, p.Kraj_Pod);
    pit_.SetWojew(osoba, p.Wojew_Pod);
    pit_.SetPowiat(osoba, p.Powiat_Pod);
    pit_.SetGmina(osoba, p.Gmina_Pod);
    pit_.SetUlica(osoba, p.Ulica_Pod);
    pit_.SetPosesja(osoba, p.Posesja_Pod);
    pit_.SetLokal(osoba, p.Lokal_Pod);
    pit_.SetMiasto(osoba, p.Miasto_Pod);
    pit_.SetKodPoczt(osoba, p.Kod_Poczt_Pod);
}

// The dialog stores the reason in the set; the open return takes it from there, so that what
// it checks and writes is the reason just given.
void TOknoZeznania::Przyczyna() {
    // Only an accepted dialog goes on. A set with no info record gives an empty text and so an
    // empty list of lines.
    if (!PrzyczynaFrm || PrzyczynaFrm->Edit(pit_.GetId()) != mrOk) return;
    const auto zestaw = dm().Zestaw_Info(pit_.GetId());
    std::vector<std::string> linie;
    std::istringstream tekst(zestaw ? zestaw->getString("PRZYCZYNA") : std::string());
    // The text is split on line feeds, and a trailing carriage return is dropped, so "a\r\nb"
    // gives {"a", "b"}.
    for (std::string linia; std::getline(tekst, linia);) {
        if (!linia.empty() && linia.back() == '\r') linia.pop_back();
        linie.push_back(linia);
    }
    pit_.SetPrzyczyna(std::move(linie));
}

// Person 1 is the taxpayer; any other value means the spouse. The setter is passed as a
// member-function pointer, so a single dialog routine serves both persons.
void TOknoZeznania::Skladki(int osoba) {
    if (osoba == 1)
        DialogSkladek(pit_.GetZaplSpolPod(), pit_.nr_Zapl_Spol_Pod(), &TPitGL::SetZaplSpolPod);
    else
        DialogSkladek(pit_.GetZaplSpolMal(), pit_.nr_Zapl_Spol_Mal(), &TPitGL::SetZaplSpolMal);
}

// The dialog edits the paid contributions for box nr; only on mrOk is the result stored through
// the given setter and the amounts redisplayed.
void TOknoZeznania::DialogSkladek(const recKwota& zaplacone, int nr, void (TPitGL::*ustaw)(recKwota)) {
    if (!SkladkaFrm || SkladkaFrm->Edit(zaplacone, pit_.GetId(), nr) != mrOk) return;
    (pit_.*ustaw)(SkladkaFrm->Kwota);
    PokazKwoty();
}

// The picker starts from the KRS control's text. The chosen number is put into the control and
// then handed on through TekstOpuszczony, exactly as if the user had left the box.
void TOknoZeznania::WyborOPP() {
    QWidget* krs = KontrolkaPola(PoleNaglowka::NrKRS);
    if (!OppFrm || !krs || OppFrm->Wybierz(TekstKontrolki(krs)) != mrOk) return;
    UstawTekstKontrolki(krs, ss(OppFrm->WybranyKRS));
    TekstOpuszczony(krs);
    // Next comes the amount for the organisation, or its specific purpose on a form without one.
    QWidget* dalej = Kontrolka(NazwaF(pit_.nr_Kwota_OPP()));
    if (!dalej) dalej = KontrolkaPola(PoleNaglowka::CelSzczeg);
    if (dalej) dalej->setFocus(Qt::OtherFocusReason);
}

// Puts the model's highest allowed organisation amount into the amount edit, then runs the same
// leave the user's own exit would, so the model takes the value and recomputes. A version without
// that edit does nothing.
void TOknoZeznania::WstawPozytek() {
    const int n = pit_.nr_Kwota_OPP();
    if (auto* e = kit().control<TGSkEditCalc>(NazwaF(n))) {
        e->SetValue(pit_.MaxKwotaOPP());
        kit().amountLeave(n);
    }
}

// Sets the taxpayer's default country, province, district, commune, town and postcode; the street,
// building and flat keep their values.
void TOknoZeznania::AdresDomyslny() {
    pit_.SetKraj(1, DefKraj);
    pit_.SetWojew(1, DefWojew);
    pit_.SetPowiat(1, DefPowiat);
    pit_.SetGmina(1, DefGmina);
    pit_.SetMiasto(1, DefMiasto);
    pit_.SetKodPoczt(1, DefKodPoczt);
    PokazNaglowek();
}

// The date control takes the focus before the date is computed, so it has the focus even when no
// date results.
void TOknoZeznania::DataZPesel(int osoba) {
    if (QWidget* d = KontrolkaPola(PoleNaglowka::DataUr, osoba)) d->setFocus(Qt::OtherFocusReason);
    Date data;
    // A PESEL whose month code no century knows gives no date either.
    try {
        data = osoba == 1 ? pit_.Pod_DataZPesel() : pit_.Mal_DataZPesel();
    } catch (const std::exception&) {
        return;
    }
    // A serial of 0 or below counts as no date, and the stored date is left unchanged.
    if (data.serial() <= 0) return;
    pit_.SetDataUr(osoba, data);
    PokazDaty();
}

}  // namespace kalvar
