// The PIT/O windows over attachments of stored sets, driven as a user drives them: the parts shown
// for the main return and the attachment's number, donees and their countries, children from the
// register and their reliefs, the rehabilitation expenses, the limits' labels, the findings.
#include "windows/attachments/pito/FPitOFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "core/dictionaries/defListy.h"
#include "model/attachments/pito/uPitO_27.h"
#include "model/attachments/pito/uPitO_28.h"
#include "shell/FKwotyFrm.h"
#include "shell/sets/FormWindows.h"
#include "windows/attachments/pito/FPitO_27Frm.h"
#include "windows/attachments/pito/FPitO_28Frm.h"
#include "windows/attachments/pito/LekiFrm.h"
#include "windows/attachments/pito/OdlRehabFrm.h"
#include "windows/attachments/pito/WyborDzieckaFrm.h"
#include "windows/attachments/OknoZalacznikaTest.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;
using test::kZl;

class PitOOkno : public test::OknoZalacznikaTest {
protected:
    void SetUp() override {
        OknoZalacznikaTest::SetUp();
        kraje_ = ListaKrajow;
        ListaKrajow = {{"PL", "POLSKA"}, {"DE", "NIEMCY"}, {"NL", "NIDERLANDY"}, {"NE", "NIGER"},
                       {"CD", "KONGO, REPUBLIKA DEMOKRATYCZNA"}};
        KwotyFrm = &kwoty;
        OdlRehabFrm = &rehab;
        WyborDzieckaFrm = &wybor;
    }
    void TearDown() override {
        WyborDzieckaFrm = nullptr;
        OdlRehabFrm = nullptr;
        KwotyFrm = nullptr;
        ListaKrajow = kraje_;
        OknoZalacznikaTest::TearDown();
    }
    // A set with its main return, filing method and the PIT/O of version 28 (`ile` of them).
    void pitO(const char* glowny, int sposob, int ile = 1, int wersja = 28) {
        zestaw(glowny, wersja == 27 ? 2022 : 2023, sposob, ile);
        for (int nr = 1; nr <= ile; ++nr) zalacznik("PIT/O", wersja == 27 ? "27" : "28", nr, pit + nr - 1);
    }
    void limity(const char* odDochPod, const char* odDochMal, const char* odPodat) {
        database().exec("INSERT INTO DLA_PITO (ZEST_ID, MAX_OD_DOCH_POD, MAX_OD_DOCH_MAL, MAX_OD_PODAT) VALUES (" +
                        S(zest) + ", " + odDochPod + ", " + odDochMal + ", " + odPodat + ")");
    }
    TPitOFrm& otworz(int id = 0, int wersja = 28) {
        if (wersja == 27) return OknoZalacznikaTest::otworz<TPitO_27Frm>(id);
        return OknoZalacznikaTest::otworz<TPitO_28Frm>(id);
    }
    TPitOFrm& o() const { return static_cast<TPitOFrm&>(*okno); }
    std::unique_ptr<TPitO_28> zapisany(int id = 0) const {
        auto m = std::make_unique<TPitO_28>();
        m->Wczytaj(id ? id : pit);
        return m;
    }
    bool pokazane(int n) const { return !F(n)->isHidden(); }
    bool pokazany(const std::string& nazwa) const { return !K(nazwa)->isHidden(); }
    void klik(const std::string& przycisk) { QTest::mouseClick(K<QAbstractButton>(przycisk), Qt::LeftButton); }

    TKwotyFrm kwoty;
    TOdlRehabFrm rehab;
    TLekiFrm leki;
    TWyborDzieckaFrm wybor;

private:
    CodeList kraje_;
};

