// Closing a form window as a user closes it, over the PIT-37, PIT-28 and PIT/O windows of stored
// sets: Esc and the close box ask "Zapisać wprowadzone zmiany?" before typed changes are lost
// ("Tak" saves, "Nie" drops, "Anuluj" stays), an unchanged window closes unasked, and "&Anuluj"
// drops the changes without a question. A text a box refuses never stands in the way out: it is
// dropped with the window, and only a valid change asks.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/StrFun.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"
#include "windows/attachments/pito/FPitO_28Frm.h"
#include "windows/main/FPit37_30Frm.h"
#include "windows/main/lumpsum/FPit28_26Frm.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;

// A window kind: how its stored form is made (from the set id; the form's id is returned), the
// window, and an amount box of it.
struct Rodzaj {
    const char* nazwa;
    std::function<int(test::TempDatabase&, int zest)> zapisz;
    std::function<std::unique_ptr<TOknoFormularza>()> okno;
    int pole;
};

const Rodzaj kRodzaje[] = {
    {"PIT-37",
     [](test::TempDatabase& db, int zest) {
         db.exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD) VALUES (" +
                 std::to_string(zest) + ", 2023, 'PIT-37', '30', 0, 'KOWALSKI')");
         return zest;
     },
     [] { return std::make_unique<TPit37_30Frm>(); }, 56},
    {"PIT-28",
     [](test::TempDatabase& db, int zest) {
         db.exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD) VALUES (" +
                 std::to_string(zest) + ", 2023, 'PIT-28', '26', 0, 'NOWAK')");
         return zest;
     },
     [] { return std::make_unique<TPit28_26Frm>(); }, 25},
    {"PIT/O",
     [](test::TempDatabase& db, int zest) {
         db.exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, NAZWISKO_POD) VALUES (" +
                 std::to_string(zest) + ", 2023, 'PIT-37', '30', 0, 1, 'NOWAK')");
         db.exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(zest) +
                 ", " + std::to_string(zest + 1) + ", 1, 'PIT/O', '28', 'P')");
         return zest + 1;
     },
     [] { return std::make_unique<TPitO_28Frm>(); }, 11},
};

enum class Jak { Esc, Krzyzyk, Anuluj };

class Zamykanie : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
    }
    // The stored amount of the form's box in whole units, -1 when none is stored.
    long long zapisana(int id, int pole) {
        return database().scalar("SELECT COALESCE(SUM(CAST(KWOTA AS BIGINT)), -1) FROM KWOTY WHERE PIT_ID = " +
                                 std::to_string(id) + " AND NR_POLA = " + std::to_string(pole));
    }
    // The window of the kind over a new stored form (its id in `id`) whose box holds 100, shown
    // and active.
    std::unique_ptr<TOknoFormularza> otworz(const Rodzaj& r, int& id) {
        id = r.zapisz(database(), zest_ += 10);
        database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(id) + ", " +
                        std::to_string(r.pole) + ", 100)");
        std::unique_ptr<TOknoFormularza> w = r.okno();
        w->Przygotuj(id);
        activate(*w);
        return w;
    }
    static void zamknij(TOknoFormularza& w, Jak jak) {
        switch (jak) {
        case Jak::Esc:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case Jak::Krzyzyk:
            w.close();
            break;
        case Jak::Anuluj:
            QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
            break;
        }
    }
    static inline int zest_ = 9000;
};

