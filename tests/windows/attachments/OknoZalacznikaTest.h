#pragma once
// What the tests of the attachment windows share: a stored set with its attachment on the suite's
// database (every test its own ids), the window opened over it, its controls by name, the
// verification page's findings and the jump from one of them.
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/StrFun.h"
#include "shell/QtText.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"
#include "windows/attachments/OknoZalacznika.h"

namespace kalvar::test {

inline constexpr std::int64_t kZl = 10000;

class OknoZalacznikaTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        zest = ostatni += 10;
        pit = zest + 1;
    }
    void TearDown() override {
        okno.reset();
        WindowTest::TearDown();
    }

    static std::string S(int n) { return std::to_string(n); }
    // The set: its main return, year and filing method; taxpayer ANNA NOWAK with a valid PESEL.
    void zestaw(const char* glowny, int rok, int sposob, int pitO = 0) {
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, NIP_PES_POD, NAZWISKO_POD, "
                        "IMIE_POD, DATAUR_POD) VALUES (" +
                        S(zest) + ", " + S(rok) + ", '" + glowny + "', '1', " + S(sposob) + ", " + S(pitO) +
                        ", '44051401359', 'NOWAK', 'ANNA', '1944-05-14')");
    }
    // An attachment of the set (its id is `id`, by default the test's pit).
    void zalacznik(const char* symbol, const char* wersja, int nr = 1, int id = 0) {
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + S(zest) + ", " +
                        S(id ? id : pit) + ", " + S(nr) + ", '" + symbol + "', '" + wersja + "', 'P')");
    }
    template <class Okno>
    Okno& otworz(int id = 0) {
        auto o = std::make_unique<Okno>();
        Okno& w = *o;
        okno = std::move(o);
        w.Przygotuj(id ? id : pit);
        activate(w);
        return w;
    }

    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return okno->kit().control<QLabel>(NazwaF(n))->text(); }
    template <class T = QWidget>
    T* K(const std::string& nazwa) const {
        return okno->kit().control<T>(std::string_view(nazwa));
    }
    int strona() const { return okno->PageControl->currentIndex() + 1; }

    // The row of the finding with that message on the verification page, -1 when none.
    int wiersz(QTableWidget& g, const char* tekst) const {
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.item(r, 1)->text() == QString::fromUtf8(tekst)) return r;
        return -1;
    }
    // Every finding of the grid as its position and description, in order.
    using Znaleziska = std::vector<std::pair<std::string, std::string>>;
    static Znaleziska znaleziska(const QTableWidget& g) {
        Znaleziska z;
        for (int r = 0; r < g.rowCount(); ++r) z.emplace_back(ss(g.item(r, 0)->text()), ss(g.item(r, 1)->text()));
        return z;
    }
    // A double click on that finding, as the user makes it.
    static void dwuklik(QTableWidget& g, int r) {
        g.setCurrentCell(r, 1);
        const QPoint at = g.visualItemRect(g.item(r, 1)).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<TOknoZalacznika> okno;
    int zest = 0;
    int pit = 0;
    static inline int ostatni = 20000;
};

}  // namespace kalvar::test
