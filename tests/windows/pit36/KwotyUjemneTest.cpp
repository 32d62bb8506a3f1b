// A negative amount typed where the form holds none, in every kind of amount of the PIT-36 family
// windows and their dialogs (a box, a spouse's box, a month of the advances, the income-source
// dialog, the breakdown list, the contributions, the loss of right) and in the monthly revenue
// dialog of the lump-sum windows: refused where it is typed with its message, the focus kept,
// and nothing reaches the model or the database, however the minus is written (the typographic
// minus, an en dash, a trailing minus, the accountant's parentheses). Esc then closes the window
// without a question.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "core/Kwota.h"
#include "core/StrFun.h"
#include "core/storage/dm.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "shell/FKwotyFrm.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/kit/FormKit.h"
#include "support/window/WindowTest.h"
#include "widgets/zz_EditCalc.h"
#include "windows/main/lumpsum/FRyczMiesFrm.h"
#include "windows/pit36/FPit36L_19Frm.h"
#include "windows/pit36/OknaPit36Spadek.h"
#include "windows/pit36/FPit36_31Frm.h"
#include "windows/pit36/UtrataPrawaFrm.h"

namespace {

using namespace kalvar;

class Ujemne : public test::FormWindowTest<TOknoFormularza> {
protected:

    // A stored set of the form; `kolumny` and `wartosci` add header columns.
    void zestaw(const char* glowny, const char* wersja, int rok, int sposob, const std::string& kolumny = "",
                const std::string& wartosci = "") {
        zest = ++ostatni;
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD" + kolumny +
                        ") VALUES (" + std::to_string(zest) + ", " + std::to_string(rok) + ", '" + glowny + "', '" +
                        wersja + "', " + std::to_string(sposob) + ", 'KOWALSKI'" + wartosci + ")");
    }
    template <class W>
    W& otworz() {
        auto w = std::make_unique<W>();
        W& o = *w;
        okno = std::move(w);
        okno->Przygotuj(zest);
        activate(*okno);
        return o;
    }
    TPitGL& model() const { return *okno->modelOkna().Zeznanie(); }
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QWidget* K(const char* nazwa) const { return okno->kit().control<QWidget>(nazwa); }
    // Box n of the model: its value and the typed part of a double box, with their empty flags.
    std::string pole(int n) const {
        recKwota k2;
        model().GetPole2(n, k2);
        return std::to_string(model().GetKwota(n).raw()) + (model().GetPusta(n) ? "e" : "") + "/" +
               std::to_string(k2.Kwota.raw()) + (k2.Pusta ? "e" : "");
    }
    long long licz(const std::string& sql) { return database().scalar(sql); }
    // Box n typed and left with Tab: the refusal keeps the focus and the text.
    void wpisz(int n, const char* tekst) {
        ASSERT_TRUE(okno->IdzDoPola(n)) << n;
        type(F(n), tekst);
        tab();
        EXPECT_EQ(QApplication::focusWidget(), F(n));
        EXPECT_EQ(F(n)->text(), QString::fromUtf8(tekst));
    }
    // The dialog a click on the window's control opens: the text typed into its edit and saved
    // with Enter (its default button "Zapisz"); the refusal keeps it open with the focus in the
    // edit, and "Anuluj" then closes it.
    template <class D>
    void dialog(QWidget* klik, const std::function<TGSkEditCalc*(D&)>& edit, const char* tekst,
                const std::function<QAbstractButton*(D&)>& anuluj) {
        ASSERT_NE(klik, nullptr);
        runModal(
            [&] {
                QTest::mouseClick(klik, Qt::LeftButton, {}, QPoint(3, 3));
                return 0;
            },
            [&](QWidget& w) {
                D* d = dynamic_cast<D*>(&w);
                ASSERT_NE(d, nullptr);
                activate(w);
                type(edit(*d), tekst);
                QTest::keyClick(edit(*d), Qt::Key_Return);
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), edit(*d));
                QTest::mouseClick(anuluj(*d), Qt::LeftButton);
            });
    }

    int zest = 0;
    static inline int ostatni = 56000;
};

