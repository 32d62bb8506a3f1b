#pragma once
// The return-set header store: single columns of a set's ZESTAW row, each written only when the
// stored value differs, so that saving a return sends an UPDATE only for what changed.
// Column names come only from the fixed list of this unit; values are bound parameters.
#include <string>

#include "core/Kwota.h"
#include "core/storage/dm.h"
#include "platform/Date.h"

class TZest {
public:
    explicit TZest(Tdm& dm);
    TZest();  // on the program's Tdm
    ~TZest();
    TZest(const TZest&) = delete;
    TZest& operator=(const TZest&) = delete;
    // Makes this the program's module (the one zest() answers); see Tdm::UstawJakoBiezacy.
    void UstawJakoBiezacy();

    // texts
    void SetUrzad(int zestId, const std::string& v) { SetStr(zestId, "URZAD", v); }
    void SetOPP_KRS(int zestId, const std::string& v) { SetStr(zestId, "OPP_KRS", v); }
    void SetOPP_Cel_Szczeg(int zestId, const std::string& v) { SetStr(zestId, "OPP_CEL_SZCZEG", v); }
    void SetOPP_Dodat_Info(int zestId, const std::string& v) { SetStr(zestId, "OPP_DODAT_INFO", v); }
    void SetPitD_Info(int zestId, const std::string& v) { SetStr(zestId, "PITD_INFO", v); }
    void SetBank_Kraj(int zestId, const std::string& v) { SetStr(zestId, "BANK_KRAJ", v); }
    void SetNr_IBAN(int zestId, const std::string& v) { SetStr(zestId, "NR_IBAN", v); }
    void SetNr_Refer(int zestId, const std::string& v) { SetStr(zestId, "NR_REFER", v); }
    void SetPelnomocnik(int zestId, const std::string& v) { SetStr(zestId, "PELNOMOCNIK", v); }
    void SetPosiad_Rach(int zestId, const std::string& v) { SetStr(zestId, "POSIAD_RACH", v); }
    void SetKod_SWIFT(int zestId, const std::string& v) { SetStr(zestId, "KOD_SWIFT", v); }
    void SetZarzadca(int zestId, const std::string& v) { SetStr(zestId, "ZARZADCA", v); }
    void SetNIP_PES_POD(int zestId, const std::string& v) { SetStr(zestId, "NIP_PES_POD", v); }
    void SetNIP_PES_MAL(int zestId, const std::string& v) { SetStr(zestId, "NIP_PES_MAL", v); }
    void SetNazwisko_POD(int zestId, const std::string& v) { SetStr(zestId, "NAZWISKO_POD", v); }
    void SetNazwisko_MAL(int zestId, const std::string& v) { SetStr(zestId, "NAZWISKO_MAL", v); }
    void SetImie_POD(int zestId, const std::string& v) { SetStr(zestId, "IMIE_POD", v); }
    void SetImie_MAL(int zestId, const std::string& v) { SetStr(zestId, "IMIE_MAL", v); }
    void SetKraj_POD(int zestId, const std::string& v) { SetStr(zestId, "KRAJ_POD", v); }
    void SetKraj_MAL(int zestId, const std::string& v) { SetStr(zestId, "KRAJ_MAL", v); }
    void SetWojew_POD(int zestId, const std::string& v) { SetStr(zestId, "WOJEW_POD", v); }
    void SetWojew_MAL(int zestId, const std::string& v) { SetStr(zestId, "WOJEW_MAL", v); }
    void SetPowiat_POD(int zestId, const std::string& v) { SetStr(zestId, "POWIAT_POD", v); }
    void SetPowiat_MAL(int zestId, const std::string& v) { SetStr(zestId, "POWIAT_MAL", v); }
    void SetGmina_POD(int zestId, const std::string& v) { SetStr(zestId, "GMINA_POD", v); }
    void SetGmina_MAL(int zestId, const std::string& v) { SetStr(zestId, "GMINA_MAL", v); }
    void SetUlica_POD(int zestId, const std::string& v) { SetStr(zestId, "ULICA_POD", v); }
    void SetUlica_MAL(int zestId, const std::string& v) { SetStr(zestId, "ULICA_MAL", v); }
    void SetPosesja_POD(int zestId, const std::string& v) { SetStr(zestId, "POSESJA_POD", v); }
    void SetPosesja_MAL(int zestId, const std::string& v) { SetStr(zestId, "POSESJA_MAL", v); }
    void SetLokal_POD(int zestId, const std::string& v) { SetStr(zestId, "LOKAL_POD", v); }
    void SetLokal_MAL(int zestId, const std::string& v) { SetStr(zestId, "LOKAL_MAL", v); }
    void SetMiasto_POD(int zestId, const std::string& v) { SetStr(zestId, "MIASTO_POD", v); }
    void SetMiasto_MAL(int zestId, const std::string& v) { SetStr(zestId, "MIASTO_MAL", v); }
    void SetKod_Poczt_POD(int zestId, const std::string& v) { SetStr(zestId, "KOD_POCZT_POD", v); }
    void SetKod_Poczt_MAL(int zestId, const std::string& v) { SetStr(zestId, "KOD_POCZT_MAL", v); }

