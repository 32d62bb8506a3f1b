// The PIT-28S windows of both versions over stored sets: the short header of the deceased
// entrepreneur, the monthly revenue of a rate, the monthly lump sums and the lump sum paid, the
// breakdown of the entrepreneur's losses, and where the jumps lead.
#include "windows/main/lumpsum/FPit28SFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/storage/dm.h"
#include "model/lumpsum/uPit28S_25.h"
#include "model/lumpsum/uPit28S_26.h"
#include "shell/FKwotyFrm.h"
#include "shell/PickerDialog.h"
#include "shell/dialogs/WyborPodat.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "widgets/zz_EditCalc.h"
#include "windows/main/lumpsum/FPit28S_25Frm.h"
#include "windows/main/lumpsum/FPit28S_26Frm.h"
#include "support/Stanowisko.h"
#include "windows/main/lumpsum/OknoRyczaltuTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class Pit28SOkno : public test::OknoRyczaltuTest<TPit28SFrm, TCustPit28S> {
protected:
    Pit28SOkno() : OknoRyczaltuTest("PIT-28S", 90000) {}
    std::unique_ptr<TPit28SFrm> noweOkno() const override {
        if (v25()) return std::make_unique<TPit28S_25Frm>();
        return std::make_unique<TPit28S_26Frm>();
    }
    std::unique_ptr<TCustPit28S> nowyModel() const override {
        if (v25()) return std::make_unique<TPit28S_25>();
        return std::make_unique<TPit28S_26>();
    }
    // The months of the rate of box 16, January typed, and "&Zapisz"; `potem` runs while the
    // dialog is still shown.
    void miesiac16(const char* styczen, const std::function<void()>& potem = {}) {
        dialog("btn16", [&](QWidget&) {
            type(mies.F[0], QString::fromUtf8(styczen));
            QTest::mouseClick(mies.PostBtn, Qt::LeftButton);
            if (potem) potem();
        });
    }
    // A new item of the breakdown of the losses (box 69), and "&Zapisz" of the list; `potem`
    // runs while the item's dialog is still shown.
    void strata(const char* kwota, const std::function<void(TEditKwota&)>& potem = {}) {
        dialog(v25() ? "F51Btn" : "F69Btn", [&](QWidget&) {
            QTimer::singleShot(0, [&] {
                auto& d = dynamic_cast<TEditKwota&>(*QApplication::activeModalWidget());
                type(d.EdOpis, "Strata 2021");
                type(d.EdKwota, QString::fromUtf8(kwota));
                QTest::keyClick(d.EdKwota, Qt::Key_Return);
                if (potem) potem(d);
            });
            QTest::mouseClick(kwoty.InsertBtn, Qt::LeftButton);
            QTest::mouseClick(kwoty.PostBtn, Qt::LeftButton);
        });
    }
    // Another workstation opens the stored return, changes box 10 and saves it.
    void inneStanowiskoZapisuje() {
        test::Stanowisko inne(database().database());
        inne.Robi([&] {
            const std::unique_ptr<TCustPit28S> m = zapisany();
            m->SetKwota(10, Currency(500));
            m->Zapisz();
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Wersje, Pit28SOkno, ::testing::Values(25, 26),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param); });

