#pragma once
// TOknoZeznania: the frame of a main return's window (TPitGL) on top of the frame of every form
// window. It adds the header (identifiers, tax office, names, birth dates, addresses, the OPP
// request, the refund account and the other texts, each control handed to its setter when
// left and shown again as the model normalised it, with the remarks of wrong identifiers and
// numbers), the ticks, the spouse's part, the completion of names and addresses, and the
// pickers and insert buttons: taxpayer and spouse from the register, tax office, country, bank
// country, currency, public-benefit organisation, the largest OPP amount, the default address,
// the birth date from the PESEL, the correction's reason, the paid contributions and the
// spouse menu that copies the taxpayer's surname or address.
//
// Which controls a window has is data (DaneZeznania); a control the window lacks is passed over.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "windows/frame/OknoDanych.h"

class QMenu;
class TPitGL;
struct recPodUpdate;

namespace kalvar {

// A text of the main return's header that a control shows and sets.
enum class PoleNaglowka {
    NipPes, Urzad, Nazwisko, Imie, DataUr, Kraj, Wojew, Powiat, Gmina, Ulica, Posesja, Lokal, Miasto,
    KodPoczt, NrKRS, CelSzczeg, DodatInfo, Posiad, BankKraj, Waluta, IBAN, SWIFT, Pelnomocnik, Zarzadca,
    TytulDolicz, Telefon, Email, PitDInfo,
};

// A header control: its name, its text and whose it is (1 the taxpayer, 2 the spouse).
struct KontrolkaNaglowka {
    std::string_view nazwa;
    PoleNaglowka pole;
    int osoba = 1;
};

// The header of the windows whose controls carry the "Pod_" and "Mal_" prefixes.
const std::vector<KontrolkaNaglowka>& NaglowekPodMal();
// The header of the forms of one person, whose controls carry no prefix ("FIdPod", "FNazwisko").
const std::vector<KontrolkaNaglowka>& NaglowekJednejOsoby();

// The check box of square k of a box of squares named `baza` ("F6" -> "F6_1").
std::string NazwaKratki(std::string_view baza, int k);

// What a main-return window gives its frame besides OpisOkna: its own dates and ticks (the
// frame adds the header's birth dates and the ticks below), the header, the spouse's part.
struct DaneZeznania : WiazaniaOkna {
    std::vector<KontrolkaNaglowka> naglowek = NaglowekPodMal();
    // The ticks every main return keeps alike, by the names of the window's check boxes (none
    // when empty): the purpose (filing, correction), the correction kind (1, 2), the consent of
    // the OPP request; who files PIT/D and the form it went with ("FPitD_Kto_1", "FPitD_Form_1"
    // and their partners).
    std::string cel1, cel2, korekta1, korekta2;
    std::string zgodaOPP;
    bool pitD = false;
    // The purpose's ticks `cel`_1 and `cel`_2, the correction kind's `korekta`_1 and `korekta`_2,
    // the OPP consent "FZgodaOPP" and, with `zPitD`, the PIT/D ticks.
    void ZnacznikiCelu(std::string_view cel, std::string_view korekta, bool zPitD);
    // The spouse's part, shown while the spouse files with the taxpayer (jointly or as a widow
    // or widower): controls shown, frames and "..." with their amount edits, labels shown,
    // controls enabled; and controls enabled only while filing jointly.
    std::vector<std::string_view> widoczneMalzonka;
    Numery polaMalzonka;
    Numery etykietyMalzonka;
    std::vector<std::string_view> wlaczoneMalzonka;
    std::vector<std::string_view> wlaczoneWspolnie;
    // Amounts the redisplay shows only while the spouse's part is in use.
    Numery pokazywaneMalzonka;
    // The OPP amount carries the model's remark.
    bool uwagaKwotyOPP = true;
    // The KRS number, the IBAN and the SWIFT code carry theirs (the identifiers always do).
    bool uwagiNumerow = true;
    // The amount the set's PIT/ZG carry into own-part box n (OpcjeOkna::pola2). While the set
    // has a PIT/ZG the box's edit is hidden, its label shows the whole, and its "..." opens
    // the PIT/ZG dialog on the own part instead of the breakdown list.
    std::function<Currency(int n)> kwotaZG;
    // Address dictionaries opened for the completion (the first names are always opened).
    bool slownikiAdresow = true;
    // The taxpayer picked from the register brings the address too (a form without an address
    // takes the identifier, names, birth date and tax office alone).
    bool adresZWyboru = true;
    // The "..." of the taxpayer's paid contributions.
    std::string_view skladkiPod = "sklSpolPod";
    // The button whose menu copies the taxpayer's surname or address to the spouse.
    std::string_view wstawDane = "WstawDaneBtn";
    // The attachment counts the window shows: the name of the count's label and the count as the
    // model gives it.
    std::vector<std::pair<std::string_view, std::function<std::string()>>> liczniki;
};

// The spouse's part of the window from the spouse's column of its table: the amount edits
// (with frames and "...") and the computed labels hidden, and redisplayed only, while the
// spouse does not file with the taxpayer.
void MalzonekZTabeli(DaneZeznania& dane, const BoxTable& tabela);

class TOknoZeznania : public TOknoDanych {
    Q_OBJECT
public:
    // The model is a main return's (ModelOkna::Zeznanie).
    TOknoZeznania(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZeznania dane, OpcjeOkna opcje = {},
                  QWidget* parent = nullptr);

