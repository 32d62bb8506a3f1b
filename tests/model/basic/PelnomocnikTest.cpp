// The proxy's name typed into a return's window is kept with the set by every main return whose
// window shows it, and comes back when the set is opened again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/basic/uDSF1_2.h"
#include "model/basic/uPit16A_13.h"
#include "model/basic/uPit37_30.h"
#include "model/basic/uPit38_16.h"
#include "model/basic/uPit39_12.h"
#include "model/basic/uPitOP_3.h"
#include "model/lumpsum/uPit28_26.h"
#include "support/StorageFixture.h"

namespace {

class Pelnomocnik : public StorageTest {};

// Opens the stored set in a model of class M, sets the proxy, saves, and answers what a fresh
// model of the set reads back.
template <class M>
std::string ZapiszIWczytaj(int id, const std::string& pelnomocnik) {
    {
        M m;
        m.Wczytaj(id);
        m.SetPelnomocnik(pelnomocnik);
        m.Zapisz();
    }
    M n;
    n.Wczytaj(id);
    return n.GetPelnomocnik();
}

TEST_P(Pelnomocnik, KeptWithTheSetByEveryReturnThatShowsIt) {
    struct Forma {
        const char* symbol;
        const char* wersja;
        std::function<std::string(int, const std::string&)> zapiszIWczytaj;
    } formy[] = {
        {"PIT-16A", "13", ZapiszIWczytaj<TPit16A_13>}, {"DSF-1", "2", ZapiszIWczytaj<TDSF1_2>},
        {"PIT-OP", "3", ZapiszIWczytaj<TPitOP_3>},     {"PIT-38", "16", ZapiszIWczytaj<TPit38_16>},
        {"PIT-39", "12", ZapiszIWczytaj<TPit39_12>},   {"PIT-37", "30", ZapiszIWczytaj<TPit37_30>},
        {"PIT-28", "26", ZapiszIWczytaj<TPit28_26>},
    };
    int id = 700;
    for (const auto& f : formy) {
        ++id;
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, CEL_ZLOZ, SPOSOB) VALUES (" + std::to_string(id) +
                  ", 2023, '" + f.symbol + "', '" + f.wersja + "', 1, 0)");
        EXPECT_EQ(f.zapiszIWczytaj(id, "  jan nowak-żółtowski "), "JAN NOWAK-ŻÓŁTOWSKI") << f.symbol;
        EXPECT_EQ(db().count("SELECT 1 FROM ZESTAW WHERE ZEST_ID = " + std::to_string(id) +
                             " AND PELNOMOCNIK = 'JAN NOWAK-ŻÓŁTOWSKI'"),
                  1)
            << f.symbol;
        // Cleared, it is cleared in the set too.
        EXPECT_EQ(f.zapiszIWczytaj(id, ""), "") << f.symbol;
    }
}

KALVAR_DATABASE_BACKENDS(Pelnomocnik);

}  // namespace
