// The frame of every form window over a small attachment model: amounts handed to the model
// and redisplayed, the window's departures (own parts, redisplay without the changed-test, the
// warning grid), the verification page, saving, a save the database refuses, the notes and the
// mouse wheel.
#include "windows/frame/OknoFormularza.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include "core/StrFun.h"
#include "shell/Edytor.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "support/model/TestZal.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;

const BoxTable& tabela() {
    static const BoxTable t{255,
                            1,
                            {{"Strona &1", {{1, 20}}}, {"Strona &2", {{30, 40}}}},
                            {Kwota(1, 1, 0, 0, "1. Przychód").Kropki(), Kwota(2, 1, 0, 1, "2. Koszty"),
                             Pole(BoxKind::Label, 2, 1, 0, 1, "").Nazwa("lbl2"), Wyliczone(20, 1, 1, 0, "20. Razem"),
                             Kwota(3, 1, 2, 0, "3."), Kwota(4, 1, 3, 0, "4."), Kwota(5, 1, 4, 0, "5."),
                             Kwota(6, 1, 5, 0, "6."), Kwota(30, 2, 0, 0, "30. Inne")}};
    return t;
}

OpisOkna opis() {
    return {.tabela = &tabela(),
            .klasa = "TTestZalFrm",
            .ostatniePole = 40,
            .szerokosc = 400,
            .wysokosc = 220,
            .wprowadzane = {{1, 6}, {30, 30}},
            .stale = {},
            .kwoty = {{1, 6}, {30, 30}},
            .kropki = {{1, 1}},
            .pokazywane = {{1, 6}, {20, 20}, {30, 30}},
            .stronyKolka = {}};
}

class Okno : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        pit = ++ostatni;
        storeTestAttachment(pit, "Uwagi do zestawu");
    }
    TOknoFormularza& otworz(OpcjeOkna opcje = {}) {
        okno = std::make_unique<TOknoFormularza>(opis(), std::make_unique<ModelFormy<TTestZal>>(), opcje);
        okno->Przygotuj(pit);
        activate(*okno);
        return *okno;
    }
    TTestZal& model() const { return static_cast<TTestZal&>(*okno->modelOkna().Zalacznik()); }
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    long long zapisane(int n) {
        return database().scalar("SELECT COALESCE(SUM(CAST(KWOTA * 10000 AS BIGINT)), -1) FROM KWOTY WHERE PIT_ID = " +
                                 std::to_string(pit) + " AND NR_POLA = " + std::to_string(n));
    }

    std::unique_ptr<TOknoFormularza> okno;
    int pit = 0;
    static inline int ostatni = 8000;
};

// Leaving a box hands its value on and redisplays every box; unchanged, the common frame
// redisplays nothing, a window that asks for it redisplays always. An own part goes to its
// own setter and always redisplays, the whole shown beneath it.
TEST_F(Okno, AmountLeavesReachTheModelAndTheRedisplayFollows) {
    struct Przypadek {
        bool tylkoZmienione;
        const char* poNiezmienionym;
    };
    for (const Przypadek& p : {Przypadek{true, "x"}, Przypadek{false, "7,00"}}) {
        SCOPED_TRACE(p.tylkoZmienione);
        OpcjeOkna o;
        o.tylkoZmienione = p.tylkoZmienione;
        o.pola2 = {{2, 2}};
        otworz(o);
        EXPECT_EQ(okno->windowTitle().toStdString(), model().GetTytul());
        type(F(1), "5");
        tab();
        EXPECT_EQ(model().GetKwota(1).raw(), 5 * kZl);
        type(F(2), "2");
        tab();
        auto* razem = okno->kit().control<QLabel>("F20");
        EXPECT_EQ(razem->text(), QStringLiteral("7,00"));
        EXPECT_EQ(okno->kit().control<QLabel>("lbl2")->text(), QStringLiteral("2,00"));
        razem->setText("x");
        F(1)->setFocus();
        tab();
        EXPECT_EQ(razem->text().toStdString(), p.poNiezmienionym);
        razem->setText("x");
        F(2)->setFocus();
        tab();
        EXPECT_EQ(razem->text(), QStringLiteral("7,00"));  // an own part redisplays always
        type(F(1), "");
        tab();
        EXPECT_TRUE(model().GetPusta(1));
        EXPECT_EQ(razem->text(), QStringLiteral("2,00"));
    }
}

