#pragma once
// The main data module: the one database connection, the id counter, the datasets that several
// parts of the program share, look-ups and small writes, and the schema upgrades run at start-up.
//
// Every statement takes bound parameters. Each dataset has a transaction of its own (opening
// commits what was still running on it); while a SaveScope is open, every data module runs in
// the save's one transaction instead, so that the save of a form commits once or not at all;
// while a ReadScope is open (one user action that reads: open a set, build a declaration, list
// a year), every read runs in the action's one read-only transaction.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Kwota.h"
#include "platform/Date.h"
#include "platform/db/Database.h"

class Tdm;

// Identifier, surname, first name and birth date of one person of a set.
struct recNID {
    std::string NipPes;
    std::string Nazwisko;
    std::string Imie;
    kalvar::Date DataUr;
};

// One form of a set (the main return or an attachment).
struct recZalacz {
    int Zest_Id = 0;
    std::string Symbol;
    std::string Wersja;
    std::string Rodz;
    int Nr_Zal = 0;
    std::optional<int> Nr_Zmiany;  // the form's change stamp; none without its row
};

// One amount carried from an attachment into a form of the set, with its key.
struct recPrzenies {
    int Zest_Id = 0;
    int Pit_Id = 0;
    std::string Symbol;
    int Nr_Zal = 0;
    std::string Rodz;
    int Nr_Pola = 0;
    Currency Kwota;
};

// A row of the list of return sets, with its calculated marks.
struct recZestawy {
    int Zest_Id = 0;
    int Rok = 0;
    std::string Glowny;
    std::string Wersja;
    int Cel_Zloz = 0;
    std::string Nip_Pes_Pod;
    std::string Nazwisko_Pod;
    std::string Imie_Pod;
    Currency Do_Zaplaty;
    std::string Wyslano;
    std::string Nr_Refer;
    kalvar::Date Odb_Data;
    // The status of the EPITY row that says what became of the set's last send (0 without
    // one; table STAN_WYSYLKI), its reference number and, when that row refused the set or has
    // no status (a send that may have had no answer), its description (empty otherwise).
    int Ost_Status = 0;
    std::string Ost_Nr;
    std::string Ost_Opis;
    // When that row is a send that may have had no answer: the description of the newest later
    // send the gateway answered with an HTTP error (empty without one).
    std::string Ost_BladHttp;
    // The memo columns (reason of a correction, notes) are not read with the list: the list
    // reads them for the current set only (ReadPrzyczyna, ReadNotatki).
    // Calculated: "✓" marks (the character the list shows for a correction, a sent set and
    // a set with its reference number; see qZestawyCalcFields for the e-status) and the
    // hand-over date as "dd-mm-yyyy".
    std::string Korekta;
    std::string eStatus;
    std::string eStatusOpis;
    std::string Str_Odb_Data;
    // The place of the set in the list: the Polish collation's key of the surname and first name.
    std::string Klucz;
};

// A row of table ZALACZ.
struct recZalaczRow {
    int Zest_Id = 0;
    int Pit_Id = 0;
    int Nr_Zal = 0;
    std::string Symbol;
    std::string Wersja;
    std::string Rodz;
    int Nr_Zmiany = 0;  // the form's change stamp (see kalvar::ZnacznikFormy), as read
};

struct recKwotyMies {
    recKwota Ms[12];  // January to December; a null column is an empty value
};

// A stored amount a reader left out for being beyond the entry range (see KwotaZapisana): its
// column, the number of the attachment its row belongs to (0 when the reader's caller knows
// the form) and the amount as stored.
struct recPominieta {
    std::string Kolumna;
    int NrZal = 0;
    Currency Kwota;
};

// A stored amount of a row as a value (KwotaZapisana): NULL is the empty value; an amount
// beyond the entry range too, noted in `pominiete` (when given) with its column and `nrZal`.
recKwota KwotaWiersza(const kalvar::db::Row& r, const char* kolumna, std::vector<recPominieta>* pominiete,
                      int nrZal = 0);

struct recKwotaZG {
    recKwota Przych, Koszty, Amortyz;
    std::vector<recPominieta> Pominiete{};
};

struct recDlaPitO {
    Currency Max_Od_Doch_Pod, Max_Od_Doch_Mal, Max_Od_Podat;
};

struct recUtrataPrawa {
    Currency Gosp_Pod, Gosp_Mal, Rol_Pod, Rol_Mal;
    std::vector<recPominieta> Pominiete{};
};

// The hand-over record of a set: an empty amount and the date 0 are stored as null (none).
struct recWydanie {
    int Odb_Sposob = 0;  // null reads as 0
    recKwota Odb_Naleznosc, Odb_Zaplacono;
    kalvar::Date Odb_Data;
};

