// The list of sets sorted in the program in the order the database's Polish collation gives:
// the same sets listed by the engine's own sort and by the list must come in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/PolishOrder.h"
#include "platform/Text.h"
#include "support/StorageFixture.h"

namespace {

class PolishOrder : public StorageTest {
protected:
    // The sets of 2023 with the names, ids from 1 in the order given (null: a null column).
    void Zestawy(const std::vector<std::pair<const char*, const char*>>& osoby) {
        kalvar::db::Connection& con = db().connection();
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
        kalvar::db::Statement st(con, "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD) "
                                      "VALUES (?, 2023, 'PIT-37', '30', ?, ?)");
        int id = 0;
        for (const auto& [nazwisko, imie] : osoby) {
            st.setInt(0, ++id);
            nazwisko ? st.setString(1, nazwisko) : st.setNull(1);
            imie ? st.setString(2, imie) : st.setNull(2);
            st.execute(tr);
        }
        tr.commit();
    }
    // The ids as the engine sorts them in the collation the list always had.
    std::vector<int> PorzadekBazy() {
        std::vector<int> ids;
        kalvar::db::Connection& con = db().connection();
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
        kalvar::db::Statement st(con, "SELECT ZEST_ID FROM ZESTAW WHERE ROK = 2023 "
                                      "ORDER BY NAZWISKO_POD COLLATE PXW_PLK, IMIE_POD COLLATE PXW_PLK, ZEST_ID");
        for (const kalvar::db::Row& r : st.open(tr)) ids.push_back(r.getInt(0));
        tr.commit();
        return ids;
    }
    std::vector<int> PorzadekListy() {
        std::vector<int> ids;
        for (const recZestawy& z : dm_->OpenZestawy(2023)) ids.push_back(z.Zest_Id);
        return ids;
    }
};

TEST_P(PolishOrder, SurnamesComeInTheOrderTheDatabaseGaveThem) {
    // Stored in no order: Polish letters after their base letter, case and accents of the same
    // letters, double-barrelled names (blank and hyphen before letters), a name that is the
    // start of another, trailing blanks, apostrophes, same names told apart by the first name
    // and then by the set id, empty and null names.
    Zestawy({{"ŻAK", "EWA"},         {"ZAK", "EWA"},          {"ŹREBIEC", "JAN"},     {"ZYGMUNT", "ADAM"},
             {"ŁUKASZEWICZ", "JAN"}, {"LUKAS", "JAN"},        {"LUBICZ", "ŁUCJA"},    {"LUBICZ", "LUCJA"},
             {"ŚLIWA", "ANNA"},      {"SLIWA", "ANNA"},       {"SZYMAŃSKI", "PIOTR"}, {"ŚWIĄTEK", "IGA"},
             {"ĄBEL", "JAN"},        {"ABEL", "JAN"},         {"AZAROWICZ", "JAN"},   {"BĄK", "JAN"},
             {"NOWAK-JELEŃ", "ANNA"}, {"NOWAK JELEŃ", "ANNA"}, {"NOWAK", "ANNA"},      {"NOWAKOWSKA", "ANNA"},
             {"NOWAK-ĆWIK", "ANNA"}, {"Nowak", "anna"},       {"nowak", "Anna"},      {"NOWAK", "ANNA"},
             {"ĆWIK", "JAN"},        {"CWIK", "JAN"},         {"Ćwik", "Jan"},        {"CZAJKA", "JAN"},
             {"ÓDZKA", "EWA"},       {"ODZKA", "EWA"},        {"O'BRIEN", "SEAN"},    {"OBRIEN", "SEAN"},
             {"KOS ", "JAN"},        {"KOS", "JAN"},          {"KOS", "JAN "},        {"KOSA", nullptr},
             {"MÜLLER", "HANS"},     {"MULLER", "HANS"},      {"MÖLLER", "HANS"},     {"ŠTĚPÁNEK", "JIŘÍ"},
             {"", "JAN"},            {nullptr, "JAN"},        {nullptr, nullptr},     {"ĘCKI", "JAN"},
             {"ECKI", "JAN"},        {"EWA", "JAN"},          {"ŃAŃ", "JAN"},         {"NAN", "JAN"}});
    const std::vector<int> baza = PorzadekBazy();
    ASSERT_EQ(baza.size(), 48u);
    EXPECT_EQ(PorzadekListy(), baza);
}

TEST_P(PolishOrder, EveryCharacterOfTheCodePageSortsAsInTheDatabase) {
    // Each character against every other: alone, between letters (where blanks and signs weigh
    // as much as letters), in small and capital letters, and after a letter told apart only
    // by its case.
    std::vector<std::string> teksty;
    for (int b = 0x20; b < 0x100; ++b) {
        const std::string znak = kalvar::cp1250ToUtf8(std::string(1, static_cast<char>(b)));
        if (znak.empty() || znak == "\xEF\xBF\xBD") continue;  // not a character of the code page
        for (const std::string& t : {znak, "A" + znak + "B", "a" + znak, "Á" + znak + "z"}) teksty.push_back(t);
    }
    std::vector<std::pair<const char*, const char*>> osoby;
    for (const std::string& t : teksty) osoby.emplace_back(t.c_str(), "JAN");
    Zestawy(osoby);
    EXPECT_EQ(PorzadekListy(), PorzadekBazy());
}

TEST(PolishSortKey, KeysOfSeveralColumnsCompareAsTheColumnsOneByOne) {
    // A name that is the start of another sorts first whatever follows it in the next column.
    using kalvar::polishSortKey;
    EXPECT_LT(polishSortKey("NOWAK") + polishSortKey("ZYGMUNT"), polishSortKey("NOWAKA") + polishSortKey("ADAM"));
    EXPECT_LT(polishSortKey("", true) + polishSortKey("Z"), polishSortKey("", false) + polishSortKey("A"));
    EXPECT_EQ(polishSortKey("KOS  "), polishSortKey("KOS"));
}

KALVAR_DATABASE_BACKENDS(PolishOrder);

}  // namespace
