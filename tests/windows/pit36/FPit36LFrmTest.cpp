// The PIT-36L windows of both versions over stored sets, opened through the list's dispatch and
// driven as a user drives them: the monthly advances with "Zapłac. = Należ." and "Suma do
// poz. 32", the worked example of the tax, the lost right to deductions, the health
// contributions, the boxes carried from PIT/DS, the ticks and the jumps.
#include "windows/pit36/OknoPit36JednejOsoby.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <utility>

#include "core/StrFun.h"
#include "core/dictionaries/defListy.h"
#include "core/storage/dm.h"
#include "model/pit36/custPit36L.h"
#include "model/pit36/uPit36L_19.h"
#include "model/pit36/uPit36L_20.h"
#include "shell/PickerDialog.h"
#include "shell/Wybory.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "support/window/WindowTest.h"
#include "widgets/ComboEdit.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "windows/pit36/FPit36L_19Frm.h"
#include "windows/pit36/FPit36L_20Frm.h"
#include "windows/pit36/UtrataPrawaFrm.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;

constexpr std::int64_t kZl = 10000;

// What differs between the versions for these checks.
struct Wersja {
    int wersja;
    int ostatnie;                    // N, the highest box of the table of box controls
    Numery pola;                     // the boxes that have a control in that table
    int nalSty, nalLip, nalRazem;    // advances due: January, July, the total
    int zapSty, zapLip;              // advances paid: January, July
    int podatek, doZaplaty;          // tax at 19%, tax to pay
    int pelnomocnik;
};

const Wersja kWersje[] = {
    {20, 194,
     {{1, 1}, {5, 27}, {32, 34}, {37, 39}, {43, 48}, {56, 56}, {58, 58}, {61, 61}, {63, 63}, {67, 68}, {70, 70},
      {74, 75}, {84, 113}, {115, 120}, {122, 127}, {129, 134}, {138, 140}, {143, 143}, {146, 175}, {187, 191},
      {193, 194}},
     84, 108, 114, 102, 129, 73, 144, 193},
    {19, 196,
     {{1, 1}, {5, 27}, {32, 34}, {37, 39}, {43, 48}, {70, 70}, {75, 76}, {85, 114}, {116, 121}, {123, 128},
      {130, 135}, {139, 141}, {144, 144}, {147, 176}, {189, 193}, {195, 196}},
     85, 109, 115, 103, 130, 74, 145, 195},
};

class Pit36LOkno : public test::FormWindowTest<TPit36JednaOsobaFrm> {
protected:

    // A stored PIT-36L set of the version; with PIT/DS of the taxpayer when asked.
    void zestaw(int wersja, bool pitDS = false) {
        zest = ++ostatni;
        wersja_ = wersja;
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, "
                        "PITDS_POD) VALUES (" + std::to_string(zest) + ", " + (wersja == 19 ? "2022" : "2023") +
                        ", 'PIT-36L', '" + std::to_string(wersja) + "', 0, '5260001246', 'KOWALSKI', " +
                        (pitDS ? "1" : "0") + ")");
    }
    TPit36JednaOsobaFrm& otworz() {
        okno.reset();
        if (wersja_ == 19)
            okno = std::make_unique<TPit36L_19Frm>();
        else
            okno = std::make_unique<TPit36L_20Frm>();
        okno->Przygotuj(zest);
        activate(*okno);
        o_ = okno.get();
        return *okno;
    }
    std::unique_ptr<TCustPit36L> zapisany() const {
        std::unique_ptr<TCustPit36L> m;
        if (wersja_ == 19)
            m = std::make_unique<TPit36L_19>();
        else
            m = std::make_unique<TPit36L_20>();
        m->Wczytaj(zest);
        return m;
    }
    TCustPit36L& pit() const { return static_cast<TCustPit36L&>(o_->FPit); }

    TGSkEditCalc* F(int n) const { return o_->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return o_->kit().control<QLabel>(NazwaF(n))->text(); }
    template <class W = QAbstractButton>
    W* K(const char* nazwa) const { return o_->kit().control<W>(nazwa); }
    void wpisz(int n, const char* tekst) {
        type(F(n), tekst);
        tab();
    }
    int strona() const { return o_->PageControl->currentIndex() + 1; }

    TPit36JednaOsobaFrm* o_ = nullptr;
    int zest = 0;
    int wersja_ = 20;
    static inline int ostatni = 36500;
};

