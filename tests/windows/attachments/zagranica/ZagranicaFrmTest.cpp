// The foreign-income dialogs of PIT/ZG on their own, over rows of KWOTY_ZG on the suite's
// database: what a call shows of the stored rows, that only "Zapisz" stores, and that the two
// rows of the 50% dialog are stored together or not at all.
#include "windows/attachments/zagranica/ZagranicaFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "support/window/WindowTest.h"
#include "widgets/zz_EditCalc.h"
#include "windows/attachments/zagranica/DochodyZGFrm.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;

constexpr std::int64_t kZl = 10000;

class DialogiZG : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        pit = ostatni += 10;
    }
    void wstaw(int n, const char* przych, const char* koszty, const char* amortyz) {
        database().exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (" + std::to_string(pit) +
                        ", " + std::to_string(n) + ", " + przych + ", " + koszty + ", " + amortyz + ")");
    }
    std::optional<recKwotaZG> wiersz(int n) const { return dm().ReadKwota_ZG(pit, n); }

    int pit = 0;
    static inline int ostatni = 60000;
};

// "Anuluj" and Esc store nothing, even after amounts were typed; a dialog whose row is missing
// starts empty, and the next call starts from the row again, not from what the last call showed.
TEST_F(DialogiZG, OnlyZapiszStores) {
    TZagranicaFrm d;
    for (const bool esc : {false, true}) {
        d.Przygotuj(pit, 13);
        activate(d);
        EXPECT_TRUE(d.EdPrzychod->IsEmpty());
        EXPECT_EQ(d.DochodLbl->text(), kwotaEkran("0,00"));
        type(d.EdPrzychod, "500");
        type(d.EdKoszty, "100");
        if (esc)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        EXPECT_NE(d.result(), mrOk);
        EXPECT_FALSE(wiersz(13));
    }
    d.Przygotuj(pit, 13);
    activate(d);
    type(d.EdPrzychod, "500");
    QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), mrOk);
    ASSERT_TRUE(wiersz(13));
    EXPECT_EQ(wiersz(13)->Przych.Kwota.raw(), 500 * kZl);
    EXPECT_EQ(wiersz(13)->Koszty.Kwota.raw(), 0);  // left empty: 0
    EXPECT_EQ(d.Przychod.raw(), 500 * kZl);
    EXPECT_TRUE(messages.empty());
}

// A stored negative amount (written by another program) shows as 0 and is stored as 0 when the
// dialog is confirmed; what the row holds beside the dialog's amounts stays.
TEST_F(DialogiZG, AStoredNegativeShowsAndIsStoredAsZero) {
    wstaw(32, "-50", "20", "7");
    wstaw(33, "100", "-30", "-8");
    TZagranicaFrm d;
    d.Przygotuj(pit, 32);
    activate(d);
    EXPECT_EQ(d.EdPrzychod->text(), kwotaEkran("0,00"));
    EXPECT_EQ(d.DochodLbl->text(), kwotaEkran("-20,00"));
    QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    EXPECT_EQ(wiersz(32)->Przych.Kwota.raw(), 0);
    EXPECT_EQ(wiersz(32)->Amortyz.Kwota.raw(), 7 * kZl);

    TZagranicaAmortFrm a;
    a.Przygotuj(pit, 33);
    activate(a);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("PIT/ZG poz.33"));
    EXPECT_EQ(a.DochodLbl->text(), kwotaEkran("100,00"));
    QTest::mouseClick(a.PostBtn, Qt::LeftButton);
    EXPECT_EQ(wiersz(33)->Koszty.Kwota.raw(), 0);
    EXPECT_EQ(wiersz(33)->Amortyz.Kwota.raw(), 0);
    EXPECT_EQ(a.Amortyzacja().raw(), 0);
}

// The 50% dialog stores rows n and n + 100 in one transaction: when the database refuses the
// second, the first is not stored either, the message says why and the dialog stays open with
// what was typed. (A suite of its own: the refusing trigger must exist before the suite's data
// module first writes the table.)
class DialogiZGOdmowa : public DialogiZG {};

TEST_F(DialogiZGOdmowa, TheTwoRowsOfThe50PercentDialogAreStoredTogether) {
    database().exec("CREATE EXCEPTION E_TEST_ZG 'Odmowa zapisu w tescie'");
    database().exec("CREATE TRIGGER T_TEST_ZG FOR KWOTY_ZG BEFORE INSERT OR UPDATE AS BEGIN IF (NEW.PIT_ID = " +
                    std::to_string(pit) + " AND NEW.NR_POLA > 100) THEN EXCEPTION E_TEST_ZG; END");
    TDochodyZGFrm d;
    d.Przygotuj(pit, 19, 3);
    activate(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("PIT/ZG poz.19"));
    EXPECT_EQ(d.LblOpis->text(), QStringLiteral("Prawa autorskie i inne prawa, o których mowa\nw art. 18 ustawy"));
    type(d.EdPrzych00, "1 000");
    type(d.EdPrzych50, "200");
    QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    EXPECT_NE(d.result(), mrOk);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(messages.last().text.find("Odmowa zapisu w tescie"), std::string::npos);
    EXPECT_FALSE(wiersz(19));
    EXPECT_FALSE(wiersz(119));
    EXPECT_EQ(d.EdPrzych00->text(), kwotaEkran("1 000,00"));
    EXPECT_EQ(TDochodyZGFrm::Opis(1), QString());
}

}  // namespace
