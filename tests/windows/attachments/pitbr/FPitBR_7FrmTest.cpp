// The PIT/BR window over attachments of a stored PIT-36 set of 2023: a further attachment edits
// only its research units and keeps the rest as stored, the ticks of a box follow the model's
// rules at once, the units' addresses complete from the register, and a finding leads to its
// page and control.
#include "windows/attachments/pitbr/FPitBR_7Frm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "model/attachments/pitbr/uPitBR_7.h"
#include "../OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kZl;

class PitBROkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-36", 2023, 0);
        zalacznik("PIT/BR", "7", 1, pit);
        zalacznik("PIT/BR", "7", 2, pit + 1);
    }
    QCheckBox* C(const std::string& nazwa) const { return K<QCheckBox>(nazwa); }
};

// Number 2 holds only research units: parts A to E are hidden or disabled and what they stored
// stays as it was after a save; part F is edited and kept upper case.
TEST_F(PitBROkno, AFurtherAttachmentEditsOnlyItsUnits) {
    {
        TPitBR_7 m;
        m.Wczytaj(pit + 1);
        m.SetKwota(13, Currency::fromRaw(100 * kZl));
        m.NazwaSpolki = "SPÓŁKA";
        m.Zapisz();
    }
    TPitBR_7Frm& w = otworz<TPitBR_7Frm>(pit + 1);
    EXPECT_EQ(K<QLabel>("FNrZal")->text(), QStringLiteral("2"));
    for (int n : {10, 11, 13, 30, 33, 40, 63, 66, 71, 72, 73, 75, 78}) EXPECT_TRUE(K(NazwaF(n))->isHidden()) << n;
    for (const char* t : {"F9_1", "F9_2", "F12_1", "F74_2", "F79_1", "F80_2", "F81_1", "F81_2"})
        EXPECT_FALSE(C(t)->isEnabled()) << t;
    ASSERT_TRUE(w.IdzDoPola(92));
    EXPECT_EQ(strona(), 4);
    EXPECT_EQ(QApplication::focusWidget(), K("NazwaB"));
    type(K("NazwaB"), "  instytut badań ");
    tab();
    EXPECT_EQ(K<QLineEdit>("NazwaB")->text(), QStringLiteral("INSTYTUT BADAŃ"));
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);

    TPitBR_7 m;
    m.Wczytaj(pit + 1);
    EXPECT_EQ(m.GetKwota(13).raw(), 100 * kZl);
    EXPECT_EQ(m.NazwaSpolki, "SPÓŁKA");
    EXPECT_EQ(m.GetJednNauk(2).Nazwa(), "INSTYTUT BADAŃ");
}

// Box 9 keeps exactly one tick, box 79 at most one, box 81 both; the ticks are saved.
TEST_F(PitBROkno, TicksFollowTheirBoxesRules) {
    TPitBR_7Frm& w = otworz<TPitBR_7Frm>();
    EXPECT_TRUE(C("F9_1")->isEnabled());
    QTest::mouseClick(C("F9_1"), Qt::LeftButton);
    QTest::mouseClick(C("F9_2"), Qt::LeftButton);
    EXPECT_FALSE(C("F9_1")->isChecked());
    EXPECT_TRUE(C("F9_2")->isChecked());
    QTest::mouseClick(C("F9_2"), Qt::LeftButton);
    EXPECT_TRUE(C("F9_1")->isChecked());
    EXPECT_FALSE(C("F9_2")->isChecked());
    ASSERT_TRUE(w.IdzDoPola(79));
    QTest::mouseClick(C("F79_1"), Qt::LeftButton);
    QTest::mouseClick(C("F79_2"), Qt::LeftButton);
    EXPECT_FALSE(C("F79_1")->isChecked());
    QTest::mouseClick(C("F79_2"), Qt::LeftButton);
    EXPECT_FALSE(C("F79_1")->isChecked());
    EXPECT_FALSE(C("F79_2")->isChecked());
    QTest::mouseClick(C("F81_1"), Qt::LeftButton);
    QTest::mouseClick(C("F81_2"), Qt::LeftButton);
    EXPECT_TRUE(C("F81_1")->isChecked());
    QTest::mouseClick(w.PostBtn, Qt::LeftButton);

    TPitBR_7 m;
    m.Wczytaj(pit);
    EXPECT_TRUE(m.Zazn9().Get(1));
    EXPECT_FALSE(m.Zazn79().Jest());
    EXPECT_TRUE(m.Zazn81().Get(1) && m.Zazn81().Get(2));
}

// A town typed forward completes from the register with the proposed tail selected; Backspace
// removes the tail and proposes nothing again.
TEST_F(PitBROkno, AUnitsTownCompletesFromTheRegister) {
    database().exec("INSERT INTO PODATNIK (PODAT_ID, MIASTO_POD) VALUES (" + S(zest) + ", 'MALBORK')");
    otworz<TPitBR_7Frm>();
    auto* miasto = K<QLineEdit>("MiastoA");
    ASSERT_TRUE(okno->IdzDoPola(90));
    keys(miasto, QStringLiteral("m"));
    EXPECT_EQ(miasto->text(), QStringLiteral("MALBORK"));
    EXPECT_EQ(miasto->selectedText(), QStringLiteral("ALBORK"));
    QTest::keyClick(miasto, Qt::Key_Backspace);
    EXPECT_EQ(miasto->text().toUpper(), QStringLiteral("M"));
}

// The findings of number 1 lead to their pages: 10 to page 1, 79 to page 3 and its first tick.
TEST_F(PitBROkno, FindingsLeadToTheirPagesAndControls) {
    TPitBR_7Frm& w = otworz<TPitBR_7Frm>();
    QTest::mouseClick(C("F9_1"), Qt::LeftButton);
    w.PageControl->setCurrentWidget(w.TabWeryf);
    const auto wiersz = [&w](const char* poz) {
        for (int r = 0; r < w.BledyGrid->rowCount(); ++r)
            if (w.BledyGrid->item(r, 0)->text() == QString::fromUtf8(poz)) return r;
        return -1;
    };
    ASSERT_GE(wiersz("79"), 0);
    dwuklik(*w.BledyGrid, wiersz("79"));
    EXPECT_EQ(w.PageControl->tabText(w.PageControl->currentIndex()), QStringLiteral("Strona &3"));
    EXPECT_EQ(QApplication::focusWidget(), C("F79_1"));
    w.PageControl->setCurrentWidget(w.TabWeryf);
    ASSERT_GE(wiersz("10"), 0);
    dwuklik(*w.BledyGrid, wiersz("10"));
    EXPECT_EQ(strona(), 1);
}

}  // namespace
