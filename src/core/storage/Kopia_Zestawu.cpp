#include "core/storage/Kopia_Zestawu.h"

#include <exception>
#include <string>
#include <string_view>

#include "core/komun.h"

using kalvar::db::Row;
using kalvar::db::Statement;
using kalvar::db::Transaction;

namespace {

// One table of the copy: its rows are those whose `klucz` column holds the old form or set id.
struct TabelaKopii {
    const char* tabela;
    const char* klucz;
    const char* noweId = nullptr;  // a column that takes a fresh id from the counter per row
    bool zZestawem = false;        // ZEST_ID also takes the new set's id
};

// Values of the main return, in copy order (the main return's form id is its set id).
constexpr TabelaKopii kWartosciZeznania[] = {
    {"KWOTY", "PIT_ID"}, {"TEKSTY", "PIT_ID"}, {"LOGICZNE", "PIT_ID"},          {"DATY", "PIT_ID"},
    {"OPISY", "PIT_ID"}, {"SKLAD_SUM", "PIT_ID", "WPIS_ID"}, {"KWOTY_MIES", "PIT_ID"},
};

// Detail tables of the set.
constexpr TabelaKopii kSzczegolyZestawu[] = {
    {"ODL_REHAB", "ZEST_ID"},     {"LEKI", "ZEST_ID"},          {"DLA_PITO", "ZEST_ID"},
    {"PITO_ODLICZ", "ZEST_ID"},   {"UTRATA_PRAWA", "ZEST_ID"},  {"PIT28B_PRZYCH", "ZEST_ID"},
    {"PITWZR_DLUGI", "ZEST_ID"},  {"PITB_PRZYCH", "ZEST_ID"},   {"PITDS_PRZYCH", "ZEST_ID"},
    {"PITWZ_DLUGI", "ZEST_ID"},
};

// Values of each attachment.
constexpr TabelaKopii kWartosciZalacznika[] = {
    {"KWOTY", "PIT_ID"},    {"TEKSTY", "PIT_ID"}, {"OPISY", "PIT_ID"},
    {"DATY", "PIT_ID"},     {"LOGICZNE", "PIT_ID"}, {"SKLAD_SUM", "PIT_ID", "WPIS_ID"},
    {"KWOTY_ZG", "PIT_ID"}, {"PRZENIES", "PIT_ID", nullptr, true},
};

// Header columns a correction does not take over: the old set's id, its filing (with its
// newest gateway row) and its hand-over record. CEL_ZLOZ and RODZ_KOREKTY are set anew.
constexpr std::string_view kPomijaneWNaglowku[] = {"ZEST_ID",       "WYSLANO",       "NR_REFER",
                                                  "PRZYCZYNA",     "DATA_WYSL",     "ODB_SPOSOB",
                                                  "ODB_NALEZNOSC", "ODB_ZAPLACONO", "ODB_DATA",
                                                  "OST_WPIS",      "OST_STATUS"};

bool pomijana(const std::string& kolumna) {
    for (std::string_view k : kPomijaneWNaglowku)
        if (kolumna == k) return true;
    return false;
}

// The new value of one column, or none to copy the old one.
struct Zamiana {
    std::string kolumna;
    int wartosc;
};

// Inserts a copy of the row read into `tabela`: every column by name, the given ones replaced,
// the skipped ones left empty. Table names come from this unit's constants and column names
// from the database's own description of the row; every value is a bound parameter.
void WstawKopie(Tdm& dm, Transaction& tr, const char* tabela, const Row& wiersz, const std::vector<Zamiana>& zamiany,
                bool (*pomin)(const std::string&) = nullptr) {
    std::string kolumny, znaki;
    std::vector<std::size_t> zrodla;
    std::vector<int> nowe;  // index into zamiany, or -1
    for (std::size_t i = 0; i < wiersz.size(); ++i) {
        const std::string& nazwa = wiersz.name(i);
        int z = -1;
        for (std::size_t j = 0; j < zamiany.size(); ++j)
            if (zamiany[j].kolumna == nazwa) z = static_cast<int>(j);
        if (z < 0 && pomin && pomin(nazwa)) continue;
        kolumny += (kolumny.empty() ? "\"" : ", \"") + nazwa + "\"";
        znaki += znaki.empty() ? "?" : ", ?";
        zrodla.push_back(i);
        nowe.push_back(z);
    }
    Statement& st = dm.Prepared(std::string("INSERT INTO ") + tabela + " (" + kolumny + ") VALUES (" + znaki + ")");
    for (std::size_t p = 0; p < zrodla.size(); ++p) {
        const auto n = static_cast<unsigned>(p);
        if (nowe[p] >= 0)
            st.setInt(n, zamiany[static_cast<std::size_t>(nowe[p])].wartosc);
        else
            st.setFrom(n, wiersz, zrodla[p]);
    }
    st.execute(tr);
}

std::vector<Row> Wiersze(Tdm& dm, Transaction& tr, const char* tabela, const char* klucz, int id) {
    return dm.Prepared(std::string("SELECT * FROM ") + tabela + " WHERE " + klucz + " = ?").setInt(0, id).open(tr).all();
}

void KopiujTabele(Tdm& dm, Transaction& tr, const TabelaKopii& t, int stareId, int noweId, int nowyZestId) {
    for (const Row& w : Wiersze(dm, tr, t.tabela, t.klucz, stareId)) {
        std::vector<Zamiana> zamiany{{t.klucz, noweId}};
        if (t.noweId) zamiany.push_back({t.noweId, dm.NextId()});
        if (t.zZestawem) zamiany.push_back({"ZEST_ID", nowyZestId});
        WstawKopie(dm, tr, t.tabela, w, zamiany);
    }
}

}  // namespace