// The taxpayer's register row as the form windows keep it up to date.
struct recPodUpdate {
    int Podat_Id = 0;
    std::string Nip_Pes_Pod, Nazwisko_Pod, Imie_Pod;
    kalvar::Date DataUr_Pod;
    std::string Urzad;
    std::string Kraj_Pod, Wojew_Pod, Powiat_Pod, Gmina_Pod, Ulica_Pod, Posesja_Pod, Lokal_Pod, Miasto_Pod,
        Kod_Poczt_Pod;
};

// One described item of a box's amount breakdown (a row of SKLAD_SUM).
struct recSkladSum {
    int Wpis_Id = 0;
    int Pit_Id = 0;
    int Nr_Pola = 0;
    Currency Kwota;
    std::string Opis;
};

struct recDziecko {
    int Podat_Id = 0;
    std::string Pesel, Imie, Nazwisko;
    kalvar::Date DataUr;
};

// The rehabilitation expenses of one person of a set (a row of ODL_REHAB): medicines month by
// month, the three limited expenses, the three unlimited ones with their descriptions. A null
// column reads as 0.
struct recOdlRehab {
    Currency Ms[12];
    Currency Lim[3];
    Currency NieLim[3];
    std::string Opis[3];
};

namespace kalvar {

class SaveScope;
class SaveStep;
class ReadScope;

// A write that finds the stored row no longer as it was read: another window or workstation
// changed it and committed since. Nothing is written over it; the save it belongs to is to be
// rolled back whole. The message says so in the words of a refused save.
class ZmienioneWTrakcieZapisu : public std::runtime_error {
public:
    ZmienioneWTrakcieZapisu();
    // The refusal in the words of the form it names (TxtFormaZmieniona); `pitId`, when known,
    // is that form's id, so that a save refused over another form's change (an attachment's
    // over the set's spouse) leaves the name of the form that changed.
    explicit ZmienioneWTrakcieZapisu(const std::string& komunikat, int pitId = 0);
    // The form whose change refused the write, 0 when not known.
    int PitId() const { return pitId_; }

private:
    int pitId_ = 0;
};

// The change stamp of one form as a model read it at its load: NR_ZMIANY of the set's ZESTAW
// row for a main return (whose form id is its set's id), of its ZALACZ row for an attachment.
// Every write of a form's data moves the form's stamp on by one in the writing transaction
// (Tdm::PrzesunZnacznik); the save of a model first moves it on from the value it read
// (Tdm::SprawdzZnacznik), so that a change committed elsewhere since the load refuses the
// save. While it holds a form it is known to the data module: a write of this workstation
// outside the model's save (a dialog of the model's window, which commits at once) moves it on
// from the value the newest model of that form holds, and that model follows, so its window's
// save that follows is not refused; when another workstation changed the form since, the
// dialog's write is refused just as the window's save would be, and writes nothing.
class ZnacznikFormy {
public:
    ZnacznikFormy() = default;
    ~ZnacznikFormy();
    ZnacznikFormy(const ZnacznikFormy&) = delete;
    ZnacznikFormy& operator=(const ZnacznikFormy&) = delete;
    // At the load, on the program's data module: the form, the stamp read (none: the form's
    // row is missing, or a model that never loaded) and the form's symbol, which a refusal
    // names.
    void Wczytany(int pitId, bool zalacznik, std::optional<int> wartosc, std::string symbol = {});
    int PitId() const { return pitId_; }
    bool Zalacznik() const { return zalacznik_; }
    const std::optional<int>& Wartosc() const { return wartosc_; }

private:
    friend class ::Tdm;
    Tdm* dm_ = nullptr;
    int pitId_ = 0;
    bool zalacznik_ = false;
    std::optional<int> wartosc_;
    std::string symbol_;
    // The rows that make up a box, which the dialogs of this form's window wrote at once since
    // its last save: the monthly amounts (KWOTY_MIES), the items of its breakdown (SKLAD_SUM)
    // and, for a PIT/O's rehabilitation box, the person's rehabilitation row (ODL_REHAB), as
    // they were before the first such write and as the last one left them. A refused save of
    // the window takes them back (Tdm::CofnijDialogi).
    struct WierszePola {
        bool miesiace = false;
        std::optional<recKwotyMies> miesiacePrzed, miesiacePo;
        bool sklad = false;
        std::vector<recSkladSum> skladPrzed, skladPo;
        bool rehabilitacja = false;
        int zestId = 0;
        std::string rodz;
        std::optional<recOdlRehab> rehabilitacjaPrzed, rehabilitacjaPo;
    };
    std::map<int, WierszePola> dialogi_;  // by box number
};

// One column value of a row written by key (see Tdm::ZapiszWiersz).
struct DbColumn {
    enum Kind { Null, Int, Numeric, Text };
    const char* name;  // a column name written in code, never taken from data
    Kind kind = Null;
    std::int64_t i = 0;
    std::string s;

