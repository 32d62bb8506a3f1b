#pragma once
// The print records of the official receipt (UPO) and of the explanation (ORD-ZU): what the
// print windows ask for report variables of two documents that are not return models. One
// instance of each lives for the whole run (see FG.h); a print window may make its own.
#include <string>

#include "platform/Date.h"

// The fields of an official receipt as the gateway's answer holds them.
struct TPolaUPO {
    std::string Podmiot;                  // NazwaPodmiotuPrzyjmujacego
    std::string Identyfikator;            // the reference number asked for
    std::string DataWplyniecia;
    std::string SkrotDokumentu;
    std::string SkrotZlozonejStruktury;
    std::string NazwaStrukturyLogicznej;
    std::string StempelCzasu;
    std::string NIP1, NIP2, PESEL1, PESEL2;
    std::string KodUrzedu;
    std::string NazwaUrzedu;
    std::string KodFormularza;
    std::string SigningTime;
    std::string Przyjeto;
};

// The window-less receipt reader: finds the receipt of a reference number among the stored
// gateway answers (table EPITY) and reads its fields.
class TUPOFrm {
public:
    // Clears the fields, then reads the newest answer of status 200 whose receipt names this
    // reference number (NumerReferencyjny); true when there is one. A send answer (no receipt
    // in it) and a receipt of another declaration are passed over.
    bool Load(const std::string& nrRefer);
    // The receipt's fields from one stored answer (a requestUPO answer); false, and every
    // field empty, when the answer holds no receipt.
    bool LoadAnswer(const std::string& odpowiedz);
    const TPolaUPO& Pola() const { return pola_; }
    // The reference number the receipt names (empty when none was read).
    const std::string& NumerReferencyjny() const { return numer_; }

private:
    TPolaUPO pola_;
    std::string numer_;
};

// Whether an official receipt of this reference number is stored (an empty number has none).
bool JestUPODla(const std::string& nrRefer);

class TUPO {
public:
    TUPO() = default;
    virtual ~TUPO() = default;

    // Clears every field; identifier := the number; reads the stored receipt (TUPOFrm) and
    // the tax office's name of its office code. True when a receipt was found.
    bool Load(const std::string& nrRefer);
    // A report variable: "s" + key (the key's case does not matter; the "s" must be lower
    // case). False, and the value untouched, for any other name.
    bool GetValue(const std::string& nazwa, std::string& wartosc) const;
    const TPolaUPO& Pola() const { return pola_; }

private:
    TPolaUPO pola_;
};

class TOrdZU {
public:
    TOrdZU() = default;
    virtual ~TOrdZU() = default;

    // Clears the record and reads it from the set header: the reference number, the
    // taxpayer, the spouse when the set is filed jointly or as a widow(er), the reason.
    void Load(int zestId);
    // "s" + "powod", "nip", "nazwisko", "imie", "mnip", "mnazwisko", "mimie"; "d" + "dataur",
    // "mdataur" ("dd-mm-yyyy", empty for no date). False for any other name.
    bool GetValue(const std::string& nazwa, std::string& wartosc) const;

    std::string NrRefer;
    std::string NipPod, NazwiskoPod, ImiePod;
    kalvar::Date DataUrPod;
    std::string NipMal, NazwiskoMal, ImieMal;
    kalvar::Date DataUrMal;
    std::string Powod;
};
