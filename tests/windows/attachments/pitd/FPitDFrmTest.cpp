// The PIT/D windows of both versions over an attachment of a stored PIT-37 set, driven as a user
// drives them: amounts typed and left, the remarks of the compute, the "»" buttons, the spouse and
// the kinds of expenses, the verification page, "&Zapisz" and the close box.
#include "windows/attachments/pitd/FPitDFrm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "model/attachments/pitd/uPitD_30.h"
#include "model/attachments/pitd/uPitD_31.h"
#include "shell/sets/FormWindows.h"
#include "windows/attachments/pitd/FPitD_30Frm.h"
#include "windows/attachments/pitd/FPitD_31Frm.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class PitDOkno : public test::OknoZalacznikaTest, public ::testing::WithParamInterface<int> {
protected:
    int wersja() const { return GetParam(); }
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        zestaw("PIT-37", wersja() == 30 ? 2022 : 2023, 0);
        zalacznik("PIT/D", wersja() == 30 ? "30" : "31");
    }
    TPitDFrm& otworz() {
        if (wersja() == 30) return OknoZalacznikaTest::otworz<TPitD_30Frm>();
        return OknoZalacznikaTest::otworz<TPitD_31Frm>();
    }
    TPitDFrm& o() const { return static_cast<TPitDFrm&>(*okno); }
    std::unique_ptr<TCustPitD> zapisany() const {
        std::unique_ptr<TCustPitD> m;
        if (wersja() == 30)
            m = std::make_unique<TPitD_30>();
        else
            m = std::make_unique<TPitD_31>();
        m->Wczytaj(pit);
        return m;
    }
};

INSTANTIATE_TEST_SUITE_P(Wersje, PitDOkno, ::testing::Values(30, 31),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param); });

