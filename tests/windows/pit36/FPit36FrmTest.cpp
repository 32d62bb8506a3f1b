// The PIT-36 windows of both versions over stored sets, opened through the list's dispatch and
// driven as a user drives them: income sources typed and left, the monthly advances, the jump
// from a finding, "&Zapisz".
#include "windows/pit36/FPit36Frm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

#include "core/Bledy.h"
#include "core/Deklar.h"
#include "core/StrFun.h"
#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "core/storage/dm.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/dialogs/SumaZaliczekFrm.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "support/Stanowisko.h"
#include "support/window/WindowTest.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "windows/pit36/FPit36_30Frm.h"
#include "windows/pit36/FPit36_31Frm.h"
#include "windows/pit36/UtrataPrawaFrm.h"

namespace {

using namespace kalvar;
using test::kwotaEkran;

constexpr std::int64_t kZl = 10000;

class Pit36Okno : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        zest = ++ostatni;
    }
    void TearDown() override {
        okno.reset();
        WindowTest::TearDown();
    }

    // A stored set of the version filed by the method (0 individually, 1 jointly, 2 as a widow
    // or widower), with further header columns (", PITZG_POD") and their values (", 1").
    void zestaw(int wersja, int sposob, const std::string& kolumny = "", const std::string& wartosci = "") {
        wersja_ = wersja;
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD" + kolumny +
                        ") VALUES (" + std::to_string(zest) + ", " + (wersja == 30 ? "2022" : "2023") +
                        ", 'PIT-36', '" + std::to_string(wersja) + "', " + std::to_string(sposob) + ", 'KOWALSKI'" +
                        wartosci + ")");
    }
    // An attachment of the set (person "P" or "M") and an amount of a form of the set.
    void zalacznik(int pit, const char* symbol, const char* wersja, const char* rodz) {
        database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" +
                        std::to_string(zest) + ", " + std::to_string(pit) + ", 1, '" + symbol + "', '" + wersja +
                        "', '" + rodz + "')");
    }
    void kwota(int pit, int n, std::int64_t zl) {
        database().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " +
                        std::to_string(n) + ", " + std::to_string(zl) + ")");
    }
    TPit36Frm& otworz() {
        if (wersja_ == 30)
            okno = std::make_unique<TPit36_30Frm>();
        else
            okno = std::make_unique<TPit36_31Frm>();
        okno->Przygotuj(zest);
        activate(*okno);
        o_ = okno.get();
        return *okno;
    }
    std::unique_ptr<TCustPit36> zapisany() const {
        std::unique_ptr<TCustPit36> m;
        if (wersja_ == 30)
            m = std::make_unique<TPit36_30>();
        else
            m = std::make_unique<TPit36_31>();
        m->Wczytaj(zest);
        return m;
    }

    TGSkEditCalc* F(int n) const { return o_->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QWidget* K(const std::string& nazwa) const { return o_->kit().control<QWidget>(nazwa); }
    bool widoczny(const std::string& nazwa) const { return K(nazwa) && !K(nazwa)->isHidden(); }
    QColor tlo(int n) const { return o_->kit().control<TKrata>(NazwaB(n))->Brush().color(); }
    QString lbl(int n) const { return o_->kit().control<QLabel>("lbl" + std::to_string(n))->text(); }
    // Box n typed and left as the user does it: its page opened, the text typed, Tab.
    void wpisz(int n, const char* tekst) {
        ASSERT_TRUE(o_->IdzDoPola(n)) << n;
        type(F(n), tekst);
        tab();
    }
    QAction* pozycja(QMenu* menu, const char* nazwa) const {
        return menu ? menu->findChild<QAction*>(QString::fromLatin1(nazwa)) : nullptr;
    }
    QString L(int n) const { return o_->kit().control<QLabel>(NazwaF(n))->text(); }
    int strona() const { return o_->PageControl->currentIndex() + 1; }
    // The loss-of-right dialog opened by the button, both amounts typed, then "&Zapisz" or
    // "&Anuluj".
    void utrataPrawa(const char* przycisk, const char* gosp, const char* rol, bool zapisz) {
        runModal(
            [&] {
                QTest::mouseClick(o_->kit().control<QToolButton>(przycisk), Qt::LeftButton);
                return 0;
            },
            [&](QWidget& w) {
                auto* d = dynamic_cast<TUtrataPrawaFrm*>(&w);
                ASSERT_NE(d, nullptr);
                type(d->FKwotaGosp, gosp);
                type(d->FKwotaRol, rol);
                QTest::mouseClick(zapisz ? d->PostBtn : d->CancelBtn, Qt::LeftButton);
            });
    }

    std::unique_ptr<TPit36Frm> okno;
    TPit36Frm* o_ = nullptr;
    int zest = 0;
    int wersja_ = 31;
    static inline int ostatni = 36000;
};