    static DbColumn integer(const char* name, int v) { return {name, Int, v, {}}; }
    static DbColumn numeric(const char* name, Currency v) { return {name, Numeric, v.raw(), {}}; }
    // A box value: an empty value without an amount is a null column.
    static DbColumn kwota(const char* name, const recKwota& v) {
        return v.Pusta && v.Kwota.raw() == 0 ? DbColumn{name, Null, 0, {}} : DbColumn{name, Numeric, v.Kwota.raw(), {}};
    }
    static DbColumn text(const char* name, std::string v) { return {name, Text, 0, std::move(v)}; }
};

// The transaction of one dataset. Restart commits what is still running and starts anew;
// Commit commits when running. Inside an open SaveScope both leave the save's transaction
// alone and every statement runs in it. Inside an open ReadScope (and no save) the reads run in
// the scope's read-only transaction and a write in the dataset's own one, committed by Commit.
// Outside both, a write runs in the dataset's own read-write transaction and so do the reads
// after it; the reads before it run in a read-only, read-committed one, which costs the engine
// no write of its own.
class DatasetTransaction {
public:
    // `joinsSave` false: always a transaction of its own (the id counter).
    // Writes read what is committed: a write that waited for a row another workstation held
    // then reads the row as that one left it (see Zapisz).
    explicit DatasetTransaction(Tdm& dm, db::Isolation isolation = db::Isolation::ReadCommitted,
                                bool joinsSave = true);
    ~DatasetTransaction();
    DatasetTransaction(const DatasetTransaction&) = delete;
    DatasetTransaction& operator=(const DatasetTransaction&) = delete;
    void Restart();
    void Commit();
    void Rollback();
    bool Active() const;
    // The transaction to read in (started when needed).
    db::Transaction& tx();
    // The transaction to write in (started when needed): the save's, or the dataset's own.
    db::Transaction& wtx();
    // Runs one write and commits it (inside a save, the save commits); a failure rolls it back
    // (outside a save) and is raised. `zapis` takes wtx() when it comes to write: a write that
    // finds nothing to change starts no write transaction. The second form hands it wtx().
    // Outside a save, a try that met the end of another workstation's hold of a row (a lock or
    // update conflict, a key just taken) is rolled back and `zapis` runs again, as long as that
    // wait stayed within the lock timeout: `zapis` must be safe to run again.
    void Zapisz(const std::function<void()>& zapis);
    void Zapisz(const std::function<void(db::Transaction&)>& zapis);

private:
    friend class ::Tdm;
    friend class SaveScope;
    bool InSave() const;
    bool InRead() const;
    db::Transaction& own();
    // Commits (or rolls back) both transactions when running.
    void End(bool commit);
    Tdm* dm_;
    db::Isolation isolation_;
    bool joinsSave_;
    std::unique_ptr<db::Transaction> own_;   // writes, and the reads after one
    std::unique_ptr<db::Transaction> read_;  // reads outside an action before any write
};

// One save of one form: while it is open, every write of the data modules (box values, set
// header, carried amounts, side tables) runs in one transaction. Commit commits it once; leaving
// the scope without Commit (an error on the way) rolls everything back. Scopes may nest: only
// the outermost one commits, and a failed inner scope makes the outer Commit raise.
class SaveScope {
public:
    explicit SaveScope(Tdm& dm);
    SaveScope();  // on the program's Tdm
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
    void Commit();

private:
    Tdm* dm_;
    bool outer_ = false;
    bool done_ = false;
};

// One step of a longer save that may fail alone (one new set of many written in one
// transaction): a savepoint in the save's transaction. Done releases it; leaving the scope
// without Done (an error on the way) rolls the save back to the savepoint, so that nothing of
// the step stays and what the save wrote before it can still be committed.
class SaveStep {
public:
    explicit SaveStep(Tdm& dm);  // inside an open SaveScope
    ~SaveStep();
    SaveStep(const SaveStep&) = delete;
    SaveStep& operator=(const SaveStep&) = delete;
    void Done();

private:
    Tdm* dm_;
    bool failedBefore_;
    bool done_ = false;
};

// The reads of one user action: while the outermost scope is open, every read of the data
// modules (outside a save) runs in one read-only, read-committed transaction, started at the
// first read and committed when the scope closes. Rows the action asks for again (a set's
// header, its carried amounts) are read once and kept while nothing is written on the
// connection. Scopes nest; a SaveScope inside one writes in its own transaction as ever.
class ReadScope {
public:
    explicit ReadScope(Tdm& dm);
    ReadScope();  // on the program's Tdm
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    friend class ::Tdm;
    Tdm* dm_;  // null once the data module is gone
};

// Record ids taken from the counter a block at a time: one committed transaction gives `size`
// ids, handed out one by one, instead of one transaction per id. Ids left over when the block
// goes are never handed out (the counter has moved past them); several workstations each take
// blocks of their own, so no id is given twice.
class IdBlock {
public:
    explicit IdBlock(Tdm& dm, int size = 64);
    int Next();

private:
    Tdm* dm_;
    int size_;
    int next_ = 0, end_ = 0;
};

}  // namespace kalvar

