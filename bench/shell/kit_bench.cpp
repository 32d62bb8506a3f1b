// The window kit on a form of 400 boxes (five pages; amounts with their "..." buttons,
// computed labels, text boxes): building the pages, and redisplaying every box from the model
// as a window does after each changed amount.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "../QtBench.h"
#include "model/FormyCechy.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"

namespace {

constexpr int kPola = 400;

// A model whose 400 boxes are all amounts, printed.
class Model400 : public TPitGL {
public:
    static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit37_30, 1, kPola);
    Model400() : TPitGL(Cechy) {
        UstawPola({{1, kPola, 1, tpKwota, fpZapisOdczyt}});
        for (int n = 1; n <= kPola; n += 3) SetKwota(n, Currency::fromRaw(n * 1234567LL));
    }
    bool GetDruk(int n) const override { return n >= 1 && n <= kPola; }
};

const kalvar::BoxTable& tabela() {
    static const kalvar::BoxTable t = [] {
        kalvar::BoxTable b;
        b.kind = 255;
        b.version = 400;
        static std::vector<std::string> labels;
        labels.reserve(kPola);
        for (int p = 0; p < 5; ++p) b.pages.push_back({"", {{p * 80 + 1, p * 80 + 80}}});
        for (int n = 1; n <= kPola; ++n) {
            labels.push_back(std::to_string(n) + ". Pozycja formularza numer " + std::to_string(n));
            const int page = (n - 1) / 80 + 1;
            const int i = (n - 1) % 80;
            const kalvar::BoxKind kind = n % 10 < 6 ? kalvar::BoxKind::Amount
                                         : n % 10 < 9 ? kalvar::BoxKind::Computed
                                                      : kalvar::BoxKind::Text;
            kalvar::BoxDef d = kalvar::Pole(kind, n, page, i / 4, i % 4, labels.back());
            if (kind == kalvar::BoxKind::Amount) d = d.Kropki();
            b.boxes.push_back(d);
        }
        return b;
    }();
    return t;
}

void BM_BuildPages(benchmark::State& state) {
    for (auto _ : state) {
        QTabWidget pages;
        kalvar::FormKit kit(tabela(), pages);
        benchmark::DoNotOptimize(kit.Pole(kPola));
    }
}
BENCHMARK(BM_BuildPages)->Unit(benchmark::kMillisecond);

void BM_RedisplayAllBoxes(benchmark::State& state) {
    QTabWidget pages;
    kalvar::FormKit kit(tabela(), pages);
    pages.resize(808, 734);
    pages.show();
    Model400 model;
    for (auto _ : state) {
        for (int n = 1; n <= kPola; ++n) PokazWartosc(kit, n, model);
        QApplication::processEvents();  // the repaint that follows
    }
}
BENCHMARK(BM_RedisplayAllBoxes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return UruchomBenchmarkiQt(argc, argv); }