TEST_F(Zamykanie, EscAndTheCloseBoxAskBeforeChangesAreLost) {
    struct Przypadek {
        Jak jak;
        const char* wpis;  // typed into the box (the stored amount is 100); nullptr: nothing typed
        std::optional<Odpowiedz> odpowiedz;  // none: no question
        bool otwarte;
        long long zapisana;
    } przypadki[] = {
        {Jak::Esc, nullptr, {}, false, 100},
        {Jak::Krzyzyk, nullptr, {}, false, 100},
        {Jak::Esc, "100,00", {}, false, 100},  // the same amount typed anew is no change
        {Jak::Esc, "777", Odpowiedz::Tak, false, 777},
        {Jak::Krzyzyk, "777", Odpowiedz::Tak, false, 777},
        {Jak::Esc, "777", Odpowiedz::Nie, false, 100},
        {Jak::Krzyzyk, "777", Odpowiedz::Nie, false, 100},
        {Jak::Esc, "777", Odpowiedz::Anuluj, true, 100},
        {Jak::Krzyzyk, "777", Odpowiedz::Anuluj, true, 100},
        {Jak::Anuluj, "777", {}, false, 100},
    };
    for (const Rodzaj& r : kRodzaje) {
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(r.nazwa) + " " + std::to_string(static_cast<int>(p.jak)) + " " +
                         (p.wpis ? p.wpis : "-"));
            int id = 0;
            std::unique_ptr<TOknoFormularza> w = otworz(r, id);
            auto* e = w->kit().control<TGSkEditCalc>(NazwaF(r.pole));
            ASSERT_NE(e, nullptr);
            e->setFocus(Qt::TabFocusReason);
            if (p.wpis) {
                type(e, p.wpis);
                tab();  // left, and the focus back in it: the question hands on nothing more
                e->setFocus(Qt::TabFocusReason);
            }
            if (p.odpowiedz) messages.answer(*p.odpowiedz);
            zamknij(*w, p.jak);
            if (p.odpowiedz) {
                ASSERT_EQ(messages.count(), 1u);
                EXPECT_EQ(messages.last().kind, MessageKind::QuestionCancel);
                EXPECT_EQ(messages.last().text, "Zapisać wprowadzone zmiany?");
            } else {
                EXPECT_TRUE(messages.empty()) << messages.last().text;
            }
            EXPECT_EQ(w->isVisible(), p.otwarte);
            EXPECT_EQ(zapisana(id, r.pole), p.zapisana);
            if (p.otwarte) {
                // Staying keeps what was typed; "&Anuluj" then drops it without a question.
                EXPECT_EQ(e->ValueReal().raw(), 777 * kZl);
                zamknij(*w, Jak::Anuluj);
                EXPECT_FALSE(w->isVisible());
                EXPECT_EQ(messages.count(), 1u);
                EXPECT_EQ(zapisana(id, r.pole), 100);
            }
            EXPECT_EQ(messages.unusedAnswers(), 0u);
            messages.clear();
        }
    }
}

// "abc" in a box, or a negative amount in a box that holds none, refused once or not yet left:
// Esc, the close box and "&Anuluj" each close the window without repeating the refusal. The bad
// text is dropped (the model never took it): Esc and the close box ask only when a valid change
// is pending, and that change alone is what "Tak" saves.
TEST_F(Zamykanie, ABadEntryNeverKeepsTheWindowOpen) {
    struct Przypadek {
        Jak jak;
        const char* zly;     // the text the box refuses
        bool odrzucony;      // left once (refused, the focus back) before closing
        const char* wazny;   // typed into the box and left before the bad text; nullptr: none
        std::optional<Odpowiedz> odpowiedz;
        long long zapisana;
    } przypadki[] = {
        {Jak::Esc, "abc", false, nullptr, {}, 100},
        {Jak::Krzyzyk, "abc", false, nullptr, {}, 100},
        {Jak::Anuluj, "abc", false, nullptr, {}, 100},
        {Jak::Esc, "abc", true, nullptr, {}, 100},
        {Jak::Krzyzyk, "abc", true, nullptr, {}, 100},
        {Jak::Anuluj, "abc", true, nullptr, {}, 100},
        {Jak::Esc, "abc", true, "777", Odpowiedz::Tak, 777},
        {Jak::Krzyzyk, "abc", false, "777", Odpowiedz::Nie, 100},
        {Jak::Anuluj, "abc", true, "777", {}, 100},
    };
    for (const Rodzaj& r : kRodzaje) {
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(r.nazwa) + " " + std::to_string(static_cast<int>(p.jak)) + " " +
                         (p.odrzucony ? "refused " : "") + (p.wazny ? p.wazny : "-"));
            int id = 0;
            std::unique_ptr<TOknoFormularza> w = otworz(r, id);
            auto* e = w->kit().control<TGSkEditCalc>(NazwaF(r.pole));
            ASSERT_NE(e, nullptr);
            e->setFocus(Qt::TabFocusReason);
            if (p.wazny) {
                type(e, p.wazny);
                tab();
                e->setFocus(Qt::TabFocusReason);
            }
            type(e, p.zly);
            if (p.odrzucony) {
                tab();
                ASSERT_EQ(messages.count(), 1u);
                EXPECT_EQ(messages.last().text, "Niepoprawna kwota");
                EXPECT_EQ(QApplication::focusWidget(), e);
                messages.clear();
            }
            if (p.odpowiedz) messages.answer(*p.odpowiedz);
            zamknij(*w, p.jak);
            if (p.odpowiedz) {
                ASSERT_EQ(messages.count(), 1u);
                EXPECT_EQ(messages.last().text, "Zapisać wprowadzone zmiany?");
            } else {
                EXPECT_TRUE(messages.empty()) << messages.last().text;
            }
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(zapisana(id, r.pole), p.zapisana);
            EXPECT_EQ(messages.unusedAnswers(), 0u);
            messages.clear();
        }
    }
}

}  // namespace
