// The PIT/ZG windows of both versions over attachments of stored sets, driven as a user drives
// them: the section of the main return, the country typed, completed and picked, the dialogs
// behind the computed incomes (their rows stored at once, whatever the window does afterwards),
// the findings.
#include "windows/attachments/pitzg/FPitZGFrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

#include "core/Kwota.h"
#include "core/dictionaries/defListy.h"
#include "core/storage/dm.h"
#include "model/attachments/pitzg/uPitZG_7.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "shell/FKwotyFrm.h"
#include "shell/PickerDialog.h"
#include "shell/Wybory.h"
#include "shell/sets/FormWindows.h"
#include "widgets/ComboEdit.h"
#include "widgets/Krata.h"
#include "windows/attachments/pitzg/FPitZG_7Frm.h"
#include "windows/attachments/pitzg/FPitZG_8Frm.h"
#include "windows/attachments/zagranica/DochodyZGFrm.h"
#include "windows/attachments/zagranica/ZagranicaFrm.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class PitZGOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        kraje_ = ListaKrajow;
        krajeZagr_ = ListaKrajowZagr;
        ListaKrajow = {{"FR", "FRANCJA"}, {"DE", "NIEMCY"}, {"PF", "POLINEZJA FRANCUSKA"}, {"PL", "POLSKA"}};
        ListaKrajowZagr = {{"FR", "FRANCJA"}, {"DE", "NIEMCY"}, {"PF", "POLINEZJA FRANCUSKA"}};
        KwotyFrm = &kwoty;
        ZagranicaFrm = &zagranica;
        ZagranicaAmortFrm = &amort;
        DochodyZGFrm = &dochody;
        WyborKrajZagr = &wyborKraju;
    }
    void TearDown() override {
        WyborKrajZagr = nullptr;
        DochodyZGFrm = nullptr;
        ZagranicaAmortFrm = nullptr;
        ZagranicaFrm = nullptr;
        KwotyFrm = nullptr;
        ListaKrajow = kraje_;
        ListaKrajowZagr = krajeZagr_;
        OknoZalacznikaTest::TearDown();
    }
    // A set of the main return with the taxpayer's PIT/ZG of version 7 (2022) or 8 (2023).
    void pitZG(const char* glowny, int wersja) {
        zestaw(glowny, wersja == 7 ? 2022 : 2023, 0);
        zalacznik("PIT/ZG", wersja == 7 ? "7" : "8");
    }
    TPitZGFrm& otworz(int wersja) {
        if (wersja == 7) return OknoZalacznikaTest::otworz<TPitZG_7Frm>();
        return OknoZalacznikaTest::otworz<TPitZG_8Frm>();
    }
    TPitZGFrm& o() const { return static_cast<TPitZGFrm&>(*okno); }
    std::unique_ptr<TCustPitZG> zapisany(int wersja) const {
        std::unique_ptr<TCustPitZG> m;
        if (wersja == 7)
            m = std::make_unique<TPitZG_7>();
        else
            m = std::make_unique<TPitZG_8>();
        m->Wczytaj(pit);
        return m;
    }
    std::optional<recKwotaZG> rzad(int n) const { return dm().ReadKwota_ZG(pit, n); }
    bool pokazane(int n) const { return !K(NazwaF(n))->isHidden(); }
    bool biala(int n) const {
        return K<TKrata>(NazwaB(n))->Brush().color() == KolorPola(GetKolorPola(true));
    }
    // The dialog behind box n opened by its "..." (or, `ramka`, by a click on the box's frame);
    // `krok` fills it as the user does.
    void dialog(int n, const std::function<void(QWidget&)>& krok, bool ramka = false) {
        runModal(
            [&] {
                if (ramka)
                    QTest::mouseClick(K(NazwaB(n)), Qt::LeftButton, {}, QPoint(3, 3));
                else
                    QTest::mouseClick(K<QToolButton>(NazwaBtn(n)), Qt::LeftButton);
                return 0;
            },
            [&](QWidget& w) {
                activate(w);
                krok(w);
            });
        activate(*okno);
    }
    template <class T = TGSkEditCalc>
    static T* W(QWidget& d, const char* nazwa) {
        return d.findChild<T*>(QString::fromLatin1(nazwa));
    }
    static void zapisz(QWidget& d) { QTest::mouseClick(W<QPushButton>(d, "PostBtn"), Qt::LeftButton); }
    static void anuluj(QWidget& d) { QTest::mouseClick(W<QPushButton>(d, "CancelBtn"), Qt::LeftButton); }

    TKwotyFrm kwoty;
    TZagranicaFrm zagranica;
    TZagranicaAmortFrm amort;
    TDochodyZGFrm dochody;
    TWyborKrajZagr wyborKraju;