// Both versions open from the list by the set's form and version; the table of box controls
// holds exactly the boxes the user edits; the 2023 window has no PIT/WZ count.
TEST_F(Pit36LOkno, BothVersionsOpenFromTheListWithTheirTablesOfControls) {
    for (const Wersja& w : kWersje) {
        SCOPED_TRACE(w.wersja);
        zestaw(w.wersja);
        Otwarcie otwarcie = Otwarcie::Brak;
        runModal(
            [&] {
                otwarcie = OtworzOknoZeznania("PIT-36L", std::to_string(w.wersja), zest);
                return 0;
            },
            [&](QWidget& okno) {
                o_ = dynamic_cast<TPit36JednaOsobaFrm*>(&okno);
                ASSERT_NE(o_, nullptr);
                EXPECT_EQ(o_->objectName().toStdString(), "TPit36L_" + std::to_string(w.wersja) + "Frm");
                EXPECT_EQ(o_->opis().ostatniePole, w.ostatnie);
                for (int n = 1; n <= w.ostatnie + 5; ++n)
                    EXPECT_EQ(o_->Pole(n) != nullptr, n <= w.ostatnie && Zawiera(w.pola, n)) << n;
                EXPECT_EQ(o_->Kontrolka("PitWZ") != nullptr, w.wersja == 19);
                EXPECT_NE(o_->Kontrolka("PitDS"), nullptr);
                QTest::mouseClick(o_->CancelBtn, Qt::LeftButton);
            });
        EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// "Zapłac. = Należ." copies each month's advance due into the advance paid (an empty month
// stays empty), and the amounts come back after reopening; "Suma do poz. 32" shows only
// while the total due is above 0 and differs from box 32, and pressed puts the total there.
TEST_F(Pit36LOkno, PaidAdvancesTakeTheDueAndTheTotalGoesIntoBox32) {
    for (const Wersja& w : kWersje) {
        SCOPED_TRACE(w.wersja);
        zestaw(w.wersja);
        TPit36JednaOsobaFrm& o = otworz();
        QAbstractButton* suma = K("WstawZalicz");
        ASSERT_NE(suma, nullptr);
        EXPECT_EQ(suma->text(), QStringLiteral("Suma do poz. 32"));
        EXPECT_TRUE(suma->isHidden());
        ASSERT_TRUE(o.IdzDoPola(w.nalSty));
        wpisz(w.nalSty, "600");
        // July is still being typed: the button hands it on first.
        type(F(w.nalLip), "400");
        QTest::mouseClick(K("WstawZaplZaliczBtn"), Qt::LeftButton);
        EXPECT_FALSE(suma->isHidden());
        const auto sprawdz = [&] {
            EXPECT_EQ(L(w.nalRazem), kwotaEkran("1 000"));
            EXPECT_EQ(F(w.zapSty)->Value().raw(), 600 * kZl);
            EXPECT_EQ(F(w.zapLip)->Value().raw(), 400 * kZl);
            EXPECT_FALSE(F(w.zapSty)->IsEmpty());
            for (int k = 1; k <= 5; ++k) {
                EXPECT_TRUE(F(w.zapSty + k)->IsEmpty()) << w.zapSty + k;
                EXPECT_TRUE(F(w.zapLip + k)->IsEmpty()) << w.zapLip + k;
            }
        };
        sprawdz();

        QTest::mouseClick(suma, Qt::LeftButton);
        EXPECT_EQ(F(32)->Value().raw(), 1000 * kZl);
        EXPECT_TRUE(suma->isHidden());
        EXPECT_EQ(strona(), 4);
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);

        auto m = zapisany();
        EXPECT_EQ(m->GetKwota(w.zapSty).raw(), 600 * kZl);
        EXPECT_EQ(m->GetKwota(32).raw(), 1000 * kZl);
        otworz();
        sprawdz();
        EXPECT_TRUE(K("WstawZalicz")->isHidden());
    }
}

// The worked example of the tax: special agricultural revenue 10 000,00 and costs 4 000,00, an
// advance of 1 000 due and paid in January: the tax 1 140,00, to pay 140.
TEST_F(Pit36LOkno, TheTaxOfTheWorkedExample) {
    for (const Wersja& w : kWersje) {
        SCOPED_TRACE(w.wersja);
        zestaw(w.wersja);
        otworz();
        wpisz(33, "10 000,00");
        wpisz(34, "4 000,00");
        wpisz(37, "1 000");
        wpisz(w.zapSty, "1 000");
        EXPECT_EQ(L(35), kwotaEkran("6 000,00"));
        EXPECT_EQ(L(w.podatek), kwotaEkran("1 140,00"));
        EXPECT_EQ(L(w.doZaplaty), QStringLiteral("140"));
    }
}

// The lost right to deductions: the dialog's two amounts go to the model (a loss of special
// agricultural production takes part of them), a negative amount is refused until put right and
// "&Anuluj" changes nothing.
TEST_F(Pit36LOkno, TheLossOfRightTakesBothAmountsFromTheDialog) {
    zestaw(20);
    otworz();
    wpisz(33, "1 000,00");
    wpisz(34, "2 000,00");
    const auto dialog = [&](const char* gosp, const char* rol, bool zapisz) {
        runModal(
            [&] {
                QTest::mouseClick(K("UtrataBtn"), Qt::LeftButton);
                return 0;
            },
            [&](QWidget& okno) {
                auto* d = dynamic_cast<TUtrataPrawaFrm*>(&okno);
                ASSERT_NE(d, nullptr);
                type(d->FKwotaGosp, gosp);
                type(d->FKwotaRol, rol);
                QTest::mouseClick(zapisz ? d->PostBtn : d->CancelBtn, Qt::LeftButton);
                if (d->isVisible()) {  // a negative amount is refused, saying why, until put right
                    ASSERT_FALSE(messages.empty());
                    EXPECT_EQ(messages.last().text, kKwotaUjemna);
                    messages.clear();
                    type(d->FKwotaGosp, "0");
                    QTest::mouseClick(d->PostBtn, Qt::LeftButton);
                }
            });
    };
    dialog("-5", "3 000,00", true);
    EXPECT_EQ(L(50), kwotaEkran("3 000,00"));
    EXPECT_EQ(L(53), kwotaEkran("1 000,00"));
    EXPECT_EQ(L(51), kwotaEkran("2 000,00"));
    auto r = dm().ReadUtrata_Prawa(zest);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Gosp_Pod.raw(), 0);
    EXPECT_EQ(r->Rol_Pod.raw(), 3000 * kZl);
    EXPECT_EQ(pit().UtrataPrawaRol().raw(), 3000 * kZl);

    dialog("7", "7", false);
    EXPECT_EQ(L(50), kwotaEkran("3 000,00"));
    EXPECT_EQ(dm().ReadUtrata_Prawa(zest)->Rol_Pod.raw(), 3000 * kZl);
    EXPECT_EQ(pit().UtrataPrawaGos().raw(), 0);
}

