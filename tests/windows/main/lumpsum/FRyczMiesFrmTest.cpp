// The monthly revenue of a lump-sum box and the month-range dialog, driven as a user drives them,
// over the suite's database.
#include "windows/main/lumpsum/FRyczMiesFrm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "core/storage/dm.h"
#include "shell/LongLived.h"
#include "shell/PickerDialog.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"
#include "windows/main/lumpsum/FWstawKwoteFrm.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;
const char* const kMiesiac = "Miesiąc końcowy musi być późniejszy niż miesiąc początkowy.";
const char* const kKwota = "Kwota musi być większa od 0.";
const char* const kNiepoprawna = "Niepoprawna kwota";

class MiesieczneOkna : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        pit = ++ostatni;
    }

    // The dialog of box n of the return, `krok` run while it is shown.
    int edytuj(int n, const std::function<void(TRyczMiesFrm&)>& krok) {
        return runModal([&] { return mies.Edit(pit, n, QStringLiteral("3,0")); },
                        [&](QWidget& w) {
                            activate(w);
                            krok(mies);
                        });
    }
    std::optional<recKwotyMies> zapisane(int n) { return dataModule().ReadKwoty_Mies(pit, n); }
    long long wierszy(int n) {
        return database().scalar("SELECT COUNT(*) FROM KWOTY_MIES WHERE PIT_ID = " + std::to_string(pit) +
                                 " AND NR_POLA = " + std::to_string(n));
    }
    static void wstaw(GrupaWstawKwote& g, int od, int doM, const char* kwota) {
        g.EdOd->setValue(od);
        g.EdDo->setValue(doM);
        type(g.EdKwota, QString::fromUtf8(kwota));
    }

    TRyczMiesFrm mies;
    TWstawKwoteFrm zakres;
    int pit = 0;
    static inline int ostatni = 8000;
};

// A first call shows twelve zeros; "&Zapisz" stores what was typed, as typed (a negative month
// too) and the sum comes back; a second call shows the months again and updates their one row;
// "&Anuluj" stores nothing.
TEST_F(MiesieczneOkna, MonthsAreStoredInOneRowPerBoxAndComeBack) {
    EXPECT_EQ(edytuj(25, [&](TRyczMiesFrm& d) {
                  EXPECT_EQ(d.windowTitle(), QStringLiteral("Przychody - stawka 3,0 %"));
                  EXPECT_EQ(QApplication::focusWidget(), d.F[0]);
                  EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("0,00 "));
                  for (TGSkEditCalc* e : d.F) EXPECT_EQ(e->text(), QStringLiteral("0,00"));
                  type(d.F[0], "1 000,00");
                  type(d.F[2], "2500,5");
                  tab();
                  EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("3500,50 "));
                  QTest::mouseClick(d.PostBtn, Qt::LeftButton);
              }),
              mrOk);
    EXPECT_EQ(mies.GetSuma().raw(), 35005000);
    auto m = zapisane(25);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Ms[0].Kwota.raw(), 1000 * kZl);
    EXPECT_EQ(m->Ms[2].Kwota.raw(), 25005000);
    EXPECT_FALSE(m->Ms[11].Pusta);  // a month left at zero is stored as 0

    edytuj(25, [&](TRyczMiesFrm& d) {
        EXPECT_EQ(d.F[2]->ValueReal().raw(), 25005000);
        EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("3500,50 "));
        // A negative month is refused, saying why, and nothing is stored.
        type(d.F[1], "-20");
        QTest::keyClick(d.F[1], Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(messages.texts(), std::vector<std::string>{kKwotaUjemna});
        EXPECT_EQ(zapisane(25)->Ms[1].Kwota.raw(), 0);
        messages.clear();
        type(d.F[1], "20");
        // Enter presses "&Zapisz" with the month just typed.
        QTest::keyClick(d.F[1], Qt::Key_Return);
    });
    EXPECT_EQ(mies.GetSuma().raw(), 35205000);
    EXPECT_EQ(wierszy(25), 1);
    EXPECT_EQ(zapisane(25)->Ms[1].Kwota.raw(), 20 * kZl);

    EXPECT_EQ(edytuj(25, [&](TRyczMiesFrm& d) {
                  type(d.F[5], "999");
                  QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
              }),
              mrCancel);
    EXPECT_EQ(zapisane(25)->Ms[5].Kwota.raw(), 0);
    // Another box of the same return has months of its own.
    edytuj(26, [&](TRyczMiesFrm& d) {
        EXPECT_EQ(d.F[0]->ValueReal().raw(), 0);
        QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(zapisane(26));
    EXPECT_TRUE(messages.empty());
}

// Months at the largest amount a month takes sum beyond what the box holds: the total shows no
// number, "&Zapisz" refuses naming the dialog and stores nothing; put right, the months are
// stored.
TEST_F(MiesieczneOkna, ASumBeyondWhatTheBoxHoldsIsRefusedNamingTheDialog) {
    const std::vector<std::string> odmowa{SumaPozaZakresem("Przychody - stawka 3,0 %")};
    EXPECT_EQ(edytuj(27, [&](TRyczMiesFrm& d) {
                  type(d.F[0], "9 999 999 999 999,99");
                  tab();
                  EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("9999999999999,99 "));
                  type(d.F[1], "0,01");
                  tab();
                  EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("poza zakresem "));
                  QTest::mouseClick(d.PostBtn, Qt::LeftButton);
                  EXPECT_TRUE(d.isVisible());
                  EXPECT_EQ(messages.texts(), odmowa);
                  EXPECT_FALSE(zapisane(27));
                  messages.clear();
                  // Every month at the largest amount, written by "Wstaw".
                  wstaw(*d.Grupa, 1, 12, "9 999 999 999 999,99");
                  QTest::mouseClick(d.WstawBtn, Qt::LeftButton);
                  EXPECT_EQ(d.F[11]->ValueReal().raw(), kMaxKwotaWpisu.raw());
                  EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("poza zakresem "));
                  QTest::mouseClick(d.PostBtn, Qt::LeftButton);
                  EXPECT_TRUE(d.isVisible());
                  EXPECT_EQ(messages.texts(), odmowa);
                  messages.clear();
                  wstaw(*d.Grupa, 2, 12, "1");
                  QTest::mouseClick(d.WstawBtn, Qt::LeftButton);
                  EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("poza zakresem "));
                  type(d.F[0], "1");
                  tab();
                  EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("12,00 "));
                  QTest::mouseClick(d.PostBtn, Qt::LeftButton);
              }),
              mrOk);
    EXPECT_EQ(mies.GetSuma().raw(), 12 * kZl);
    EXPECT_TRUE(zapisane(27));
    EXPECT_TRUE(messages.empty());
}