// Opened from the list by the attachment's form and version: a typed donation recomputes the
// total, "&Zapisz" stores it; the close box stores nothing.
TEST_F(PitOOkno, OpenedFromTheListRecomputesZapiszStoresTheCloseBoxDrops) {
    for (const int wersja : {27, 28}) {
        SCOPED_TRACE(wersja);
        zest = ostatni += 10;
        pit = zest + 1;
        pitO("PIT-37", 0, 1, wersja);
        const int suma = wersja == 27 ? 46 : 42;
        Otwarcie otwarcie = Otwarcie::Brak;
        runModal(
            [&] {
                otwarcie = OtworzOknoZalacznika("PIT/O", std::to_string(wersja), pit);
                return 0;
            },
            [&](QWidget& w) {
                auto* p = dynamic_cast<TPitOFrm*>(&w);
                ASSERT_NE(p, nullptr);
                activate(w);
                EXPECT_EQ(p->objectName().toStdString(), "TPitO_" + std::to_string(wersja) + "Frm");
                EXPECT_EQ(p->kit().control<QLabel>("FNrZal")->text(), QStringLiteral("1"));
                type(p->kit().control<TGSkEditCalc>("F11"), "1 500");
                tab();
                EXPECT_EQ(p->kit().control<QLabel>("F" + std::to_string(suma))->text(), kwotaEkran("1 500,00"));
                type(p->kit().control<QLineEdit>("o1Nazwa"), "fundacja");
                QTest::mouseClick(p->PostBtn, Qt::LeftButton);
            });
        EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
        TPitO_27 m27;
        TPitO_28 m28;
        TCustPitO& m = wersja == 27 ? static_cast<TCustPitO&>(m27) : m28;
        m.Wczytaj(pit);
        EXPECT_EQ(m.GetKwota(11).raw(), 1500 * kZl);
        EXPECT_EQ(m.GetObdarowany(1).GetNazwa(), "FUNDACJA");

        TPitOFrm& w = otworz(0, wersja);
        type(F(11), "1");
        tab();
        EXPECT_EQ(L(suma), kwotaEkran("1,00"));
        messages.answer(Odpowiedz::Nie);  // the close box asks first; "Nie" drops the edits
        w.close();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Zapisać wprowadzone zmiany?"});
        messages.clear();
        m.Wczytaj(pit);
        EXPECT_EQ(m.GetKwota(11).raw(), 1500 * kZl);
    }
    EXPECT_TRUE(messages.empty());
}

// Parts B and C live on the person's first PIT/O; the second adds children 9 to 16, so its
// first child's relief for 12 months is that of a fourth child and later.
TEST_F(PitOOkno, TheSecondAttachmentHasNoPartsBAndCAndCountsItsChildrenOn) {
    pitO("PIT-37", 1, 2);
    otworz(pit + 1);
    EXPECT_EQ(K<QLabel>("FNrZal")->text(), QStringLiteral("2"));
    for (int n : {11, 12, 23, 40, 44, 49, 50, 54}) EXPECT_FALSE(pokazane(n)) << n;
    EXPECT_FALSE(pokazany("btn11"));
    EXPECT_FALSE(pokazany("Rodz_Ulgi_OdDoch"));
    EXPECT_FALSE(pokazany("Pod_DzieciBtn"));
    EXPECT_TRUE(pokazane(60));  // the donations of its own donee rows
    EXPECT_TRUE(pokazane(61));  // and the spouse's, filing jointly
    EXPECT_TRUE(pokazane(96));
    EXPECT_TRUE(pokazane(97));

    type(F(94), "12");
    tab();
    klik("d1WstawPod");
    EXPECT_EQ(F(96)->text(), kwotaEkran("2 700,00"));
    EXPECT_EQ(QApplication::focusWidget(), F(96));
    type(F(95), "5");  // typed, not left: the button takes it
    klik("d1WstawMal");
    EXPECT_EQ(o().FPit.GetKwota(97).raw(), 1125 * kZl);  // 5 x 225,00
}

