#include "core/storage/pom.h"

#include <stdexcept>

using kalvar::db::Row;
using kalvar::db::Statement;
using kalvar::db::Transaction;

namespace {
Tpom* g_pom = nullptr;
Currency amountOf(const Row& r, const char* col) { return Currency::fromRaw(r.getNumeric(col)); }
}  // namespace

Tpom& pom() {
    if (!g_pom) throw std::logic_error("Moduł danych Tpom nie został utworzony");
    return *g_pom;
}

Tpom::Tpom() : Tpom(::dm()) {}

Tpom::Tpom(Tdm& dm)
    : trPitO(dm), trPitB(dm), trPitDS(dm), trSumy_PitB(dm), trSumy_PitDS(dm), trSumy_PitO(dm), trSuma_Cal_Dzieci(dm),
      trRead(dm, kalvar::db::Isolation::ReadCommitted), dm_(&dm) {
    g_pom = this;
}

Tpom::~Tpom() {
    if (g_pom == this) g_pom = nullptr;
}

std::optional<recPitOOdlicz> Tpom::ReadPitO_Odlicz(int zestId, int nrPitO) {
    trPitO.Restart();
    auto row = dm_->Prepared("SELECT * FROM PITO_ODLICZ WHERE ZEST_ID = ? AND NR_PITO = ?").setInt(0, zestId).setInt(1, nrPitO).first(trPitO.tx());
    trPitO.Commit();
    if (!row) return std::nullopt;
    return recPitOOdlicz{amountOf(*row, "OBDAR_POD"), amountOf(*row, "OBDAR_MAL"), amountOf(*row, "DZIECKO_POD"), amountOf(*row, "DZIECKO_MAL")};
}

