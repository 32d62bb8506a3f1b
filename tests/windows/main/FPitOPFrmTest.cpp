// The PIT-OP windows of both versions over stored sets: the request or the withdrawal ticked and
// typed, the verification's findings of parts C and D and where they lead, "&Zapisz".
#include "windows/main/FPitOPFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "model/basic/uPitOP_2.h"
#include "model/basic/uPitOP_3.h"
#include "core/dictionaries/defListy.h"
#include "shell/PickerDialog.h"
#include "shell/Wybory.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "support/window/WindowTest.h"

namespace {

using namespace kalvar;

class PitOPOkno : public test::WindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        zest = ++ostatni;
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD) VALUES (" +
                        std::to_string(zest) + ", " + (wersja() == 2 ? "2022" : "2023") + ", 'PIT-OP', '" +
                        std::to_string(wersja()) + "', 'NOWAK')");
    }
    int wersja() const { return GetParam(); }
    int wycofanie() const { return wersja() == 2 ? 13 : 12; }

    // Opened from the list as any window is, `krok` run on it while it is shown.
    void otworz(const std::function<void(TPitOPFrm&)>& krok) {
        runModal(
            [&] {
                EXPECT_EQ(OtworzOknoZeznania("PIT-OP", std::to_string(wersja()), zest), Otwarcie::Otwarte);
                return 0;
            },
            [&](QWidget& w) {
                auto* o = dynamic_cast<TPitOPFrm*>(&w);
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(o->objectName().toStdString(), "TPitOP_" + std::to_string(wersja()) + "Frm");
                activate(w);
                krok(*o);
                if (o->isVisible()) QTest::mouseClick(o->CancelBtn, Qt::LeftButton);  // drops the edits unasked
            });
    }
    std::unique_ptr<TCustPitOP> zapisany() const {
        std::unique_ptr<TCustPitOP> m;
        if (wersja() == 2)
            m = std::make_unique<TPitOP_2>();
        else
            m = std::make_unique<TPitOP_3>();
        m->Wczytaj(zest);
        return m;
    }
    static void weryfikuj(TPitOPFrm& o) { o.PageControl->setCurrentWidget(o.TabWeryf); }

    int zest = 0;
    static inline int ostatni = 9900;
};

INSTANTIATE_TEST_SUITE_P(Wersje, PitOPOkno, ::testing::Values(2, 3),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param); });

// A statement with neither part is refused at the KRS number, where the finding leads; parts C
// and D together are refused at the withdrawal's square, which no finding leads to.
TEST_P(PitOPOkno, PartsCAndDAreVerified) {
    otworz([&](TPitOPFrm& o) {
        weryfikuj(o);
        int r = findingRow(*o.BledyGrid, QStringLiteral("Należy wypełnić część C. lub D."));
        ASSERT_GE(r, 0);
        EXPECT_EQ(o.BledyGrid->item(r, 0)->text(), QStringLiteral("9"));
        doubleClickRow(*o.BledyGrid, r);
        EXPECT_EQ(o.PageControl->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), o.kit().control("FNumerOPP"));

        type(o.kit().control("FNumerOPP"), "1234");
        tab();
        EXPECT_EQ(o.kit().control<QLineEdit>("FNumerOPP")->text(), QStringLiteral("0000001234"));
        QTest::mouseClick(o.kit().control("FWycofanie"), Qt::LeftButton);
        weryfikuj(o);
        EXPECT_LT(findingRow(*o.BledyGrid, QStringLiteral("Należy wypełnić część C. lub D.")), 0);
        r = findingRow(*o.BledyGrid, QStringLiteral("Gdy wypełniono część C. nie wypełnia się części D."));
        ASSERT_GE(r, 0);
        EXPECT_EQ(o.BledyGrid->item(r, 0)->text(), QString::number(wycofanie()));
        doubleClickRow(*o.BledyGrid, r);
        EXPECT_EQ(o.PageControl->currentWidget(), o.TabWeryf);
    });
}