// Both versions open from the list by the set's form and version; the income sources typed
// recompute the income at once and "&Zapisz" stores them; a source cleared is stored empty.
TEST_F(Pit36Okno, BothVersionsOpenFromTheListRecomputeAndSave) {
    struct Przypadek {
        int wersja;
        int przychod, koszty, dochod;
    };
    for (const Przypadek p : {Przypadek{31, 77, 78, 79}, Przypadek{30, 89, 90, 91}}) {
        SCOPED_TRACE(p.wersja);
        zest = ++ostatni;
        zestaw(p.wersja, 0);
        Otwarcie otwarcie = Otwarcie::Brak;
        runModal(
            [&] {
                otwarcie = OtworzOknoZeznania("PIT-36", std::to_string(p.wersja), zest);
                return 0;
            },
            [&](QWidget& w) {
                o_ = dynamic_cast<TPit36Frm*>(&w);
                ASSERT_NE(o_, nullptr);
                activate(w);
                EXPECT_EQ(o_->objectName().toStdString(), "TPit36_" + std::to_string(p.wersja) + "Frm");
                type(F(p.przychod), "10 000");
                tab();
                type(F(p.koszty), "3 000");
                tab();
                EXPECT_EQ(L(p.dochod), kwotaEkran("7 000,00"));
                QTest::mouseClick(o_->PostBtn, Qt::LeftButton);
            });
        EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
        auto m = zapisany();
        EXPECT_EQ(m->GetKwota(p.przychod).raw(), 10000 * kZl);
        EXPECT_EQ(m->GetKwota(p.koszty).raw(), 3000 * kZl);

        TPit36Frm& o = otworz();
        EXPECT_EQ(F(p.przychod)->ValueReal().raw(), 10000 * kZl);
        type(F(p.koszty), "");
        tab();
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        m = zapisany();
        recKwota wlasna;
        m->GetPole2(p.koszty, wlasna);
        EXPECT_TRUE(wlasna.Pusta);
        EXPECT_EQ(m->GetKwota(p.koszty).raw(), 0);
        EXPECT_EQ(m->GetKwota(p.dochod).raw(), 10000 * kZl);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// "Zapłac. = Należ." copies each month's advance due into the advance paid; an empty month
// stays empty.
TEST_F(Pit36Okno, PaidAdvancesTakeTheAdvancesDue) {
    zestaw(31, 0);
    TPit36Frm& o = otworz();
    const TKolumnaMiesieczna nalezne = o.FPit.Zaliczki(TCustPit36::zNalZalicz, 0);
    const TKolumnaMiesieczna zaplacone = o.FPit.Zaliczki(TCustPit36::zZaplZalicz, 0);
    ASSERT_EQ(nalezne.Miesiac(4), 303);
    type(F(303), "500");
    QTest::mouseClick(o.kit().control<QToolButton>("WstawZaplZaliczPodBtn"), Qt::LeftButton);
    EXPECT_EQ(F(zaplacone.Miesiac(4))->ValueReal().raw(), 500 * kZl);
    EXPECT_TRUE(F(zaplacone.Miesiac(3))->IsEmpty());
    EXPECT_EQ(o.FPit.GetKwota(zaplacone.Miesiac(4)).raw(), 500 * kZl);
}

// A finding leads to its box's page and control; a box outside every page's range, or shown
// only as a computed label, leaves the page as it is.
TEST_F(Pit36Okno, JumpsLeadToTheBoxesPage) {
    struct Skok {
        int wersja, pole, strona;
        const char* kontrolka;
    };
    for (const Skok s : {Skok{30, 250, 0, ""}, Skok{30, 553, 11, "FPelnomocnik"}, Skok{31, 534, 10, "FSWIFT"},
                         Skok{31, 77, 3, "F77"}}) {
        SCOPED_TRACE(std::to_string(s.wersja) + ": " + std::to_string(s.pole));
        zest = ++ostatni;
        zestaw(s.wersja, 0);
        TPit36Frm& o = otworz();
        EXPECT_EQ(o.IdzDoPola(s.pole), s.strona != 0);
        if (s.strona == 0) {
            EXPECT_EQ(strona(), 1);
            continue;
        }
        EXPECT_EQ(strona(), s.strona);
        EXPECT_EQ(QApplication::focusWidget(), o.kit().control<QWidget>(s.kontrolka));
    }
}

// Filed individually, the spouse's part is hidden: the header edits, the spouse's boxes and
// the spouse's loss-of-right button.
TEST_F(Pit36Okno, FiledIndividuallyTheSpousesPartIsHidden) {
    zestaw(31, 0);
    TPit36Frm& o = otworz();
    // (A page's controls are hidden with their page while another is shown: what counts is
    // whether the control itself is hidden.)
    EXPECT_TRUE(o.kit().control<QWidget>("Mal_Nazwisko")->isHidden());
    EXPECT_TRUE(o.kit().control<QWidget>("F135")->isHidden());
    EXPECT_TRUE(o.kit().control<QWidget>("btn229")->isHidden());
    EXPECT_FALSE(o.kit().control<QWidget>("btn228")->isHidden());
    EXPECT_FALSE(o.kit().control<QWidget>("F77")->isHidden());
}

// The loss-of-right dialog stores the chosen person's two amounts in the set's row (the other
// person's stay null until that person's own "&Zapisz"), hands them to the model, and "&Anuluj"
// changes nothing. (A negative amount it refuses: KwotyUjemneTest.)
TEST_F(Pit36Okno, LossOfRightStoresOnePersonsAmounts) {
    zestaw(31, 1);
    TPit36Frm& o = otworz();
    utrataPrawa("btn228", "1 000", "0", true);
    auto w = dm().ReadUtrata_Prawa(zest);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->Gosp_Pod.raw(), 1000 * kZl);
    EXPECT_EQ(w->Rol_Pod.raw(), 0);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM UTRATA_PRAWA WHERE ZEST_ID = " + std::to_string(zest) +
                                   " AND GOSP_MAL IS NULL AND ROL_MAL IS NULL"),
              1);
    EXPECT_EQ(o.FPit.Utrata_Gos_Pod().raw(), 1000 * kZl);

    utrataPrawa("btn229", "0", "300", true);
    w = dm().ReadUtrata_Prawa(zest);
    EXPECT_EQ(w->Gosp_Pod.raw(), 1000 * kZl);
    EXPECT_EQ(w->Gosp_Mal.raw(), 0);
    EXPECT_EQ(w->Rol_Mal.raw(), 300 * kZl);

    utrataPrawa("btn228", "7", "7", false);
    w = dm().ReadUtrata_Prawa(zest);
    EXPECT_EQ(w->Gosp_Pod.raw(), 1000 * kZl);
    EXPECT_EQ(o.FPit.Utrata_Gos_Pod().raw(), 1000 * kZl);
}

