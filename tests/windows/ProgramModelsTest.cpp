// The form windows and the model library linked together, as in the program: every form
// version the program serves finds its model class, so that the list of sets, printing and
// filing can create it even where no window refers to the version's unit.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/Deklar.h"
#include "model/TworzPIT.h"

namespace {

namespace form = kalvar::form;

TEST(ProgramModels, EveryServedFormFindsItsModelInBothYears) {
    const struct {
        std::uint8_t rodzaj;
        bool glowny;
        int odRoku = 2022;  // PIT/BR has a version for 2023 only
        int doRoku = 2023;  // PIT/WZ and PIT/WZR have none for 2023
    } formy[] = {
        {form::PIT16A, true}, {form::PIT28, true},  {form::PIT28S, true}, {form::PIT36L, true}, {form::PIT37, true},
        {form::PIT36S, true}, {form::PIT36LS, true},
        {form::PIT38, true},  {form::PIT39, true},  {form::PITOP, true},  {form::DSF1, true},
        {form::PITO, false},  {form::PITD, false},  {form::PIT2K, false}, {form::PITZG, false},
        {form::PITB, false},  {form::PIT28B, false}, {form::PITIP, false}, {form::PITM, false},
        {form::PITSE, false}, {form::PITWZ, false, 2022, 2022}, {form::PITWZR, false, 2022, 2022},
        {form::PITZ, false},  {form::PITMIT, false}, {form::PITPM, false}, {form::PITNZI, false},
        {form::PITDS, false}, {form::PITBR, false, 2023},
        {form::PIT36, true},
    };
    for (const auto& f : formy) {
        for (const int rok : {2022, 2023}) {
            if (rok < f.odRoku || rok > f.doRoku) continue;
            const int wersja = std::stoi(Wersja_PIT(f.rodzaj, rok));
            const bool jest = f.glowny ? TworcaPitGL(f.rodzaj, wersja) != nullptr
                                       : TworcaZalacz(f.rodzaj, wersja) != nullptr;
            EXPECT_TRUE(jest) << Symbol_PIT(f.rodzaj) << " (" << wersja << "), rok " << rok;
        }
    }
}

}  // namespace