class Tdm {
public:
    Tdm();
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;
    // Makes this the program's data module (the one dm() answers); created last, it is. A
    // second workstation in one process (the tests') switches to its own while it acts.
    void UstawJakoBiezacy();

    // ---- connection
    // Folder that holds Kalvar.ini (the program's folder unless set otherwise).
    std::string FolderProgramu;
    // Key "Plik" of section "Baza" of Kalvar.ini, empty when absent.
    std::string PlikBazy() const;
    // Disconnects, then connects to PlikBazy(); false when anything fails (nothing is shown).
    bool PolaczBaze();
    // The same for a given database (a file path or host:/path).
    bool PolaczBaze(const std::string& plik);
    // Why the last PolaczBaze failed, in the database engine's words (empty after a success).
    const std::string& BladPolaczenia() const { return bladPolaczenia_; }
    // Starts connecting to PlikBazy() in the background, so that start-up makes its windows
    // while the engine's first attach of the process runs (it loads its libraries then). The
    // next Polacz or PolaczBaze of that database takes this connection, or its error; one of
    // another database waits for it and lets it go.
    void ZacznijPolaczenie();
    // Connects and raises the database error when it fails.
    void Polacz(const std::string& plik);
    void Rozlacz();
    kalvar::db::Connection& Baza() { return baza_; }
    bool Polaczona() const { return baza_.connected(); }

    // ---- schema upgrades at start-up (each probes first; running them again changes nothing
    // except giving an id to child rows that have none)
    void AktualizujSchemat();
    void AktualizujDzieci();
    void AktualizujEPity();
    void AktualizujLeki();
    // Table STAN_WYSYLKI (per set, the EPITY row that says what became of its last send, with
    // its status and reference number: procedure EPITY_STAN), the procedure and trigger that
    // keep it, and its rows for the sets stored before. A database that kept them on the set's
    // row (ZESTAW.OST_WPIS and OST_STATUS, with triggers of its own) gets today's trigger; its
    // columns stay, unused.
    void AktualizujOstatniWpis();

    // NR_ZMIANY of ZESTAW and ZALACZ (the forms' change stamps, see kalvar::ZnacznikFormy), 0
    // for the rows stored before.
    void AktualizujZnacznikiZmian();

    // ---- ids
    // The next record id, committed before it is returned. On failure the counter's
    // transaction is rolled back and the error raised: no doubtful id is ever handed out.
    int NextId();
    // Reserves `count` consecutive ids the same way, in one transaction; the first of them.
    int ReserveIds(int count);

