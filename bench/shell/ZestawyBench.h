/*
 * Fills the database with the sets using three prepared statements, each reused for every row, all
 * inside one snapshot transaction that is committed at the end. Set ids are handed out from 1, the
 * 2023 sets first, so ids zestawow+1 to 2*zestawow are the 2022 sets that the gateway loop walks.
 * Each set's two attachments get PIT_ID 100000 + 2*zest + nr, so no two attachments share an id.
 */
#pragma once
// The return sets of the shell benchmarks: `zestawow` sets of 2023 and as many of 2022, each a
// PIT-37 with two PIT/O attachments, surnames spread over the Polish alphabet. The sets of 2022
// were sent (a gateway row each, a tenth of them refused once before).
#include <iterator>
#include <string>

#include "platform/db/Database.h"

inline void WypelnijZestawy(kalvar::db::Connection& con, int zestawow) {
    static const char* const kRdzenie[] = {"KOWAL", "NOWAK", "WIŚNIEW", "WÓJCIK", "KAMIŃ", "LEWANDOW", "ZIELIŃ", "SZYMAŃ",
                                           "WOŹNIAK", "DĄBROW", "KOZŁOW", "JANKOW", "MAZUR", "KWIATKOW", "KRAWCZYK", "PIOTROW",
                                           "GRABOW", "NOWAKOW", "PAWŁOW", "MICHALS", "ŻAK", "ŁUKASZEW", "ŚLIWIŃ", "ADAMCZYK"};
    static const char* const kKonce[] = {"SKI", "SKA", "", "CZYK", "EK", "IAK", "OWICZ", "NY"};
    kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
    kalvar::db::Statement zestaw(con,
                                 "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, CEL_ZLOZ, NIP_PES_POD, NAZWISKO_POD, "
                                 "IMIE_POD, DO_ZAPLATY, WYSLANO, NR_REFER, PRZYCZYNA, NOTATKI, PITO) "
                                 "VALUES (?, ?, 'PIT-37', ?, ?, ?, ?, 'JAN', ?, ?, ?, ?, ?, 2)");
    kalvar::db::Statement zal(con, "INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (?, ?, ?, 'PIT/O', '28', 'P')");
    int id = 1;
    for (int rok : {2023, 2022}) {
        for (int i = 0; i < zestawow; ++i) {
            // There are 24 roots and 8 endings, so the pair repeats every 192 sets, and the suffix
            // i / 192 changes at that same point, which makes every surname within a year
            // distinct; for example, i = 25 gives NOWAK + SKA + "-0".
            const std::string nazwisko = std::string(kRdzenie[i % std::size(kRdzenie)]) +
                                         kKonce[(i / std::size(kRdzenie)) % std::size(kKonce)] + "-" +
                                         std::to_string(i / 192);
            const int zest = id++;
            // Every seventh set (i % 7 == 0) gets CEL_ZLOZ 2 and, below, the correction reason in
            // PRZYCZYNA.
            zestaw.setInt(0, zest).setInt(1, rok).setString(2, rok == 2023 ? "30" : "29").setInt(3, i % 7 ? 1 : 2);
            zestaw.setString(4, std::to_string(85010100000LL + i)).setString(5, nazwisko).setNumeric(6, (i % 500) * 10000LL);
            // Every third set is marked sent, and only every fifth set (i % 5 == 0) has a
            // reference number.
            zestaw.setString(7, i % 3 ? "N" : "T").setString(8, i % 5 ? "" : "REF" + std::to_string(i));
            zestaw.setTextBlob(9, i % 7 ? "" : "Korekta: zmiana kwoty przychodu w części E.").setTextBlob(10, "Notatki zestawu " + std::to_string(i));
            zestaw.execute(tr);
            for (int nr = 1; nr <= 2; ++nr) zal.setInt(0, zest).setInt(1, 100000 + 2 * zest + nr).setInt(2, nr).execute(tr);
        }
    }
    kalvar::db::Statement wpis(con, "INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, DATA_WYSL) "
                                    "VALUES (?, ?, ?, 'U', ?, ?, '2023-04-20')");
    int nr = 1;
    for (int zest = zestawow + 1; zest <= 2 * zestawow; ++zest) {
        const std::string ref = "REF" + std::to_string(zest);
        // Every tenth set gets a 401 row before its 200 row; the shared counter nr keeps NR_WPIS
        // unique and in that order.
        if (zest % 10 == 0)
            wpis.setInt(0, nr++).setInt(1, zest).setString(2, ref).setInt(3, 401).setString(4, "Błąd podpisu").execute(tr);
        wpis.setInt(0, nr++).setInt(1, zest).setString(2, ref).setInt(3, 200).setString(4, "Przyjęto").execute(tr);
    }
    tr.commit();
}