TEST_F(Ujemne, ANegativeAmountIsRefusedWhereverItIsTyped) {
    KwotaZGFrm::TKwotaZG kwotaZG;
    const test::ReplacedGlobal zg(KwotaZGFrm::KwotaZG, &kwotaZG);
    TSkladkaFrm skladki;
    const test::ReplacedGlobal skl(SkladkaFrm, &skladki);
    TKwotyFrm lista;
    const test::ReplacedGlobal lis(KwotyFrm, &lista);

    struct Przypadek {
        const char* nazwa;
        std::function<void()> otworz;  // the stored set and its window
        std::function<std::string()> stan;  // what the entry must leave as it was
        std::function<void(const char*)> wpisz;  // the negative amount typed where it belongs
        const char* tekst;  // as a minus is usually typed there
        const char* komunikat = kKwotaUjemna;
    };
    const auto pit36 = [this](int sposob, const std::string& kolumny = "", const std::string& wartosci = "") {
        zestaw("PIT-36", "31", 2023, sposob, kolumny, wartosci);
        otworz<TPit36_31Frm>();
    };
    const auto pit36L = [this] {
        zestaw("PIT-36L", "19", 2022, 0);
        otworz<TPit36L_19Frm>();
    };
    const auto miesiac = [this] { return static_cast<TCustPit36&>(model()).Zaliczki(TCustPit36::zNalZalicz, 0).Miesiac(1); };
    const auto wpiszW = [this](int n) { return [this, n](const char* t) { wpisz(n, t); }; };
    const Przypadek przypadki[] = {
        {"PIT-36 box 84", [&] { pit36(0); }, [&] { return pole(84); }, wpiszW(84), "-5000"},
        {"PIT-36 income source", [&] { pit36(0); }, [&] { return pole(77); }, wpiszW(77), "-5 000,00"},
        {"PIT-36 spouse's box 151", [&] { pit36(1); }, [&] { return pole(151); }, wpiszW(151), "-1000"},
        {"PIT-36 month of the advances", [&] { pit36(0); }, [&] { return pole(miesiac()); },
         [&](const char* t) { wpisz(miesiac(), t); }, "-300"},
        {"PIT-36L box 33", pit36L, [&] { return pole(33); }, wpiszW(33), "-1000"},
        {"PIT-36L box 43", pit36L, [&] { return pole(43); }, wpiszW(43), "-1000"},
        {"PIT-36S month of the advances",
         [&] {
             zestaw("PIT-36S", "31", 2023, 0);
             otworz<TPit36S_31Frm>();
         },
         [&] { return pole(60); }, wpiszW(60), "-300"},
        {"income-source dialog with PIT/ZG",
         [&] {
             zestaw("PIT-36", "31", 2023, 0, ", PITZG_POD", ", 1");
             database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" +
                             std::to_string(zest) + ", " + std::to_string(zest + 500000) + ", 1, 'PIT/ZG', '" +
                             TPitZG_8::Cechy.WariantFormularza + "', 'P')");
             otworz<TPit36_31Frm>();
         },
         [&] { return pole(77); },
         [&](const char* t) {
             dialog<KwotaZGFrm::TKwotaZG>(
                 K("btn77"), [](auto& d) { return d.EdKwotaPL; }, t, [](auto& d) { return d.CancelBtn; });
         },
         "-5000"},
        {"breakdown list item",
         [&] { pit36(0); },
         [&] {
             return pole(77) + " " + std::to_string(licz("SELECT COUNT(*) FROM SKLAD_SUM WHERE PIT_ID = " +
                                                         std::to_string(zest)));
         },
         [&](const char* t) {
             runModal(
                 [&] {
                     QTest::mouseClick(K("btn77"), Qt::LeftButton);
                     return 0;
                 },
                 [&](QWidget& w) {
                     ASSERT_EQ(&w, &lista);
                     dialog<TEditKwota>(
                         lista.InsertBtn, [](auto& d) { return d.EdKwota; }, t, [](auto& d) { return d.CancelBtn; });
                     QTest::mouseClick(lista.CancelBtn, Qt::LeftButton);
                 });
         },
         "-20,25"},
        {"paid contributions",
         [&] { pit36(0); },
         [&] {
             const recKwota k = model().GetZaplSpolPod();
             return std::to_string(k.Kwota.raw()) + (k.Pusta ? "e" : "");
         },
         [&](const char* t) {
             dialog<TSkladkaFrm>(
                 K("sklSpolPod"), [](auto& d) { return d.EdKwota; }, t, [](auto& d) { return d.CancelBtn; });
         },
         "-100"},
        {"loss of right",
         [&] { pit36(0); },
         [&] {
             return std::to_string(static_cast<TCustPit36&>(model()).Utrata_Gos_Pod().raw()) + " " +
                    std::to_string(licz("SELECT COUNT(*) FROM UTRATA_PRAWA WHERE ZEST_ID = " + std::to_string(zest)));
         },
         [&](const char* t) {
             dialog<TUtrataPrawaFrm>(
                 K("btn228"), [](auto& d) { return d.FKwotaGosp; }, t, [](auto& d) { return d.CancelBtn; });
         },
         "-500"},
    };
    for (const Przypadek& p : przypadki) {
        // A minus as it is usually typed, and as word processors and accountants write one.
        for (const char* tekst : {p.tekst, "\u2212100", "(100)", "\u2013100", "100-"}) {
            SCOPED_TRACE(std::string(p.nazwa) + " " + tekst);
            p.otworz();
            const std::string przed = p.stan();
            p.wpisz(tekst);
            EXPECT_EQ(messages.texts(), std::vector<std::string>{p.komunikat});
            EXPECT_EQ(p.stan(), przed);
            messages.clear();
            // The way out: Esc drops the refused text without a question, nothing saved.
            activate(*okno);
            QTest::keyClick(okno.get(), Qt::Key_Escape);
            EXPECT_TRUE(messages.empty()) << messages.last().text;
            EXPECT_FALSE(okno->isVisible());
            EXPECT_EQ(licz("SELECT COUNT(*) FROM KWOTY WHERE PIT_ID = " + std::to_string(zest)), 0);
            messages.clear();
        }
    }
}