TEST_F(Okno, VerificationRunsWhenItsPageOpensAndLeadsToTheBox) {
    for (const bool ostrzezenia : {false, true}) {
        SCOPED_TRACE(ostrzezenia);
        OpcjeOkna o;
        o.ostrzezenia = ostrzezenia;
        TOknoFormularza& w = otworz(o);
        EXPECT_TRUE(w.IdzDoPola(30));  // a jump from code is no visit of the page: nothing verifies
        EXPECT_EQ(w.PageControl->currentIndex(), 1);
        EXPECT_TRUE(w.BladPan->text().isEmpty());
        w.PageControl->setCurrentWidget(w.TabWeryf);
        ASSERT_EQ(w.BledyGrid->rowCount(), 1);
        EXPECT_EQ(w.BledyGrid->item(0, 1)->text(), QStringLiteral("Kwota nie podana"));
        EXPECT_EQ(w.BladPan->text(), QStringLiteral(" Liczba błędów: 1"));
        EXPECT_EQ(w.OstGrid->rowCount(), 0);

        const QPoint at = w.BledyGrid->visualItemRect(w.BledyGrid->item(0, 1)).center();
        QTest::mouseClick(w.BledyGrid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.BledyGrid->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(w.PageControl->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), F(1));

        // Typed and not left: the next visit verifies with it.
        type(F(1), "3");
        w.PageControl->setCurrentWidget(w.TabWeryf);
        EXPECT_EQ(w.BledyGrid->rowCount(), 0);
        EXPECT_EQ(w.BladPan->text(), QStringLiteral(" W formularzu nie znaleziono błędów"));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Okno, ZapiszStoresAnulujDropsAndARefusedSaveKeepsTheWindow) {
    TOknoFormularza& w = otworz();
    type(F(1), "10");
    QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(zapisane(1), -1);

    database().exec("CREATE EXCEPTION E_KWOTY_OKNO 'Zapis kwot zablokowany'");
    database().exec("CREATE TRIGGER T_KWOTY_OKNO FOR KWOTY BEFORE INSERT AS BEGIN IF (NEW.PIT_ID = " +
                    std::to_string(pit) + " AND NEW.KWOTA = 13) THEN EXCEPTION E_KWOTY_OKNO; END");
    TOknoFormularza& v = otworz();
    type(F(1), "10");
    type(F(6), "13");
    QTest::mouseClick(v.PostBtn, Qt::LeftButton);
    EXPECT_TRUE(v.isVisible());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_NE(messages.last().text.find("Zapis kwot zablokowany"), std::string::npos);
    EXPECT_EQ(zapisane(1), -1);  // nothing of the save was kept
    EXPECT_EQ(model().GetKwota(6).raw(), 13 * kZl);

    type(F(6), "12");
    QTest::mouseClick(v.PostBtn, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(zapisane(1), 10 * kZl);
    EXPECT_EQ(zapisane(6), 12 * kZl);
    database().exec("DROP TRIGGER T_KWOTY_OKNO");
    database().exec("DROP EXCEPTION E_KWOTY_OKNO");
}

TEST_F(Okno, ASaveOverBoxesSavedElsewhereSinceOpeningIsRefusedAndTheWindowKeepsWhatWasTyped) {
    TOknoFormularza& w = otworz();
    {
        // The same attachment opened and saved in another window (or at another workstation).
        TTestZal inny;
        inny.Wczytaj(pit);
        inny.SetKwota(2, Currency(7));
        inny.Zapisz();
    }
    type(F(1), "10");
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_NE(messages.last().text.find("Załącznik PIT/B został zmieniony w innym oknie lub na innym stanowisku"),
              std::string::npos)
        << messages.last().text;
    EXPECT_EQ(zapisane(1), -1);
    EXPECT_EQ(zapisane(2), 7 * kZl);
    EXPECT_EQ(model().GetKwota(1).raw(), 10 * kZl);
    EXPECT_EQ(F(1)->Value().raw(), 10 * kZl);

    // Closed with Anuluj and opened again, it shows the other change and saves.
    QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
    TOknoFormularza& v = otworz();
    EXPECT_EQ(model().GetKwota(2).raw(), 7 * kZl);
    type(F(1), "10");
    QTest::mouseClick(v.PostBtn, Qt::LeftButton);
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(zapisane(1), 10 * kZl);
    EXPECT_EQ(zapisane(2), 7 * kZl);
}

TEST_F(Okno, NotesOfTheSetAreShownAndEditedFromTheirPage) {
    TOknoFormularza& w = otworz();
    EXPECT_EQ(w.Editor->toPlainText(), QStringLiteral("Uwagi do zestawu"));
    EXPECT_TRUE(w.Editor->isReadOnly());
    w.PageControl->setCurrentWidget(w.TabNotatki);
    runModal(
        [&] {
            QTest::mouseClick(w.Panel1, Qt::LeftButton);
            return 0;
        },
        [](QWidget& d) {
            auto& e = dynamic_cast<TEditorFrm&>(d);
            e.Editor->setPlainText(QStringLiteral("Nowe uwagi"));
            EXPECT_TRUE(e.Zapisz());
            e.close();
        });
    EXPECT_EQ(w.Editor->toPlainText(), QStringLiteral("Nowe uwagi"));
}

// One line a notch on the current form page, wherever the wheel turns in the window.
TEST_F(Okno, TheWheelScrollsTheFormPageByOneLine) {
    TOknoFormularza& w = otworz();
    QScrollBar* pasek = w.kit().scrollBox(1)->verticalScrollBar();
    ASSERT_GT(pasek->maximum(), pasek->singleStep());
    const auto kolko = [&](QWidget* nad, int delta) {
        QWheelEvent e(QPointF(5, 5), nad->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(nad, &e);
    };
    kolko(w.kit().scrollBox(1)->viewport(), -120);
    EXPECT_EQ(pasek->value(), pasek->singleStep());
    kolko(&w, -240);  // as the buttons above the pages pass it on
    EXPECT_EQ(pasek->value(), 3 * pasek->singleStep());
    kolko(w.kit().scrollBox(1)->viewport(), 120);
    EXPECT_EQ(pasek->value(), 2 * pasek->singleStep());
    w.PageControl->setCurrentWidget(w.TabNotatki);
    kolko(&w, -120);
    EXPECT_EQ(pasek->value(), 2 * pasek->singleStep());
}

// A box of every amount kind, as the windows build them, over the test attachment: 1 złoty and
// grosze, 14 whole złoty, 11 percent, 13 months, 12 a year.
const BoxTable& tabelaRodzajow() {
    static const BoxTable t{255,
                            1,
                            {{"Strona &1", {{1, 20}}}},
                            {Kwota(1, 1, 0, 0, "1. Kwota"), Zlote(14, 1, 1, 0, "14. Złote"),
                             Pole(BoxKind::Percent, 11, 1, 2, 0, "11. Procent"),
                             Pole(BoxKind::Months, 13, 1, 3, 0, "13. Miesiące"), Pole(BoxKind::Year, 12, 1, 4, 0, "12. Rok"),
                             Kwota(2, 1, 5, 0, "2. Dalej")}};
    return t;
}

class Rodzaje : public Okno {
protected:
    TOknoFormularza& otworz() {
        okno = std::make_unique<TOknoFormularza>(OpisOkna{.tabela = &tabelaRodzajow(),
                                                          .klasa = "TTestRodzajeFrm",
                                                          .ostatniePole = 20,
                                                          .szerokosc = 400,
                                                          .wysokosc = 300,
                                                          .wprowadzane = {{1, 2}, {11, 14}},
                                                          .stale = {},
                                                          .kwoty = {{1, 2}, {11, 14}},
                                                          .kropki = {},
                                                          .pokazywane = {{1, 2}, {11, 14}},
                                                          .stronyKolka = {}},
                                                 std::make_unique<ModelFormy<TTestZal>>());
        okno->Przygotuj(pit);
        activate(*okno);
        return *okno;
    }
    // A click at the left edge of the box's text, as the user enters a box with the mouse.
    static void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, w->height() / 2)); }
};