    // ---- datasets
    // The sets of a year in the Polish alphabet of surname and first name, then by set id.
    std::vector<recZestawy> OpenZestawy(int rok);
    // One set as the list shows it (std::nullopt when it is gone): for the list to show a
    // changed set without reading the year again.
    std::optional<recZestawy> ZestawListy(int zestId);
    // Whether set `a` comes before set `b` in the list.
    static bool PrzedWLiscie(const recZestawy& a, const recZestawy& b);
    // The correction reason of one set (empty when there is none).
    std::string ReadPrzyczyna(int zestId);
    void WritePrzyczyna(int zestId, const std::string& przyczyna);
    // Whether the set was filed: a reference number, the sent mark "T" or an accepted sending
    // (an EPITY row with status 200). A filed set is never deleted.
    bool ZestawWyslany(int zestId);
    // Deletes the set with every row it owns (its forms' box values and detail rows, its
    // attachments, carried amounts, per-attachment sums, sendings), in one transaction that is
    // rolled back whole on any error, which is raised. A filed set is refused with the error
    // "Zeznanie zostało wysłane. Nie można go usunąć!!!" and nothing is deleted.
    void UsunZestaw(int zestId);
    // Inside the caller's transaction (a SaveScope): the box values and per-box detail rows of
    // one form (KWOTY, TEKSTY, OPISY, DATY, LOGICZNE, KWOTY_MIES, KWOTY_ZG, SKLAD_SUM, LICZBY);
    // the form's change stamp moves on.
    void UsunWartosciFormularza(int pitId);
    // Inside the caller's transaction: one attachment row with its values, its carried amounts
    // and the per-attachment sums stored under its number and person (PITB_PRZYCH,
    // PITDS_PRZYCH, PITO_ODLICZ), which would otherwise keep feeding the main return.
    void UsunZalacznik(const recZalaczRow& zal);
    // Inside the caller's transaction: a new ZALACZ row.
    void DodajZalacz(const recZalaczRow& zal);
    std::vector<recZalaczRow> OpenZalacz(int zestId);
    // The header columns of one set, by column name (std::nullopt when there is no such set).
    // Inside a ReadScope the row is read once per action.
    std::optional<kalvar::db::Row> Zestaw_Info(int zestId);
    // The keys (JestZestaw's: form, identifier, surname, first name) of every set of a year,
    // each as one text, in one query.
    std::unordered_set<std::string> KluczeZestawow(int rok);
    static std::string KluczZestawu(const std::string& glowny, const std::string& nazwisko, const std::string& imie,
                                    const std::string& nipPes);
    std::optional<recKwotyMies> ReadKwoty_Mies(int pitId, int nrPola);
    void WriteKwoty_Mies(int pitId, int nrPola, const recKwotyMies& v);
    std::optional<recKwotaZG> ReadKwota_ZG(int pitId, int nrPola);
    void WriteKwota_ZG(int pitId, int nrPola, const recKwotaZG& v);
    std::vector<recZalaczRow> ZalaczWgSymb(int zestId, const std::string& symb, const std::string& rodz);
    // The limits the main return leaves for the set's PIT/O: what the PIT/O windows show and
    // compute with. A write moves the change stamps of the set and of every PIT/O of the set.
    std::optional<recDlaPitO> ReadDla_PitO(int zestId);
    void WriteDla_PitO(int zestId, const recDlaPitO& v);
    std::string ReadNotatki(int zestId);
    void WriteNotatki(int zestId, const std::string& notatki);
    std::string ReadPod_Notatki(int podatId);
    void WritePod_Notatki(int podatId, const std::string& notatki);
    std::optional<recPodUpdate> ReadPod_Update(const std::string& nipPes);
    // Updates the taxpayer's row by Podat_Id, or inserts it when there is none.
    void WritePod_Update(const recPodUpdate& v);
    std::vector<recDziecko> OpenDzieci(const std::string& nipPes);
    // The taxpayer register for the person pickers, by surname and first name: the taxpayers,
    // or (malzonek) the spouses of the rows with a spouse's surname, in the same record (the
    // spouse has no tax office).
    std::vector<recPodUpdate> OpenPodat(bool malzonek);
    std::optional<recUtrataPrawa> ReadUtrata_Prawa(int zestId);
    void WriteUtrata_Prawa(int zestId, const recUtrataPrawa& v);
    // One person's two amounts ("M" the spouse, any other code the taxpayer); the other
    // person's columns keep what they hold (null in a new row).
    void WriteUtrata_Prawa(int zestId, const std::string& osoba, Currency gosp, Currency rol);
    // The rehabilitation rows of a person of the set (ODL_REHAB, and the expression of a
    // month's medicines, LEKI) belong to the PIT/O whose window reads and writes them: a write
    // moves the change stamp of `pitO`, the PIT/O whose window it comes from.
    std::optional<std::string> ReadLeki(int zestId, const std::string& rodz, int nrMies);
    void WriteLeki(int pitO, int zestId, const std::string& rodz, int nrMies, const std::string& wyraz);
    // The row of the set and person ("P" or "M"), none when it was never saved. The write
    // inserts or updates the row and commits at once (a failure is rolled back and raised);
    // a description is cut to the 50 characters of its column, the unused columns are left
    // as they are. `pole`: the box of the PIT/O that takes the row's total (0: none).
    std::optional<recOdlRehab> ReadOdl_Rehab(int zestId, const std::string& rodz);
    void WriteOdl_Rehab(int pitO, int pole, int zestId, const std::string& rodz, const recOdlRehab& v);
    std::optional<recWydanie> ReadWydanie(int zestId);
    void WriteWydanie(int zestId, const recWydanie& v);
    // The items of the breakdown of box nrPola of form pitId, in the order they were added.
    // Each write is committed at once (a failed one is rolled back and raised); a description
    // is cut to the 50 characters of its column, an amount to four decimals.
    std::vector<recSkladSum> OpenSklad_Sum(int pitId, int nrPola);
    // A new item; its id (WPIS_ID) comes from NextId.
    int DodajSklad_Sum(int pitId, int nrPola, const std::string& opis, Currency kwota);
    void ZmienSklad_Sum(int wpisId, const std::string& opis, Currency kwota);
    void UsunSklad_Sum(int wpisId);