private:
    CodeList kraje_, krajeZagr_;
};

// Only the section of the main return takes amounts: its boxes white and shown with their "...",
// the other sections hidden and grey; the country takes input under every main return.
TEST_F(PitZGOkno, OnlyTheSectionOfTheMainReturnTakesAmounts) {
    const struct {
        const char* glowny;
        int wersja;
        BoxRange pokazane;
    } przypadki[] = {
        {"PIT-38", 7, {32, 35}}, {"PIT-38", 8, {29, 32}}, {"PIT-36", 7, {8, 29}}, {"PIT-36S", 8, {8, 26}},
        {"PIT-36L", 7, {30, 31}}, {"PIT-39", 7, {36, 37}}, {"PIT-39", 8, {33, 34}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.glowny) + " v" + S(p.wersja));
        zest = ostatni += 10;
        pit = zest + 1;
        pitZG(p.glowny, p.wersja);
        TPitZGFrm& w = otworz(p.wersja);
        for (int n = 8; n <= (p.wersja == 7 ? 37 : 34); ++n) {
            const bool tak = n >= p.pokazane.from && n <= p.pokazane.to;
            EXPECT_EQ(pokazane(n), tak) << n;
            EXPECT_EQ(biala(n), tak) << n;
            if (QWidget* b = K(NazwaBtn(n))) {
                EXPECT_EQ(!b->isHidden(), tak) << n;
            }
        }
        EXPECT_TRUE(biala(6));
        EXPECT_EQ(w.windowTitle().toStdString(), w.FPit.GetTytul());
        EXPECT_TRUE(messages.empty());
    }
}

