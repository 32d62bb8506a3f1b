// The set editor's save on two workstations of one database, each a copy of the program with
// its own connection and data modules (Stanowisko): the editor's save moves the set's stamp on,
// so that the return's window open on the other workstation since before is refused on save,
// and it is refused itself when the set was changed elsewhere since the editor read it. A save
// that changes nothing writes nothing. On each database backend.
#include "shell/sets/SetContents.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Bledy.h"
#include "model/basic/uPit37_30.h"
#include "support/Stanowisko.h"
#include "support/StorageFixture.h"
#include "support/WierszeTabel.h"

namespace {

using namespace kalvar;
using test::Stanowisko;

class EdytorNaDwochStanowiskach : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped()) return;
        db().exec("UPDATE GENER SET NEXT_ID = 100000");
        A = std::make_unique<Stanowisko>(db().database());
        B = std::make_unique<Stanowisko>(db().database());
    }
    void TearDown() override {
        A.reset();
        B.reset();
        StorageTest::TearDown();
    }

    // A jointly filed PIT-37 of 2023 with one PIT/O (zest + 1), stored as `wersja`, its return
    // saved once as it is.
    void Zestaw(int zest, const char* wersja = "30") {
        const std::string z = std::to_string(zest);
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO) VALUES (" + z + ", 2023, 'PIT-37', '" +
                  wersja + "', 1, 1)");
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                  std::to_string(zest + 1) + ", 1, 'PIT/O', '28', 'P')");
        db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + z + ", 52, 1000)");
        A->Robi([&] { Zeznanie(zest)->Zapisz(); });
    }
    static std::unique_ptr<TPit37_30> Zeznanie(int zest) {
        auto m = std::make_unique<TPit37_30>();
        m->Wczytaj(zest);
        return m;
    }
    // The set as the editor reads it, with its stamp.
    static std::pair<StanZestawu, int> Edytor(int zest) {
        int znacznik = 0;
        const StanZestawu s = WczytajStan(dm(), Cechy2023(), zest, nullptr, &znacznik);
        return {s, znacznik};
    }

    // What the editor's save and the return's save may write, a line per row.
    std::vector<std::string> Stan() {
        return test::WierszeTabel(db().connection(),
                                  {{"ZESTAW", {"ZEST_ID", "GLOWNY", "WERSJA", "SPOSOB", "PITO", "PITD", "NR_ZMIANY"}},
                                   {"ZALACZ", {"PIT_ID", "SYMBOL", "NR_ZAL", "NR_ZMIANY"}},
                                   {"KWOTY", {"PIT_ID", "NR_POLA", "KWOTA"}}});
    }

    std::unique_ptr<Stanowisko> A, B;
};

// What the editor on the other workstation (B) changes in a set whose return is open on this one.
struct ZmianaZestawu {
    const char* opis;
    const char* wersja;  // as stored before
    std::function<void(StanZestawu&)> zmien;
    bool usunDane;
};

// The editor saved on B: the return's window open on A since before is refused, and B's change
// stays.
TEST_P(EdytorNaDwochStanowiskach, TheEditorsSaveRefusesTheReturnOpenElsewhereSinceBefore) {
    const ZmianaZestawu zmiany[] = {
        {"filing method", "30", [](StanZestawu& s) { s.sposob = 0; }, false},
        {"form version", "29", [](StanZestawu&) {}, false},
        {"main form", "30", [](StanZestawu& s) { s.glowny = form::PIT36; }, true},
        {"attachment added", "30", [](StanZestawu& s) { s.Pod(form::PITD) = 1; }, false},
    };
    int zest = 1000;
    for (const ZmianaZestawu& z : zmiany) {
        SCOPED_TRACE(z.opis);
        Zestaw(zest += 100, z.wersja);
        const auto zeznanie = A->Robi([&] { return Zeznanie(zest); });
        B->Robi([&] {
            auto [s, znacznik] = Edytor(zest);
            z.zmien(s);
            ZapiszZestaw(dm(), Cechy2023(), zest, s, z.usunDane, znacznik);
        });
        const std::vector<std::string> poInnym = Stan();
        A->Robi([&] {
            zeznanie->SetKwota(52, Currency(2000));
            try {
                zeznanie->Zapisz();
                ADD_FAILURE() << "the return saved over the set changed elsewhere";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), TxtFormaZmieniona(false, "PIT-37"));
            }
        });
        EXPECT_EQ(Stan(), poInnym);
    }
}

// The editor open on A since before is refused when the set was saved elsewhere since, by
// another editor or by the return's window, and writes nothing; saved without a change, it
// writes nothing and refuses no window open elsewhere.
TEST_P(EdytorNaDwochStanowiskach, TheEditorIsRefusedOverAChangeOfTheSetAndAnUnchangedOneWritesNothing) {
    const std::pair<const char*, std::function<void(int)>> zmiany[] = {
        {"another editor",
         [](int zest) {
             auto [s, znacznik] = Edytor(zest);
             s.Pod(form::PITD) = 1;
             ZapiszZestaw(dm(), Cechy2023(), zest, s, false, znacznik);
         }},
        {"the return's window",
         [](int zest) {
             const auto m = Zeznanie(zest);
             m->SetKwota(52, Currency(3000));
             m->Zapisz();
         }},
    };
    int zest = 2000;
    for (const auto& [opis, zmien] : zmiany) {
        SCOPED_TRACE(opis);
        Zestaw(zest += 100);
        auto [s, znacznik] = A->Robi([&] { return Edytor(zest); });
        B->Robi([&] { zmien(zest); });
        const std::vector<std::string> poInnym = Stan();
        s.Pod(form::PITO) = 2;
        A->Robi([&] {
            try {
                ZapiszZestaw(dm(), Cechy2023(), zest, s, false, znacznik);
                ADD_FAILURE() << "the editor saved over the set changed elsewhere";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), TxtZmienioneGdzieIndziej("Zestaw został zmieniony", "jego", "zestaw"));
            }
        });
        EXPECT_EQ(Stan(), poInnym);
    }

    Zestaw(zest += 100);
    const auto zeznanie = B->Robi([&] { return Zeznanie(zest); });
    const std::vector<std::string> przed = Stan();
    A->Robi([&] {
        const auto [s, znacznik] = Edytor(zest);
        dm().Baza().resetCounts();
        ZapiszZestaw(dm(), Cechy2023(), zest, s, false, znacznik);
        EXPECT_EQ(dm().Baza().counts().writes(), 0);
        EXPECT_EQ(dm().Baza().transactionCounts().readWrite(), 0);
    });
    EXPECT_EQ(Stan(), przed);
    B->Robi([&] {
        zeznanie->SetKwota(52, Currency(4000));
        EXPECT_NO_THROW(zeznanie->Zapisz());
    });
}

KALVAR_DATABASE_BACKENDS(EdytorNaDwochStanowiskach);

}  // namespace
