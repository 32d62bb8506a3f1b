// kalvar-newdb PATH: creates an empty Kalvar database at PATH (a file for the embedded engine,
// or host:/path on a Firebird server) with the whole schema and the one row of the id counter.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "core/storage/NewDatabase.h"

extern const char* const kKalvarSchema;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Użycie: kalvar-newdb ŚCIEŻKA\nTworzy pustą bazę danych programu Kalvar.\n");
        return 2;
    }
    const std::string path = argv[1];
    const bool local = path.find(':') == std::string::npos;
    if (local && std::filesystem::exists(path)) {
        std::fprintf(stderr, "Plik już istnieje: %s\n", path.c_str());
        return 1;
    }
    try {
        kalvar::db::Connection con = kalvar::createDatabase(path, kKalvarSchema);
        con.disconnect();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Nie można utworzyć bazy %s:\n%s\n", path.c_str(), e.what());
        return 1;
    }
    std::printf("Utworzono bazę %s\n", path.c_str());
    return 0;
}