// Version 8 under PIT-36: a click on box 16 opens the same dialog as its "...", described for its
// source; the employment dialog stores rows 9 and 109 at once and the income floors each part
// before adding them; reopened, it shows the four amounts. The dialog of 13 shows a negative
// income while the box stays empty (an income of 0 is not printed under PIT-36); a negative
// amount typed in a dialog is stored as 0.
TEST_F(PitZGOkno, DialogsStoreTheirRowsAndTheIncomeFollows) {
    pitZG("PIT-36", 8);
    TPitZGFrm& w = otworz(8);
    dialog(
        16,
        [&](QWidget& d) {
            EXPECT_EQ(&d, &dochody);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("PIT/ZG poz.16"));
            EXPECT_EQ(dochody.LblOpis->text(),
                      QStringLiteral("Działalność wykonywana osobiście, o której\nmowa w art. 13 ustawy (w tym umowy o "
                                     "dzieło\ni zlecenia)"));
            anuluj(d);
        },
        true);
    EXPECT_FALSE(rzad(16));
    EXPECT_FALSE(rzad(116));

    dialog(9, [&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("PIT/ZG poz.9"));
        EXPECT_EQ(dochody.LblOpis->text(),
                  QStringLiteral("Stosunek służbowy, stosunek pracy, praca\nnakładcza, spółdzielczy stosunek pracy"));
        type(dochody.EdPrzych00, "1 000");
        type(dochody.EdKoszty00, "1 200");
        type(dochody.EdPrzych50, "500");
        type(dochody.EdKoszty50, "250");
        zapisz(d);
    });
    ASSERT_TRUE(rzad(9));
    ASSERT_TRUE(rzad(109));
    EXPECT_EQ(rzad(9)->Przych.Kwota.raw(), 1000 * kZl);
    EXPECT_EQ(rzad(9)->Koszty.Kwota.raw(), 1200 * kZl);
    EXPECT_EQ(rzad(109)->Przych.Kwota.raw(), 500 * kZl);
    EXPECT_EQ(rzad(109)->Koszty.Kwota.raw(), 250 * kZl);
    EXPECT_EQ(L(9), kwotaEkran("250,00"));
    EXPECT_EQ(L(25), kwotaEkran("250,00"));
    dialog(9, [&](QWidget& d) {
        EXPECT_EQ(dochody.EdPrzych00->text(), kwotaEkran("1 000,00"));
        EXPECT_EQ(dochody.EdKoszty00->text(), kwotaEkran("1 200,00"));
        EXPECT_EQ(dochody.EdPrzych50->text(), kwotaEkran("500,00"));
        EXPECT_EQ(dochody.EdKoszty50->text(), kwotaEkran("250,00"));
        anuluj(d);
    });

    dialog(13, [&](QWidget& d) {
        EXPECT_EQ(&d, &zagranica);
        EXPECT_EQ(zagranica.PozLbl->text(), QStringLiteral("13."));
        type(zagranica.EdPrzychod, "100");
        type(zagranica.EdKoszty, "150");
        tab();
        EXPECT_EQ(zagranica.DochodLbl->text(), kwotaEkran("-50,00"));
        zapisz(d);
    });
    EXPECT_EQ(L(13), QString());
    EXPECT_EQ(w.FPit.GetKwota(13).raw(), 0);
    dialog(22, [&](QWidget& d) {
        type(zagranica.EdPrzychod, "300");
        // A negative amount is refused where it is typed, however its minus is written; put
        // right, the dialog goes on.
        for (const char* koszty : {"-5", "\u22125", "(5)", "5-"}) {
            SCOPED_TRACE(koszty);
            type(zagranica.EdKoszty, koszty);
            tab();
            EXPECT_EQ(messages.texts(), std::vector<std::string>{kKwotaUjemna});
            EXPECT_EQ(QApplication::focusWidget(), zagranica.EdKoszty);
            messages.clear();
        }
        type(zagranica.EdKoszty, "0");
        tab();
        EXPECT_EQ(zagranica.DochodLbl->text(), kwotaEkran("300,00"));
        zapisz(d);
    });
    ASSERT_TRUE(rzad(22));
    EXPECT_EQ(rzad(22)->Koszty.Kwota.raw(), 0);
    EXPECT_FALSE(rzad(22)->Koszty.Pusta);
    EXPECT_EQ(L(22), kwotaEkran("300,00"));
    EXPECT_EQ(L(25), kwotaEkran("550,00"));

    // The window cancelled: the typed amount goes, the dialogs' amounts stay.
    type(F(8), "70");
    QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
    const auto m = zapisany(8);
    EXPECT_TRUE(m->GetPusta(8));
    EXPECT_EQ(m->GetKwota(9).raw(), 250 * kZl);
    EXPECT_EQ(m->GetKwota(25).raw(), 550 * kZl);
    EXPECT_TRUE(messages.empty());
}

// A typed box of the attachment refuses no negative amount (the attachment keeps its own rules):
// it takes the amount with its sign, however the minus is written.
TEST_F(PitZGOkno, ABoxOfTheAttachmentTakesANegativeAmountWithItsSign) {
    pitZG("PIT-36", 8);
    TPitZGFrm& w = otworz(8);
    for (const char* kwota : {"-70", "\u221270", "(70)", "\u201370", "70-"}) {
        SCOPED_TRACE(kwota);
        type(F(8), kwota);
        tab();
        EXPECT_EQ(w.FPit.GetKwota(8).raw(), -70 * kZl);
        EXPECT_FALSE(w.FPit.GetPusta(8));
        type(F(8), "");
        tab();
    }
    EXPECT_TRUE(messages.empty());
}

