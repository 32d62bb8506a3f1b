// The long-lived objects of the layers above the shell: made once at start-up in the order of
// their places, freed in reverse, each global cleared as its object goes.
#include "shell/LongLived.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> zdarzenia;

template <int N>
struct Obiekt {
    Obiekt() { zdarzenia.push_back("+" + std::to_string(N)); }
    ~Obiekt() { zdarzenia.push_back("-" + std::to_string(N)); }
};

Obiekt<1>* pierwszy = nullptr;
Obiekt<2>* drugi = nullptr;
Obiekt<3>* trzeci = nullptr;

TEST(LongLived, MadeByPlaceAndFreedInReverseClearingTheirGlobals) {
    // Registered out of order: the place decides.
    kalvar::registerLongLived(30, [] { return kalvar::longLived(trzeci); });
    kalvar::registerLongLived(10, [] { return kalvar::longLived(pierwszy); });
    kalvar::registerLongLived(20, [] { return kalvar::longLived(drugi); });
    {
        std::vector<kalvar::LongLivedObject> obiekty = kalvar::createLongLived();
        ASSERT_EQ(obiekty.size(), 3u);
        EXPECT_EQ(zdarzenia, (std::vector<std::string>{"+1", "+2", "+3"}));
        EXPECT_EQ(obiekty[0].get(), pierwszy);
        EXPECT_EQ(obiekty[2].get(), trzeci);
        while (!obiekty.empty()) obiekty.pop_back();
    }
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"+1", "+2", "+3", "-3", "-2", "-1"}));
    EXPECT_EQ(pierwszy, nullptr);
    EXPECT_EQ(drugi, nullptr);
    EXPECT_EQ(trzeci, nullptr);
}

}  // namespace
