// The PIT-2K window over an attachment of a stored PIT-37 set: amounts and years, the one tick of
// the kind of investment, the spouse's first name completed, the findings' jumps, the signing
// representative kept with the attachment.
#include "windows/attachments/pit2k/FPit2K_9Frm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/dictionaries/dicModule.h"
#include "model/attachments/pit2k/uPit2K_9.h"
#include "shell/sets/FormWindows.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class Pit2KOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-37", 2023, 0);
        zalacznik("PIT-2K", "9");
    }
    TPit2K_9Frm& otworz() { return OknoZalacznikaTest::otworz<TPit2K_9Frm>(); }
    TPit2K_9Frm& o() const { return static_cast<TPit2K_9Frm&>(*okno); }
    std::unique_ptr<TPit2K_9> zapisany() const {
        auto m = std::make_unique<TPit2K_9>();
        m->Wczytaj(pit);
        return m;
    }
    QCheckBox* F9(int i) const { return K<QCheckBox>("F9_" + std::to_string(i)); }
};

// Opened from the list: a typed amount and year reach the model, "&Zapisz" stores them with the
// representative's name, which comes back on reopening; the close box stores nothing.
TEST_F(Pit2KOkno, OpenedFromTheListZapiszStoresTheCloseBoxDrops) {
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZalacznika("PIT-2K", "9", pit);
            return 0;
        },
        [&](QWidget& w) {
            auto* p = dynamic_cast<TPit2K_9Frm*>(&w);
            ASSERT_NE(p, nullptr);
            activate(w);
            EXPECT_EQ(p->objectName(), QStringLiteral("TPit2K_9Frm"));
            auto* f10 = p->kit().control<TGSkEditCalc>("F10");
            type(f10, "150000,5");
            tab();
            EXPECT_EQ(f10->text(), kwotaEkran("150 000,50"));
            EXPECT_EQ(p->FPit.GetKwota(10).raw(), 1500005000);
            type(p->kit().control<TGSkEditCalc>("F12"), "2004");
            tab();
            type(p->kit().control<QLineEdit>("FPelnomocnik"), "jan wiśniewski");
            QTest::mouseClick(p->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    auto m = zapisany();
    EXPECT_EQ(m->GetKwota(10).raw(), 1500005000);
    EXPECT_EQ(m->GetKwota(12).raw(), 2004 * kZl);
    EXPECT_EQ(m->GetPelnomocnik(), "JAN WIŚNIEWSKI");

    TPit2K_9Frm& w = otworz();
    EXPECT_EQ(K<QLineEdit>("FPelnomocnik")->text(), QStringLiteral("JAN WIŚNIEWSKI"));
    EXPECT_EQ(F(12)->text(), QStringLiteral("2004"));
    type(F(10), "1");
    tab();
    type(K("FPelnomocnik"), "");
    tab();
    messages.answer(Odpowiedz::Nie);  // the close box asks first; "Nie" drops the edits
    w.close();
    m = zapisany();
    EXPECT_EQ(m->GetKwota(10).raw(), 1500005000);
    EXPECT_EQ(m->GetPelnomocnik(), "JAN WIŚNIEWSKI");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Zapisać wprowadzone zmiany?"});
}

// One kind of investment at a time: ticking another clears the first at once.
TEST_F(Pit2KOkno, OneKindOfInvestmentAtATime) {
    otworz();
    QTest::mouseClick(F9(1), Qt::LeftButton);
    QTest::mouseClick(F9(3), Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(F9(i)->isChecked(), i == 3) << i;
    EXPECT_TRUE(o().FPit.GetRodzInw(3));
    EXPECT_FALSE(o().FPit.GetRodzInw(1));
    QTest::mouseClick(F9(3), Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(F9(i)->isChecked()) << i;
    EXPECT_FALSE(o().FPit.JestRodzInw());
}

TEST_F(Pit2KOkno, SpouseFirstNameCompletesAsItIsTyped) {
    auto& imiona = dic().Imiona;
    const auto zapas = imiona;
    imiona.emptyTable();
    for (const char* i : {"ADAM", "ANNA", "ANDRZEJ"}) imiona.append({i, ""});
    otworz();
    auto* imie = K<QLineEdit>("Mal_Imie");
    type(imie, "an");
    EXPECT_EQ(imie->text(), QStringLiteral("ANNA"));
    EXPECT_EQ(imie->selectedText(), QStringLiteral("NA"));
    tab();
    EXPECT_EQ(o().FPit.GetImieMal(), "ANNA");
    imiona = zapas;
}

// The person of the attachment is shown only; an identifier that fails its check shows red.
TEST_F(Pit2KOkno, TheTaxpayersIdentifierFailingItsCheckIsRed) {
    otworz();
    EXPECT_NE(K("lblNip")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(K<QLabel>("lblDataUr")->text(), QStringLiteral("14-05-1944"));
    database().exec("UPDATE ZESTAW SET NIP_PES_POD = '1234567890' WHERE ZEST_ID = " + S(zest));
    otworz();
    EXPECT_EQ(K<QLabel>("lblNip")->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(K("lblNip")->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(Pit2KOkno, FindingsLeadToTheirBoxes) {
    TPit2K_9Frm& w = otworz();
    type(F(14), "2010");
    w.PageControl->setCurrentWidget(w.TabWeryf);
    for (const auto& [tekst, n] : {std::pair{"Wartość musi być większa od 0", 10},
                                   std::pair{"Dopuszczalny zakres lat od 2002 do 2006", 14}}) {
        SCOPED_TRACE(tekst);
        const int r = wiersz(*w.BledyGrid, tekst);
        ASSERT_GE(r, 0);
        dwuklik(*w.BledyGrid, r);
        EXPECT_EQ(strona(), 1);
        EXPECT_EQ(QApplication::focusWidget(), F(n));
        w.PageControl->setCurrentWidget(w.TabWeryf);
    }
}

}  // namespace