// Version 7: the PIT-39 income adds the depreciation back and is never below 0; a dialog
// confirmed empty stores zeros. The "..." of a typed amount opens the breakdown list.
TEST_F(PitZGOkno, Version7TakesTheDepreciationOfThePit39Income) {
    pitZG("PIT-39", 7);
    TPitZGFrm& w = otworz(7);
    ASSERT_TRUE(w.IdzDoPola(37));
    EXPECT_EQ(strona(), 2);
    const auto amortyzacja = [&](const char* kwota, const char* dochod) {
        dialog(36, [&](QWidget& d) {
            EXPECT_EQ(&d, &amort);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("PIT/ZG poz.36"));
            type(amort.EdPrzychod, "100");
            type(amort.EdKoszty, "150");
            type(amort.EdAmortyzacja(), kwota);
            tab();
            EXPECT_EQ(amort.DochodLbl->text(), kwotaEkran(dochod));
            zapisz(d);
        });
    };
    amortyzacja("80", "30,00");
    EXPECT_EQ(L(36), kwotaEkran("30,00"));
    amortyzacja("40", "-10,00");
    EXPECT_EQ(L(36), kwotaEkran("0,00"));
    ASSERT_TRUE(rzad(36));
    EXPECT_EQ(rzad(36)->Amortyz.Kwota.raw(), 40 * kZl);

    dialog(36, [&](QWidget& d) {
        EXPECT_EQ(amort.EdAmortyzacja()->text(), kwotaEkran("40,00"));
        for (TGSkEditCalc* e : {amort.EdPrzychod, amort.EdKoszty, amort.EdAmortyzacja()}) type(e, "");
        zapisz(d);
    });
    EXPECT_EQ(rzad(36)->Przych.Kwota.raw(), 0);
    EXPECT_EQ(rzad(36)->Amortyz.Kwota.raw(), 0);
    EXPECT_EQ(L(36), kwotaEkran("0,00"));

    runModal(
        [&] {
            QTest::mouseClick(K<QToolButton>(NazwaBtn(37)), Qt::LeftButton);
            return 0;
        },
        [&](QWidget& d) {
            EXPECT_EQ(&d, &kwoty);
            d.close();
        });
    EXPECT_TRUE(messages.empty());
}

