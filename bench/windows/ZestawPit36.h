#pragma once
// The set the benchmarks of the PIT-36 window open: a filled joint return of 2023 (version 31).
#include <string>

#include "../BazaBench.h"

constexpr int kZestPit36 = 100;

inline void WypelnijZestawPit36(kalvar::db::Connection& c) {
    c.executeImmediate(
        "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
        "NAZWISKO_MAL, IMIE_MAL, ZAPL_SPOL_POD, ZAPL_SPOL_MAL) VALUES (" + std::to_string(kZestPit36) +
        ", 2023, 'PIT-36', '31', 1, "
        "'44051401359', 'NOWAK', 'ANNA', 'NOWAK', 'JAN', 9000, 7000)");
    // Both persons' income sources, their advances and monthly advances due and paid.
    for (int n : {77, 78, 81, 82, 83, 84, 86, 91, 98, 99, 103, 104, 105, 106, 110, 111, 124, 125, 128, 135, 136, 139,
                  140, 141, 142, 144, 149, 156, 157, 161, 162, 163, 164, 168, 169, 182, 183, 186, 198, 199, 303, 304,
                  320, 321, 355, 356, 372, 373})
        WstawKwote(c, kZestPit36, n, std::to_string(1000 + 37 * n));
}