    // ---- look-ups
    Currency GetKwotaPodpis(int rok, const std::string& nipPes);
    // The stored amount of the person's year (a null amount reads as 0), nothing without a row:
    // JestPodpis and GetKwotaPodpis in one read.
    std::optional<Currency> ReadPodpis(const std::string& nipPes, int rok);
    Currency GetKwotaPrzenies(int zestId, const std::string& symbol, int nrZal, const std::string& rodz,
                              int nrPola);
    void GetNIDPod(int zestId, recNID& nid);
    void GetNIDMal(int zestId, recNID& nid);
    void GetZalacz(int pitId, recZalacz& zal);
    int GetPitId(int zestId, const std::string& symbol, int nrZal, const std::string& rodz);
    int GetPodatId(const std::string& nipPes);
    std::string GetKontoPod(const std::string& nipPes);
    std::string GetMikroRachPod(const std::string& nipPes);
    int IloscPitB(int zestId, const std::string& rodz);
    bool JestZestaw(const std::string& glowny, const std::string& nazwisko, const std::string& imie,
                    const std::string& nipPes, int rok);
    bool JestPodpis(const std::string& nipPes, int rok);

    // ---- other operations
    // Runs `zapis` (writes of the data modules) in a save of its own and commits it. A lock
    // conflict (a row it writes is held by another workstation's transaction, or was changed by
    // one that committed meanwhile), or a key another one has just taken, rolls it back and
    // tries again, each try waiting for a row at most a second, with `czekaj` called between
    // tries (a window lets its events run there; false gives up), for as long as a save may
    // hold a row: three times the lock timeout. What still fails is raised, any other error at
    // once. Outside any SaveScope.
    void ZapiszPonawiajac(const std::function<void()>& zapis, const std::function<bool()>& czekaj = nullptr);
    // Form ids of the attachments of one symbol and person, in NR_ZAL order, as decimal texts.
    void GetListaZal(std::vector<std::string>& lista, int zestId, const std::string& symb,
                     const std::string& rodz);
    Currency GetMaxOdPodat(int zestId);
    bool MaDzieci(const std::string& nipPes);
    void SetIloscPitB(int zestId, const std::string& rodz, int ilosc);
    // The change stamps of every form of a set (the main return's, which is the set's row, and
    // each attachment's), by form id, as committed.
    std::map<int, int> ZnacznikiZestawu(int zestId);
    // Stores the amount to pay that the program derived from the set's stored forms, read when
    // their stamps were `znaczniki` (ZnacznikiZestawu): false, and nothing written, when any
    // form of the set has changed since, or the set is gone. The amount is no change of the
    // return and moves no stamp. It waits out a hold of the set's row, as ZapiszPonawiajac
    // does. Outside any SaveScope.
    bool ZapiszDoZaplaty(int zestId, Currency kwota, const std::map<int, int>& znaczniki);
    void ZapiszPrzenies(const recPrzenies& p);
    void ZapiszPodpis(const std::string& nipPes, int rok, Currency kwota);
    // The calculated marks of one row of the list of sets. The e-status shows what became of
    // the set's last send beside what an earlier accepted send made of the set: "✓✓" for a set
    // with its reference number (a receipt), "✓" for one marked sent (in processing); then "?"
    // when the last send had no answer and may have reached the ministry, until a later send is
    // answered (one the gateway answered with an HTTP error took nothing: the "?" stays and the
    // explanation names both), "✗" when the gateway refused it, each with its explanation in
    // eStatusOpis. A last send accepted with status 200 whose number the set does not hold (its
    // marks could not be written) is "?" too, until a status check of it lands; one in
    // processing (301 to 398) is "✓" at least.
    static void qZestawyCalcFields(recZestawy& row);

