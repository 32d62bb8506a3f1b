#pragma once
// Every row of some tables as text, a line "TABLE|value|value..." per row in a fixed order
// (null as "-"): what a change may have written, to compare before and after.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace kalvar::test {

// The tables, each with the columns (or expressions) to show; names are the test's own.
using TabeleDoPorownania = std::vector<std::pair<const char*, std::vector<const char*>>>;

inline std::vector<std::string> WierszeTabel(db::Connection& con, const TabeleDoPorownania& tabele) {
    db::Transaction tr(con, db::Isolation::ReadCommitted);
    std::vector<std::string> w;
    for (const auto& [tabela, kolumny] : tabele) {
        std::string sql = std::string("SELECT '") + tabela + "'";
        for (const char* k : kolumny) sql += std::string(" || '|' || COALESCE(CAST(") + k + " AS VARCHAR(220)), '-')";
        sql += std::string(" FROM ") + tabela + " ORDER BY 1";
        for (const db::Row& r : db::Statement(con, sql).open(tr).all()) w.push_back(r.getString(0));
    }
    tr.commit();
    return w;
}

}  // namespace kalvar::test