// Opened from the list by the attachment's form and version: the capped savings deduction shows
// at once with its total, "&Zapisz" stores them; the close box drops what was typed after.
TEST_P(PitDOkno, OpenedFromTheListRecomputesZapiszStoresTheCloseBoxDrops) {
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZalacznika("PIT/D", std::to_string(wersja()), pit);
            return 0;
        },
        [&](QWidget& w) {
            okno.reset();
            auto* p = dynamic_cast<TPitDFrm*>(&w);
            ASSERT_NE(p, nullptr);
            activate(w);
            EXPECT_EQ(p->objectName().toStdString(), "TPitD_" + std::to_string(wersja()) + "Frm");
            EXPECT_EQ(p->kit().control<QLabel>("RokLbl")->text(), wersja() == 30 ? "2022" : "2023");
            EXPECT_EQ(p->kit().control<QLabel>("lblNazwisko")->text(), QStringLiteral("NOWAK"));
            auto* f27 = p->kit().control<TGSkEditCalc>("F27");
            type(f27, "25 000,00");
            tab();
            EXPECT_EQ(f27->text(), kwotaEkran("11 340,00"));
            EXPECT_EQ(p->kit().control<QLabel>("F29")->text(), kwotaEkran("11 340,00"));
            type(p->kit().control<TGSkEditCalc>("F28"), "100");
            QTest::mouseClick(p->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    EXPECT_EQ(zapisany()->GetKwota(27).raw(), 11340 * kZl);
    EXPECT_EQ(zapisany()->GetKwota(28).raw(), 100 * kZl);  // typed, not left: saved too

    TPitDFrm& w = otworz();
    EXPECT_EQ(F(27)->text(), kwotaEkran("11 340,00"));
    type(F(28), "5");
    tab();
    EXPECT_EQ(L(29), kwotaEkran("11 345,00"));
    messages.answer(Odpowiedz::Nie);  // the close box asks first; "Nie" drops the edits
    w.close();
    EXPECT_EQ(zapisany()->GetKwota(28).raw(), 100 * kZl);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Zapisać wprowadzone zmiany?"});
}

// A remark of the compute turns its box red with the rule as the hint, and goes as soon as the box
// it depends on is corrected and left.
TEST_P(PitDOkno, RemarksColourTheirBoxesAndGoWhenCorrected) {
    otworz();
    type(F(10), "5 000");
    tab();
    type(F(11), "6 000");
    tab();
    EXPECT_EQ(L(12), kwotaEkran("0,00"));
    EXPECT_EQ(F(11)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(F(11)->toolTip(), QStringLiteral("Wartość nie może być większa\nniż wartość z poz. 10"));
    type(F(13), "1");
    tab();
    EXPECT_EQ(F(14)->toolTip(), QStringLiteral("Suma kwot odliczeń podatnika i małżonka\njest różna od kwoty z poz. 11"));

    type(F(10), "7 000");
    tab();
    EXPECT_NE(F(11)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(F(11)->toolTip().isEmpty());
    EXPECT_EQ(L(12), kwotaEkran("1 000,00"));
}

// "»" takes the total as it is with what was typed and not yet left, grosze included, and the
// boxes after it follow.
TEST_P(PitDOkno, InsertButtonsTakeTheCurrentTotal) {
    otworz();
    type(F(18), "1 000,55");
    tab();
    type(F(19), "234,01");
    QTest::mouseClick(K<QToolButton>("WstawOdliczBtn"), Qt::LeftButton);
    EXPECT_EQ(L(20), kwotaEkran("1 234,56"));
    EXPECT_EQ(F(21)->ValueReal().raw(), 12345600);
    EXPECT_EQ(L(22), kwotaEkran("0,00"));
    EXPECT_EQ(QApplication::focusWidget(), F(21));
    EXPECT_EQ(K("WstawOdliczBtn")->toolTip(), QStringLiteral("Wstaw kwotę z poz.20"));

    type(F(28), "99,90");
    QTest::mouseClick(K<QToolButton>("Wstaw30Btn"), Qt::LeftButton);
    EXPECT_EQ(o().FPit.GetKwota(30).raw(), 999000);
    EXPECT_EQ(L(31), kwotaEkran("0,00"));
}

// The spouse and the kinds of expenses are shown as the model keeps them and saved with the
// attachment (a PIT-37 filed separately keeps its PIT/D's own spouse).
TEST_P(PitDOkno, SpouseAndKindsOfExpensesAreKeptAsTheModelNormalisesThem) {
    otworz();
    auto* nazwisko = K<QLineEdit>("Mal_Nazwisko");
    type(nazwisko, "  kowalska ");
    tab();
    EXPECT_EQ(nazwisko->text(), QStringLiteral("KOWALSKA"));
    auto* nip = K<QLineEdit>("Mal_NipPes");
    type(nip, "8a1-001234567xx89");
    EXPECT_EQ(nip->text(), QStringLiteral("81001234567"));
    tab();
    type(K("Mal_Imie"), "ewa");
    tab();
    EXPECT_EQ(K<QLineEdit>("Mal_Imie")->text(), QStringLiteral("EWA"));
    auto* rodzaje = K<QPlainTextEdit>("Rodz_Wydat");
    rodzaje->setFocus();
    rodzaje->setPlainText(QStringLiteral("Remont\nZakup działki"));
    QTest::mouseClick(o().PostBtn, Qt::LeftButton);

    const auto m = zapisany();
    EXPECT_EQ(m->GetNazwiskoMal(), "KOWALSKA");
    EXPECT_EQ(m->GetNipPesMal(), "81001234567");
    EXPECT_EQ(m->GetImieMal(), "EWA");
    EXPECT_EQ(m->RodzajeWydatkow, (std::vector<std::string>{"Remont", "Zakup działki"}));
    otworz();
    EXPECT_EQ(K<QPlainTextEdit>("Rodz_Wydat")->toPlainText(), QStringLiteral("Remont\nZakup działki"));
    EXPECT_EQ(K<QLineEdit>("Mal_Nazwisko")->text(), QStringLiteral("KOWALSKA"));
}

// The finding of a box on page 2 opens that page with the box focused; a computed box is no
// target.
TEST_P(PitDOkno, FindingsLeadToTheirBoxes) {
    TPitDFrm& w = otworz();
    type(F(25), "100");
    w.PageControl->setCurrentWidget(w.TabWeryf);
    const int r = wiersz(*w.BledyGrid, "Suma kwot z poz. 25 i 26 jest różna od kwoty z poz. 22");
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.BledyGrid->item(r, 0)->text(), QStringLiteral("25"));
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(strona(), 2);
    EXPECT_EQ(QApplication::focusWidget(), F(25));
    EXPECT_FALSE(w.IdzDoPola(22));
    EXPECT_TRUE(w.IdzDoPola(2));
    EXPECT_EQ(QApplication::focusWidget(), K("Mal_NipPes"));
}

}  // namespace
