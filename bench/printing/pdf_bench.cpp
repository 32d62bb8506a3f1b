// The PDF of a whole PIT-36 set of 2023 with 23 attachments (eight PIT/B of each person, five
// PIT/O, PIT/D and PIT/M) on the embedded engine, with the shipped templates: the whole road of
// "Podgląd" of the set written to a PDF file, against the same road that prepares the pages and
// writes nothing (the models, the templates and the report variables), in the same run. The
// difference is what painting the pages into the PDF costs.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BazaBench.h"
#include "../QtBench.h"
#include "core/Globals.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "printing/DrukFrm.h"

namespace {

constexpr int kZest = 1100;

void WypelnijBaze(kalvar::db::Connection& con) {
    const std::string z = std::to_string(kZest);
    con.executeImmediate(
        "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, PITB_POD, PITB_MAL, PITD, PITM_POD, NIP_PES_POD, "
        "NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, "
        "KOD_POCZT_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL, KRAJ_MAL, WOJEW_MAL, POWIAT_MAL, GMINA_MAL, "
        "POSESJA_MAL, MIASTO_MAL, KOD_POCZT_MAL, URZAD) VALUES (" +
        z +
        ", 2023, 'PIT-36', '31', 1, 5, 8, 8, 'T', 'T', '44051401359', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', "
        "'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', '5260250995', 'NOWAK', 'JAN', '1950-01-02', 'POLSKA', "
        "'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', 'PIERWSZY URZĄD SKARBOWY W ŁODZI')");
    for (int n = 60; n <= 420; n += 3) WstawKwote(con, kZest, n, std::to_string(WartoscPola(n) / 10000));
    int pit = 2100;
    const auto zalacznik = [&](const char* symbol, const char* wersja, const char* rodz, int nr) {
        ++pit;
        con.executeImmediate("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                             std::to_string(pit) + ", " + std::to_string(nr) + ", '" + symbol + "', '" + wersja +
                             "', '" + rodz + "')");
        for (int n = 10; n <= 60; n += 2) WstawKwote(con, pit, n, std::to_string(WartoscPola(n + pit) / 10000));
    };
    for (const char* rodz : {"P", "M"})
        for (int nr = 1; nr <= 8; ++nr) zalacznik("PIT/B", "21", rodz, nr);
    for (int nr = 1; nr <= 5; ++nr) zalacznik("PIT/O", "28", "P", nr);
    zalacznik("PIT/D", "31", "P", 1);
    zalacznik("PIT/M", "10", "P", 1);
}

struct Fixture {
    TBazaBench baza{WypelnijBaze};
    QTemporaryDir folder;
    Fixture() {
        UstawKatalogProgramu(KALVAR_DATA_DIR);
        WczytajSlowniki(2023);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// "Podgląd" of the set, its pages written to a PDF file.
void BM_PdfZestawuPit36(benchmark::State& state) {
    Fixture& f = fixture();
    TDrukFrm druk;
    const std::string pdf = f.folder.filePath(QStringLiteral("zestaw.pdf")).toStdString();
    std::size_t strony = 0;
    druk.Pokaz = [&](const kalvar::report::Report& rap, const std::string&) {
        rap.exportPdf(pdf);
        strony = rap.pages().size();
    };
    for (auto _ : state) druk.DrukujZestaw(kZest);
    state.counters["pages"] = static_cast<double>(strony);
    // The file kept where KALVAR_KEEP_PDF says, to compare the PDF of two builds.
    if (const char* keep = std::getenv("KALVAR_KEEP_PDF"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_PdfZestawuPit36)->Unit(benchmark::kMillisecond);

// The same pages prepared and not written: the reference.
void BM_StronyZestawuPit36(benchmark::State& state) {
    fixture();
    TDrukFrm druk;
    std::size_t strony = 0;
    druk.Pokaz = [&](const kalvar::report::Report& rap, const std::string&) { strony = rap.pages().size(); };
    for (auto _ : state) druk.DrukujZestaw(kZest);
    state.counters["pages"] = static_cast<double>(strony);
}
BENCHMARK(BM_StronyZestawuPit36)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return UruchomBenchmarkiQt(argc, argv); }
