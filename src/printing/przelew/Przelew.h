#pragma once
// TPrzelew: the tax payment order of a return set (a transfer, "Przelew", or a cash deposit,
// "Wpłata", to the tax office's account) and its two page layouts, both drawn directly on the
// page in millimetres:
//  * DrukujCaly: the whole bank form on plain paper, its picture (przelewUS.bmp beside the
//    program) stretched to 155 x 206 mm and the texts in its cells;
//  * DrukujNaFormularzu: the texts alone, into the cells of a pre-printed A4 form "PODATKI"
//    type F-120 fed into the printer, shifted by the user's margins.
// The form has two parts (the order and its copy), so every text is written twice. Each call
// prints one copy as one print job; all texts are printed in upper case.
#include <array>
#include <string>

#include "core/Kwota.h"

class QPagedPaintDevice;

// A position on the form, in millimetres.
struct TWspPrzelewu {
    float x;
    float y;
};

// Field positions from the text origin of each layout, by entry (entry k at index k - 1):
// 1, 2 recipient lines, 3 recipient account, 4 unused, 5 amount, 6 words or payer account,
// 7, 8 payer lines, 9 identifier, 10 identifier type, 11 period, 12 symbol, 13 obligation
// identification; on the F-120 form also 14 unused, 15 the mark of a transfer, 16 the mark of
// a cash deposit.
extern const std::array<TWspPrzelewu, 13> WspCaly;
extern const std::array<TWspPrzelewu, 16> WspF120;

// The row of cells of each entry on the whole form: `komorek` cells over `szerokosc` mm
// (none for the unused entry 4). The identifier type has one cell and is written whole.
struct TKratki {
    int komorek;
    float szerokosc;
};
extern const std::array<TKratki, 13> KratkiCaly;

// The picture of the whole form: the program folder + "przelewUS.bmp".
std::string PlikTlaPrzelewu();
// The file that keeps the margins of the F-120 form (section [Marginesy], keys Lewy and
// Gorny): Kalvar.ini in the user's configuration folder, apart from the Kalvar.ini beside the
// program.
std::string PlikMarginesow();

class TPrzelew {
public:
    std::string Odbiorca1;        // name and address of the tax authority
    std::string Odbiorca2;        // its continuation
    std::string RachunekOdb;      // the authority's account, without blanks
    std::string Nadawca1;         // name and address of the person liable
    std::string Nadawca2;         // its continuation
    std::string SlownieLubRachunek;  // the amount in words (cash deposit) or the payer's account
    bool Wplata = false;          // a cash deposit; a transfer otherwise
    std::string TypId;            // "N", "P" or empty
    std::string Symbol;           // symbol of the form or payment
    std::string IdentZobowiazania;  // identification of the obligation
    std::string Okres;            // the period the payment is for

    Currency Kwota() const { return kwota_; }
    // Takes the amount unless it is negative.
    void SetKwota(Currency k);
    const std::string& Identyfikator() const { return identyfikator_; }
    // The NIP or PESEL without blanks and dashes.
    void SetIdentyfikator(const std::string& id);

    // One copy of the whole form as one job. False, with the error "Brak pliku: " + path,
    // when the picture is missing or cannot be read: nothing is printed. A device that cannot
    // begin a job raises std::runtime_error.
    bool DrukujCaly(QPagedPaintDevice& drukarka) const;
    // One copy on the F-120 form as one job; raises std::runtime_error like DrukujCaly.
    void DrukujNaFormularzu(QPagedPaintDevice& drukarka) const;

    // The amount as its 12 cells take it: "**" + digits and decimal comma, blanks in front up
    // to 12 characters ("   **1234,56").
    std::string KwotaTekst() const;

    // The left (1) or top (2) margin of the F-120 form in whole millimetres, 0 when none is
    // kept; any other argument gives 0.
    static int Margines(int ktory);

private:
    Currency kwota_;
    std::string identyfikator_;
};
