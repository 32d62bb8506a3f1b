// The rehabilitation expenses of a person of a set and the medicines expression of a month, on the
// suite's database: what is deductible, the expression's checks, what is stored and when.
#include "windows/attachments/pito/OdlRehabFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "windows/attachments/pito/LekiFrm.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class Rehabilitacja : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-37", 2023, 1);
        LekiFrm = &leki;
    }
    void TearDown() override {
        LekiFrm = nullptr;
        OknoZalacznikaTest::TearDown();
    }
    TOdlRehabFrm& otworz(const char* rodz) {
        rehab.Przygotuj(pit, 0, zest, rodz);
        activate(rehab);
        return rehab;
    }
    QString odliczenie(int i) const { return rehab.Odl[static_cast<std::size_t>(i)]->text(); }
    bool widoczne(int i) const { return !rehab.Odl[static_cast<std::size_t>(i)]->isHidden(); }
    QString zl(const char* k) const { return kwotaEkran(k) + QStringLiteral(" zł"); }

    TOdlRehabFrm rehab;
    TLekiFrm leki;
};

// Medicines: what exceeds 100,00 zł of a month; the limited expenses: at most 2 280,00 zł each;
// the unlimited ones as they are. A deductible amount shows only beside an expense above 0.
TEST_F(Rehabilitacja, DeductibleAmountsAndTheirTotal) {
    otworz("P");
    EXPECT_EQ(rehab.F[1]->text(), QStringLiteral("0,00"));  // no row yet: zeros
    EXPECT_FALSE(widoczne(1));
    EXPECT_EQ(rehab.SumaLbl->text(), zl("0,00") + QLatin1Char(' '));

    const struct {
        int pole;
        const char* wydatek;
        const char* odliczenie;
        bool widoczne;
    } przypadki[] = {
        {1, "150", "50,00", true},
        {2, "80", "0,00", false},
        {3, "-20", "0,00", false},
        {14, "3 000", "2 280,00", true},
        {13, "1 000,50", "1 000,50", true},
        {15, "-5", "0,00", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        rehab.PageControl->setCurrentIndex(p.pole <= 12 ? 0 : 1);
        type(rehab.F[static_cast<std::size_t>(p.pole)], QString::fromUtf8(p.wydatek));
        tab();
        EXPECT_EQ(odliczenie(p.pole), zl(p.odliczenie));
        EXPECT_EQ(widoczne(p.pole), p.widoczne);
    }
    // An unlimited expense counts as typed, a negative one too, however its minus is written.
    for (const char* wydatek : {"-10", "\u221210", "(10)", "\u201310", "10-"}) {
        SCOPED_TRACE(wydatek);
        type(rehab.F[16], wydatek);
        tab();
        // 50 + 2 280 + 1 000,50 - 10
        EXPECT_EQ(rehab.Suma().raw(), 33205000);
        EXPECT_EQ(rehab.SumaLbl->text(), zl("3 320,50") + QLatin1Char(' '));
        EXPECT_TRUE(messages.empty());
    }
}

// "&Zapisz" stores the person's own row (the spouse's is another); "&Anuluj" stores nothing; an
// amount typed and not left counts.
TEST_F(Rehabilitacja, EachPersonHasItsOwnRowStoredByZapisz) {
    otworz("M");
    type(rehab.F[12], "500");
    rehab.PageControl->setCurrentIndex(1);
    type(rehab.Ed[1], "Turnus");
    type(rehab.F[16], "1 200");
    QTest::mouseClick(rehab.PostBtn, Qt::LeftButton);
    EXPECT_EQ(rehab.result(), mrOk);
    EXPECT_EQ(rehab.Suma().raw(), 1600 * kZl);
    const auto m = dataModule().ReadOdl_Rehab(zest, "M");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Ms[11].raw(), 500 * kZl);
    EXPECT_EQ(m->NieLim[0].raw(), 1200 * kZl);
    EXPECT_EQ(m->Opis[0], "Turnus");
    EXPECT_FALSE(dataModule().ReadOdl_Rehab(zest, "P"));

    otworz("P");
    EXPECT_EQ(rehab.F[12]->text(), QStringLiteral("0,00"));
    otworz("M");
    EXPECT_EQ(rehab.F[12]->text(), QStringLiteral("500,00"));
    EXPECT_EQ(rehab.Ed[1]->text(), QStringLiteral("Turnus"));
    type(rehab.F[12], "1");
    tab();
    QTest::mouseClick(rehab.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(dataModule().ReadOdl_Rehab(zest, "M")->Ms[11].raw(), 500 * kZl);
    EXPECT_TRUE(messages.empty());
}

// A whole amount written as invoices write it, "500,-", is 500 and no minus in a box that takes
// negatives (a minus typed before it stays one); "&Zapisz", clicked where a user clicks it, takes
// the click and stores both.
TEST_F(Rehabilitacja, AWholeAmountsMinusIsNoSignAndZapiszTakesAClick) {
    otworz("P");
    rehab.PageControl->setCurrentIndex(1);
    type(rehab.F[16], "500,-");
    tab();
    type(rehab.F[17], "-200,- zł");
    tab();
    EXPECT_EQ(rehab.F[16]->text(), QStringLiteral("500,00"));
    EXPECT_EQ(rehab.F[17]->text(), QStringLiteral("-200,00"));
    EXPECT_EQ(rehab.Suma().raw(), 300 * kZl);
    // The click goes to whatever lies at that point of the window, as a user's click does.
    QTest::mouseClick(rehab.windowHandle(), Qt::LeftButton, {},
                      rehab.PostBtn->mapTo(&rehab, rehab.PostBtn->rect().center()));
    EXPECT_FALSE(rehab.isVisible());
    EXPECT_EQ(rehab.result(), mrOk);
    const auto r = dataModule().ReadOdl_Rehab(zest, "P");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NieLim[0].raw(), 500 * kZl);
    EXPECT_EQ(r->NieLim[1].raw(), -200 * kZl);
    EXPECT_TRUE(messages.empty());
}

