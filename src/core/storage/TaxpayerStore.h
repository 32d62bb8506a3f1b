#pragma once
// The taxpayer register: rows of PODATNIK (the taxpayer and the spouse in one row) and the
// taxpayer's children in DZIECKO, as the register and the details windows read and write them.
//
// Every read runs in a read-committed transaction of its own and every write is committed at
// once, or rolled back whole and raised with the database's message. Column names come only
// from the fixed lists of this unit; values are bound parameters. The details window writes
// only the columns it shows: a second first name, telephone, e-mail, the spouse's micro-account
// and the notes of a row are never touched here.
#include <string>
#include <vector>

#include "core/storage/dm.h"
#include "platform/Date.h"

// One row of the register list.
struct recPodatnikWykaz {
    int Podat_Id = 0;
    std::string Nip_Pes_Pod;
    std::string Nazwisko_Pod;
    std::string Imie_Pod;
};

// The columns of a register row that the details window shows.
struct recPodatnik {
    int Podat_Id = 0;
    std::string Nip_Pes_Pod, Nazwisko_Pod, Imie_Pod;
    kalvar::Date DataUr_Pod;
    std::string Urzad;
    std::string Kraj_Pod, Wojew_Pod, Powiat_Pod, Gmina_Pod, Ulica_Pod, Posesja_Pod, Lokal_Pod, Miasto_Pod,
        Kod_Poczt_Pod, Poczta_Pod;
    std::string Konto_Pod, MikroRach_Pod;
    std::string Nip_Pes_Mal, Nazwisko_Mal, Imie_Mal;
    kalvar::Date DataUr_Mal;
    std::string Kraj_Mal, Wojew_Mal, Powiat_Mal, Gmina_Mal, Ulica_Mal, Posesja_Mal, Lokal_Mal, Miasto_Mal,
        Kod_Poczt_Mal, Poczta_Mal;
    std::string Konto_Mal;

    bool operator==(const recPodatnik&) const = default;
};

// A text column of recPodatnik: its name, its field and its width in characters.
struct KolumnaPodatnika {
    const char* nazwa;
    std::string recPodatnik::*pole;
    int szerokosc;
};

// One child (a row of DZIECKO).
struct recDzieckoWpis {
    int Wpis_Id = 0;
    int Podat_Id = 0;
    std::string Pesel, Imie, Nazwisko;
    kalvar::Date DataUr;  // the zero date when the birth date is not known
};

class TaxpayerStore {
public:
    explicit TaxpayerStore(Tdm& dm);
    TaxpayerStore();  // on the program's Tdm
    TaxpayerStore(const TaxpayerStore&) = delete;
    TaxpayerStore& operator=(const TaxpayerStore&) = delete;

    // The text columns the details window shows, in the order of the table.
    static const std::vector<KolumnaPodatnika>& Kolumny();

    // Every taxpayer, by surname and first name in the Polish alphabet (and by id among
    // namesakes).
    std::vector<recPodatnikWykaz> Wykaz();

    // A new taxpayer with only the id (from the id counter), the surname and the first name;
    // returns the id.
    int Dodaj(const std::string& nazwisko, const std::string& imie);
    // The row of one taxpayer; false when there is none.
    bool Czytaj(int podatId, recPodatnik& p);
    // Writes the columns of recPodatnik into the taxpayer's row (an empty date as the zero
    // date); raises when the row is no longer there. Given the row as it was read for editing,
    // also raises, writing nothing, when the row no longer holds that: another window or
    // workstation saved it meanwhile, and writing over it would lose that change unseen.
    void Zapisz(const recPodatnik& p, const recPodatnik* wczytany = nullptr);
    // Deletes the taxpayer together with the children (return sets keep their own copy of the
    // taxpayer's identity and are not touched).
    void Usun(int podatId);
    // How many return sets would stay without a taxpayer in the register once this one is
    // deleted: the sets of the taxpayer's identifier, unless another row of the register has
    // that identifier too. None for a taxpayer without an identifier.
    int ZestawyBezPodatnika(int podatId);

    // The taxpayer's children, in the order they were added.
    std::vector<recDzieckoWpis> Dzieci(int podatId);
    // A new child of d.Podat_Id; its id (WPIS_ID) comes from the id counter and is returned.
    int DodajDziecko(const recDzieckoWpis& d);
    // Writes PESEL, first name, surname and birth date of the child d.Wpis_Id.
    void ZmienDziecko(const recDzieckoWpis& d);
    void UsunDziecko(int wpisId);

private:
    Tdm& dm_;
    kalvar::DatasetTransaction trPodat_;
    kalvar::DatasetTransaction trDzieci_;
};