TKopia_Zestawu::TKopia_Zestawu(Tdm& dm) : trTrans(dm), dm_(&dm) {}

TKopia_Zestawu::TKopia_Zestawu() : TKopia_Zestawu(::dm()) {}

void TKopia_Zestawu::Kopiuj(int zestId) {
    NowyZestId = 0;
    stareId_.clear();
    noweId_.clear();
    Tdm& dm = *dm_;
    trTrans.Restart();
    try {
        Transaction& tr = trTrans.wtx();
        const auto naglowek = dm.Prepared("SELECT * FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, zestId).first(tr);
        if (!naglowek) throw kalvar::db::Error("Nie ma zestawu o identyfikatorze " + std::to_string(zestId));

        const int nowy = dm.NextId();
        WstawKopie(dm, tr, "ZESTAW", *naglowek, {{"ZEST_ID", nowy}, {"CEL_ZLOZ", 2}, {"RODZ_KOREKTY", 0}}, pomijana);

        for (const Row& z : Wiersze(dm, tr, "ZALACZ", "ZEST_ID", zestId)) {
            stareId_.push_back(z.getInt("PIT_ID"));
            noweId_.push_back(dm.NextId());
        }
        for (std::size_t i = 0; i < stareId_.size(); ++i) {
            const auto z = dm.Prepared("SELECT * FROM ZALACZ WHERE PIT_ID = ?").setInt(0, stareId_[i]).first(tr);
            WstawKopie(dm, tr, "ZALACZ", *z, {{"ZEST_ID", nowy}, {"PIT_ID", noweId_[i]}});
        }

        for (const TabelaKopii& t : kWartosciZeznania) KopiujTabele(dm, tr, t, zestId, nowy, nowy);
        for (const TabelaKopii& t : kSzczegolyZestawu) KopiujTabele(dm, tr, t, zestId, nowy, nowy);
        for (std::size_t i = 0; i < stareId_.size(); ++i)
            for (const TabelaKopii& t : kWartosciZalacznika) KopiujTabele(dm, tr, t, stareId_[i], noweId_[i], nowy);

        trTrans.Commit();
        NowyZestId = nowy;
    } catch (...) {
        try {
            trTrans.Rollback();
        } catch (...) {
        }
        throw;
    }
}

int UtworzKorekteZestawu(TKopia_Zestawu& kopia, int zestId, const std::function<void(int)>& pokaz) {
    if (!MsgPytanie("Utworzyć korektę zeznania na podstawie aktualnego zestawu? ")) return 0;
    try {
        kopia.Kopiuj(zestId);
    } catch (const std::exception& e) {
        MsgBlad(e);
        return 0;
    }
    if (kopia.NowyZestId > 0 && pokaz) pokaz(kopia.NowyZestId);
    MsgInformacja("Operacja zakończona.");
    return kopia.NowyZestId;
}