// Each person's loss-of-right button hands the dialog's two amounts to that person's part of the
// return, by kind, and leaves the other person's part as it was.
TEST_F(Pit36Okno, LossOfRightAmountsGoToTheChosenPersonsPartByKind) {
    zestaw(31, 2);
    TPit36Frm& o = otworz();
    const struct {
        const char* przycisk;
        const char* gosp;
        const char* rol;
        std::int64_t gospPod, rolPod, gospMal, rolMal;
    } kroki[] = {
        {"btn229", "200", "300", 0, 0, 200, 300},
        {"btn228", "1 000", "40", 1000, 40, 200, 300},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.przycisk);
        utrataPrawa(k.przycisk, k.gosp, k.rol, true);
        EXPECT_EQ(o.FPit.Utrata_Gos_Pod().raw(), k.gospPod * kZl);
        EXPECT_EQ(o.FPit.Utrata_Rol_Pod().raw(), k.rolPod * kZl);
        EXPECT_EQ(o.FPit.Utrata_Gos_Mal().raw(), k.gospMal * kZl);
        EXPECT_EQ(o.FPit.Utrata_Rol_Mal().raw(), k.rolMal * kZl);
    }
}

// "  Wstaw  »" asks first; "&Anuluj" leaves the box, "&Wstaw" puts the sum of the advances in.
TEST_F(Pit36Okno, TheSumOfAdvancesGoesInOnlyWhenConfirmed) {
    TSumaZaliczekFrm suma;
    SumaZaliczekFrm = &suma;
    zestaw(31, 0);
    TPit36Frm& o = otworz();
    type(F(81), "5 000");
    tab();
    type(F(86), "1 000");
    tab();
    const auto wstaw = [&](bool tak) {
        runModal(
            [&] {
                QTest::mouseClick(o.kit().control<QToolButton>("WstawZaliczBtn"), Qt::LeftButton);
                return 0;
            },
            [&](QWidget& w) {
                EXPECT_EQ(w.windowTitle().toStdString(), "Suma zaliczek");
                QTest::mouseClick(tak ? suma.WstawBtn : suma.CancelBtn, Qt::LeftButton);
            });
    };
    const Currency przed = F(409)->ValueReal();
    wstaw(false);
    EXPECT_EQ(F(409)->ValueReal(), przed);
    wstaw(true);
    EXPECT_EQ(F(409)->ValueReal(), o.FPit.SumaZaliczek());
    EXPECT_GT(F(409)->ValueReal().raw(), 0);
    SumaZaliczekFrm = nullptr;
}

// The count of residence certificates is a whole number of two digits, shown without grosze.
TEST_F(Pit36Okno, TheCountOfResidenceCertificatesTakesTwoDigits) {
    for (const auto& [wersja, certyfikaty] : {std::pair{31, 520}, std::pair{30, 541}}) {
        SCOPED_TRACE(wersja);
        zest = ++ostatni;
        zestaw(wersja, 0);
        TPit36Frm& o = otworz();
        ASSERT_NE(F(certyfikaty), nullptr);
        EXPECT_EQ(o_->kit().control<TKrata>(NazwaB(certyfikaty))->Caption().toStdString(),
                  std::to_string(certyfikaty) + ". Liczba certyfikatów rezydencji");
        wpisz(certyfikaty, "123");
        EXPECT_EQ(F(certyfikaty)->text(), QStringLiteral("12"));
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        EXPECT_EQ(zapisany()->GetKwota(certyfikaty).raw(), 12 * kZl);
    }
}