// Every amount kind: entered with the mouse, the typing replaces the whole amount (a second
// click places the caret); a text that is no amount is refused where it was typed and the
// model keeps its value; an amount beyond what a box takes is refused, and the corrected one
// is taken. A month or a year box takes no more digits than its length.
TEST_F(Rodzaje, EveryAmountKindReplacesOnClickAndRefusesWhatIsNoAmount) {
    struct Przypadek {
        int nr;
        const char* poczatkowa;   // typed first
        const char* pokazana;     // shown then
        const char* nowa;         // typed after a click into the box
        std::int64_t wartosc;     // taken, in whole units
        const char* zaDuza;       // refused as too large (nullptr: the box's length prevents it)
        const char* zaDlugaPokazana;  // a long number typed into a box of a length: what stays
        const char* poprawiona;       // the correction, taken
    } przypadki[] = {
        {1, "6000", "6\u00A0000,00", "7000", 7000, "10 000 000 000 000", nullptr, "12"},
        {14, "1500", "1\u00A0500", "7", 7, "99999999999999", nullptr, "12"},
        {11, "19", "19,00 %", "4", 4, "1e30", nullptr, "12"},
        {13, "6", "6", "9", 9, nullptr, "20", "11"},
        {12, "2004", "2004", "2019", 2019, nullptr, "2020", "2021"},
    };
    otworz();
    auto* dalej = F(2);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nr);
        TGSkEditCalc* e = F(p.nr);
        ASSERT_NE(e, nullptr);
        type(e, p.poczatkowa);
        dalej->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(e->text(), QString::fromUtf8(p.pokazana));

        klik(e);
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(e->selectedText(), e->text());
        keys(e, p.nowa);
        tab();
        EXPECT_EQ(model().GetKwota(p.nr).raw(), p.wartosc * kZl);

        // A second click places the caret: the typing goes in beside what is there.
        klik(e);
        klik(e);
        EXPECT_FALSE(e->hasSelectedText());
        EXPECT_EQ(e->cursorPosition(), 0);

        type(e, "abc");
        tab();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna kwota"});
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(e->text(), QStringLiteral("abc").left(e->maxLength()));
        EXPECT_EQ(model().GetKwota(p.nr).raw(), p.wartosc * kZl);
        messages.clear();

        if (p.zaDuza) {
            type(e, p.zaDuza);
            tab();
            EXPECT_EQ(messages.texts(), std::vector<std::string>{KwotaPozaZakresem().what()});
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(e->text(), QString::fromUtf8(p.zaDuza));
            EXPECT_EQ(model().GetKwota(p.nr).raw(), p.wartosc * kZl);
            messages.clear();
        } else {
            type(e, "2020123");
            EXPECT_EQ(e->text(), QString::fromUtf8(p.zaDlugaPokazana));
        }
        // The correction is taken by the next leave.
        type(e, p.poprawiona);
        tab();
        EXPECT_NE(QApplication::focusWidget(), e);
        EXPECT_EQ(model().GetKwota(p.nr).raw(), QString::fromUtf8(p.poprawiona).toLongLong() * kZl);
        EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(beeps(), 0);
}