// Under PIT-28 the children are named but claim no relief here: months, amounts and the child
// relief are hidden; the family 4+ mark stays, the spouse's only when filing jointly.
TEST_F(PitOOkno, UnderPit28MonthsReliefsAndTheChildReliefAreHidden) {
    pitO("PIT-28", 0);
    otworz();
    for (int n : {94, 95, 96, 97, 49, 50}) EXPECT_FALSE(pokazane(n)) << n;
    EXPECT_TRUE(pokazane(48));
    EXPECT_FALSE(pokazany("Pod_DzieciBtn"));
    EXPECT_FALSE(pokazany("d1WstawPod"));
    EXPECT_TRUE(pokazany("d1Pod_Ulga4"));
    EXPECT_FALSE(pokazany("d1Mal_Ulga4"));
    EXPECT_TRUE(pokazany("d1Pesel"));
    EXPECT_FALSE(pokazane(37));  // the shares row
    EXPECT_FALSE(pokazane(12));  // no spouse's column
    EXPECT_TRUE(pokazane(23));
}

// A donee's country: "PL" and Enter in an empty field give Poland; typing completes to the first
// country of the year's list, whose names are kept whole, also the longest.
TEST_F(PitOOkno, DoneeCountriesArePolandOrCompletedFromTheYearsList) {
    pitO("PIT-37", 0);
    otworz();
    auto* kraj = K<QLineEdit>("o1Kraj");
    kraj->setFocus();
    QTest::keyClick(kraj, Qt::Key_Return);
    EXPECT_EQ(kraj->text(), QStringLiteral("POLSKA"));
    EXPECT_EQ(o().FPit.GetObdarowany(1).GetKraj(), "POLSKA");

    auto* kraj2 = K<QLineEdit>("o2Kraj");
    type(kraj2, "nie");
    EXPECT_EQ(kraj2->text(), QStringLiteral("NIEMCY"));
    EXPECT_EQ(kraj2->selectedText(), QStringLiteral("MCY"));
    type(kraj2, "kongo, r");
    EXPECT_EQ(kraj2->text(), QStringLiteral("KONGO, REPUBLIKA DEMOKRATYCZNA"));
    tab();
    EXPECT_EQ(o().FPit.GetObdarowany(2).GetKraj(), "KONGO, REPUBLIKA DEMOKRATYCZNA");
    EXPECT_EQ(o().FPit.GetObdarowany(2).GetKodKraju(), "CD");

    auto* kraj3 = K<QLineEdit>("o3Kraj");
    type(kraj3, "Niem");
    klik("plBtn3");
    EXPECT_EQ(kraj3->text(), QStringLiteral("POLSKA"));
    EXPECT_EQ(QApplication::focusWidget(), kraj3);
}

// The limits of the main return's last save only inform: the totals keep their amounts.
TEST_F(PitOOkno, LimitLabelsUnderTheTotals) {
    pitO("PIT-37", 1);
    limity("1000", "0", "300");
    otworz();
    type(F(11), "900");
    tab();
    EXPECT_TRUE(K<QLabel>("Max42Lbl")->text().isEmpty());
    type(F(13), "200");
    tab();
    EXPECT_EQ(K<QLabel>("Max42Lbl")->text(), QStringLiteral("Maks. ") + kwotaEkran("1 000,00"));
    EXPECT_EQ(L(42), kwotaEkran("1 100,00"));
    type(F(12), "1");
    tab();
    EXPECT_EQ(K<QLabel>("Max43Lbl")->text(), QStringLiteral("Brak dochodu"));

    type(F(44), "200");
    tab();
    EXPECT_TRUE(K<QLabel>("PrzekroczPodLbl")->text().isEmpty());
    type(F(45), "100,01");
    tab();
    EXPECT_EQ(K<QLabel>("PrzekroczPodLbl")->text(), QStringLiteral("Odliczenia nie mogą przekroczyć 300,00 zł"));
}