// The employee-cost menus put the chosen standard cost into the person's employment costs as if
// typed (2022: with the form's further employment rows counted in the income).
TEST_F(Pit36Okno, CostMenusPutTheEmployeesCostsIntoEitherPersonsEmploymentCosts) {
    struct Przypadek {
        int wersja, kosztyPod, kosztyMal;
    };
    for (const Przypadek p : {Przypadek{31, 78, 136}, Przypadek{30, 90, 152}}) {
        SCOPED_TRACE(p.wersja);
        zest = ++ostatni;
        zestaw(p.wersja, 1);
        TPit36Frm& o = otworz();
        ASSERT_NE(o.PodKosztyMnu, nullptr);
        // A line parts the local employee's costs from the commuting employee's.
        for (QMenu* menu : {o.PodKosztyMnu, o.MalKosztyMnu}) {
            const QList<QAction*> a = menu->actions();
            ASSERT_EQ(a.size(), 5);
            for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->isSeparator(), i == 2) << i;
            EXPECT_EQ(a[1]->objectName().endsWith(QStringLiteral("MiejscPodwMnu")), true);
            EXPECT_EQ(a[3]->objectName().endsWith(QStringLiteral("DojezdStandMnu")), true);
        }
        QAction* dojazd = pozycja(o.PodKosztyMnu, "DojezdPodwMnu");
        ASSERT_NE(dojazd, nullptr);
        EXPECT_EQ(dojazd->text().toStdString(), "Pracownik dojeżdżający - koszty podwyższone - 5\u00A0400,00 zł");
        EXPECT_EQ(pozycja(o.MalKosztyMnu, "MalMiejscStandMnu")->text().toStdString(),
                  "Pracownik miejscowy - koszty standardowe - 3\u00A0000,00 zł");
        dojazd->trigger();
        EXPECT_EQ(F(p.kosztyPod)->ValueReal().raw(), 5400 * kZl);
        EXPECT_EQ(QApplication::focusWidget(), F(p.kosztyPod));
        pozycja(o.MalKosztyMnu, "MalMiejscPodwMnu")->trigger();
        EXPECT_EQ(F(p.kosztyMal)->ValueReal().raw(), 4500 * kZl);
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        const auto m = zapisany();
        EXPECT_EQ(m->GetKwota(p.kosztyPod).raw(), 5400 * kZl);
        EXPECT_EQ(m->GetKwota(p.kosztyMal).raw(), 4500 * kZl);
    }

    // 2022: the income is both employment rows' revenue less both rows' costs.
    zest = ++ostatni;
    zestaw(30, 0);
    TPit36Frm& o = otworz();
    wpisz(89, "1 000");
    wpisz(90, "3 000");
    wpisz(94, "5 000");
    wpisz(95, "2 500");
    EXPECT_EQ(L(91), kwotaEkran("500,00"));
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);
    const auto m = zapisany();
    for (const auto& [n, zl] : {std::pair{89, 1000}, {90, 3000}, {94, 5000}, {95, 2500}})
        EXPECT_EQ(m->GetKwota(n).raw(), zl * kZl) << n;
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// Every typed income source of both persons is stored by "&Zapisz" and shown again in its own
// edit when the set is reopened, the rows of 2023's 50% costs and contracts and 2022's rent
// included.
TEST_F(Pit36Okno, EveryTypedIncomeSourceIsShownAgainWhenReopened) {
    struct Przypadek {
        int wersja;
        std::vector<int> pola;
    };
    const Przypadek przypadki[] = {
        {31, {77, 78, 82, 83, 98, 99, 103, 104, 105, 106, 110, 111, 124, 125,
              135, 136, 140, 141, 156, 157, 161, 162, 163, 164, 168, 169, 182, 183}},
        {30, {89, 90, 110, 111, 117, 118, 121, 122, 140, 141, 151, 152, 172, 173, 179, 180, 183, 184, 202, 203}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wersja);
        zest = ++ostatni;
        zestaw(p.wersja, 1);
        TPit36Frm& o = otworz();
        for (int n : p.pola) wpisz(n, std::to_string(1000 + n).c_str());
        QTest::mouseClick(o.PostBtn, Qt::LeftButton);
        otworz();
        for (int n : p.pola) {
            EXPECT_TRUE(widoczny(NazwaF(n))) << n;
            EXPECT_EQ(F(n)->ValueReal().raw(), (1000 + n) * kZl) << n;
        }
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// An untouched income source is an empty edit for either person, and one the user clears stays
// empty while the other boxes are redisplayed: the spouse's edits must not take the box's whole
// (a computed 0,00) in place of the own part.
TEST_F(Pit36Okno, UntouchedIncomeSourcesOfBothPersonsStayEmpty) {
    const struct {
        int wersja, pod, mal, inne;
    } przypadki[] = {{31, 77, 135, 200}, {30, 89, 151, 220}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wersja);
        zest = ++ostatni;
        zestaw(p.wersja, 1);
        otworz();
        for (int n : {p.pod, p.pod + 1, p.mal, p.mal + 1}) EXPECT_TRUE(F(n)->IsEmpty()) << n;
        wpisz(p.mal, "1000");
        EXPECT_FALSE(F(p.mal)->IsEmpty());
        wpisz(p.mal, "");
        wpisz(p.pod, "500");
        for (int n : {p.mal, p.mal + 1, p.pod + 1}) EXPECT_TRUE(F(n)->IsEmpty()) << n;
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// A person's PIT/ZG turns the person's income sources into labels of the whole; their "..." and
// frames open the PIT/ZG dialog on the own part, which alone is stored. The other person's
// boxes stay edits; a person's PIT/DS turns the boxes it carries into grey labels.
TEST_F(Pit36Okno, PitZGAndPitDSCarryThePersonsBoxesIntoLabels) {
    KwotaZGFrm::TKwotaZG kwotaZG;
    KwotaZGFrm::KwotaZG = &kwotaZG;
    zestaw(31, 0, ", PITZG_POD", ", 1");
    zalacznik(zest + 500000, "PIT/ZG", TPitZG_8::Cechy.WariantFormularza, "P");
    dm().WriteKwota_ZG(zest + 500000, 9, recKwotaZG{{Currency(2000), false}, {Currency(), false}, {}});
    kwota(zest, 77, 10000);
    TPit36Frm& o = otworz();
    EXPECT_FALSE(widoczny("F77"));
    EXPECT_TRUE(widoczny("lbl77"));
    EXPECT_TRUE(widoczny("btn77"));
    EXPECT_EQ(lbl(77), kwotaEkran("12 000,00"));
    const auto zPitZG = [&](QWidget* klik, const char* nowa) {
        runModal(
            [&] {
                QTest::mouseClick(klik, Qt::LeftButton, {}, QPoint(3, 3));
                return 0;
            },
            [&](QWidget& w) {
                ASSERT_EQ(&w, &kwotaZG);
                EXPECT_EQ(kwotaZG.EdKwotaPL->ValueReal().raw(), 10000 * kZl);
                EXPECT_EQ(kwotaZG.PitZGLbl->text(), kwotaEkran("2 000,00"));
                if (!nowa) {
                    QTest::mouseClick(kwotaZG.CancelBtn, Qt::LeftButton);
                    return;
                }
                type(kwotaZG.EdKwotaPL, nowa);
                QTest::mouseClick(kwotaZG.PostBtn, Qt::LeftButton);
            });
    };
    zPitZG(K("b77"), nullptr);
    EXPECT_EQ(lbl(77), kwotaEkran("12 000,00"));
    zPitZG(K("btn77"), "11 000");
    EXPECT_EQ(lbl(77), kwotaEkran("13 000,00"));
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);
    recKwota wlasna;
    zapisany()->GetPole2(77, wlasna);
    EXPECT_EQ(wlasna.Kwota.raw(), 11000 * kZl);
    KwotaZGFrm::KwotaZG = nullptr;

    // Jointly, with only the spouse's PIT/ZG and the taxpayer's PIT/DS.
    zest = ++ostatni;
    zestaw(31, 1, ", PITZG_MAL, PITDS_POD", ", 1, 1");
    otworz();
    EXPECT_TRUE(widoczny("F77"));
    EXPECT_FALSE(widoczny("lbl77"));
    EXPECT_FALSE(widoczny("F135"));
    EXPECT_TRUE(widoczny("lbl135"));
    const QColor szare = KolorPola(TKolorPola::TloPrzycisku);
    for (int n : {93, 94}) {
        EXPECT_TRUE(widoczny("lbl" + std::to_string(n))) << n;
        EXPECT_FALSE(widoczny(NazwaF(n))) << n;
        EXPECT_FALSE(widoczny(NazwaBtn(n))) << n;
        EXPECT_EQ(tlo(n), szare) << n;
    }
    // The spouse has no PIT/DS: the spouse's boxes stay edits.
    EXPECT_TRUE(widoczny("F151"));
    EXPECT_TRUE(widoczny("btn151"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// The spouse's part by the filing method: hidden individually; shown jointly and for a widow or
// widower, whose spouse reports no account and holds no card. The spouse's boxes in use have
// white frames, and the method the set is filed by is captioned in bold.
TEST_F(Pit36Okno, TheSpousesPartFollowsTheFilingMethod) {
    const QColor biale = KolorPola(TKolorPola::Okno);
    const QColor szare = KolorPola(TKolorPola::TloPrzycisku);
    struct Przypadek {
        int sposob;
        bool malzonek, wspolnie;
    };
    for (const Przypadek p : {Przypadek{0, false, false}, Przypadek{1, true, true}, Przypadek{2, true, false}}) {
        SCOPED_TRACE(p.sposob);
        zest = ++ostatni;
        zestaw(31, p.sposob);
        TPit36Frm& o = otworz();
        for (const char* nazwa : {"Mal_Nazwisko", "Mal_Straty", "sklSpolMal", "KosztyMalBtn", "WstawDaneMal",
                                  "WyborMalBtn", "btn229", "F135", "btn135", "F207", "F137"})
            EXPECT_EQ(widoczny(nazwa), p.malzonek) << nazwa;
        const int miesiac = o.FPit.Zaliczki(TCustPit36::zNalZalicz, 1).Miesiac(1);
        EXPECT_EQ(widoczny(NazwaF(miesiac)), p.malzonek);
        for (int n : {135, 207, miesiac}) EXPECT_EQ(tlo(n), p.malzonek ? biale : szare) << n;
        for (int n : {77, 206, 112}) EXPECT_EQ(tlo(n), biale) << n;
        for (const char* nazwa : {"F8", "F37", "F533"}) EXPECT_EQ(K(nazwa)->isEnabled(), p.malzonek) << nazwa;
        for (const char* nazwa : {"FOsobaZgl_2", "FKDR_2"}) EXPECT_EQ(K(nazwa)->isEnabled(), p.wspolnie) << nazwa;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(K("F6_" + std::to_string(k))->font().bold(), k == p.sposob + 1) << k;
    }
    // The form of 2022 marks no method.
    zest = ++ostatni;
    zestaw(30, 1);
    otworz();
    EXPECT_FALSE(K("F6_2")->font().bold());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// The spouse's texts: the source of losses goes to the spouse's, the menu copies the taxpayer's
// surname; the taxpayer's paid contributions come from their dialog and limit the deduction.
TEST_F(Pit36Okno, SpousesTextsAndThePaidContributions) {
    TSkladkaFrm skladki;
    SkladkaFrm = &skladki;
    zestaw(31, 1);
    TPit36Frm& o = otworz();
    type(K("Mal_Straty"), "najem");
    tab();
    EXPECT_EQ(o.FPit.GetZrodloStratOsoby(2), qobject_cast<QLineEdit*>(K("Mal_Straty"))->text().toStdString());
    EXPECT_FALSE(o.FPit.GetZrodloStratOsoby(2).empty());
    EXPECT_TRUE(o.FPit.GetZrodloStratOsoby(1).empty());
    auto* wstaw = o.kit().control<QToolButton>("WstawDaneMal");
    ASSERT_NE(wstaw, nullptr);
    ASSERT_NE(wstaw->menu(), nullptr);
    pozycja(wstaw->menu(), "NazwiskoMnu")->trigger();
    EXPECT_EQ(qobject_cast<QLineEdit*>(K("Mal_Nazwisko"))->text(), QStringLiteral("KOWALSKI"));

    wpisz(77, "10 000");
    wpisz(78, "3 000");
    EXPECT_EQ(L(79), kwotaEkran("7 000,00"));
    EXPECT_EQ(L(133), kwotaEkran("7 000,00"));
    wpisz(198, "2 000");
    runModal(
        [&] {
            QTest::mouseClick(K("sklSpolPod"), Qt::LeftButton);
            return 0;
        },
        [](QWidget&) {
            type(SkladkaFrm->EdKwota, "9 000");
            QTest::mouseClick(SkladkaFrm->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(o.FPit.GetZaplSpolPod().Kwota.raw(), 9000 * kZl);
    EXPECT_EQ(L(200), kwotaEkran("5 000,00"));
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);
    EXPECT_EQ(zapisany()->GetZrodloStratOsoby(2), o.FPit.GetZrodloStratOsoby(2));
    SkladkaFrm = nullptr;
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// The ticks of PIT/Z take its parts into the business row at once and give them back when
// unticked; another tick changes no amount. (The business row is shown while the person has a
// PIT/B, here one without amounts.)
TEST_F(Pit36Okno, PitZTicksTakeItsAmountsAtOnce) {
    zestaw(31, 0, ", PITZ_POD, PITB_POD", ", 'T', 1");
    const int pitZ = zest + 600000;
    zalacznik(pitZ, "PIT/Z", "1", "P");
    zalacznik(pitZ + 1, "PIT/B", "1", "P");
    for (const auto& [n, zl] : {std::pair{22, 50000}, {23, 20000}, {24, 30000}, {25, 5000}, {26, 0}}) kwota(pitZ, n, zl);
    TPit36Frm& o = otworz();
    const auto kwoty = [&] {
        std::vector<QString> w;
        for (int n : {87, 88, 89, 90, 92}) w.push_back(L(n));
        return w;
    };
    const std::vector<QString> przed = kwoty();
    ASSERT_TRUE(o.IdzDoPola(36));
    QTest::mouseClick(K("F36"), Qt::LeftButton);
    EXPECT_EQ(L(87), kwotaEkran("50 000,00"));
    EXPECT_EQ(L(89), kwotaEkran("30 000,00"));
    EXPECT_EQ(L(92), kwotaEkran("5 000,00"));
    QTest::mouseClick(K("F36"), Qt::LeftButton);
    EXPECT_EQ(kwoty(), przed);
    QTest::mouseClick(K("F40"), Qt::LeftButton);
    EXPECT_TRUE(o.FPit.GetKwadrat(40));
    EXPECT_EQ(kwoty(), przed);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// The "Wstaw" menus are offered once the person has advances due, the spouse's only with the
// spouse's part; their item puts the person's advances due into the business advances.
TEST_F(Pit36Okno, TheWstawMenusPutTheAdvancesDueIntoTheBusinessAdvances) {
    struct Przypadek {
        int wersja, sposob, gospPod, gospMal;
    };
    for (const Przypadek p : {Przypadek{31, 1, 91, 149}, Przypadek{30, 1, 103, 165}, Przypadek{31, 0, 91, 149}}) {
        SCOPED_TRACE(std::to_string(p.wersja) + " " + std::to_string(p.sposob));
        zest = ++ostatni;
        zestaw(p.wersja, p.sposob);
        TPit36Frm& o = otworz();
        for (const char* nazwa : {"WstawZaliczPod", "WstawZaliczMal", "WstawZaplZaliczMalBtn"})
            EXPECT_FALSE(widoczny(nazwa)) << nazwa;
        wpisz(o.FPit.Zaliczki(TCustPit36::zNalZalicz, 0).Miesiac(4), "500");
        EXPECT_TRUE(widoczny("WstawZaliczPod"));
        pozycja(o.PodZaliczMnu, "WstawPodZaliczGosp")->trigger();
        EXPECT_EQ(F(p.gospPod)->ValueReal().raw(), 500 * kZl);
        EXPECT_EQ(o.FPit.GetKwota(p.gospPod).raw(), 500 * kZl);
        if (p.sposob == 0) {
            EXPECT_FALSE(widoczny("WstawZaliczMal"));
            continue;
        }
        wpisz(o.FPit.Zaliczki(TCustPit36::zNalZalicz, 1).Miesiac(1), "300");
        EXPECT_TRUE(widoczny("WstawZaliczMal"));
        EXPECT_TRUE(widoczny("WstawZaplZaliczMalBtn"));
        pozycja(o.MalZaliczMnu, "WstawMalZaliczGosp")->trigger();
        EXPECT_EQ(F(p.gospMal)->ValueReal().raw(), 300 * kZl);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// A press on the frame of the taxpayer's loss-of-right box opens the taxpayer's dialog as its
// button does; what the dialog stored stays stored when the return is left by "&Anuluj".
TEST_F(Pit36Okno, TheLossOfRightFrameOpensTheTaxpayersDialog) {
    struct Przypadek {
        int wersja, pole;
    };
    for (const Przypadek p : {Przypadek{31, 228}, Przypadek{30, 248}}) {
        SCOPED_TRACE(p.wersja);
        zest = ++ostatni;
        zestaw(p.wersja, 1);
        TPit36Frm& o = otworz();
        runModal(
            [&] {
                QTest::mouseClick(o.kit().control<TKrata>(NazwaB(p.pole)), Qt::LeftButton, {}, QPoint(3, 3));
                return 0;
            },
            [&](QWidget& w) {
                auto* d = dynamic_cast<TUtrataPrawaFrm*>(&w);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->windowTitle().toStdString(), "Podatnik - utrata prawa do odliczeń lub zwolnienia");
                type(d->FKwotaGosp, "1 000");
                type(d->FKwotaRol, "0");
                QTest::mouseClick(d->PostBtn, Qt::LeftButton);
            });
        EXPECT_EQ(o.FPit.Utrata_Gos_Pod().raw(), 1000 * kZl);
        EXPECT_EQ(L(p.pole), kwotaEkran("1 000,00"));
        QTest::mouseClick(o.CancelBtn, Qt::LeftButton);
        const auto w = dm().ReadUtrata_Prawa(zest);
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->Gosp_Pod.raw(), 1000 * kZl);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// The table of box controls (the targets of a jump from a finding) holds exactly the form's
// typed boxes, the typed months among the monthly totals and the named controls at their boxes.
// Another workstation stored the spouse's loss of right since this window opened the return:
// the taxpayer's amounts are refused with the message of a refused save, the dialog stays open
// with them, and the other workstation's row stays as it stored it.
TEST_F(Pit36Okno, TheLossOfRightOverTheReturnChangedElsewhereIsRefusedAndKeepsWhatWasTyped) {
    zestaw(31, 1);
    TPit36Frm& o = otworz();
    test::Stanowisko inne(database().database());
    inne.Robi([&] {
        TPit36_31 m;
        m.Wczytaj(zest);
        dm().WriteUtrata_Prawa(zest, "M", Currency(50), Currency(0));
    });
    runModal(
        [&] {
            QTest::mouseClick(o.kit().control<TKrata>(NazwaB(228)), Qt::LeftButton, {}, QPoint(3, 3));
            return 0;
        },
        [&](QWidget& w) {
            auto& d = dynamic_cast<TUtrataPrawaFrm&>(w);
            type(d.FKwotaGosp, "1 000");
            QTest::mouseClick(d.PostBtn, Qt::LeftButton);
            EXPECT_EQ(messages.texts(), std::vector<std::string>{TxtFormaZmieniona(false, "PIT-36")});
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.GetKwotaGosp().raw(), 1000 * kZl);
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        });
    EXPECT_TRUE(o.FPit.Utrata_Gos_Pod().raw() == 0);
    const auto w = dm().ReadUtrata_Prawa(zest);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->Gosp_Pod.raw(), 0);
    EXPECT_EQ(w->Gosp_Mal.raw(), 50 * kZl);
}

TEST_F(Pit36Okno, TheTableOfBoxControlsHoldsEveryTypedBox) {
    struct Przypadek {
        int wersja, ostatnie;
        Numery pola;
        BoxRange zapisywane;
        std::vector<std::pair<int, const char*>> nazwane;
    };
    const Przypadek przypadki[] = {
        {31, 534,
         {{7, 8},     {36, 78},   {81, 84},   {86, 86},   {91, 91},   {93, 94},   {97, 99},   {102, 106},
          {109, 113}, {116, 117}, {120, 121}, {124, 125}, {128, 130}, {135, 136}, {139, 142}, {144, 144},
          {149, 149}, {151, 152}, {155, 157}, {160, 164}, {167, 171}, {174, 175}, {178, 179}, {182, 183},
          {186, 188}, {198, 199}, {206, 221}, {224, 227}, {240, 241}, {244, 245}, {250, 251}, {254, 255},
          {260, 261}, {264, 265}, {272, 275}, {278, 279}, {288, 288}, {295, 295}, {404, 405}, {409, 409},
          {411, 416}, {421, 422}, {427, 499}, {501, 501}, {520, 520}, {533, 533}},
         {300, 402},
         {{1, "Pod_Nip"},       {2, "Mal_Nip"},      {9, "FUrzad"},      {10, "FCel_Zloz_1"},
          {11, "FRodz_Kor_1"},  {12, "Pod_Nazwisko"}, {23, "Pod_KodPoczt"}, {24, "Mal_Nazwisko"},
          {35, "Mal_KodPoczt"}, {197, "Pod_Straty"}, {287, "FTytul"},    {500, "FNumerOPP"},
          {502, "FCelSzczeg"},  {503, "FZgodaOPP"},  {504, "FDodatInfo"}, {521, "FPitD_Kto_1"},
          {522, "FPitD_Form_1"}, {523, "FPitD_Info"}, {524, "FOsobaZgl_1"}, {525, "FPosiadacz"},
          {526, "FBank_Kraj"},  {527, "FWaluta"},    {528, "FIBAN"},     {529, "FKDR_1"},
          {532, "FPelnomocnik"}, {534, "FSWIFT"}}},
        {30, 555,
         {{7, 8},     {36, 90},   {93, 96},   {98, 98},   {103, 103}, {105, 106}, {109, 111}, {114, 118},
          {121, 122}, {125, 129}, {132, 133}, {136, 137}, {140, 141}, {144, 146}, {151, 152}, {155, 158},
          {160, 160}, {165, 165}, {167, 168}, {171, 173}, {176, 180}, {183, 184}, {187, 191}, {194, 195},
          {198, 199}, {202, 203}, {206, 208}, {218, 219}, {226, 241}, {244, 247}, {298, 299}, {308, 308},
          {315, 315}, {424, 425}, {429, 429}, {431, 436}, {441, 442}, {447, 519}, {521, 521}, {541, 541},
          {554, 554}},
         {320, 422},
         {{1, "Pod_Nip"},        {2, "Mal_Nip"},      {9, "FUrzad"},       {10, "FCel_Zloz_1"},
          {11, "FRodz_Kor_1"},   {12, "Pod_Nazwisko"}, {23, "Pod_KodPoczt"}, {24, "Mal_Nazwisko"},
          {35, "Mal_KodPoczt"},  {217, "Pod_Straty"}, {307, "FTytul"},     {520, "FNumerOPP"},
          {522, "FCelSzczeg"},   {523, "FZgodaOPP"},  {524, "FDodatInfo"}, {542, "FPitD_Kto_1"},
          {543, "FPitD_Form_1"}, {544, "FPitD_Info"}, {545, "FOsobaZgl_1"}, {546, "FPosiadacz"},
          {547, "FBank_Kraj"},   {548, "FWaluta"},    {549, "FIBAN"},      {550, "FKDR_1"},
          {553, "FPelnomocnik"}, {555, "FSWIFT"}}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wersja);
        zest = ++ostatni;
        zestaw(p.wersja, 1);
        TPit36Frm& o = otworz();
        std::vector<int> oczekiwane = Rozwin(p.pola);
        for (int n : Rozwin({{1, 2}, {9, 35}})) oczekiwane.push_back(n);
        for (int n = p.zapisywane.from; n <= p.zapisywane.to; ++n)
            if (o.FPit.GetZapisOdczyt(n)) oczekiwane.push_back(n);
        for (const auto& [n, nazwa] : p.nazwane) {
            oczekiwane.push_back(n);
            ASSERT_NE(o.Pole(n), nullptr) << n;
            EXPECT_EQ(o.Pole(n)->objectName().toStdString(), nazwa);
        }
        std::vector<int> wpisy;
        for (int n = 1; n <= p.ostatnie + 5; ++n)
            if (o.Pole(n)) wpisy.push_back(n);
        EXPECT_EQ(wpisy, Rozwin(Zwin(oczekiwane)));
    }
}

}  // namespace