// The twelve months of a lump-sum rate refuse a negative month with the same message; nothing is
// stored until it is put right.
TEST_F(Ujemne, AMonthOfTheLumpSumRevenueRefusesANegativeAmount) {
    TRyczMiesFrm d;
    const int pit = ++ostatni;
    for (const char* tekst : {"-5", "\u22125", "(5)", "\u20135", "5-"}) {
        SCOPED_TRACE(tekst);
        runModal([&] { return d.Edit(pit, 25, QStringLiteral("8,5")); },
                 [&](QWidget& w) {
                     activate(w);
                     type(d.F[0], "100");
                     type(d.F[3], tekst);
                     tab();
                     EXPECT_EQ(messages.texts(), std::vector<std::string>{kKwotaUjemna});
                     EXPECT_EQ(QApplication::focusWidget(), d.F[3]);
                     messages.clear();
                     // Saved with Enter without leaving the month: refused the same way.
                     QTest::keyClick(d.F[3], Qt::Key_Return);
                     EXPECT_EQ(messages.texts(), std::vector<std::string>{kKwotaUjemna});
                     EXPECT_TRUE(d.isVisible());
                     EXPECT_EQ(QApplication::focusWidget(), d.F[3]);
                     QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
                 });
        messages.clear();
    }
    EXPECT_EQ(licz("SELECT COUNT(*) FROM KWOTY_MIES WHERE PIT_ID = " + std::to_string(pit)), 0);
}

}  // namespace
