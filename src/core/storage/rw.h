#pragma once
// The box-value store: every box of every form is one row keyed by form id (PIT_ID) and box
// number (NR_POLA), in KWOTY (amounts), TEKSTY (short texts), OPISY (long texts), DATY (dates)
// or LOGICZNE (ticks). A model opens a table for one form (one query fetches all its rows),
// reads and writes boxes among them in memory, and closes the table, which commits.
// A write reaches the database only when the stored value differs, so saving an unchanged form
// sends no UPDATE.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Kwota.h"
#include "core/storage/dm.h"
#include "platform/Date.h"

class Trw {
public:
    // Widest text of table TEKSTY; a longer text is stored cut to its first 100 characters.
    static constexpr std::size_t kSzerTekst = 100;

    explicit Trw(Tdm& dm);
    Trw();  // on the program's Tdm
    ~Trw();
    Trw(const Trw&) = delete;
    Trw& operator=(const Trw&) = delete;
    // Makes this the program's module (the one rw() answers); see Tdm::UstawJakoBiezacy.
    void UstawJakoBiezacy();

    void OpenKwoty(int pitId);
    void CloseKwoty();
    // A stored amount as a box value: every amount read from KWOTY becomes one here. An amount
    // beyond kMaxKwotaWpisu in magnitude (only another program can have stored it: no entry
    // takes it, and sums of it would overflow) is refused: the box reads empty, and
    // `pominieta`, when given, receives the stored amount.
    recKwota ReadKwota(int pitId, int nrPola, std::optional<Currency>* pominieta = nullptr);
    void WriteKwota(int pitId, int nrPola, recKwota v);
    // The rows of the form the KWOTY table is open on, as fetched at OpenKwoty (in the open
    // transaction) with the writes made since; empty when the table is not open.
    TStanKwot StanKwot() const;

    void OpenTeksty(int pitId);
    void CloseTeksty();
    std::string ReadTekst(int pitId, int nrPola);
    void WriteTekst(int pitId, int nrPola, const std::string& tekst);

    void OpenOpisy(int pitId);
    void CloseOpisy();
    std::string ReadOpis(int pitId, int nrPola);
    void WriteOpis(int pitId, int nrPola, const std::string& opis);

    void OpenDaty(int pitId);
    void CloseDaty();
    kalvar::Date ReadData(int pitId, int nrPola);
    void WriteData(int pitId, int nrPola, kalvar::Date data);

    void OpenLogiczne(int pitId);
    void CloseLogiczne();
    bool ReadZazn(int pitId, int nrPola, int numer);
    void WriteZazn(int pitId, int nrPola, int numer, bool zazn);

    // OpenTeksty, WriteTekst, CloseTeksty.
    void StoreTekst(int pitId, int nrPola, const std::string& tekst);
    void OpenTekstyDatyLogiczne(int pitId);
    void CloseTekstyDatyLogiczne();
    void OpenTekstyDatyLogiczneKwoty(int pitId);
    void CloseTekstyDatyLogiczneKwoty();
    void OpenTekstyKwoty(int pitId);
    void CloseTekstyKwoty();

    struct Stored {
        bool null = true;
        std::int64_t num = 0;
        std::string text;
        kalvar::Date date;
    };
    using Key = std::tuple<int, int, int>;  // form id, box, tick number
    struct Table {
        Table(const char* n, const char* v, bool num, bool ord, Tdm& dm)
            : name(n), valueColumn(v), withNumber(num), ordered(ord), tr(dm) {}
        const char* name;
        const char* valueColumn;
        bool withNumber;
        bool ordered;
        kalvar::DatasetTransaction tr;
        bool open = false;
        int pitId = 0;
        std::map<Key, Stored> rows;
        // Inside one action (a ReadScope): the rows of every form of the sets read so far,
        // fetched a set at a time, and the forms they cover; kept under the scope's token.
        std::uint64_t token = 0;
        std::map<int, std::map<Key, Stored>> forms;
        // Inside a save: the rows of each form as fetched in it, while nothing was written.
        std::uint64_t save = 0, serial = 0;
        std::map<int, std::map<Key, Stored>> saved;
    };

private:
    void Open(Table& t, int pitId);
    // Inside a save: the rows of every box table of one form but the long texts, in one query.
    void ReadFormInSave(int pitId, std::uint64_t save, std::uint64_t serial);
    // The stored value of a fetched row in column v, of the table's kind.
    Stored Value(const Table& t, const kalvar::db::Row& r, std::size_t v) const;
    // Reads one fetched row into its key and value.
    Key Read(const Table& t, const kalvar::db::Row& r, Stored& s) const;
    void Close(Table& t);
    // The stored row of a key: among the fetched rows, or (another form) looked up by its key.
    Stored* Locate(Table& t, const Key& key);
    // Writes the value of a key: updates the row `stored` (the row as read, or null when there
    // is none), or inserts one. An amount whose stored row changed since it was read raises
    // kalvar::ZmienioneWTrakcieZapisu and writes nothing.
    void Put(Table& t, const Key& key, const Stored* stored, const Stored& v);

    Tdm* dm_;
    Table kwoty_, teksty_, opisy_, daty_, logiczne_;
};

// The program's box-value store.
Trw& rw();

// Collects the texts, dates and ticks of one form and writes them in one go.
class TDbWriter {
public:
    explicit TDbWriter(int pitId, Trw& rw);
    explicit TDbWriter(int pitId);  // on the program's Trw
    void AddTekst(int nrPola, const std::string& tekst);
    void AddData(int nrPola, kalvar::Date data);
    void AddZazn(int nrPola, bool zazn);
    // Writes the collected values (texts, then dates, then ticks with tick number 0). The lists
    // stay, so a second Flush writes the same values again, which changes nothing.
    void Flush();

private:
    int pitId_;
    Trw* rw_;
    std::vector<std::pair<int, std::string>> teksty_;
    std::vector<std::pair<int, kalvar::Date>> daty_;
    std::vector<std::pair<int, bool>> zazn_;
};