    // ---- change stamps of forms (see kalvar::ZnacznikFormy)
    // Inside a SaveScope: the save of the form whose stamp `z` holds. At the save's first write
    // (at once when it has written already), before anything else is written, one statement
    // moves the stamp on from the value z read; when none is moved (a change committed
    // elsewhere since, or the form is gone) kalvar::ZmienioneWTrakcieZapisu is raised and the
    // save is to be rolled back. When the save commits, z holds the new value. A save that
    // writes nothing sends nothing. z without a value (never loaded) is moved on unchecked.
    void SprawdzZnacznik(kalvar::ZnacznikFormy& z);
    // A write of form pitId's data (a main return's form id is its set's id): moves its stamp
    // on, once per save inside a SaveScope (nothing more for a form its save checked), else in
    // `tr`, the writing transaction, or without one in a transaction of its own committed at
    // once. When a model of the form is loaded on this workstation, the stamp moves on from
    // the value its newest one holds, and that model follows; when the form was changed
    // elsewhere since, kalvar::ZmienioneWTrakcieZapisu naming the form is raised, and the write
    // is to be rolled back. Outside a save, returns the model that followed (nullptr: none).
    kalvar::ZnacznikFormy* PrzesunZnacznik(int pitId, kalvar::db::Transaction* tr = nullptr);
    // After a refused save of the window whose model holds `z`: takes back the rows its dialogs
    // wrote at once since its last save (see ZnacznikFormy), so that a box and the rows that
    // make it up never disagree. `pola`: the form's box values (KWOTY) as the model last knew
    // them stored. A box whose stored value another save has changed since keeps its rows, as
    // do rows changed elsewhere since; the rest go back to what they were, in one transaction
    // that moves the form's stamp on. Best effort: a failure leaves everything as it is.
    void CofnijDialogi(kalvar::ZnacznikFormy& z, const TStanKwot& pola);

    // The save transaction while a SaveScope is open (started read-write here when it has not
    // been yet: what asks for it writes), else nullptr.
    kalvar::db::Transaction* SaveTransaction();
    // While a SaveScope is open, the transaction its reads run in: a read-only, read-committed
    // one until the save writes, the save's own after that (its reads see what it wrote); a
    // save that finds nothing changed so starts no write transaction. nullptr without a save.
    kalvar::db::Transaction* SaveReadTransaction();
    // Inside a SaveScope: takes the row of `table` whose integer key `keyColumn` is `id` for the
    // save's write transaction until it ends, and from then on the save reads what is committed.
    // A save that checks a row against what its window loaded and then writes it takes the row
    // first: no other workstation can then commit a change between the check and the writes,
    // and one committed before is what the check reads. False when there is no such row.
    bool ZablokujWiersz(const char* table, const char* keyColumn, int id);
    // A number of its own for each outermost SaveScope while it is open, else 0: what a save
    // has read is kept under it, never into the next save.
    std::uint64_t SaveToken() const { return save_ ? saveToken_ : 0; }
    // Whether a ReadScope is open.
    bool InReadScope() const { return readDepth_ > 0; }
    // Inside a ReadScope (and no save): a token that stays the same while what the scope keeps
    // stays valid, else 0. Other modules key what they keep for the action on it.
    std::uint64_t ReadCacheToken();
    // Inside a ReadScope: the set the form belongs to (the form of a main return is its set),
    // with every form id of the set's attachments, from one query; std::nullopt outside.
    struct FormyZestawu {
        int Zest_Id = 0;
        std::vector<int> Zalaczniki;
    };
    std::optional<FormyZestawu> FormyZestawuFormy(int pitId);

    // Writes the value columns of the row of `table` found by the key columns: updates the row,
    // or inserts it when there is none; sends nothing when the stored values are the same
    // (null and 0 are different). Runs in the given dataset transaction, which stays open.
    // Returns whether anything was written; `przed`, when given, receives the row as it was
    // (its value columns; none when there was no row).
    bool ZapiszWiersz(kalvar::DatasetTransaction& tr, const char* table, const std::vector<kalvar::DbColumn>& key,
                      const std::vector<kalvar::DbColumn>& values, std::optional<kalvar::db::Row>* przed = nullptr);

    // A statement prepared once per connection and kept (all data modules share the cache).
    kalvar::db::Statement& Prepared(const std::string& sql);

private:
    friend class kalvar::SaveScope;
    friend class kalvar::SaveStep;
    friend class kalvar::ReadScope;
    friend class kalvar::DatasetTransaction;
    // The open ReadScope's transaction, started at its first use.
    kalvar::db::Transaction& ReadTransaction();
    // What an open ReadScope keeps, emptied when the connection has written since.
    struct ReadCache {
        std::uint64_t serial = 0;
        std::map<int, std::optional<kalvar::db::Row>> zestawy;
        std::map<int, std::vector<recPrzenies>> przenies;
        std::uint64_t token = 0;
        std::map<int, std::vector<recZalaczRow>> zalacze;  // by set, in NR_ZAL order
        std::map<int, int> zestawFormy;                    // form id -> set id
        // The dialogs' rows of the set's forms: set id -> (form id, position) -> row.
        std::map<int, std::map<std::pair<int, int>, recKwotaZG>> kwotyZG;
    };
    // The ZALACZ rows of the set of a form (or of a set by its id), read once per action.
    const std::vector<recZalaczRow>& ZalaczeZestawu(ReadCache& cache, int id, int& zestId);
    // The ReadScope's cache, or nullptr when none may be used (no scope, or a save open).
    ReadCache* Cache();
    // Runs one SELECT in the shared read-committed look-up transaction and returns its first row.
    std::optional<kalvar::db::Row> Lookup(kalvar::db::Statement& st);
    // Runs one statement in the shared write transaction, committed at once (or by the save).
    void ExecWrite(kalvar::db::Statement& st);
    // The open SaveScope's transaction; std::logic_error naming the operation when none is open.
    kalvar::db::Transaction& TransakcjaZapisu(const char* operacja);
    void CloseTransactions();

