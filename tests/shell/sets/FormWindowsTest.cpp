// Opening a form window by kind and version: the listed and registered window gets the id and
// is freed, also when it raises; a listed window not yet registered says so; anything not
// listed does nothing. The list's hooks say when their function is missing.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Deklar.h"
#include "shell/sets/FormWindows.h"
#include "shell/sets/ListHooks.h"
#include "support/RecordingMessages.h"

namespace {

using kalvar::Otwarcie;
namespace form = kalvar::form;

// What the test windows did: "class:id" per Edit, and how many of them are alive.
std::vector<std::string> g_edits;
int g_alive = 0;

template <int Tag>
struct TestWindow {
    TestWindow() { ++g_alive; }
    ~TestWindow() { --g_alive; }
    void Edit(int id) {
        g_edits.push_back(std::to_string(Tag) + ":" + std::to_string(id));
        if (Tag == 99) throw std::runtime_error("nie udało się wczytać");
    }
};

class FormWindows : public ::testing::Test {
protected:
    void SetUp() override {
        g_edits.clear();
        g_alive = 0;
    }
    void TearDown() override {
        for (auto [kind, version] : registered_) kalvar::WyrejestrujOkno(kind, version);
    }
    template <int Tag>
    void Register(std::uint8_t kind, const char* version) {
        kalvar::RejestrujOkno<TestWindow<Tag>>(kind, version);
        registered_.push_back({kind, version});
    }
    kalvar::test::RecordingMessages messages;
    std::vector<std::pair<std::uint8_t, const char*>> registered_;
};

TEST_F(FormWindows, EachVersionReachesItsOwnRegisteredWindowWithTheId) {
    Register<29>(form::PIT37, "29");
    Register<30>(form::PIT37, "30");
    Register<28>(form::PITO, "28");

    EXPECT_EQ(kalvar::OtworzOknoZeznania("PIT-37", "29", 101), Otwarcie::Otwarte);
    EXPECT_EQ(kalvar::OtworzOknoZeznania("PIT-37", "30", 102), Otwarcie::Otwarte);
    EXPECT_EQ(kalvar::OtworzOknoZalacznika("PIT/O", "28", 205), Otwarcie::Otwarte);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"29:101", "30:102", "28:205"}));
    EXPECT_EQ(g_alive, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FormWindows, WhatIsNotListedOpensNothingAndSaysNothing) {
    Register<30>(form::PIT37, "30");
    Register<28>(form::PITO, "28");
    struct Case {
        const char* symbol;
        const char* version;
        bool attachment;
    };
    const Case cases[] = {
        {"PIT-37", "31", false},   // a version edited by hand
        {"PIT-37", "3", false},    // whole texts only
        {"PIT-37", " 30", false},
        {"PIT/BR", "6", true},     // the 2022 PIT/BR has no window
        {"PIT-37", "30", true},    // a main return in the attachment panel
        {"PIT/O", "28", false},    // an attachment as a set's main form
        {"ORD-ZU", "3", true},
        {"", "30", false},
        {"XYZ", "1", true},
    };
    for (const Case& c : cases) {
        const Otwarcie got = c.attachment ? kalvar::OtworzOknoZalacznika(c.symbol, c.version, 7)
                                          : kalvar::OtworzOknoZeznania(c.symbol, c.version, 7);
        EXPECT_EQ(got, Otwarcie::Brak) << c.symbol << " (" << c.version << ")";
    }
    EXPECT_TRUE(g_edits.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FormWindows, AListedWindowNotYetRegisteredSaysSo) {
    ASSERT_FALSE(kalvar::JestZarejestrowane(form::PIT28, "26"));
    EXPECT_EQ(kalvar::OtworzOknoZeznania("PIT-28", "26", 5), Otwarcie::Niedostepne);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, kalvar::MessageKind::Information);
    EXPECT_EQ(messages.messages()[0].text, "Okno formularza PIT-28 (26) nie jest jeszcze dostępne.");
}

TEST_F(FormWindows, AWindowThatRaisesInEditIsFreedAndTheErrorGoesOn) {
    Register<99>(form::PIT37, "30");
    EXPECT_THROW(kalvar::OtworzOknoZeznania("PIT-37", "30", 3), std::runtime_error);
    EXPECT_EQ(g_edits, std::vector<std::string>{"99:3"});
    EXPECT_EQ(g_alive, 0);
}

TEST_F(FormWindows, ALaterRegistrationReplacesTheEarlierAndUnlistedOnesAreRefused) {
    Register<29>(form::PIT37, "30");
    Register<30>(form::PIT37, "30");
    kalvar::OtworzOknoZeznania("PIT-37", "30", 1);
    EXPECT_EQ(g_edits, std::vector<std::string>{"30:1"});

    EXPECT_THROW(kalvar::RejestrujOkno<TestWindow<1>>(form::PIT37, "31"), std::invalid_argument);
    EXPECT_THROW(kalvar::RejestrujOkno<TestWindow<1>>(form::PITBR, "6"), std::invalid_argument);
    EXPECT_THROW(kalvar::RejestrujOkno<TestWindow<1>>(form::ORDZU, "3"), std::invalid_argument);
    EXPECT_FALSE(kalvar::JestZarejestrowane(form::PIT37, "31"));
}

// The tables hold a window for every version a kind has in 2022 or 2023, except the one that
// has no window (PIT/BR 6), and nothing else; each class is named after the form's name stem
// and the version.
TEST(FormWindowTables, ListEveryVersionOfBothYearsButTheOneWithoutAWindow) {
    std::set<std::pair<int, std::string>> expected;
    for (int kind = 1; kind <= 30; ++kind) {
        if (Symbol_PIT(static_cast<std::uint8_t>(kind)).empty()) continue;
        for (int year : {2022, 2023}) {
            kalvar::test::RecordingMessages quiet;  // a kind without a version in a year says so
            const std::string v = Wersja_PIT(static_cast<std::uint8_t>(kind), year);
            if (!v.empty()) expected.insert({kind, v});
        }
    }
    expected.erase({form::PITBR, "6"});

    std::set<std::pair<int, std::string>> listed;
    for (const auto& w : kalvar::OknaZeznan()) {
        EXPECT_GE(w.rodzaj, 1);
        EXPECT_LE(w.rodzaj, 12);
        listed.insert({w.rodzaj, std::string(w.wersja)});
        EXPECT_EQ(w.klasa, "T" + Klasa_PIT(w.rodzaj) + "_" + std::string(w.wersja) + "Frm");
    }
    for (const auto& w : kalvar::OknaZalacznikow()) {
        EXPECT_GE(w.rodzaj, 13);
        EXPECT_LE(w.rodzaj, 30);
        listed.insert({w.rodzaj, std::string(w.wersja)});
        EXPECT_EQ(w.klasa, "T" + Klasa_PIT(w.rodzaj) + "_" + std::string(w.wersja) + "Frm");
    }
    EXPECT_EQ(listed, expected);
}

TEST(ListHooks, AMissingFunctionSaysSoAndASetOneIsCalled) {
    kalvar::test::RecordingMessages messages;
    kalvar::AkcjeListy akcje;
    EXPECT_FALSE(kalvar::WywolajAkcje(akcje.Przelew, 12));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Information);
    EXPECT_EQ(messages.last().text, "Ta funkcja nie jest jeszcze dostępna.");

    int got = 0;
    akcje.Przelew = [&](int id) { got = id; };
    EXPECT_TRUE(kalvar::WywolajAkcje(akcje.Przelew, 12));
    EXPECT_EQ(got, 12);
    EXPECT_EQ(messages.count(), 1u);
}

}  // namespace
