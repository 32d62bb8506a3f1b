// "New sets from last year's" for an office of 1,000 and of 5,000 clients: every client has a
// PIT-37 of 2022 (every second one with a PIT/O of one child) and none of 2023 yet; the window
// lists them, all are ticked, and "Start" makes them (the list is then read again). Each run
// starts from a fresh database, made outside the timing. The ratio of the two times shows
// whether the work grows with the square of the number of clients.
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <array>
#include <memory>
#include <string>

#include "../BazaBench.h"
#include "../QtBench.h"
#include "core/dictionaries/Pozycje.h"
#include "core/komun.h"
#include "shell/sets/NowePity.h"

namespace {

// Messages of the window (the count of made sets) go nowhere.
struct Cisza final : kalvar::MessageHandler {
    bool show(const kalvar::Message&) override { return true; }
};

std::unique_ptr<TBazaBench> Baza(int klientow) {
    return std::make_unique<TBazaBench>([klientow](kalvar::db::Connection& con) {
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
        kalvar::db::Statement zestaw(con,
                                     "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, CEL_ZLOZ, SPOSOB, URZAD, NIP_PES_POD, "
                                     "NAZWISKO_POD, IMIE_POD, DATAUR_POD, MIASTO_POD, PITO) "
                                     "VALUES (?, 2022, 'PIT-37', '29', 1, 1, 'URZĄD SKARBOWY', ?, ?, 'JAN', '1970-01-01', 'ŁÓDŹ', ?)");
        kalvar::db::Statement zal(con, "INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (?, ?, 1, 'PIT/O', '27', 'P')");
        kalvar::db::Statement tekst(con, "INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (?, ?, ?)");
        std::array<int, 10> p{};
        poz_PitO_Dziecko(1, 27, p);
        for (int i = 0; i < klientow; ++i) {
            const int zest = 1 + i;
            const bool pitO = i % 2 == 0;
            zestaw.setInt(0, zest).setString(1, std::to_string(70010100000LL + i)).setString(2, "KLIENT-" + std::to_string(i));
            zestaw.setInt(3, pitO ? 1 : 0).execute(tr);
            if (!pitO) continue;
            const int pit = 1000000 + zest;
            zal.setInt(0, zest).setInt(1, pit).execute(tr);
            tekst.setInt(0, pit).setInt(1, p[0]).setString(2, std::to_string(10210100000LL + i)).execute(tr);
        }
        kalvar::db::Statement(con, "UPDATE GENER SET NEXT_ID = 2000000").execute(tr);
        tr.commit();
    });
}

void BM_NoweZestawy(benchmark::State& state) {
    const int klientow = static_cast<int>(state.range(0));
    Cisza cisza;
    kalvar::MessageHandler* dawny = kalvar::setMessageHandler(&cisza);
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = Baza(klientow);
        state.ResumeTiming();
        TfrmNowePity okno;
        okno.RokZrodlowy = 2022;
        okno.RokDocelowy = 2023;
        okno.WczytajListe();
        okno.ZaznaczBtnClick();
        okno.StartBtnClick();
        benchmark::DoNotOptimize(okno.EdLista->count());
        state.PauseTiming();
        if (baza->dm->Baza().counts().insert < klientow) state.SkipWithError("not every set was made");
        baza.reset();
        state.ResumeTiming();
    }
    kalvar::setMessageHandler(dawny);
    state.counters["clients"] = klientow;
}
BENCHMARK(BM_NoweZestawy)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return UruchomBenchmarkiQt(argc, argv); }