// The country completes from the foreign countries only, is stored upper case with its code, and
// a country picked and then cancelled with the window leaves the stored one.
TEST_F(PitZGOkno, TheCountryIsCompletedPickedAndShownWithItsCode) {
    pitZG("PIT-38", 8);
    TPitZGFrm& w = otworz(8);
    auto* kraj = K<TComboEdit>("FKraj");
    auto* kod = K<QLabel>("FKodKraju");
    kraj->setFocus();
    keys(kraj, "NIE");
    EXPECT_EQ(kraj->text(), QStringLiteral("NIEMCY"));
    EXPECT_EQ(kraj->selectedText(), QStringLiteral("MCY"));
    tab();
    EXPECT_EQ(w.FPit.GetKraj(), "NIEMCY");
    EXPECT_EQ(kod->text(), QStringLiteral("DE"));

    // Poland is no country of income: its beginning completes to another country, its name to none.
    type(kraj, "");
    keys(kraj, "POL");
    EXPECT_EQ(kraj->text(), QStringLiteral("POLINEZJA FRANCUSKA"));
    type(kraj, "");
    keys(kraj, "POLS");
    EXPECT_EQ(kraj->text(), QStringLiteral("POLS"));
    keys(kraj, "KA ");
    tab();
    EXPECT_EQ(kraj->text(), QStringLiteral("POLSKA"));
    EXPECT_EQ(kod->text(), QString());
    w.PageControl->setCurrentWidget(w.TabWeryf);
    const int r = wiersz(*w.BledyGrid, "Państwo uzyskania dochodu - niedozwolona wartość");
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.BledyGrid->item(r, 0)->text(), QStringLiteral("6"));
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(QApplication::focusWidget(), kraj);

    type(kraj, "  niemcy ");
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    EXPECT_EQ(zapisany(8)->GetKraj(), "NIEMCY");

    TPitZGFrm& w2 = otworz(8);
    auto* kraj2 = K<TComboEdit>("FKraj");
    EXPECT_EQ(K<QLabel>("FKodKraju")->text(), QStringLiteral("DE"));
    runModal(
        [&] {
            kraj2->Button()->trigger();
            return 0;
        },
        [&](QWidget& d) {
            auto& p = dynamic_cast<PickerDialog&>(d);
            QTest::keyClicks(p.filterEdit(), "fra");
            QTest::mouseClick(p.wyborButton(), Qt::LeftButton);
        });
    activate(w2);
    EXPECT_EQ(kraj2->text(), QStringLiteral("FRANCJA"));
    EXPECT_EQ(K<QLabel>("FKodKraju")->text(), QStringLiteral("FR"));
    dialog(29, [&](QWidget& d) {
        type(zagranica.EdPrzychod, "1 000");
        type(zagranica.EdKoszty, "400");
        zapisz(d);
    });
    EXPECT_EQ(L(29), kwotaEkran("600,00"));
    // The second income of C.3 lands in 31; the tax typed in 30 stays through the recompute.
    type(F(30), "77");
    dialog(31, [&](QWidget& d) {
        type(zagranica.EdPrzychod, "50");
        zapisz(d);
    });
    EXPECT_EQ(L(31), kwotaEkran("50,00"));
    EXPECT_EQ(L(29), kwotaEkran("600,00"));
    EXPECT_EQ(F(30)->text(), kwotaEkran("77,00"));
    QTest::mouseClick(w2.CancelBtn, Qt::LeftButton);
    const auto m = zapisany(8);
    EXPECT_EQ(m->GetKraj(), "NIEMCY");
    EXPECT_EQ(m->GetKwota(29).raw(), 600 * kZl);
    EXPECT_TRUE(messages.empty());
}

// Under PIT-36 a business income above its revenue is a finding at 12, which leads to its box on
// page 1; an empty country is one at 6.
TEST_F(PitZGOkno, FindingsLeadToTheirBoxes) {
    pitZG("PIT-36", 7);
    TPitZGFrm& w = otworz(7);
    type(F(11), "400");
    type(F(12), "500");
    tab();
    w.PageControl->setCurrentWidget(w.TabWeryf);
    EXPECT_GE(wiersz(*w.BledyGrid, "Państwo uzyskania dochodu nie podane"), 0);
    const int r = wiersz(*w.BledyGrid, "Kwota dochodu jest większa od kwoty przychodu");
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.BledyGrid->item(r, 0)->text(), QStringLiteral("12"));
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(strona(), 1);
    EXPECT_EQ(QApplication::focusWidget(), F(12));
    EXPECT_FALSE(w.IdzDoPola(13));  // a computed income is no target
}

// Opened from the list of sets by the attachment's symbol and version.
TEST_F(PitZGOkno, OpenedFromTheListOfSets) {
    for (const int wersja : {7, 8}) {
        zest = ostatni += 10;
        pit = zest + 1;
        pitZG("PIT-38", wersja);
        Otwarcie otwarcie = Otwarcie::Brak;
        runModal(
            [&] {
                otwarcie = OtworzOknoZalacznika("PIT/ZG", S(wersja), pit);
                return 0;
            },
            [&](QWidget& w) {
                auto* p = dynamic_cast<TPitZGFrm*>(&w);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->objectName().toStdString(), "TPitZG_" + S(wersja) + "Frm");
                EXPECT_EQ(p->kit().control<QLabel>("FRok")->text(), wersja == 7 ? "2022" : "2023");
                EXPECT_EQ(p->kit().control<QLabel>("lblNazwisko")->text(), QStringLiteral("NOWAK"));
                p->close();
            });
        EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    }
}

}  // namespace
