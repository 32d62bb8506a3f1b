/*
 * Reads text-column widths from the database's system tables through Tdm's prepared statement and
 * keeps them in a function-local cache keyed by the data module and the table name. ColumnWidth
 * looks up one column of that cached map.
 */
#include "core/storage/ColumnWidths.h"

#include <exception>
#include <utility>

#include "core/storage/dm.h"

namespace kalvar {

const std::map<std::string, int>& ColumnWidths(Tdm& dm, const std::string& table) {
    // Keyed by the Tdm's address as well, so different data modules keep separate widths; entries
    // are never removed.
    static std::map<std::pair<const Tdm*, std::string>, std::map<std::string, int>> known;
    const auto key = std::make_pair(static_cast<const Tdm*>(&dm), table);
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::map<std::string, int> widths;
    try {
        DatasetTransaction tr(dm, db::Isolation::ReadCommitted, false);
        db::Statement& st = dm.Prepared(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$FIELD_TYPE IN (14, 37) AND F.RDB$CHARACTER_LENGTH > 0");
        // One row per column: the trimmed column name and its character length, for the field
        // types the query lists.
        for (const db::Row& r : st.setString(0, table).open(tr.tx()).all()) widths[r.getString(0)] = r.getInt(1);
        tr.Commit();
    } catch (const std::exception&) {
        // Not connected or not readable: no widths (asked again next time), and the edits keep
        // their own limits.
        static const std::map<std::string, int> none;
        return none;
    }
    // Only a successful read is stored; a table with no text columns caches an empty map, while a
    // failed read is not stored.
    return known.emplace(key, std::move(widths)).first->second;
}

int ColumnWidth(Tdm& dm, const std::string& table, const std::string& column) {
    const auto& widths = ColumnWidths(dm, table);
    const auto it = widths.find(column);
    // 0 for a column that is unknown or not text, including every column after a failed read.
    return it == widths.end() ? 0 : it->second;
}

}  // namespace kalvar
