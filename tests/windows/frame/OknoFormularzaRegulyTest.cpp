// What the frame does with boxes by data of the window's description, on a small window of its
// own over the test main return: the model's rules of boxes (in use, carried from an attached
// form) applied after every recompute, a click on a frame the table routes like "...", and the
// table of attachment counts.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>

#include "core/StrFun.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "support/model/TestPit.h"
#include "support/window/WindowChecks.h"
#include "support/window/WindowTest.h"
#include "windows/frame/OknoFormularza.h"
#include "windows/frame/OknoZeznania.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;

// Boxes 11 and 12 are the test return's spouse boxes; 4 is acted on by a click on its frame.
const BoxTable& tabela() {
    static const BoxTable t{254,
                            1,
                            {{"Strona &1", {{1, 20}}}},
                            {Kwota(1, 1, 0, 0, "1. Przychód"), Kwota(2, 1, 0, 1, "2. Z PIT/DS"),
                             Kwota(3, 1, 1, 0, "3. Z PIT/ZG"), Kwota(4, 1, 1, 1, "4. Ulga").KlikRamki(),
                             Kwota(5, 1, 2, 0, "5. Z PIT/D"), Kwota(11, 1, 3, 0, "11. Małżonek").Malzonek(),
                             Kwota(12, 1, 3, 1, "12. Małżonek").Malzonek().Kropki()}};
    return t;
}

// The frame with the step of "..." recorded instead of the breakdown list.
class OknoTestowe : public TOknoFormularza {
public:
    using TOknoFormularza::TOknoFormularza;
    std::vector<int> listy;

protected:
    void PokazListe(int n) override { listy.push_back(n); }
};

class Reguly : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
    }
    // The set: filed jointly or not, with a PIT/D, a PIT/ZG and a PIT/DS of the taxpayer or none.
    OknoTestowe& otworz(bool wspolnie, bool zalaczniki, const std::function<void(OpisOkna&)>& zmien = {},
                        OpcjeOkna opcje = {}) {
        const int zest = ++ostatni;
        const std::string z = zalaczniki ? "'T', 1, 1" : "'N', 0, 0";
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD, PITD, PITZG_POD, "
                        "PITDS_POD) VALUES (" + std::to_string(zest) + ", 2023, 'PIT-36', '31', " +
                        (wspolnie ? "1" : "0") + ", 'NOWAK', " + z + ")");
        OpisOkna o = ListyZTabeli({.tabela = &tabela(),
                                   .klasa = "TTestPitFrm",
                                   .ostatniePole = 20,
                                   .reguly = {{RegulaPola::Aktywne, {{11, 11}}},
                                              {RegulaPola::AktywneZKropkami, {{12, 12}}},
                                              {RegulaPola::ZPitDS, {{2, 2}}},
                                              {RegulaPola::ZPitZG, {{3, 3}}},
                                              {RegulaPola::ZPitD, {{5, 5}}}}});
        if (zmien) zmien(o);
        okno = std::make_unique<OknoTestowe>(o, std::make_unique<ModelFormy<TTestPit>>(), opcje);
        okno->Przygotuj(zest);
        activate(*okno);
        return *okno;
    }
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    bool widoczne(const std::string& nazwa) const { return okno->Kontrolka(nazwa)->isVisibleTo(okno.get()); }
    QColor tlo(int n) const { return okno->kit().control<TKrata>(NazwaB(n))->Brush().color(); }

    std::unique_ptr<OknoTestowe> okno;
    static inline int ostatni = 9100;
};

// The spouse's boxes are shown (with their frame and "...") only while the spouse files with the
// taxpayer; a box the model takes from an attached form is shown and not typed in while the set
// has it. The rules hold again after every recompute, and their frames are coloured by them
// alone.
TEST_F(Reguly, TheModelShowsHidesAndLocksBoxesAfterEveryRecompute) {
    const QColor biale = KolorPola(TKolorPola::Okno);
    const QColor szare = KolorPola(TKolorPola::TloPrzycisku);
    const struct {
        bool wspolnie, zalaczniki;
    } przypadki[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wspolnie) + " " + std::to_string(p.zalaczniki));
        OknoTestowe& w = otworz(p.wspolnie, p.zalaczniki);
        EXPECT_EQ(Rozwin(w.opis().wprowadzane), (std::vector<int>{1, 4}));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(widoczne("F11"), p.wspolnie);
            EXPECT_EQ(tlo(11), p.wspolnie ? biale : szare);
            EXPECT_EQ(widoczne("F12"), p.wspolnie);
            EXPECT_EQ(widoczne("btn12"), p.wspolnie);
            for (int n : {2, 3, 5}) {
                EXPECT_EQ(F(n)->isReadOnly(), p.zalaczniki) << n;
                EXPECT_EQ(tlo(n), p.zalaczniki ? szare : biale) << n;
            }
            EXPECT_EQ(tlo(1), biale);
            // A recompute puts back what was changed behind the model's back.
            F(11)->setVisible(!p.wspolnie);
            F(5)->setReadOnly(!p.zalaczniki);
            type(F(1), QString::number(i + 1));
            tab();
            EXPECT_EQ(w.modelOkna().Zeznanie()->GetKwota(1).raw(), (i + 1) * kZl);
        }
    }
    EXPECT_TRUE(messages.empty());
}