// The internet deduction above its limit carries the compute's remark on its box.
TEST_F(PitOOkno, LimitRemarksOnTheirBoxes) {
    pitO("PIT-37", 0);
    otworz();
    type(F(27), "800");
    tab();
    EXPECT_EQ(F(27)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(F(27)->toolTip(), QStringLiteral("Limit odliczeń = 760,00 zł"));
    type(F(27), "700");
    tab();
    EXPECT_TRUE(F(27)->toolTip().isEmpty());
}

// "»" of the child relief proposes the model's amount, but only once child row 1 is filled.
TEST_F(PitOOkno, ChildReliefProposalNeedsTheFirstChild) {
    pitO("PIT-37", 0);
    limity("0", "0", "5000");
    otworz();
    type(F(96), "1 112,04");
    tab();
    klik("Pod_DzieciBtn");
    EXPECT_TRUE(F(49)->IsEmpty());
    EXPECT_TRUE(o().FPit.GetPusta(49));
    type(K("d1Imie"), "ola");
    klik("Pod_DzieciBtn");
    EXPECT_EQ(F(49)->text(), kwotaEkran("1 112,04"));
    EXPECT_EQ(L(56), kwotaEkran("1 112,04"));
}

// Children from the register: the ticked ones, in order, into rows 1, 2, ...; a child with a
// PESEL by it alone. The rows after the last ticked child keep what they held.
TEST_F(PitOOkno, ChildrenFromTheRegisterOverwriteTheFirstRows) {
    pitO("PIT-37", 0);
    const int podatnik = ++ostatni;
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD) VALUES (" + S(podatnik) + ", '44051401359')");
    const char* dzieci[][4] = {{"16222812349", "X", "Y", "NULL"},
                               {"", "EWA", "NOWAK", "'2016-05-01'"},
                               {"17261012344", "", "", "NULL"},
                               {"", "JAN", "NOWAK", "'2019-01-02'"},
                               {"", "ALA", "NOWAK", "'2021-07-08'"}};
    for (const auto& d : dzieci)
        database().exec(std::string("INSERT INTO DZIECKO (PODAT_ID, PESEL, IMIE, NAZWISKO, DATAUR) VALUES (") +
                        S(podatnik) + ", '" + d[0] + "', '" + d[1] + "', '" + d[2] + "', " + d[3] + ")");
    otworz();
    ASSERT_TRUE(pokazany("WstawDzieciBtn"));
    type(K("d2Pesel"), "00000000000");
    tab();
    type(K("d4Imie"), "zosia");
    tab();
    runModal(
        [&] {
            klik("WstawDzieciBtn");
            return 0;
        },
        [&](QWidget&) {
            ASSERT_EQ(wybor.Dzieci().size(), 5u);
            wybor.Przelacz(1);
            wybor.Przelacz(3);
            QTest::mouseClick(wybor.PostBtn, Qt::LeftButton);
        });
    const TCustPitO& m = o().FPit;
    EXPECT_EQ(m.GetDziecko(1).GetPesel(), "16222812349");
    EXPECT_EQ(m.GetDziecko(1).GetImie(), "");
    EXPECT_EQ(K<QLineEdit>("d1Pesel")->text(), QStringLiteral("16222812349"));
    EXPECT_EQ(m.GetDziecko(2).GetPesel(), "17261012344");
    EXPECT_EQ(m.GetDziecko(3).GetPesel(), "");
    EXPECT_EQ(m.GetDziecko(3).GetImie(), "ALA");
    EXPECT_EQ(K<QLineEdit>("d3Nazwisko")->text(), QStringLiteral("NOWAK"));
    EXPECT_EQ(m.GetDziecko(3).GetDataUr().toIso(), "2021-07-08");
    EXPECT_EQ(m.GetDziecko(4).GetImie(), "ZOSIA");
}