    kalvar::db::Connection baza_;
    std::string bladPolaczenia_;
    std::future<kalvar::db::Connection> rozpoczete_;  // the connection ZacznijPolaczenie began
    std::string rozpoczetePlik_;
    std::unique_ptr<kalvar::db::Transaction> save_;      // bound while a save is open, started at its first write
    std::unique_ptr<kalvar::db::Transaction> saveRead_;  // the save's reads before its first write
    int saveDepth_ = 0;
    std::uint64_t saveToken_ = 0;
    std::unique_ptr<kalvar::db::Transaction> read_;
    int readDepth_ = 0;
    std::vector<kalvar::ReadScope*> readScopes_;
    ReadCache cache_;
    bool saveFailed_ = false;
    // Stamps: the models' holders in the order they loaded; a save's checks still to run at its
    // first write, the forms whose stamps it moved, and the holders' values once it commits.
    friend class kalvar::ZnacznikFormy;
    std::vector<kalvar::ZnacznikFormy*> znaczniki_;
    std::vector<kalvar::ZnacznikFormy*> doSprawdzenia_;
    std::map<int, bool> przesuniete_;  // the forms whose stamps the save moved
    std::vector<std::pair<kalvar::ZnacznikFormy*, int>> poZapisie_;
    void WykonajSprawdzenia();
    void Sprawdz(kalvar::ZnacznikFormy& z);
    // Moves the stamp of pitId on in tr: checked from the newest holder's value when one holds
    // the form; returns the holder that follows and its new value.
    std::pair<kalvar::ZnacznikFormy*, int> Przesun(int pitId, kalvar::db::Transaction& tr);
    // The newest model of the form loaded on this workstation, nullptr when none holds it.
    kalvar::ZnacznikFormy* Posiadacz(int pitId) const;
    // What the models' holders keep (stamp values, their dialogs' rows), taken before a write
    // outside a save and given back when it fails, so that no holder stays ahead of a stamp
    // move rolled back with it.
    struct StanZnacznika {
        kalvar::ZnacznikFormy* z;
        std::optional<int> wartosc;
        std::map<int, kalvar::ZnacznikFormy::WierszePola> dialogi;
    };
    std::vector<StanZnacznika> StanZnacznikow() const;
    void PrzywrocZnaczniki(const std::vector<StanZnacznika>& stan);
    // The values and per-box detail rows of one form, its stamp left alone (its row goes too).
    void UsunWartosci(int pitId);
    // One change of the breakdown of box nrPola of form pitId in `tr`: `zapis` writes it, the
    // form's stamp moves on, and for the model whose window made it `zmiana` brings the items
    // it keeps (ZnacznikFormy) up to it.
    void ZmianaSkladu(int pitId, int nrPola, kalvar::db::Transaction& tr, const std::function<void()>& zapis,
                      const std::function<void(std::vector<recSkladSum>&)>& zmiana);
    void ZakonczZnaczniki(bool commit);
    std::vector<kalvar::DatasetTransaction*> transactions_;
    std::map<std::string, std::unique_ptr<kalvar::db::Statement>> prepared_;
    // The rows the statement of the list reads (every column of a list row), with their marks.
    std::vector<recZestawy> CzytajZestawy(kalvar::db::Statement& st, std::size_t rozmiar);
    // The number of rows of the last list of each year (OpenZestawy).
    std::map<int, std::size_t> rozmiarListy_;

public:
    // Datasets' own transactions (named after them).
    kalvar::DatasetTransaction trPodat, trZestawy, trZalacz, trKwoty_Mies, trZestaw_Info, trKwota_ZG, trPrzenies,
        trZalaczWgSymb, trDla_PitO, trLista_Zal, trNotatki, trPod_Update, trDzieci, trPod_Notatki,
        trUtrata_Prawa, trLeki, trOdl_Rehab, trWydanie, trGener, trRead, trWrite, trUpg, trSklad_Sum;
};

// The program's main data module (the one created last and still alive).
Tdm& dm();

// An amount as it is written with two decimals (rounded as KwotaXML writes it).
Currency NaGrosze(Currency k);
