// Every box table the windows register is sound: unique control names, every edited box on
// the page its number's jump leads to, "..." buttons only beside amount edits.
#include <gtest/gtest.h>

#include "shell/kit/BoxTable.h"

namespace {

TEST(BoxTables, EveryRegisteredTableIsSound) {
    const auto tables = kalvar::allBoxTables();
    if (tables.empty()) GTEST_SKIP() << "no form window has registered a box table yet";
    for (const kalvar::BoxTable* t : tables)
        EXPECT_EQ(kalvar::boxTableProblems(*t), std::vector<std::string>{})
            << "form kind " << int(t->kind) << ", version " << t->version;
}

}  // namespace