// Esc and the close box ask before changes are dropped, past a text a box refuses.
TEST_F(Okno, EscWithChangesAsksAndARefusedSaveKeepsTheWindow) {
    TOknoFormularza& w = otworz();
    {
        // Saved meanwhile in another window: this window's save is refused.
        TTestZal inny;
        inny.Wczytaj(pit);
        inny.SetKwota(2, Currency(7));
        inny.Zapisz();
    }
    type(F(1), "13");  // not left: Esc hands it on first
    messages.answer(Odpowiedz::Tak);
    QTest::keyClick(F(1), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.messages()[0].text, "Zapisać wprowadzone zmiany?");
    EXPECT_EQ(messages.messages()[0].kind, MessageKind::QuestionCancel);
    EXPECT_EQ(messages.last().kind, MessageKind::Error);
    EXPECT_EQ(model().GetKwota(1).raw(), 13 * kZl);
    EXPECT_EQ(zapisane(1), -1);

    // A box that refuses its text does not keep the window: the text is dropped, and only the
    // valid change still pending is asked about.
    messages.clear();
    type(F(2), "x1y2");
    messages.answer(Odpowiedz::Nie);
    QTest::keyClick(F(2), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Zapisać wprowadzone zmiany?"});
    EXPECT_EQ(zapisane(1), -1);
}

}  // namespace
