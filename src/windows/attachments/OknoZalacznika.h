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
//    again afterwards.
//
// Which controls a window has is data (DaneZalacznika); a control the window lacks is passed
// over.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "windows/frame/OknoFormularza.h"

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

// A date edit of the window over a date of the model (the date 0: blank).
struct PoleDaty {
    std::string nazwa;
    std::function<Date()> czytaj;
    std::function<void(Date)> ustaw;
};

// A list of lines as a memo shows them (joined by line feeds).
std::string LinieMemo(const std::vector<std::string>& linie);

// What an attachment's window gives its frame besides OpisOkna. "&Zapisz" is the default button
// of every attachment's window: Enter in a box saves, the box's value handed on first.
struct DaneZalacznika {
    // The spouse's identifier edit ("Mal_NipPes", or "Mal_Nip" in PIT/O); the others are
    // "Mal_Nazwisko", "Mal_Imie" and "Mal_DataUr".
    std::string_view malNip = "Mal_NipPes";
    std::vector<PoleTekstu> teksty;
    std::vector<PoleDaty> daty;
    std::vector<Znacznik> znaczniki;
    // Positions whose remarks their controls show.
    Numery uwagi;
    // Edits completed from the first names (besides "Mal_Imie") and from the year's countries.
    std::vector<std::string> imiona;
    std::vector<std::string> kraje;
};

class TOknoZalacznika : public TOknoFormularza {
    Q_OBJECT
public:
    // The model is an attachment's (ModelOkna::Zalacznik).
    TOknoZalacznika(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZalacznika dane, OpcjeOkna opcje = {},
                    QWidget* parent = nullptr);

    TZalacznik& zal() const { return zal_; }

    void PokazDane() override;
    void PokazKwoty() override;
    void PokazTeksty();
    void PokazDaty();
    void PokazCheckBoxy();

protected:
    void OtworzSlowniki() override;
    void WpisyNaglowka(std::vector<QWidget*>& pola) const override;
    void TekstOpuszczony(QWidget* kontrolka) override;
    void DataOpuszczona(QWidget* kontrolka) override;
    void MemoOpuszczone(QWidget* kontrolka) override;
    void ZnacznikKlikniety(QCheckBox* box) override;
    // After a text of the family was handed on (the window's own redisplays).
    virtual void PoTekscie(QWidget* /*kontrolka*/) {}
    // The window's own filling between the ticks and the notes.
    virtual void PokazWlasne() {}

    const DaneZalacznika& dane() const { return dane_; }

private:
    const PoleTekstu* Tekst(const QWidget* kontrolka) const;

    TZalacznik& zal_;
    DaneZalacznika dane_;
};

}  // namespace kalvar