    TPitGL& pit() const { return pit_; }

    // The year, the header and the attachment counts.
    void PokazGlowe() override;
    void PokazKwoty() override;
    void PokazNaglowek();
    // The ticks, and the correction's reason button while the return is a correction.
    void PokazCheckBoxy() override;
    void PokazLiczniki();
    // The spouse's part by the filing method; once, after loading.
    void PokazMalzonka();

protected:
    void PoWczytaniu() override;
    void OtworzSlowniki() override;
    void WpisyNaglowka(std::vector<QWidget*>& pola) const override;
    void TekstOpuszczony(QWidget* kontrolka) override;
    void MemoOpuszczone(QWidget* kontrolka) override;
    void WyborZListy(TComboEdit* kontrolka) override;
    void PokazListe(int n) override;

    // A menu item of the window (a menu of a button in its layout) that runs the action after
    // the focused box is handed on.
    QAction* DodajPozycje(QMenu& menu, const QString& tekst, std::function<void()> akcja);
    // An empty menu named so, dropped down from the button (reported missing when the window
    // has no such button; the menu is then the window's).
    QMenu* MenuPrzycisku(std::string_view przycisk, std::string_view nazwaMenu);
    // The menu of a person's employment costs dropped down from the button: the four costs of an
    // employee, each captioned with its amount as money; the chosen one goes into box `pole` as
    // if typed. Its items are named "MiejscStandMnu", "MiejscPodwMnu", "DojezdStandMnu" and
    // "DojezdPodwMnu" after the prefix (the spouse's menu: "Mal"). With `oddzielone` a line
    // parts the local employee's costs from the commuting employee's.
    QMenu* MenuKosztow(std::string_view przycisk, std::string_view nazwaMenu, std::string_view przedrostek, int pole,
                       bool oddzielone = false);

    // The contribution dialog over the paid contributions of box nr: what it saves goes to the
    // model's setter, and the amounts are shown again.
    void DialogSkladek(const recKwota& zaplacone, int nr, void (TPitGL::*ustaw)(recKwota));

    const DaneZeznania& dane() const { return dane_; }

private:
    // The cost menus made by MenuKosztow, whose texts carry the amounts of the shown return's year.
    std::vector<QMenu*> menuKosztow_;
    void PokazMenuKosztow();
    void DodajWspolneZnaczniki();
    void DodajDaty();
    const KontrolkaNaglowka* Naglowek(QWidget* kontrolka) const;
    QWidget* KontrolkaPola(PoleNaglowka pole, int osoba = 1) const;
    std::string Tekst(PoleNaglowka pole, int osoba) const;
    void UstawTekst(PoleNaglowka pole, int osoba, const std::string& tekst);
    int NumerPola(PoleNaglowka pole, int osoba) const;
    void PodlaczPrzyciski();
    void Uzupelnianie();
    // The header's texts limited to their columns' widths.
    void OgraniczTeksty();
    void WyborPodatnika();
    void WyborMalzonka();
    void UstawAdres(int osoba, const recPodUpdate& p);
    void DataZPesel(int osoba);
    void AdresDomyslny();
    void Przyczyna();
    void Skladki(int osoba);
    void WyborOPP();
    void WstawPozytek();

    TPitGL& pit_;
    DaneZeznania dane_;
};

}  // namespace kalvar
