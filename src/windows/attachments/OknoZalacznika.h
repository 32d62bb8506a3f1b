#pragma once
// TOknoZalacznika: the frame of an attachment's window (TZalacznik) on top of the frame of every
// form window. It adds what every attachment shows besides its amounts:
//
//  * the person of the attachment, shown only: identifier ("lblNip", red when it fails the NIP
//    or PESEL check), surname, first name and birth date ("lblNazwisko", "lblImie",
//    "lblDataUr"); the tax year ("FRok" or "RokLbl") and the attachment's number ("FNrZal");
//  * the spouse typed in: identifier, surname, first name (completed from the first names as it
//    is typed) and birth date, each handed to the model's spouse setter when left and shown
//    again as the model keeps it (trimmed, upper case); in the table of box controls they stand
//    at the model's spouse positions;
//  * the remarks the model puts on positions: the control's font colour and hint;
//  * the texts, memos, dates and ticks a family binds to its model by control name (PoleTekstu,
//    PoleDaty, Znacznik): each handed to its setter when left or clicked, and all of them shown
//    again afterwards; a label bound as a text only shows it (a country's code);
//  * the count of the person's attachments of the kind ("LiczZal" or "FLiczZal");
//  * country edits with a picker button (KrajZWyborem), completed as they are typed.
//
// Which controls a window has is data (DaneZalacznika); a control the window lacks is passed
// over.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/Uzupelnianie.h"
#include "windows/frame/OknoDanych.h"

class TPoleEx;
class TZalacznik;

namespace kalvar {

// An edit or a memo of the window over a text of the model (a memo's lines joined by line
// feeds); `uwaga`, when given, is the remark the control shows.
struct PoleTekstu {
    std::string nazwa;
    std::function<std::string()> czytaj;
    std::function<void(const std::string&)> ustaw;
    std::function<const TPoleEx*()> uwaga = {};
};

// A list of lines as a memo shows them (joined by line feeds).
std::string LinieMemo(const std::vector<std::string>& linie);

class CodeListPicker;

// A country edit with a "..." button (a combo edit, bound as a text too): completed from
// `slownik` as it is typed; its button opens the picker `lista` gives (the long-lived one; none:
// the button does nothing) with the edit's text, and the name picked goes into the edit and is
// handed on as if it had been typed.
struct KrajZWyborem {
    std::string nazwa;
    Slownik slownik;
    std::function<CodeListPicker*()> lista;
};

// The top of an attachment's first page: the form's symbol and title, the tax year ("FRok") and,
// where the form has it, the count of the person's attachments of the kind ("FLiczZal"); then
// part A, the person: identifier (box 1, "lblNip"), surname, first name and birth date (boxes
// nrNazwiska to nrNazwiska + 2). Every box is shown only.
struct GlowaZalacznika {
    std::string_view tytul;
    // The year's box; 0: the form gives the year no box, it stands after "Rok:".
    int nrRoku = 0;
    // The count's box and label ("5. Łączna liczba ..."); 0: none.
    int nrLiczby = 0;
    std::string_view liczba = {};
    std::string_view nazwaLiczby = "FLiczZal";
    int nrNazwiska = 0;
    // Words beside the year ("w roku podatkowym"), where the form has them.
    std::string_view przyRoku = {};
};
// Its rows from the next free row of the page on.
void DodajGlowe(BoxTable& t, TableRows& wiersze, int strona, const GlowaZalacznika& g);

// A box of a row of the form: its kind, number and words (its label: the number, ". " and the
// words) and the columns it takes (0: the row's width of a box).
struct PoleWiersza {
    BoxKind rodzaj;
    int nr;
    std::string_view opis;
    int szer = 0;
};
// The boxes side by side in row r of the page, from the first column on.
void DodajWiersz(BoxTable& t, int strona, int r, int szer, std::initializer_list<PoleWiersza> pola);

// What an attachment's window gives its frame besides OpisOkna: with the dates and the ticks,
// the texts. "&Zapisz" is the default button of every attachment's window: Enter in a box
// saves, the box's value handed on first.
struct DaneZalacznika : WiazaniaOkna {
    // The spouse's identifier edit ("Mal_NipPes", or "Mal_Nip" in PIT/O); the others are
    // "Mal_Nazwisko", "Mal_Imie" and "Mal_DataUr".
    std::string_view malNip = "Mal_NipPes";
    std::vector<PoleTekstu> teksty;
    // Positions whose remarks their controls show.
    Numery uwagi;
    // Edits completed from the first names (besides "Mal_Imie") and from the year's countries.
    std::vector<std::string> imiona;
    std::vector<std::string> kraje;
    std::vector<KrajZWyborem> krajeZWyborem;
    // Further edits, each completed from its own dictionary (an address's voivodeship, county,
    // commune, street or town).
    std::vector<std::pair<std::string, Slownik>> uzupelniane;
    // The count label shows this attachment's number, "/" and the count.
    bool nrZLiczba = false;
};

class TOknoZalacznika : public TOknoDanych {
    Q_OBJECT
public:
    // The model is an attachment's (ModelOkna::Zalacznik).
    TOknoZalacznika(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZalacznika dane, OpcjeOkna opcje = {},
                    QWidget* parent = nullptr);

    TZalacznik& zal() const { return zal_; }

    // The title, the year, the number and count, the person, then the texts.
    void PokazGlowe() override;
    void PokazKwoty() override;
    void PokazTeksty();

protected:
    void OtworzSlowniki() override;
    void WpisyNaglowka(std::vector<QWidget*>& pola) const override;
    void TekstOpuszczony(QWidget* kontrolka) override;
    void MemoOpuszczone(QWidget* kontrolka) override;
    void WyborZListy(TComboEdit* kontrolka) override;
    // After a text of the family was handed on (the window's own redisplays).
    virtual void PoTekscie(QWidget* /*kontrolka*/) {}

    const DaneZalacznika& dane() const { return dane_; }

private:
    const PoleTekstu* Tekst(const QWidget* kontrolka) const;

    TZalacznik& zal_;
    DaneZalacznika dane_;
};

}  // namespace kalvar