// Box 12 is the additional information in version 2 and the withdrawal's square in version 3.
TEST_P(PitOPOkno, Box12ByVersion) {
    otworz([&](TPitOPFrm& o) {
        EXPECT_EQ(o.IdzDoPola(12), wersja() == 2);
        if (wersja() == 2) {
            EXPECT_EQ(QApplication::focusWidget(), o.kit().control("FDodatInfo"));
        }
        EXPECT_EQ(o.kit().control("FDodatInfo") != nullptr, wersja() == 2);
        EXPECT_EQ(o.kit().control("FTelefon") != nullptr, wersja() == 3);
        EXPECT_TRUE(o.IdzDoPola(wersja() == 2 ? 15 : 16));
        EXPECT_EQ(QApplication::focusWidget(), o.kit().control("FPelnomocnik"));
    });
}

// The request typed and ticked, and the version's contact or additional text, are stored.
TEST_P(PitOPOkno, ZapiszStoresTheRequest) {
    otworz([&](TPitOPFrm& o) {
        type(o.kit().control("FNumerOPP"), "0000012345");
        tab();
        type(o.kit().control("FCelSzczeg"), "Schronisko");
        tab();
        QTest::mouseClick(o.kit().control("FZgodaOPP"), Qt::LeftButton);
        type(o.kit().control(wersja() == 2 ? "FDodatInfo" : "FTelefon"), "600100200");
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        EXPECT_FALSE(o.isVisible());
    });
    const auto m = zapisany();
    EXPECT_EQ(m->GetNrKRS(), "0000012345");
    EXPECT_EQ(m->GetCelSzczeg(), "SCHRONISKO");
    EXPECT_TRUE(m->OppZgoda);
    EXPECT_FALSE(m->Wycofanie);
    EXPECT_EQ(wersja() == 2 ? m->GetDodatInfo() : m->GetTelefon(), "600100200");
    EXPECT_TRUE(messages.empty());
}

// The organisation chosen from the list becomes the request's, with its name, and the specific
// purpose comes next (the statement has no amount); a list closed without a choice changes
// nothing.
TEST_P(PitOPOkno, OrganisationFromTheList) {
    const TListaOPP zapas = ListaOrgOPP;
    ListaOrgOPP.Dodaj("0000012345", "FUNDACJA POMOCY ZWIERZĘTOM", "MAZOWIECKIE", "WARSZAWA");
    TOppFrm organizacje;
    organizacje.Wypelnij(ListaOrgOPP);
    OppFrm = &organizacje;
    otworz([&](TPitOPFrm& o) {
        const auto wybierz = [&](bool wybor) {
            runModal(
                [&] {
                    QTest::mouseClick(o.kit().control("OppBtn"), Qt::LeftButton);
                    return 0;
                },
                [wybor](QWidget& w) {
                    auto& d = dynamic_cast<PickerDialog&>(w);
                    if (wybor)
                        QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
                    else
                        QTest::keyClick(&w, Qt::Key_Escape);
                });
            activate(o);  // back from the list, as the desktop gives the focus back
        };
        auto* krs = o.kit().control<QLineEdit>("FNumerOPP");
        wybierz(true);
        EXPECT_EQ(krs->text(), QStringLiteral("0000012345"));
        EXPECT_EQ(o.kit().control<QLabel>("FNazwaOpp")->text(), QStringLiteral("FUNDACJA POMOCY ZWIERZĘTOM"));
        EXPECT_EQ(o.pit().GetNrKRS(), "0000012345");
        EXPECT_EQ(QApplication::focusWidget(), o.kit().control("FCelSzczeg"));

        o.IdzDoPola(wersja() == 2 ? 15 : 16);
        type(krs, "1");
        type(o.kit().control("FPelnomocnik"), "JAN NOWAK");
        wybierz(false);
        EXPECT_EQ(krs->text(), QStringLiteral("0000000001"));
        EXPECT_EQ(QApplication::focusWidget(), o.kit().control("FPelnomocnik"));
    });
    OppFrm = nullptr;
    ListaOrgOPP = zapas;
}

}  // namespace