void Tpom::WritePitO_Odlicz(int zestId, int nrPitO, const recPitOOdlicz& v) {
    using kalvar::DbColumn;
    trPitO.Restart();
    dm_->ZapiszWiersz(trPitO, "PITO_ODLICZ", {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITO", nrPitO)},
                      {DbColumn::numeric("OBDAR_POD", v.Obdar_Pod), DbColumn::numeric("OBDAR_MAL", v.Obdar_Mal),
                       DbColumn::numeric("DZIECKO_POD", v.Dziecko_Pod), DbColumn::numeric("DZIECKO_MAL", v.Dziecko_Mal)});
    trPitO.Commit();
}

void Tpom::WritePitO_Dzieci(int zestId, int nrPitO, Currency dzieckoPod, Currency dzieckoMal) {
    using kalvar::DbColumn;
    trPitO.Restart();
    dm_->ZapiszWiersz(trPitO, "PITO_ODLICZ", {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITO", nrPitO)},
                      {DbColumn::numeric("DZIECKO_POD", dzieckoPod), DbColumn::numeric("DZIECKO_MAL", dzieckoMal)});
    trPitO.Commit();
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
    return recPitBPrzych{amountOf(*row, "PRZYCH"), amountOf(*row, "KOSZTY")};
}

void Tpom::WritePitB_Przych(int zestId, int nrPitB, const std::string& rodz, const recPitBPrzych& v) {
    using kalvar::DbColumn;
    trPitB.Restart();
    dm_->ZapiszWiersz(trPitB, "PITB_PRZYCH",
                      {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITB", nrPitB), DbColumn::text("RODZ", rodz)},
                      {DbColumn::numeric("PRZYCH", v.Przych), DbColumn::numeric("KOSZTY", v.Koszty)});
    trPitB.Commit();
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
    return recPitDSPrzych{amountOf(*row, "PRZYCH_INDYW"), amountOf(*row, "KOSZTY_INDYW"), amountOf(*row, "PRZYCH_SPOL"),
                          amountOf(*row, "KOSZTY_SPOL")};
}

void Tpom::WritePitDS_Przych(int zestId, int nrPitDS, const std::string& rodz, const recPitDSPrzych& v) {
    using kalvar::DbColumn;
    trPitDS.Restart();
    dm_->ZapiszWiersz(trPitDS, "PITDS_PRZYCH",
                      {DbColumn::integer("ZEST_ID", zestId), DbColumn::integer("NR_PITDS", nrPitDS), DbColumn::text("RODZ", rodz)},
                      {DbColumn::numeric("PRZYCH_INDYW", v.Przych_Indyw), DbColumn::numeric("KOSZTY_INDYW", v.Koszty_Indyw),
                       DbColumn::numeric("PRZYCH_SPOL", v.Przych_Spol), DbColumn::numeric("KOSZTY_SPOL", v.Koszty_Spol)});
    trPitDS.Commit();
}

recPitBPrzych Tpom::Sumy_PitB(int zestId, int bezNrZal, int maxNrZal, const std::string& rodz) {
    trSumy_PitB.Restart();
    auto row = dm_->Prepared("SELECT SUM(PRZYCH) AS PRZYCH, SUM(KOSZTY) AS KOSZTY FROM PITB_PRZYCH "
                             "WHERE ZEST_ID = ? AND NR_PITB <> ? AND NR_PITB <= ? AND RODZ = ?")
                   .setInt(0, zestId)
                   .setInt(1, bezNrZal)
                   .setInt(2, maxNrZal)
                   .setString(3, rodz)
                   .first(trSumy_PitB.tx());
    trSumy_PitB.Commit();
    return row ? recPitBPrzych{amountOf(*row, "PRZYCH"), amountOf(*row, "KOSZTY")} : recPitBPrzych{};
}

recSumyPitDS Tpom::Sumy_PitDS(int zestId, int bezNrZal, int maxNrZal, const std::string& rodz) {
    trSumy_PitDS.Restart();
    auto row = dm_->Prepared("SELECT SUM(PRZYCH_INDYW) AS DI_PRZYCH, SUM(KOSZTY_INDYW) AS DI_KOSZTY, SUM(PRZYCH_SPOL) AS DW_PRZYCH, "
                             "SUM(KOSZTY_SPOL) AS DW_KOSZTY FROM PITDS_PRZYCH "
                             "WHERE ZEST_ID = ? AND NR_PITDS <> ? AND NR_PITDS <= ? AND RODZ = ?")
                   .setInt(0, zestId)
                   .setInt(1, bezNrZal)
                   .setInt(2, maxNrZal)
                   .setString(3, rodz)
                   .first(trSumy_PitDS.tx());
    trSumy_PitDS.Commit();
    if (!row) return {};
    return recSumyPitDS{amountOf(*row, "DI_PRZYCH"), amountOf(*row, "DI_KOSZTY"), amountOf(*row, "DW_PRZYCH"), amountOf(*row, "DW_KOSZTY")};
}

recSumyPitO Tpom::Sumy_PitO(int zestId, int bezNrZal, int maxNrZal) {
    trSumy_PitO.Restart();
    auto row = dm_->Prepared("SELECT SUM(DZIECKO_POD) AS DZIECKO_POD, SUM(DZIECKO_MAL) AS DZIECKO_MAL FROM PITO_ODLICZ "
                             "WHERE ZEST_ID = ? AND NR_PITO <> ? AND NR_PITO <= ?")
                   .setInt(0, zestId)
                   .setInt(1, bezNrZal)
                   .setInt(2, maxNrZal)
                   .first(trSumy_PitO.tx());
    trSumy_PitO.Commit();
    return row ? recSumyPitO{amountOf(*row, "DZIECKO_POD"), amountOf(*row, "DZIECKO_MAL")} : recSumyPitO{};
}

recSumaCalDzieci Tpom::Suma_Cal_Dzieci(int zestId, int maxNrZal) {
    trSuma_Cal_Dzieci.Restart();
    auto row = dm_->Prepared("SELECT SUM(DZIECKO_POD) AS POD_DZIEC_SUMA, SUM(DZIECKO_MAL) AS MAL_DZIEC_SUMA FROM PITO_ODLICZ "
                             "WHERE ZEST_ID = ? AND NR_PITO <= ?")
                   .setInt(0, zestId)
                   .setInt(1, maxNrZal)
                   .first(trSuma_Cal_Dzieci.tx());
    trSuma_Cal_Dzieci.Commit();
    return row ? recSumaCalDzieci{amountOf(*row, "POD_DZIEC_SUMA"), amountOf(*row, "MAL_DZIEC_SUMA")} : recSumaCalDzieci{};
}

bool Tpom::PitO_PoleRowneJeden(int zestId, int nrPola) {
    // The box of the set's first PIT/O in one statement (a verification asks every time).
    trRead.Restart();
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