// "..." of the rehabilitation row opens the person's expenses; their total goes into the box and
// the part's total follows. The other boxes' "..." open their breakdown list.
TEST_F(PitOOkno, RehabilitationExpensesGiveTheRehabilitationRow) {
    pitO("PIT-37", 1);
    otworz();
    runModal(
        [&] {
            klik("btn23");
            return 0;
        },
        [&](QWidget& w) {
            ASSERT_EQ(&w, &rehab);
            type(rehab.F[1], "150");
            tab();
            rehab.PageControl->setCurrentIndex(1);
            type(rehab.F[14], "3 000");
            QTest::mouseClick(rehab.PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(F(23)->text(), kwotaEkran("2 330,00"));
    EXPECT_EQ(L(42), kwotaEkran("2 330,00"));
    EXPECT_EQ(dataModule().ReadOdl_Rehab(zest, "P")->Lim[1].raw(), 3000 * kZl);

    // The spouse's row has expenses of its own; cancelled, the box stays.
    runModal(
        [&] {
            klik("btn24");
            return 0;
        },
        [&](QWidget&) {
            EXPECT_EQ(rehab.F[1]->text(), QStringLiteral("0,00"));
            QTest::mouseClick(rehab.CancelBtn, Qt::LeftButton);
        });
    EXPECT_TRUE(F(24)->IsEmpty());
    runModal(
        [&] {
            klik("btn25");
            return 0;
        },
        [&](QWidget& w) {
            EXPECT_EQ(&w, &kwoty);
            QTest::mouseClick(kwoty.CancelBtn, Qt::LeftButton);
        });
}

// A child's texts go to its record: the PESEL keeps its digits and shows its remark; the
// description memos keep their lines; a finding leads to its box, a warning too.
TEST_F(PitOOkno, ChildPeselRemarkMemosAndFindings) {
    pitO("PIT-37", 0);
    TPitOFrm& w = otworz();
    auto* pesel = K<QLineEdit>("d1Pesel");
    type(pesel, "12345678901");
    tab();
    EXPECT_EQ(pesel->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(pesel->toolTip(), QStringLiteral("Nieprawidłowy PESEL"));
    auto* memo = K<QPlainTextEdit>("Rodz_Ulgi_OdDoch");
    memo->setFocus();
    memo->setPlainText(QStringLiteral("Ulga A\nUlga B"));
    type(F(51), "1 500");
    tab();
    EXPECT_EQ(w.FPit.OpisInneOdDoch, (std::vector<std::string>{"Ulga A", "Ulga B"}));

    w.PageControl->setCurrentWidget(w.TabWeryf);
    const int r = wiersz(*w.BledyGrid, "Nieprawidłowy PESEL dziecka");
    ASSERT_GE(r, 0);
    dwuklik(*w.BledyGrid, r);
    EXPECT_EQ(strona(), 3);
    EXPECT_EQ(QApplication::focusWidget(), pesel);
    w.PageControl->setCurrentWidget(w.TabWeryf);
    ASSERT_EQ(w.OstGrid->rowCount(), 1);
    dwuklik(*w.OstGrid, 0);
    EXPECT_EQ(strona(), 2);
    EXPECT_EQ(QApplication::focusWidget(), F(51));
}

// A text of the attachment takes no more than its length: typing stops there and a longer paste
// is refused whole, so the name saved is the name shown.
TEST_F(PitOOkno, ATextTakesNoMoreThanItsLength) {
    pitO("PIT-37", 0);
    otworz();
    auto* nazwa = K<QLineEdit>("o1Nazwa");
    ASSERT_NE(nazwa, nullptr);
    type(nazwa, QString(85, QLatin1Char('A')));
    EXPECT_EQ(nazwa->text(), QString(80, QLatin1Char('A')));
    QApplication::clipboard()->setText(QString(200, QLatin1Char('B')));
    QTest::keyClick(nazwa, Qt::Key_A, Qt::ControlModifier);  // the paste would replace the whole text
    QTest::keyClick(nazwa, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nazwa->text(), QString(80, QLatin1Char('A')));
    tab();
    QTest::mouseClick(o().PostBtn, Qt::LeftButton);
    EXPECT_EQ(zapisany()->GetObdarowany(1).GetNazwa(), std::string(80, 'A'));
}

}  // namespace