// Opened from the list in both versions: typed revenue recomputes, the purpose, the correction
// kind and the ticks go to the model, the administrator's name too, and "&Zapisz" stores them.
TEST_P(Pit28SOkno, TypedBoxesRecomputeAndZapiszStores) {
    zestaw();
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZeznania("PIT-28S", std::to_string(wersja()), zest);
            return 0;
        },
        [&](QWidget& w) {
            o_ = dynamic_cast<TPit28SFrm*>(&w);
            ASSERT_NE(o_, nullptr);
            activate(w);
            EXPECT_EQ(o_->objectName().toStdString(), "TPit28S_" + std::to_string(wersja()) + "Frm");
            type(F(10), "10 000,50");
            tab();
            EXPECT_EQ(L(19), kwotaEkran("10 000,50"));
            EXPECT_EQ(L(170), QStringLiteral("300"));
            EXPECT_TRUE(K("PrzyczynaBtn")->isHidden());
            kliknij("F6a_2");
            EXPECT_TRUE(K<QCheckBox>("F6_2")->isChecked());
            EXPECT_FALSE(K("PrzyczynaBtn")->isHidden());
            kliknij("F6_1");
            EXPECT_FALSE(K<QCheckBox>("F6a_2")->isChecked());
            EXPECT_TRUE(K("PrzyczynaBtn")->isHidden());
            kliknij("FDod_Info_1");
            type(K("FZarzadca"), "Jan Nowak");
            tab();
            QTest::mouseClick(o_->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    const auto m = zapisany();
    EXPECT_EQ(m->GetKwota(10).raw(), 100005000);
    EXPECT_TRUE(m->DodInfo1);
    EXPECT_FALSE(m->DodInfo2);
    EXPECT_EQ(m->GetZarzadca(), "JAN NOWAK");
    EXPECT_FALSE(m->JestKorekta());
    EXPECT_TRUE(messages.empty());
}

// "..." above the 14% box opens its months; two returns keep their own months of the same box.
TEST_P(Pit28SOkno, MonthlyRevenueIsKeptPerReturnAndBox) {
    const auto wpisz = [&](const char* styczen) {
        dialog("btn16", [&](QWidget&) {
            EXPECT_EQ(mies.windowTitle(), QStringLiteral("Przychody - stawka 14 %"));
            type(mies.F[0], QString::fromUtf8(styczen));
            QTest::mouseClick(mies.PostBtn, Qt::LeftButton);
        });
    };
    zestaw();
    otworz();
    wpisz("700");
    EXPECT_EQ(F(16)->ValueReal().raw(), 700 * kZl);
    EXPECT_EQ(L(19), kwotaEkran("700,00"));
    const int pierwszy = zest;

    nastepnyZestaw();
    zestaw();
    otworz();
    dialog("btn16", [&](QWidget&) {
        EXPECT_EQ(mies.F[0]->ValueReal().raw(), 0);
        QTest::mouseClick(mies.CancelBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(F(16)->IsEmpty());
    wpisz("90");
    EXPECT_EQ(dataModule().ReadKwoty_Mies(pierwszy, 16)->Ms[0].Kwota.raw(), 700 * kZl);
    EXPECT_EQ(dataModule().ReadKwoty_Mies(zest, 16)->Ms[0].Kwota.raw(), 90 * kZl);
    EXPECT_TRUE(messages.empty());
}

// The monthly lump sums by range, and "»" putting their sum into the lump sum paid in both
// versions, 0 while they are empty.
TEST_P(Pit28SOkno, MonthlyLumpSumsAndThePaidLumpSum) {
    zestaw();
    otworz();
    type(F(10), "100 000");
    tab();
    kliknij("WstawBtn");
    EXPECT_EQ(F(173)->text(), QStringLiteral("0"));
    EXPECT_EQ(L(174), kwotaEkran("3 000,00"));
    wstawKwoty(5, 5, "100");
    for (int n = 176; n <= 187; ++n) EXPECT_EQ(F(n)->IsEmpty(), n != 180) << n;
    wstawKwoty(1, 12, "200");
    kliknij("WstawBtn");
    EXPECT_EQ(F(173)->text(), kwotaEkran("2 400"));
    EXPECT_EQ(L(174), QStringLiteral("600,00"));
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    EXPECT_EQ(zapisany()->GetKwota(173).raw(), 2400 * kZl);
    EXPECT_TRUE(messages.empty());
}

// The losses the entrepreneur did not deduct have a breakdown list of their own behind the
// "..." beside box 69; its sum goes into the box.
TEST_P(Pit28SOkno, LossesOfTheEntrepreneurTakeTheSumOfTheirBreakdown) {
    zestaw();
    otworz();
    dialog(v25() ? "F51Btn" : "F69Btn", [&](QWidget&) {
        QTimer::singleShot(0, [] {
            auto& d = dynamic_cast<TEditKwota&>(*QApplication::activeModalWidget());
            type(d.EdOpis, "Strata 2021");
            type(d.EdKwota, "1 500,25");
            QTest::keyClick(d.EdKwota, Qt::Key_Return);
        });
        QTest::mouseClick(kwoty.InsertBtn, Qt::LeftButton);
        QTest::mouseClick(kwoty.PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(F(69)->ValueReal().raw(), 15002500);
    EXPECT_EQ(okno->FPit.GetKwota(69).raw(), 15002500);
    EXPECT_EQ(dataModule().OpenSklad_Sum(zest, 69).size(), 1u);
}

// Where the jumps lead in each version's layout; a computed box is no target.
TEST_P(Pit28SOkno, JumpsLeadToTheControlsOfTheVersionsBoxes) {
    zestaw();
    TPit28SFrm& o = otworz();
    EXPECT_EQ(o.kit().maxBox(), v25() ? 198 : 197);
    struct Skok {
        int nr, strona;
        std::string kontrolka;
    };
    const std::vector<Skok> skoki = {
        {1, 1, "FIdPod"},   {6, 1, "F6_1"},          {9, 1, "FDataUr"},     {15, 1, "F15"},
        {45, 1, "F45"},     {71, v25() ? 2 : 1, "F71"}, {131, 4, "F131"},   {173, v25() ? 5 : 6, "F173"},
        {176, 6, "F176"},   {188, 6, "FNrKrs"},      {191, 6, "FZgodaOPP"}, {v25() ? 198 : 197, 6, "FZarzadca"},
    };
    for (const Skok& s : skoki) {
        EXPECT_TRUE(o.IdzDoPola(s.nr)) << s.nr;
        EXPECT_EQ(strona(), s.strona) << s.nr;
        EXPECT_EQ(QApplication::focusWidget(), K(s.kontrolka)) << s.nr;
    }
    EXPECT_FALSE(o.IdzDoPola(136));
    // The increases of revenue are typed only in 2023.
    EXPECT_EQ(o.IdzDoPola(95), !v25());
}

// The deceased entrepreneur picked from the register: identifier, names, birth date and office.
// Another workstation saved the return since this window opened it: what the rate's months
// dialog and the losses' item dialog would store is refused with the message of a refused save,
// each dialog stays open with what was typed, and nothing is stored.
TEST_P(Pit28SOkno, ADialogOverTheReturnChangedElsewhereKeepsWhatWasTypedAndStoresNothing) {
    zestaw();
    otworz();
    inneStanowiskoZapisuje();
    const std::vector<std::string> odmowa{TxtFormaZmieniona(false, "PIT-28S")};
    miesiac16("700", [&] {
        EXPECT_EQ(messages.texts(), odmowa);
        EXPECT_TRUE(mies.isVisible());
        EXPECT_EQ(mies.F[0]->ValueReal().raw(), 700 * kZl);
        QTest::mouseClick(mies.CancelBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(F(16)->IsEmpty());
    EXPECT_EQ(wierszyMiesiecy(16), 0);

    messages.clear();
    strata("1 500,25", [&](TEditKwota& d) {
        EXPECT_EQ(messages.texts(), odmowa);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.EdOpis->text(), QStringLiteral("Strata 2021"));
        EXPECT_EQ(d.EdKwota->ValueReal().raw(), 15002500);
        d.reject();
    });
    EXPECT_TRUE(F(69)->IsEmpty());
    EXPECT_TRUE(dataModule().OpenSklad_Sum(zest, 69).empty());
}

// The months and the losses' breakdown stored by their dialogs, the window's save refused
// because another workstation saved the return meanwhile: the rows go with the refusal, and
// reopened, each box agrees with its rows.
TEST_P(Pit28SOkno, AWindowRefusedAfterItsDialogsStoredTheirRowsLeavesNoBoxApartFromItsRows) {
    zestaw();
    otworz();
    miesiac16("700");
    strata("1 500,25");
    ASSERT_EQ(F(16)->ValueReal().raw(), 700 * kZl);
    ASSERT_EQ(F(69)->ValueReal().raw(), 15002500);
    ASSERT_EQ(wierszyMiesiecy(16), 1);
    inneStanowiskoZapisuje();
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{TxtFormaZmieniona(false, "PIT-28S")});
    EXPECT_TRUE(okno->isVisible());
    QTest::mouseClick(okno->CancelBtn, Qt::LeftButton);

    const std::unique_ptr<TCustPit28S> m = zapisany();
    EXPECT_EQ(m->GetKwota(10).raw(), 500 * kZl);
    EXPECT_FALSE(m->GetWypelniona(16));
    EXPECT_FALSE(m->GetWypelniona(69));
    EXPECT_EQ(wierszyMiesiecy(16), 0);
    EXPECT_TRUE(dataModule().OpenSklad_Sum(zest, 69).empty());
    // Opened again, the months and the breakdown give nothing the boxes lack.
    otworz();
    dialog("btn16", [&](QWidget&) {
        EXPECT_EQ(mies.GetSuma().raw(), 0);
        QTest::mouseClick(mies.CancelBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(F(16)->IsEmpty());
}

TEST_P(Pit28SOkno, EntrepreneurFromTheRegister) {
    TWybor_Podat podatnicy;
    Wybor_Podat = &podatnicy;
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, URZAD, MIASTO_POD) VALUES (" +
                    std::to_string(zest) + ", '5260250274', 'WIŚNIEWSKI', 'ADAM', 'URZĄD SKARBOWY W RADOMIU', 'RADOM')");
    zestaw();
    otworz();
    dialog("WyborPodBtn", [](QWidget& w) {
        auto& d = dynamic_cast<PickerDialog&>(w);
        QTest::keyClicks(d.filterEdit(), "niewski");
        QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
    });
    EXPECT_EQ(K<QLineEdit>("FIdPod")->text(), QStringLiteral("5260250274"));
    EXPECT_EQ(K<QLineEdit>("FNazwisko")->text(), QStringLiteral("WIŚNIEWSKI"));
    EXPECT_EQ(K<QLineEdit>("FImie")->text(), QStringLiteral("ADAM"));
    EXPECT_EQ(K<QLineEdit>("FUrzad")->text(), QStringLiteral("URZĄD SKARBOWY W RADOMIU"));
    Wybor_Podat = nullptr;
    EXPECT_TRUE(messages.empty());
}

}  // namespace