// "Wstaw" writes one amount into the months of a range on screen; a range that runs backwards is
// refused before an amount that is not above 0; each call starts from months 1 to 12 and 0.
TEST_F(MiesieczneOkna, WstawFillsARangeOfMonthsOrSaysWhatIsWrong) {
    struct Przypadek {
        int od, doM;
        const char* kwota;
        const char* ostrzezenie;  // nullptr: the range is filled
    };
    const Przypadek przypadki[] = {
        {4, 4, "100", nullptr}, {10, 12, "7,5", nullptr}, {12, 1, "100", kMiesiac},
        {12, 1, "0", kMiesiac}, {1, 12, "0", kKwota},     {1, 12, "-5", kKwota},
        {1, 12, "\u22125", kKwota}, {1, 12, "(5)", kKwota}, {1, 12, "5-", kKwota},  // a minus however written
        {1, 12, "12a3", kNiepoprawna},  // no amount: its digits are not written into the months
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.od) + "-" + std::to_string(p.doM) + " " + p.kwota);
        messages.clear();
        edytuj(40, [&](TRyczMiesFrm& d) {
            EXPECT_EQ(d.Grupa->EdOd->value(), 1);
            EXPECT_EQ(d.Grupa->EdDo->value(), 12);
            EXPECT_EQ(d.Grupa->GetKwota().raw(), 0);
            type(d.F[0], "1");
            tab();
            wstaw(*d.Grupa, p.od, p.doM, p.kwota);
            // A text that is no amount is pressed on with the focus still in it: a click would
            // have it refused by the leave already.
            if (p.ostrzezenie == kNiepoprawna)
                d.WstawBtn->click();
            else
                QTest::mouseClick(d.WstawBtn, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            for (int m = 1; m <= 12; ++m) {
                const bool wRange = !p.ostrzezenie && m >= p.od && m <= p.doM;
                const std::int64_t oczekiwana = wRange ? d.Grupa->GetKwota().raw() : m == 1 ? kZl : 0;
                EXPECT_EQ(d.F[static_cast<std::size_t>(m - 1)]->ValueReal().raw(), oczekiwana) << "month " << m;
            }
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        });
        if (p.ostrzezenie) {
            ASSERT_EQ(messages.count(), 1u);
            EXPECT_EQ(messages.messages()[0].kind, p.ostrzezenie == kNiepoprawna ? MessageKind::Error : MessageKind::Warning);
            EXPECT_EQ(messages.messages()[0].text, p.ostrzezenie);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
    EXPECT_FALSE(zapisane(40));  // nothing stored before "&Zapisz"
}

// The month-range dialog closes with its range and amount only when both are right; otherwise
// it warns and stays open with what was typed.
TEST_F(MiesieczneOkna, RangeDialogClosesOnlyWithARightRangeAndAmount) {
    struct Przypadek {
        int od, doM;
        const char* kwota;
        const char* ostrzezenie;
    };
    const Przypadek przypadki[] = {
        {10, 12, "50", nullptr}, {7, 7, "0,01", nullptr}, {12, 1, "50", kMiesiac}, {3, 4, "0", kKwota},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.od) + "-" + std::to_string(p.doM) + " " + p.kwota);
        messages.clear();
        const int wynik = runModal([&] { return zakres.Pokaz(); },
                                   [&](QWidget& w) {
                                       activate(w);
                                       EXPECT_EQ(w.windowTitle(), QStringLiteral("Wstaw kwoty"));
                                       wstaw(*zakres.Grupa, p.od, p.doM, p.kwota);
                                       QTest::mouseClick(zakres.PostBtn, Qt::LeftButton);
                                       if (p.ostrzezenie) {
                                           EXPECT_TRUE(w.isVisible());
                                           EXPECT_EQ(zakres.GetOd(), p.od);
                                           QTest::mouseClick(zakres.CancelBtn, Qt::LeftButton);
                                       }
                                   });
        if (p.ostrzezenie) {
            EXPECT_EQ(wynik, mrCancel);
            EXPECT_EQ(messages.texts(), std::vector<std::string>{p.ostrzezenie});
        } else {
            EXPECT_EQ(wynik, mrOk);
            EXPECT_EQ(zakres.GetOd(), p.od);
            EXPECT_EQ(zakres.GetDo(), p.doM);
            EXPECT_GT(zakres.GetKwota().raw(), 0);
            EXPECT_TRUE(messages.empty());
        }
    }
    // A typed month of two digits and Enter on the amount.
    EXPECT_EQ(runModal([&] { return zakres.Pokaz(); },
                       [&](QWidget& w) {
                           activate(w);
                           EXPECT_EQ(zakres.GetOd(), 1);
                           EXPECT_EQ(zakres.GetDo(), 12);
                           type(zakres.Grupa->EdOd, "11");
                           type(zakres.Grupa->EdKwota, "12,345");
                           QTest::keyClick(zakres.Grupa->EdKwota, Qt::Key_Return);
                       }),
              mrOk);
    EXPECT_EQ(zakres.GetOd(), 11);
    EXPECT_EQ(zakres.GetKwota().raw(), 123450);
    // Enter on a text that is no amount: refused, its digits are no amount to close with.
    messages.clear();
    EXPECT_EQ(runModal([&] { return zakres.Pokaz(); },
                       [&](QWidget& w) {
                           activate(w);
                           type(zakres.Grupa->EdKwota, "12a3");
                           QTest::keyClick(zakres.Grupa->EdKwota, Qt::Key_Return);
                           EXPECT_TRUE(w.isVisible());
                           EXPECT_EQ(messages.texts(), std::vector<std::string>{kNiepoprawna});
                           QTest::mouseClick(zakres.CancelBtn, Qt::LeftButton);
                       }),
              mrCancel);
}

// Both dialogs are made once at start-up and go with the program.
TEST_F(MiesieczneOkna, DialogsAreMadeAtStartUp) {
    ASSERT_EQ(RyczMiesFrm, nullptr);
    ASSERT_EQ(WstawKwoteFrm, nullptr);
    {
        std::vector<LongLivedObject> obiekty = createLongLived();
        EXPECT_NE(RyczMiesFrm, nullptr);
        EXPECT_NE(WstawKwoteFrm, nullptr);
        while (!obiekty.empty()) obiekty.pop_back();
    }
    EXPECT_EQ(RyczMiesFrm, nullptr);
    EXPECT_EQ(WstawKwoteFrm, nullptr);
}

}  // namespace
