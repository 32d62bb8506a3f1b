/*
 * Reads and writes the per-attachment detail rows and sums them, with Tpom registering itself as
 * the module that pom() returns. Each read or sum method restarts its own DatasetTransaction, runs
 * one prepared query and commits before building the result. Every amount goes through amountOf,
 * so an out-of-range column becomes 0 and is reported in the record's Pominiete list under its
 * attachment number. Writes run inside Zapisz. Only when ZapiszWiersz reports a written row is the
 * attachment form's change stamp moved, and that happens in the same write transaction.
 */
#include "core/storage/pom.h"

#include <stdexcept>
#include <utility>

using kalvar::db::Row;
using kalvar::db::Statement;
using kalvar::db::Transaction;

namespace {
// Points at the module most recently constructed or made current, and only that module's own
// destructor clears it.
Tpom* g_pom = nullptr;
// An amount of a detail row of attachment `nrZal`, NULL as 0, checked against the entry range.
Currency amountOf(const Row& r, const char* col, std::vector<recPominieta>& pominiete, int nrZal) {
    // The pointer to pominiete lets KwotaWiersza append a skipped amount. Only the checked amount
    // is kept from its result.
    return KwotaWiersza(r, col, &pominiete, nrZal).Kwota;
}
}  // namespace

Tpom& pom() {
    // Throws when no Tpom is registered, either because none was built or because the registered
    // one has been destroyed.
    if (!g_pom) throw std::logic_error("Moduł danych Tpom nie został utworzony");
    return *g_pom;
}

Tpom::Tpom() : Tpom(::dm()) {}

Tpom::Tpom(Tdm& dm)
    : trPitO(dm), trPitB(dm), trPitDS(dm), trSumy_PitB(dm), trSumy_PitDS(dm), trSumy_PitO(dm), trSuma_Cal_Dzieci(dm),
      trRead(dm, kalvar::db::Isolation::ReadCommitted), dm_(&dm) {
    // The last module constructed becomes the current one, replacing any earlier one.
    g_pom = this;
}

Tpom::~Tpom() {
    // Destroying a module that is no longer current leaves the newer registration in place.
    if (g_pom == this) g_pom = nullptr;
}

void Tpom::UstawJakoBiezacy() { g_pom = this; }

std::optional<recPitOOdlicz> Tpom::ReadPitO_Odlicz(int zestId, int nrPitO) {
    // Restart opens a fresh read on this table's transaction. The single row is fetched before
    // Commit ends the transaction.
    trPitO.Restart();
    auto row = dm_->Prepared("SELECT * FROM PITO_ODLICZ WHERE ZEST_ID = ? AND NR_PITO = ?").setInt(0, zestId).setInt(1, nrPitO).first(trPitO.tx());
    trPitO.Commit();
    if (!row) return std::nullopt;
    recPitOOdlicz o;
    // The same nrPitO is passed for every column, so each skipped amount in Pominiete names this
    // attachment.
    o.Obdar_Pod = amountOf(*row, "OBDAR_POD", o.Pominiete, nrPitO);
    o.Obdar_Mal = amountOf(*row, "OBDAR_MAL", o.Pominiete, nrPitO);
    o.Dziecko_Pod = amountOf(*row, "DZIECKO_POD", o.Pominiete, nrPitO);
    o.Dziecko_Mal = amountOf(*row, "DZIECKO_MAL", o.Pominiete, nrPitO);
    return o;
}

namespace {
// A detail row belongs to its attachment's form: a written one moves that form's change stamp.
void przesunZalacznik(Tdm& d, kalvar::db::Transaction& tr, int zestId, const char* symbol, int nrZal,
                      const std::string& rodz) {
    // GetPitId finds the form from the set, symbol, attachment number and rodz. The PIT/O writers
    // pass "P" as rodz.
    d.PrzesunZnacznik(d.GetPitId(zestId, symbol, nrZal, rodz), &tr);
}
}  // namespace