// A click on the frame of a box the table marks acts as its "..." does, with the box being typed
// in handed on first; a click on another frame does nothing.
TEST_F(Reguly, AClickOnAMarkedFrameActsAsItsDots) {
    OknoTestowe& w = otworz(true, false);
    EXPECT_EQ(Rozwin(w.opis().ramki), std::vector<int>{4});
    type(F(1), "7");
    QTest::mouseClick(w.kit().control<TKrata>(NazwaB(4)), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.listy, std::vector<int>{4});
    EXPECT_EQ(w.modelOkna().Zeznanie()->GetKwota(1).raw(), 7 * kZl);
    EXPECT_EQ(QApplication::focusWidget(), F(1));
    QTest::mouseClick(w.kit().control<TKrata>(NazwaB(1)), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(w.kit().control<TKrata>(NazwaB(4)), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.listy, std::vector<int>{4});
    QTest::mouseClick(w.kit().control<QToolButton>(NazwaBtn(12)), Qt::LeftButton);
    EXPECT_EQ(w.listy, (std::vector<int>{4, 12}));
    EXPECT_TRUE(messages.empty());
}

// Keys and dialogs of boxes are the description's: Alt+Up acts as the box's "..." (the typed value
// handed on first), Enter runs the box's own action, and a key the action takes goes no further
// (Enter there does not save); the dialog of a box opens on its "...", its frame or its key instead
// of the breakdown list, and the amount it answers goes into the box as if typed.
TEST_F(Reguly, KeysAndDialogsOfBoxesAreRoutedByTheDescription) {
    std::vector<int> dialogi;
    std::optional<Currency> odpowiedz;
    OknoTestowe& w = otworz(
        true, false,
        [&](OpisOkna& o) {
            o.klawisze = {{Klawisz::AltGora, {{4, 4}, {12, 12}}},
                          {Klawisz::Enter, {{1, 1}}, [](TOknoFormularza& okno, int n) {
                               auto* e = okno.kit().control<TGSkEditCalc>(NazwaF(n));
                               if (!e->IsEmpty()) return false;
                               e->SetValue(Currency(9));
                               e->SetIsEmpty(false);
                               okno.kit().amountLeave(n);
                               return true;
                           }}};
            o.dialogi = {{{{4, 4}}, [&](TOknoFormularza&, int n) {
                              dialogi.push_back(n);
                              return odpowiedz;
                          }}};
        },
        OpcjeOkna{.zapiszDomyslny = true});
    const auto kwota = [&w](int n) { return w.modelOkna().Zeznanie()->GetKwota(n).raw(); };

    type(F(12), "3");
    QTest::keyClick(F(12), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(w.listy, std::vector<int>{12});
    EXPECT_EQ(kwota(12), 3 * kZl);
    QTest::keyClick(F(12), Qt::Key_Up);  // no Alt: nothing
    QTest::keyClick(F(2), Qt::Key_Up, Qt::AltModifier);  // a box without the key
    EXPECT_EQ(w.listy, std::vector<int>{12});

    type(F(1), "");
    QTest::keyClick(F(1), Qt::Key_Return);
    EXPECT_EQ(kwota(1), 9 * kZl);
    EXPECT_TRUE(w.isVisible());  // taken: the default button did not act

    QTest::mouseClick(w.kit().control<TKrata>(NazwaB(4)), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClick(F(4), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(dialogi, (std::vector<int>{4, 4}));
    EXPECT_TRUE(F(4)->IsEmpty());  // no answer: the box stays
    odpowiedz = Currency(25);
    QTest::keyClick(F(4), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(kwota(4), 25 * kZl);
    EXPECT_EQ(QApplication::focusWidget(), F(4));
    EXPECT_EQ(w.listy, std::vector<int>{12});
    EXPECT_TRUE(messages.empty());

    QTest::keyClick(F(1), Qt::Key_Return);  // not empty: the action leaves the key, which saves
    EXPECT_FALSE(w.isVisible());
}

// Income-source boxes by their person: 13 the taxpayer's box partly typed (the model adds box 3),
// 3 the taxpayer's and 11 the spouse's boxes carried from PIT/DS; no box has a label of its own.
const BoxTable& tabelaZrodel() {
    static const BoxTable t{254,
                            3,
                            {{"Strona &1", {{1, 20}}}},
                            {Kwota(13, 1, 0, 0, "13. Przychód").Kropki(), Kwota(3, 1, 0, 1, "3. Z PIT/DS"),
                             Kwota(11, 1, 1, 0, "11. Z PIT/DS małżonka").Malzonek().Kropki(), Kwota(1, 1, 1, 1, "1. Inne")}};
    return t;
}

// The label in the edit's place shows the whole while the box's own person has the attachment;
// the other person's attachment changes nothing there. The typed part of a partly carried box
// goes to the model's second value; a spouse's box out of use shows nothing.
TEST_F(Reguly, IncomeSourceBoxesFollowTheirOwnPersonsAttachments) {
    const QColor biale = KolorPola(TKolorPola::Okno);
    const QColor szare = KolorPola(TKolorPola::TloPrzycisku);
    const struct {
        bool wspolnie, zgPod, zgMal, dsPod, dsMal;
    } przypadki[] = {{true, false, false, false, false},
                     {true, false, true, false, true},
                     {true, true, false, true, false},
                     {false, false, false, false, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wspolnie) + std::to_string(p.zgPod) + std::to_string(p.zgMal) +
                     std::to_string(p.dsPod) + std::to_string(p.dsMal));
        const int zest = ++ostatni;
        const auto b = [](bool x) { return x ? std::string("1") : std::string("0"); };
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD, PITZG_POD, PITZG_MAL, "
                        "PITDS_POD, PITDS_MAL) VALUES (" + std::to_string(zest) + ", 2023, 'PIT-36', '31', " +
                        b(p.wspolnie) + ", 'NOWAK', " + b(p.zgPod) + ", " + b(p.zgMal) + ", " + b(p.dsPod) + ", " +
                        b(p.dsMal) + ")");
        OpisOkna o = ListyZTabeli({.tabela = &tabelaZrodel(),
                                   .klasa = "TTestPitFrm",
                                   .ostatniePole = 20,
                                   .reguly = {{RegulaPola::ZrodloZG, {{13, 13}}},
                                              {RegulaPola::ZrodloDS, {{3, 3}, {11, 11}}}}});
        okno = std::make_unique<OknoTestowe>(o, std::make_unique<ModelFormy<TTestPit>>());
        okno->Przygotuj(zest);
        activate(*okno);
        EXPECT_EQ(Rozwin(okno->opis().wprowadzane), std::vector<int>{1});
        auto* lbl13 = okno->kit().control<QLabel>("lbl13");
        ASSERT_NE(lbl13, nullptr);
        EXPECT_EQ(lbl13->parentWidget(), F(13)->parentWidget());  // in the edit's place

        EXPECT_EQ(widoczne("F13"), !p.zgPod);
        EXPECT_EQ(widoczne("lbl13"), p.zgPod);
        EXPECT_TRUE(widoczne("btn13"));
        EXPECT_EQ(tlo(13), biale);
        EXPECT_EQ(widoczne("F3"), !p.dsPod);
        EXPECT_EQ(widoczne("lbl3"), p.dsPod);
        EXPECT_EQ(tlo(3), p.dsPod ? szare : biale);
        const bool ds11 = p.wspolnie && p.dsMal;
        EXPECT_EQ(widoczne("F11"), p.wspolnie && !p.dsMal);
        EXPECT_EQ(widoczne("lbl11"), ds11);
        EXPECT_EQ(widoczne("btn11"), p.wspolnie && !p.dsMal);
        EXPECT_EQ(tlo(11), p.wspolnie && !p.dsMal ? biale : szare);

        if (!p.dsPod) {
            type(F(3), "4");
            tab();
        }
        if (!p.zgPod) {
            type(F(13), "10");
            tab();
            EXPECT_EQ(okno->modelOkna().GetPole2(13).Kwota.raw(), 10 * kZl);
            EXPECT_EQ(okno->modelOkna().Zeznanie()->GetKwota(13).raw(), (p.dsPod ? 10 : 14) * kZl);
            EXPECT_EQ(F(13)->ValueReal().raw(), 10 * kZl);  // the own part stays in the edit
        } else {
            okno->modelOkna().SetPole2(13, recKwota{Currency(10), false});
            okno->PokazKwoty();
            EXPECT_EQ(lbl13->text(), test::kwotaEkran("10,00"));
        }
    }
    EXPECT_TRUE(messages.empty());
}

// In a main return's window the "..." of a partly carried box whose person has a PIT/ZG opens the
// PIT/ZG dialog on that box's own part; what the dialog keeps is the own part, the label the whole.
TEST_F(Reguly, ThePitZGDialogOpensOnTheOwnPartOfTheBoxOfItsPerson) {
    KwotaZGFrm::TKwotaZG kwotaZG;
    KwotaZGFrm::KwotaZG = &kwotaZG;
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD, PITZG_POD) VALUES "
                    "(9310, 2023, 'PIT-36', '31', 1, 'NOWAK', 1)");
    DaneZeznania d;
    d.naglowek = NaglowekJednejOsoby();
    d.kwotaZG = [](int n) { return n == 13 ? Currency(1000) : Currency(); };
    TOknoZeznania w(ListyZTabeli({.tabela = &tabelaZrodel(),
                                  .klasa = "TTestPitFrm",
                                  .ostatniePole = 20,
                                  .reguly = {{RegulaPola::ZrodloZG, {{13, 13}}}}}),
                    std::make_unique<ModelFormy<TTestPit>>(), std::move(d));
    w.Przygotuj(9310);
    activate(w);
    w.modelOkna().SetPole2(13, recKwota{Currency(100), false});
    w.PokazKwoty();
    runModal(
        [&] {
            QTest::mouseClick(w.kit().control<QToolButton>("btn13"), Qt::LeftButton);
            return 0;
        },
        [&](QWidget& dialog) {
            ASSERT_EQ(&dialog, &kwotaZG);
            // Named by its box, over the window whose box it edits.
            EXPECT_EQ(kwotaZG.windowTitle(), QStringLiteral("[poz. 13] Kwota (PL) i z PIT/ZG"));
            EXPECT_EQ(test::notOverItsWindow(kwotaZG, w), "");
            EXPECT_EQ(kwotaZG.EdKwotaPL->ValueReal().raw(), 100 * kZl);
            EXPECT_EQ(kwotaZG.PitZGLbl->text(), test::kwotaEkran("1 000,00"));
            type(kwotaZG.EdKwotaPL, "250");
            QTest::mouseClick(kwotaZG.PostBtn, Qt::LeftButton);
        });
    KwotaZGFrm::KwotaZG = nullptr;
    EXPECT_EQ(w.modelOkna().GetPole2(13).Kwota.raw(), 250 * kZl);
    EXPECT_EQ(w.kit().control<QLabel>("lbl13")->text(), test::kwotaEkran("250,00"));
    EXPECT_TRUE(messages.empty());
}

// The counts' rows come from one table helper; the window shows each count as the model gives
// it, the labels the window lacks passed over.
TEST_F(Reguly, TheAttachmentCountsAreATableOfLabelsTheModelFills) {
    BoxTable t{254, 2, {{"Strona &1", {}}}, {}};
    addCountRows(t, 1, 2, 1, 2,
                 {{"lblPitB", "LiczPitB", "Liczba załączników PIT/B:"}, {"lblPitD", "LiczPitD", "Liczba załączników PIT/D:"}});
    ASSERT_EQ(t.boxes.size(), 4u);
    EXPECT_EQ(t.boxes[2].row, 3);
    EXPECT_EQ(t.boxes[3].col, 3);
    EXPECT_EQ(boxTableProblems(t), std::vector<std::string>{});

    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITB_POD, PITB_MAL, PITD) VALUES "
                    "(9300, 2023, 'PIT-36', '31', 1, 2, 1, 'T')");
    TOknoZeznania* w = nullptr;
    DaneZeznania d;
    d.naglowek = NaglowekJednejOsoby();
    d.liczniki = {{"LiczPitB", [&w] { return std::to_string(w->pit().LiczbaPitB()); }},
                  {"LiczPitD", [&w] { return std::to_string(w->pit().LiczbyZal().PitD); }},
                  {"LiczPitZG", [] { return std::string("9"); }}};
    TOknoZeznania okno(ListyZTabeli({.tabela = &t, .klasa = "TTestPitFrm", .ostatniePole = 20}),
                       std::make_unique<ModelFormy<TTestPit>>(), std::move(d));
    w = &okno;
    okno.Przygotuj(9300);
    EXPECT_EQ(okno.kit().control<QLabel>("LiczPitB")->text(), QStringLiteral("3"));
    EXPECT_EQ(okno.kit().control<QLabel>("LiczPitD")->text(), QStringLiteral("1"));
    EXPECT_EQ(okno.kit().control<QLabel>("lblPitD")->text(), QStringLiteral("Liczba załączników PIT/D:"));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