    // flags ("T" / "N")
    void SetOPP_Zgoda(int zestId, bool v) { SetBool(zestId, "OPP_ZGODA", v); }
    void SetKDR_POD(int zestId, bool v) { SetBool(zestId, "KDR_POD", v); }
    void SetKDR_MAL(int zestId, bool v) { SetBool(zestId, "KDR_MAL", v); }
    void SetOsoba_Zgl_POD(int zestId, bool v) { SetBool(zestId, "OSOBA_ZGL_POD", v); }
    void SetOsoba_Zgl_MAL(int zestId, bool v) { SetBool(zestId, "OSOBA_ZGL_MAL", v); }
    void SetWyslano(int zestId, bool v) { SetBool(zestId, "WYSLANO", v); }

    // codes (small integers)
    void SetCel_Zloz(int zestId, int v) { SetLiczba(zestId, "CEL_ZLOZ", Currency(v)); }
    void SetRodz_Korekty(int zestId, int v) { SetLiczba(zestId, "RODZ_KOREKTY", Currency(v)); }
    void SetPitD_Kto(int zestId, int v) { SetLiczba(zestId, "PITD_KTO", Currency(v)); }
    void SetPitD_Form(int zestId, int v) { SetLiczba(zestId, "PITD_FORM", Currency(v)); }

    // dates (0 = no date; a null column reads as 0)
    void SetDataUr_POD(int zestId, kalvar::Date v) { SetData(zestId, "DATAUR_POD", v); }
    void SetDataUr_MAL(int zestId, kalvar::Date v) { SetData(zestId, "DATAUR_MAL", v); }

    // amount
    void SetDo_Zaplaty(int zestId, Currency v) { SetKwota(zestId, "DO_ZAPLATY", v); }

    // value records: compared by amount; an empty record is written as null
    void SetZapl_Spol_Pod(int zestId, const recKwota& v) { SetKwotaRec(zestId, "ZAPL_SPOL_POD", v); }
    void SetZapl_Spol_Mal(int zestId, const recKwota& v) { SetKwotaRec(zestId, "ZAPL_SPOL_MAL", v); }
    void SetZapl_Zdrow_Pod(int zestId, const recKwota& v) { SetKwotaRec(zestId, "ZAPL_ZDROW_POD", v); }
    void SetZapl_Zdrow_Mal(int zestId, const recKwota& v) { SetKwotaRec(zestId, "ZAPL_ZDROW_MAL", v); }

    // Generic operations; the column (blanks around it trimmed, any letter case) must be one
    // of the set-header columns this unit knows, else std::invalid_argument is raised.
    void SetStr(int zestId, const std::string& kolumna, const std::string& v);
    void SetBool(int zestId, const std::string& kolumna, bool v);
    void SetLiczba(int zestId, const std::string& kolumna, Currency v);
    void SetData(int zestId, const std::string& kolumna, kalvar::Date v);
    void SetKwota(int zestId, const std::string& kolumna, Currency v);
    void SetKwotaRec(int zestId, const std::string& kolumna, const recKwota& v);

    kalvar::DatasetTransaction trRead, trUpdate;

    struct Kolumna;  // one column of the fixed list

private:
    const Kolumna& Znajdz(const std::string& kolumna) const;
    // Reads the stored value (std::nullopt when the set has no row).
    std::optional<kalvar::db::Row> OpenKolumna(int zestId, const Kolumna& k);
    // Inside a save: the set's row with every column above, read once and read again after any
    // write on the connection.
    struct Wiersz {
        std::uint64_t save = 0, serial = 0;
        int zestId = 0;
        std::optional<kalvar::db::Row> row;
    } wiersz_;
    // Runs the UPDATE of column k of set zestId, with the move of the set's change stamp: every
    // column is the main return's but the sent mark and the reference number, which filing
    // writes (a send does not make a window of the set refuse its save).
    void ExecUpdate(kalvar::db::Statement& st, int zestId, const Kolumna& k);
    kalvar::db::Statement& Update(const Kolumna& k);

    Tdm* dm_;
};

// The program's set-header store.
TZest& zest();