// What the database or a box of the form could not take is refused at the save, with the dialog
// left open and nothing stored.
TEST_F(Rehabilitacja, WhatCannotBeStoredIsRefused) {
    otworz("P");
    rehab.PageControl->setCurrentIndex(1);
    type(rehab.F[16], "9 999 999 999 999");
    type(rehab.F[17], "9 999 999 999 999");  // each fits, their total does not
    QTest::mouseClick(rehab.PostBtn, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Kwota poza dopuszczalnym zakresem: największa to " + KwotaEkran(kMaxKwotaWpisu) + " zł"});
    type(rehab.F[16], "1");
    type(rehab.F[17], "1");
    type(rehab.Ed[2], QStringLiteral("Opłata \u2260"));
    messages.clear();
    QTest::mouseClick(rehab.PostBtn, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Opis zawiera znaki, których nie można zapisać w bazie danych."});
    EXPECT_EQ(QApplication::focusWidget(), rehab.Ed[2]);
    EXPECT_TRUE(rehab.isVisible());
    EXPECT_FALSE(dataModule().ReadOdl_Rehab(zest, "P"));
    rehab.close();
}

// The month's "..." opens its expression; the value it gives becomes the month's expense. The
// expression is stored at once, whatever the rehabilitation dialog does next.
TEST_F(Rehabilitacja, MedicinesOfAMonthFromTheirExpression) {
    otworz("P");
    runModal(
        [&] {
            QTest::mouseClick(rehab.Lk[1], Qt::LeftButton);
            return 0;
        },
        [&](QWidget& w) {
            ASSERT_EQ(&w, &leki);
            EXPECT_TRUE(leki.EdWyraz->text().isEmpty());
            type(leki.EdWyraz, "145,56-12,54-7,99");
            QTest::mouseClick(leki.WynikBtn, Qt::LeftButton);
            EXPECT_EQ(leki.WynikLbl->text(), QStringLiteral("125,03 zł"));
            QTest::mouseClick(leki.PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(rehab.F[1]->ValueReal().raw(), 1250300);
    EXPECT_EQ(odliczenie(1), zl("25,03"));
    QTest::mouseClick(rehab.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(dataModule().ReadLeki(zest, "P", 1).value_or(""), "145,56-12,54-7,99");
    EXPECT_FALSE(dataModule().ReadOdl_Rehab(zest, "P"));

    // Cancelled, the month keeps its expense.
    otworz("P");
    type(rehab.F[1], "10");
    runModal(
        [&] {
            QTest::mouseClick(rehab.Lk[1], Qt::LeftButton);
            return 0;
        },
        [&](QWidget&) {
            EXPECT_EQ(leki.EdWyraz->text(), QStringLiteral("145,56-12,54-7,99"));
            QTest::mouseClick(leki.CancelBtn, Qt::LeftButton);
        });
    EXPECT_EQ(rehab.F[1]->ValueReal().raw(), 10 * kZl);
    EXPECT_TRUE(messages.empty());
}

// An expression that is blank or not valid is refused with its message; the dialog stays and
// nothing is stored.
TEST_F(Rehabilitacja, ExpressionsThatCannotBeStored) {
    const struct {
        const char* wyraz;
        const char* komunikat;
    } przypadki[] = {
        {"   ", "Należy podać wyrażenie."},
        {"2+", "Wprowadzone wyrażenie nie jest poprawne."},
        {"abc", "Wprowadzone wyrażenie nie jest poprawne."},
        {"1/0", "Wprowadzone wyrażenie nie jest poprawne."},
    };
    leki.Przygotuj(pit, zest, "P", 7);
    activate(leki);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wyraz);
        messages.clear();
        type(leki.EdWyraz, QString::fromUtf8(p.wyraz));
        QTest::mouseClick(leki.PostBtn, Qt::LeftButton);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{p.komunikat});
        EXPECT_TRUE(leki.isVisible());
        EXPECT_EQ(leki.GetWynik().raw(), Currency(-1).raw());
        QTest::mouseClick(leki.WynikBtn, Qt::LeftButton);
        EXPECT_EQ(leki.WynikLbl->text(), QStringLiteral("???"));
    }
    EXPECT_FALSE(dataModule().ReadLeki(zest, "P", 7));
    messages.clear();
    QTest::mouseClick(leki.HelpBtn, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"Należy wprowadzić wyrażenie do wyliczenia, np: 145,56-12,54-7,99"});
    leki.close();
}

}  // namespace
