// Box tables: names of the controls, the check of a table, derived tables and version maps,
// the rows of parts laid out page by page, masks, registration.
#include "shell/kit/BoxTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace kalvar;

bool mentions(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

BoxTable dwieStrony() {
    BoxTable t;
    t.kind = 255;
    t.version = 2;
    t.pages = {{"Strona &1", {{1, 20}}}, {"Strona &2", {{21, 40}, {60, 60}}}};
    return t;
}

TEST(BoxTable, ControlNamesOfBoxesAndSquares) {
    EXPECT_EQ(controlName(Kwota(52, 1, 0, 0, "52.")), "F52");
    EXPECT_EQ(controlName(Tekst(1, 1, 0, 0, "1.").Nazwa("Pod_Nip")), "Pod_Nip");
    EXPECT_EQ(tickNames(Kratki(9, 1, 0, 0, "9.", "1. indywidualnie|2. wspólnie|3. wdowa")),
              (std::vector<std::string>{"F9_1", "F9_2", "F9_3"}));
    EXPECT_EQ(tickNames(Kratki(34, 1, 0, 0, "", "")), std::vector<std::string>{"F34"});
    EXPECT_EQ(tickNames(Kratki(158, 1, 0, 0, "158.", "1. podatnik|2. małżonek").Nazwa("FOsobaZgl")),
              (std::vector<std::string>{"FOsobaZgl_1", "FOsobaZgl_2"}));
    EXPECT_EQ(tickCaptions(Kratki(9, 1, 0, 0, "", "a|b")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(displayFormat(Kwota(1, 1, 0, 0, "")), "#,##0.00");
    EXPECT_EQ(displayFormat(Zlote(1, 1, 0, 0, "")), "#,##0");
    EXPECT_EQ(displayFormat(Kwota(1, 1, 0, 0, "").Format("###0")), "###0");
}

TEST(BoxTable, ASoundTableHasNoProblems) {
    BoxTable t = dwieStrony();
    t.boxes = {Naglowek(1, 0, "A. NAGŁÓWEK"),
               Tekst(1, 1, 1, 0, "1. NIP").Nazwa("Pod_Nip"),
               Kwota(2, 1, 1, 1, "2. Kwota").Kropki(),
               Pole(BoxKind::Button, 2, 1, 1, 1, "»").Nazwa("WstawBtn"),
               Wyliczone(30, 2, 0, 0, "30. Suma"),
               Kwota(60, 2, 0, 1, "60. Kwota")};
    EXPECT_EQ(boxTableProblems(t), std::vector<std::string>{});
    EXPECT_EQ(t.maxBox(), 60);
    EXPECT_EQ(t.pageOf(2), 1);
    EXPECT_EQ(t.pageOf(60), 2);
    EXPECT_EQ(t.pageOf(50), 0);
}

TEST(BoxTable, ProblemsOfATable) {
    struct Case {
        std::vector<BoxDef> boxes;
        std::string problem;
    };
    const Case cases[] = {
        {{Kwota(2, 1, 0, 0, "2."), Tekst(3, 1, 0, 1, "3.").Nazwa("f2")}, "name f2 used twice"},
        {{Kratki(4, 1, 0, 0, "4.", "a|b"), Tekst(5, 1, 0, 1, "").Nazwa("F4_2")}, "name F4_2 used twice"},
        {{Tekst(5, 1, 0, 1, "").Nazwa("b6"), Kwota(6, 1, 0, 0, "6.")}, "name b6 used twice"},
        {{Kwota(25, 1, 0, 0, "25.")}, "box 25 is on page 1 but the jump leads to page 2"},
        {{Kwota(50, 2, 0, 0, "50.")}, "box 50 is on page 2 outside its ranges"},
        {{Tekst(7, 1, 0, 0, "7.").Kropki()}, "button btn7 beside no amount edit F7"},
        {{Kwota(7, 1, 0, 0, "7.").Nazwa("FKwota").Kropki()}, "button btn7 beside no amount edit F7"},
        {{Kwota(8, 3, 0, 0, "8.")}, "page 3 does not exist"},
        {{Kwota(0, 1, 0, 0, "Bez numeru")}, "wrong box number 0"},
        {{Pole(BoxKind::Label, 0, 1, 0, 0, "opis")}, "a label or button without a name"},
    };
    for (const auto& c : cases) {
        BoxTable t = dwieStrony();
        t.boxes = c.boxes;
        const auto problems = boxTableProblems(t);
        EXPECT_TRUE(mentions(problems, c.problem)) << c.problem << "\n" << ::testing::PrintToString(problems);
    }
    BoxTable t = dwieStrony();
    t.pages[1].ranges.push_back({15, 22});
    EXPECT_TRUE(mentions(boxTableProblems(t), "ranges of pages 1 and 2 overlap"));
    // A page without ranges is never a jump target: its boxes need none.
    t = dwieStrony();
    t.pages.push_back({"Strona &3", {}});
    t.boxes = {Tekst(70, 3, 0, 0, "70. Pełnomocnik")};
    EXPECT_EQ(boxTableProblems(t), std::vector<std::string>{});
}

TEST(BoxTable, ASiblingVersionDerivesItsTable) {
    BoxTable base = dwieStrony();
    base.boxes = {Kwota(2, 1, 0, 0, "2. Przychód").Kropki(), Wyliczone(3, 1, 0, 1, "3. Dochód"),
                  Tekst(4, 1, 1, 0, "4. Tytuł").Nazwa("FTytul"), Kwota(5, 1, 1, 1, "5. Ulga")};
    BoxTable t = deriveBoxTable(
        base, 255, 1, {{"Strona &1", {{1, 30}}}},
        [](BoxTable& nowa, BoxDef d) -> std::optional<BoxDef> {
            if (d.nr == 5) return std::nullopt;  // not in this version
            return renumberBox(nowa, d, d.nr + 10);
        },
        {Kwota(20, 1, 2, 0, "20. Nowe")});
    ASSERT_EQ(t.boxes.size(), 4u);
    EXPECT_EQ(t.boxes[0].nr, 12);
    EXPECT_EQ(t.boxes[0].label, "12. Przychód");
    EXPECT_TRUE(t.boxes[0].dots);
    EXPECT_EQ(controlName(t.boxes[0]), "F12");
    EXPECT_EQ(t.boxes[2].label, "14. Tytuł");
    EXPECT_EQ(controlName(t.boxes[2]), "FTytul");
    EXPECT_EQ(t.boxes[3].label, "20. Nowe");
    EXPECT_EQ(boxTableProblems(t), std::vector<std::string>{});
    // The base is unchanged, and the texts stay valid when the table is moved.
    EXPECT_EQ(base.boxes[0].label, "2. Przychód");
    BoxTable moved = std::move(t);
    EXPECT_EQ(moved.boxes[1].label, "13. Dochód");
}

TEST(BoxTable, MasksOfTheLayoutsInQtNotation) {
    EXPECT_EQ(qtInputMask("99999999999;0;_"), "00000000000;_");
    EXPECT_EQ(qtInputMask(">ll99aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;1;_"), ">aa00nnnnnnnnnnnnnnnnnnnnnnnnnnnnnn;_");
    EXPECT_EQ(qtInputMask(">llllllaaaaa;1;_"), ">aaaaaannnnn;_");
    EXPECT_EQ(qtInputMask(">lll;1;_"), ">aaa;_");
    EXPECT_EQ(qtInputMask("00-000;1; "), "99-999; ");
    EXPECT_EQ(qtInputMask("LL\\0"), "AA\\0;_");  // an escaped literal stays literal
    EXPECT_EQ(qtInputMask("0 h"), "9 \\h;_");    // a literal that Qt would read as a mask letter
}

// A version's numbers from another's: ranges moved by an offset or dropped, the first range that
// holds a number deciding; a list (or a page's jump ranges) follows its boxes.
TEST(BoxTable, AVersionMapRenumbersBoxesAndLists) {
    const BoxNumberMap m{Usun(6, 8), Przesun(9, 11, -3), Przesun(12, 51, -2), Przesun(50, 60, 5), Przesun(167, 167, 1)};
    const struct {
        int n, expected;
    } cases[] = {{1, 1}, {6, 0}, {8, 0}, {9, 6}, {11, 8}, {12, 10}, {51, 49}, {52, 57}, {60, 65}, {61, 61}, {167, 168}};
    for (const auto& c : cases) EXPECT_EQ(m(c.n), c.expected) << c.n;
    // 9..11 go to 6..8 beside 5, 12 to 10 (no 9 among them); 50 and 51 are held by the range
    // before the later one.
    std::vector<std::pair<int, int>> mapped;
    for (const BoxRange& r : m(std::vector<BoxRange>{{5, 12}, {50, 51}, {167, 167}})) mapped.emplace_back(r.from, r.to);
    EXPECT_EQ(mapped, (std::vector<std::pair<int, int>>{{5, 8}, {10, 10}, {48, 49}, {168, 168}}));
}

TEST(BoxTable, ASiblingVersionDerivesItsTableThroughAVersionMap) {
    BoxTable base = dwieStrony();
    base.boxes = {Kwota(2, 1, 0, 0, "2. Przychód").Kropki(), Wyliczone(3, 1, 0, 1, "3. Dochód"),
                  Tekst(4, 1, 1, 0, "4. Tytuł").Nazwa("FTytul"), Kwota(5, 1, 1, 1, "5. Ulga"),
                  Naglowek(1, 2, "A. Część")};
    int seen = 0;
    const BoxTable t = deriveBoxTable(base, 255, 1, {{"Strona &1", {{1, 30}}}},
                                      BoxNumberMap{Usun(5, 5), Przesun(2, 4, 10)},
                                      [&seen](BoxTable&, BoxDef d) -> std::optional<BoxDef> {
                                          ++seen;  // dropped boxes never come here, renumbered ones do
                                          if (d.nr == 13) d.label = "13. Dochód roczny";
                                          return d;
                                      });
    EXPECT_EQ(seen, 4);
    ASSERT_EQ(t.boxes.size(), 4u);
    EXPECT_EQ(t.boxes[0].nr, 12);
    EXPECT_EQ(t.boxes[0].label, "12. Przychód");
    EXPECT_TRUE(t.boxes[0].dots);
    EXPECT_EQ(t.boxes[1].label, "13. Dochód roczny");
    EXPECT_EQ(controlName(t.boxes[2]), "FTytul");
    EXPECT_EQ(t.boxes[3].label, "A. Część");
}

// A table laid out in one version's numbers and words becomes the other's in place: boxes
// renumbered with their labels or dropped, headings reworded by their text and named labels by
// their name (an empty text drops them), elements of no box left as they are, the pages kept.
TEST(BoxTable, AVersionMapTurnsALaidOutTableIntoTheOtherVersions) {
    BoxTable t = versionTable(255, {.version = 3, .pages = {{"Strona &1", {{1, 9}}}}});
    EXPECT_EQ(t.kind, 255);
    EXPECT_EQ(t.version, 3);
    t.boxes = {Naglowek(1, 0, "A. CZĘŚĆ"),         Kwota(6, 1, 1, 0, "6. Przychód").Kropki(),
               Etykieta("lblA", 1, 2, 0, "Opis"),   Kratki(7, 1, 2, 1, "7. Zgoda", "1. tak"),
               Naglowek(1, 3, "B. USUNIĘTA"),       Tekst(8, 1, 4, 0, "8. Uwagi"),
               Etykieta("lblB", 1, 5, 0, "Stary"),  Wyliczone(9, 1, 5, 1, "Razem (9)"),
               Etykieta("lblC", 1, 6, 0, "Zostaje")};
    applyVersionMap(t, {.numbers = {Usun(8, 8), Przesun(6, 7, 10)},
                        .headings = {{"A. CZĘŚĆ", "A. Część"}, {"B. USUNIĘTA", ""}},
                        .labels = {{"lblA", ""}, {"lblB", "Nowy"}}});
    std::vector<std::string> got;
    for (const BoxDef& d : t.boxes)
        got.push_back(std::to_string(d.nr) + " " + std::string(d.label) + " r" + std::to_string(d.row));
    EXPECT_EQ(got, (std::vector<std::string>{"0 A. Część r0", "16 16. Przychód r1", "17 17. Zgoda r2", "0 Nowy r5",
                                             "9 Razem (9) r5", "0 Zostaje r6"}));
    EXPECT_TRUE(t.boxes[1].dots);
    ASSERT_EQ(t.pages.size(), 1u);
    EXPECT_EQ(t.pages[0].ranges[0].to, 9);

    // Derived from a kept table through the same map, with the version's own pages.
    static const BoxTable base = [] {
        BoxTable b = dwieStrony();
        b.boxes = {Naglowek(1, 0, "A. CZĘŚĆ"), Kwota(6, 1, 1, 0, "6. Przychód")};
        return b;
    }();
    const BoxTable d = deriveBoxTable(base, 255, 4, {{"Strona &1", {{1, 20}}}},
                                      VersionMap{.numbers = {Przesun(6, 6, 1)}, .headings = {{"A. CZĘŚĆ", "A. Część"}}});
    ASSERT_EQ(d.boxes.size(), 2u);
    EXPECT_EQ(d.boxes[0].label, "A. Część");
    EXPECT_EQ(d.boxes[1].label, "7. Przychód");
    EXPECT_EQ(d.version, 4);
    EXPECT_EQ(d.pages.size(), 1u);
}

// Parts laid out page by page: each page's rows go on from where its last part ended.
TEST(BoxTable, TableRowsKeepEachPagesNextRow) {
    TableRows w(2);
    EXPECT_EQ(w(1), 0);
    EXPECT_EQ(w(1, 2), 1);
    EXPECT_EQ(w(2), 0);
    EXPECT_EQ(w(1), 3);
    EXPECT_EQ(w(2, 3), 1);
    EXPECT_EQ(w(2), 4);
    EXPECT_THROW(w(3), std::out_of_range);
}

const BoxTable& registered() {
    static const BoxTable t = [] {
        BoxTable b = dwieStrony();
        b.boxes = {Kwota(1, 1, 0, 0, "1.")};
        return b;
    }();
    return t;
}

TEST(BoxTable, RegisteredByKindAndVersion) {
    registerBoxTable(254, 7, registered);
    EXPECT_EQ(findBoxTable(254, 7), &registered());
    EXPECT_EQ(findBoxTable(254, 8), nullptr);
    const auto all = allBoxTables();
    EXPECT_NE(std::find(all.begin(), all.end(), &registered()), all.end());
}

}  // namespace