void Tpom::WritePitO_Odlicz(int zestId, int nrPitO, const recPitOOdlicz& v) {
    using kalvar::DbColumn;
    trPitO.Zapisz([&] {
        // The first list holds the key columns that find the row and the second the values
        // written. The stamp moves only when ZapiszWiersz returns true, so a write that stores
        // identical amounts leaves the form's stamp as it was.
        if (dm_->ZapiszWiersz(trPitO, "PITO_ODLICZ", {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITO", nrPitO)},
                              {DbColumn::numeric("OBDAR_POD", v.Obdar_Pod), DbColumn::numeric("OBDAR_MAL", v.Obdar_Mal),
                               DbColumn::numeric("DZIECKO_POD", v.Dziecko_Pod), DbColumn::numeric("DZIECKO_MAL", v.Dziecko_Mal)}))
            przesunZalacznik(*dm_, trPitO.wtx(), zestId, "PIT/O", nrPitO, "P");
    });
}

void Tpom::WritePitO_Dzieci(int zestId, int nrPitO, Currency dzieckoPod, Currency dzieckoMal) {
    using kalvar::DbColumn;
    trPitO.Zapisz([&] {
        // Only the two child-relief columns are in the value list, so an update leaves the
        // donation columns of an existing row as they were.
        if (dm_->ZapiszWiersz(trPitO, "PITO_ODLICZ", {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITO", nrPitO)},
                              {DbColumn::numeric("DZIECKO_POD", dzieckoPod), DbColumn::numeric("DZIECKO_MAL", dzieckoMal)}))
            przesunZalacznik(*dm_, trPitO.wtx(), zestId, "PIT/O", nrPitO, "P");
    });
}

std::optional<recPitBPrzych> Tpom::ReadPitB_Przych(int zestId, int nrPitB, const std::string& rodz) {
    trPitB.Restart();
    auto row = dm_->Prepared("SELECT * FROM PITB_PRZYCH WHERE ZEST_ID = ? AND NR_PITB = ? AND RODZ = ?")
                   .setInt(0, zestId)
                   .setInt(1, nrPitB)
                   .setString(2, rodz)
                   .first(trPitB.tx());
    trPitB.Commit();
    if (!row) return std::nullopt;
    recPitBPrzych b;
    b.Przych = amountOf(*row, "PRZYCH", b.Pominiete, nrPitB);
    b.Koszty = amountOf(*row, "KOSZTY", b.Pominiete, nrPitB);
    return b;
}

void Tpom::WritePitB_Przych(int zestId, int nrPitB, const std::string& rodz, const recPitBPrzych& v) {
    using kalvar::DbColumn;
    trPitB.Zapisz([&] {
        if (dm_->ZapiszWiersz(trPitB, "PITB_PRZYCH",
                              {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITB", nrPitB), DbColumn::text("RODZ", rodz)},
                              {DbColumn::numeric("PRZYCH", v.Przych), DbColumn::numeric("KOSZTY", v.Koszty)}))
            przesunZalacznik(*dm_, trPitB.wtx(), zestId, "PIT/B", nrPitB, rodz);
    });
}

std::optional<recPitDSPrzych> Tpom::ReadPitDS_Przych(int zestId, int nrPitDS, const std::string& rodz) {
    trPitDS.Restart();
    auto row = dm_->Prepared("SELECT * FROM PITDS_PRZYCH WHERE ZEST_ID = ? AND NR_PITDS = ? AND RODZ = ?")
                   .setInt(0, zestId)
                   .setInt(1, nrPitDS)
                   .setString(2, rodz)
                   .first(trPitDS.tx());
    trPitDS.Commit();
    if (!row) return std::nullopt;
    recPitDSPrzych d;
    d.Przych_Indyw = amountOf(*row, "PRZYCH_INDYW", d.Pominiete, nrPitDS);
    d.Koszty_Indyw = amountOf(*row, "KOSZTY_INDYW", d.Pominiete, nrPitDS);
    d.Przych_Spol = amountOf(*row, "PRZYCH_SPOL", d.Pominiete, nrPitDS);
    d.Koszty_Spol = amountOf(*row, "KOSZTY_SPOL", d.Pominiete, nrPitDS);
    return d;
}

void Tpom::WritePitDS_Przych(int zestId, int nrPitDS, const std::string& rodz, const recPitDSPrzych& v) {
    using kalvar::DbColumn;
    trPitDS.Zapisz([&] {
        if (dm_->ZapiszWiersz(trPitDS, "PITDS_PRZYCH",
                              {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITDS", nrPitDS), DbColumn::text("RODZ", rodz)},
                              {DbColumn::numeric("PRZYCH_INDYW", v.Przych_Indyw), DbColumn::numeric("KOSZTY_INDYW", v.Koszty_Indyw),
                               DbColumn::numeric("PRZYCH_SPOL", v.Przych_Spol), DbColumn::numeric("KOSZTY_SPOL", v.Koszty_Spol)}))
            przesunZalacznik(*dm_, trPitDS.wtx(), zestId, "PIT/DS", nrPitDS, rodz);
    });
}

// The sums are made here, not by the engine: a SUM of NUMERIC(18,4) overflows the 64 bits of its
// result over a few rows near the largest amount, and the statement would fail.

recPitBPrzych Tpom::Sumy_PitB(int zestId, int bezNrZal, int maxNrZal, const std::string& rodz) {
    trSumy_PitB.Restart();
    recPitBPrzych s;
    // bezNrZal is left out and maxNrZal is included. For example, with attachments 1 to 4 holding
    // PRZYCH 100, 200, 300 and 400, bezNrZal 2 and maxNrZal 3 give 100 + 300 = 400.
    for (const Row& r : dm_->Prepared("SELECT NR_PITB, PRZYCH, KOSZTY FROM PITB_PRZYCH "
                                      "WHERE ZEST_ID = ? AND NR_PITB <> ? AND NR_PITB <= ? AND RODZ = ?")
                            .setInt(0, zestId)
                            .setInt(1, bezNrZal)
                            .setInt(2, maxNrZal)
                            .setString(3, rodz)
                            .open(trSumy_PitB.tx())) {
        // The number is read from each row so that a skipped amount is listed under its own
        // attachment.
        const int nr = r.getInt("NR_PITB");
        // DodajDoSumy adds into the running total, so a skipped amount adds 0 and the total cannot
        // wrap past the range.
        DodajDoSumy(s.Przych, amountOf(r, "PRZYCH", s.Pominiete, nr));
        DodajDoSumy(s.Koszty, amountOf(r, "KOSZTY", s.Pominiete, nr));
    }
    trSumy_PitB.Commit();
    return s;
}

recSumyPitDS Tpom::Sumy_PitDS(int zestId, int bezNrZal, int maxNrZal, const std::string& rodz) {
    trSumy_PitDS.Restart();
    recSumyPitDS s;
    for (const Row& r : dm_->Prepared("SELECT NR_PITDS, PRZYCH_INDYW, KOSZTY_INDYW, PRZYCH_SPOL, KOSZTY_SPOL FROM PITDS_PRZYCH "
                                      "WHERE ZEST_ID = ? AND NR_PITDS <> ? AND NR_PITDS <= ? AND RODZ = ?")
                            .setInt(0, zestId)
                            .setInt(1, bezNrZal)
                            .setInt(2, maxNrZal)
                            .setString(3, rodz)
                            .open(trSumy_PitDS.tx())) {
        // Each of the four columns is checked separately, so one bad column skips only that amount
        // and not the row's other three.
        const int nr = r.getInt("NR_PITDS");
        DodajDoSumy(s.DI_Przych, amountOf(r, "PRZYCH_INDYW", s.Pominiete, nr));
        DodajDoSumy(s.DI_Koszty, amountOf(r, "KOSZTY_INDYW", s.Pominiete, nr));
        DodajDoSumy(s.DW_Przych, amountOf(r, "PRZYCH_SPOL", s.Pominiete, nr));
        DodajDoSumy(s.DW_Koszty, amountOf(r, "KOSZTY_SPOL", s.Pominiete, nr));
    }
    trSumy_PitDS.Commit();
    return s;
}

namespace {

// The child relief summed over the PIT/O rows a statement selects (NR_PITO, DZIECKO_POD,
// DZIECKO_MAL).
recSumyPitO SumyDzieci(Statement& st, Transaction& tr) {
    recSumyPitO s;
    // Opens the statement the caller prepared, inside the caller's transaction. The statement must
    // select the NR_PITO, DZIECKO_POD and DZIECKO_MAL columns by those names.
    for (const Row& r : st.open(tr)) {
        const int nr = r.getInt("NR_PITO");
        DodajDoSumy(s.Dziecko_Pod, amountOf(r, "DZIECKO_POD", s.Pominiete, nr));
        DodajDoSumy(s.Dziecko_Mal, amountOf(r, "DZIECKO_MAL", s.Pominiete, nr));
    }
    return s;
}

}  // namespace

recSumyPitO Tpom::Sumy_PitO(int zestId, int bezNrZal, int maxNrZal) {
    trSumy_PitO.Restart();
    // No RODZ condition is used here, unlike the PIT/B and PIT/DS sums.
    const recSumyPitO s = SumyDzieci(dm_->Prepared("SELECT NR_PITO, DZIECKO_POD, DZIECKO_MAL FROM PITO_ODLICZ "
                                                   "WHERE ZEST_ID = ? AND NR_PITO <> ? AND NR_PITO <= ?")
                                         .setInt(0, zestId)
                                         .setInt(1, bezNrZal)
                                         .setInt(2, maxNrZal),
                                     trSumy_PitO.tx());
    trSumy_PitO.Commit();
    return s;
}

recSumaCalDzieci Tpom::Suma_Cal_Dzieci(int zestId, int maxNrZal) {
    trSuma_Cal_Dzieci.Restart();
    // No attachment is left out here: every PIT/O row of the set up to maxNrZal counts.
    recSumyPitO s = SumyDzieci(dm_->Prepared("SELECT NR_PITO, DZIECKO_POD, DZIECKO_MAL FROM PITO_ODLICZ "
                                             "WHERE ZEST_ID = ? AND NR_PITO <= ?")
                                   .setInt(0, zestId)
                                   .setInt(1, maxNrZal),
                               trSuma_Cal_Dzieci.tx());
    trSuma_Cal_Dzieci.Commit();
    // The skipped amounts are moved into the result rather than copied, since s is not used again.
    return recSumaCalDzieci{s.Dziecko_Pod, s.Dziecko_Mal, std::move(s.Pominiete)};
}

bool Tpom::PitO_PoleRowneJeden(int zestId, int nrPola) {
    // The box of the set's first PIT/O in one statement (a verification asks every time).
    trRead.Restart();
    // If the set has no PIT/O number 1, the subquery yields NULL and no KWOTY row matches, so the
    // method answers false.
    auto kw = dm_->Prepared("SELECT KWOTA FROM KWOTY WHERE PIT_ID = "
                            "(SELECT FIRST 1 PIT_ID FROM ZALACZ WHERE ZEST_ID = ? AND SYMBOL = ? AND NR_ZAL = 1) "
                            "AND PIT_ID > 0 AND NR_POLA = ?")
                  .setInt(0, zestId)
                  .setString(1, "PIT/O")
                  .setInt(2, nrPola)
                  .first(trRead.tx());
    trRead.Commit();
    // The amount read as a whole number (rounded), as the number of children is kept.
    return kw && kw->getInt64("KWOTA") == 1;
}