// The health contributions from their dialog are cut to the income left.
TEST_F(Pit36LOkno, HealthContributionsFromTheirDialogAreCutToTheIncome) {
    TSkladkaFrm skladki;
    const test::ReplacedGlobal podmiana(SkladkaFrm, &skladki);
    zestaw(20);
    otworz();
    wpisz(33, "5 000,00");
    runModal(
        [&] {
            QTest::mouseClick(K("sklZdrow"), Qt::LeftButton);
            return 0;
        },
        [&](QWidget&) {
            type(skladki.EdKwota, "12 000,00");
            QTest::mouseClick(skladki.PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(L(41), kwotaEkran("5 000,00"));
    EXPECT_EQ(pit().GetZaplZdrowPod().Kwota.raw(), 12000 * kZl);
}

// The texts of the return beside the header's (the sources of the losses, the title of the
// addition) are stored with it, and the account's currency comes from its picker.
TEST_F(Pit36LOkno, TextsOfTheReturnAndTheCurrencyPicker) {
    TWyborWaluta waluty;
    const test::ReplacedGlobal podmiana(WyborWaluta, &waluty);
    const kalvar::CodeList zapasWalut = ListaWalut;
    ListaWalut = {{"EUR", "EURO"}, {"PLN", "ZŁOTY"}};
    for (const Wersja& w : kWersje) {
        SCOPED_TRACE(w.wersja);
        zestaw(w.wersja);
        TPit36JednaOsobaFrm& o = otworz();
        ASSERT_TRUE(o.IdzDoPola(38));
        type(K<QLineEdit>("Straty"), "DZIAŁALNOŚĆ GOSPODARCZA");
        tab();
        ASSERT_TRUE(o.IdzDoPola(w.wersja == 19 ? 75 : 74));
        type(K<QLineEdit>("Tytul"), "ULGA MIESZKANIOWA");
        tab();
        ASSERT_TRUE(o.IdzDoPola(w.wersja == 19 ? 191 : 189));
        runModal(
            [&] {
                K<TComboEdit>("FWaluta")->Button()->trigger();
                return 0;
            },
            [](QWidget& okno) {
                auto& d = dynamic_cast<PickerDialog&>(okno);
                QTest::keyClicks(d.filterEdit(), "euro");
                QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
            });
        activate(o);
        EXPECT_EQ(K<QLineEdit>("FWaluta")->text(), QStringLiteral("EUR"));
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        auto m = zapisany();
        EXPECT_EQ(m->GetZrodloStratOsoby(1), "DZIAŁALNOŚĆ GOSPODARCZA");
        EXPECT_EQ(m->GetTytulDolicz(), "ULGA MIESZKANIOWA");
        EXPECT_EQ(m->GetWaluta(), "EUR");
        otworz();
        EXPECT_EQ(K<QLineEdit>("Straty")->text(), QStringLiteral("DZIAŁALNOŚĆ GOSPODARCZA"));
    }
    ListaWalut = zapasWalut;
}

// With the taxpayer's PIT/DS boxes 33 and 34 show the carried amounts as labels on grey
// frames, with no field to type in; without it they are fields on white frames.
TEST_F(Pit36LOkno, Boxes33And34FollowTheTaxpayersPitDS) {
    for (const bool pitDS : {true, false}) {
        SCOPED_TRACE(pitDS);
        zestaw(20, pitDS);
        otworz();
        for (int n : {33, 34}) {
            EXPECT_EQ(K<QLabel>(("lbl" + std::to_string(n)).c_str())->isHidden(), !pitDS) << n;
            EXPECT_EQ(F(n)->isHidden(), pitDS) << n;
            EXPECT_EQ(o_->kit().control<TKrata>(NazwaB(n))->Brush().color(),
                      KolorPola(pitDS ? TKolorPola::TloPrzycisku : TKolorPola::Okno))
                << n;
        }
    }
}

// The ticks of parts C and D are the model's flags: a click redisplays no amount, "&Zapisz"
// stores them; "2. korekta zeznania" shows "Przyczyna korekty".
TEST_F(Pit36LOkno, TicksAreStoredWithoutRedisplayingAmounts) {
    const int kratki[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26};
    for (const Wersja& w : kWersje) {
        SCOPED_TRACE(w.wersja);
        zestaw(w.wersja);
        TPit36JednaOsobaFrm& o = otworz();
        // A change the model knows and the screen does not yet show stays unshown.
        const QString przed = L(35);
        pit().SetPole(33, recKwota{Currency(500), false});
        ASSERT_EQ(pit().GetKwota(35).raw(), 500 * kZl);
        for (int n : kratki) {
            QTest::mouseClick(K(("F" + std::to_string(n)).c_str()), Qt::LeftButton);
            EXPECT_TRUE(pit().GetKwadrat(n)) << n;
        }
        EXPECT_EQ(L(35), przed);
        EXPECT_TRUE(K("PrzyczynaBtn")->isHidden());
        QTest::mouseClick(K("F6_2"), Qt::LeftButton);
        EXPECT_FALSE(K("PrzyczynaBtn")->isHidden());
        EXPECT_EQ(K("PrzyczynaBtn")->text(), QStringLiteral("Przyczyna korekty"));
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = " + std::to_string(zest) +
                                    " AND NUMER = 0 AND ZAZN = 'T'"),
                  13);
        auto m = zapisany();
        for (int n : kratki) EXPECT_TRUE(m->GetKwadrat(n)) << n;
    }
}

// A jump to the proxy's box leads to "Strona &6" and its field, to a typed box to its page, and
// Part A's kinds of correction and part T's large-family card read as the form words them.
TEST_F(Pit36LOkno, CorrectionKindsAndTheCardReadAsTheForm) {
    for (const Wersja& w : kWersje) {
        SCOPED_TRACE(w.wersja);
        zestaw(w.wersja);
        otworz();
        EXPECT_EQ(K<QCheckBox>("F7_1")->text().toStdString(),
                  "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej");
        EXPECT_EQ(K<QCheckBox>("F7_2")->text().toStdString(),
                  "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej");
        const int kdr = w.wersja == 19 ? 193 : 191;
        EXPECT_EQ(o_->kit().control<TKrata>(NazwaB(kdr))->Caption().toStdString(),
                  std::to_string(kdr) + ". Podatnik posiada ważną KDR");
        EXPECT_EQ(K<QCheckBox>("FKDR")->text().toStdString(), "1. tak");
    }
}

// so does a double click on a finding of the verification.
TEST_F(Pit36LOkno, JumpsLeadToTheBoxesPage) {
    for (const Wersja& w : kWersje) {
        SCOPED_TRACE(w.wersja);
        zestaw(w.wersja);
        TPit36JednaOsobaFrm& o = otworz();
        ASSERT_TRUE(o.IdzDoPola(w.pelnomocnik));
        EXPECT_EQ(o.PageControl->tabText(o.PageControl->currentIndex()), QStringLiteral("Strona &6"));
        EXPECT_EQ(QApplication::focusWidget(), o.Kontrolka("FPelnomocnik"));
        ASSERT_TRUE(o.IdzDoPola(w.zapSty));
        EXPECT_EQ(strona(), 4);
        EXPECT_EQ(QApplication::focusWidget(), F(w.zapSty));
        EXPECT_TRUE(o.opcje().ostrzezenia);

        // A finding of the verification page leads to its box: the advance of special
        // agricultural production, left empty while its revenue is given.
        ASSERT_TRUE(o.IdzDoPola(33));
        wpisz(33, "100,00");
        o.PageControl->setCurrentWidget(o.TabWeryf);
        int wiersz = -1;
        for (int i = 0; i < o.BledyGrid->rowCount(); ++i)
            if (o.BledyGrid->item(i, 0)->text() == QStringLiteral("37")) wiersz = i;
        ASSERT_GE(wiersz, 0);
        doubleClickRow(*o.BledyGrid, wiersz);
        EXPECT_EQ(strona(), 2);
        EXPECT_EQ(QApplication::focusWidget(), F(37));
    }
}

}  // namespace
