// The PIT-37 windows of both versions over stored sets, driven as a user drives them: boxes typed
// and left, menus, "...", ticks, the verification page, "&Zapisz", "&Anuluj" and the close box.
#include "windows/main/FPit37Frm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "core/Globals.h"
#include "core/dictionaries/dicModule.h"
#include "model/basic/uPit37_29.h"
#include "model/basic/uPit37_30.h"
#include "shell/FKwotyFrm.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "shell/sets/FormWindows.h"
#include "core/dictionaries/defListy.h"
#include "shell/PickerDialog.h"
#include "shell/Wybory.h"
#include "shell/dialogs/PrzyczynaFrm.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/dialogs/WyborPodat.h"
#include "widgets/ComboEdit.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"
#include "windows/main/FPit37_29Frm.h"
#include "windows/main/FPit37_30Frm.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;
using test::kwotaEkran;

// The window of a version over the suite's database: every test its own set.
class Pit37Okno : public test::WindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
        KwotyFrm = &kwoty;
        zest = ++ostatni;
    }
    void TearDown() override {
        okno.reset();
        KwotyFrm = nullptr;
        WindowTest::TearDown();
    }

    int wersja() const { return GetParam(); }
    // Version 30's box n in this version's numbers (they differ only up to box 51 here).
    int nr(int n30) const { return wersja() == 29 && n30 <= 49 ? n30 + 2 : n30; }

    // A stored set of this version: filing method, with or without a PIT/D (its carried amounts
    // given as PIT/D box -> amount).
    void zestaw(int sposob, const std::map<int, const char*>& pitD = {}) {
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITD, NAZWISKO_POD) VALUES (" +
                        std::to_string(zest) + ", " + (wersja() == 29 ? "2022" : "2023") + ", 'PIT-37', '" +
                        std::to_string(wersja()) + "', " + std::to_string(sposob) + ", '" +
                        (pitD.empty() ? "N" : "T") + "', 'KOWALSKI')");
        if (!pitD.empty()) storePitD(zest, pitD);
    }
    TPit37Frm& otworz() {
        if (wersja() == 29)
            okno = std::make_unique<TPit37_29Frm>();
        else
            okno = std::make_unique<TPit37_30Frm>();
        okno->Przygotuj(zest);
        activate(*okno);
        o_ = okno.get();
        return *okno;
    }
    // A fresh model of the stored set.
    std::unique_ptr<TCustPit37> zapisany() const {
        std::unique_ptr<TCustPit37> m;
        if (wersja() == 29)
            m = std::make_unique<TPit37_29>();
        else
            m = std::make_unique<TPit37_30>();
        m->Wczytaj(zest);
        return m;
    }

    TGSkEditCalc* F(int n) const { return o_->kit().control<TGSkEditCalc>(NazwaF(n)); }
    QString L(int n) const { return o_->kit().control<QLabel>(NazwaF(n))->text(); }
    template <class T = QWidget>
    T* K(const std::string& nazwa) const {
        return o_->kit().control<T>(std::string_view(nazwa));
    }
    int strona() const { return o_->PageControl->currentIndex() + 1; }

    TKwotyFrm kwoty;
    std::unique_ptr<TPit37Frm> okno;
    TPit37Frm* o_ = nullptr;  // the window the helpers act on
    int zest = 0;
    static inline int ostatni = 6000;
};

// A form of 2022 or of 2023 is the same window over other numbers.
INSTANTIATE_TEST_SUITE_P(Wersje, Pit37Okno, ::testing::Values(29, 30),
                         [](const auto& i) { return "Wersja" + std::to_string(i.param); });

// Opened from the list as any window is: by the form and version of the set.
TEST_P(Pit37Okno, TypedBoxesRecomputeTheMenuInsertsCostsAndZapiszStores) {
    zestaw(0);
    Otwarcie otwarcie = Otwarcie::Brak;
    runModal(
        [&] {
            otwarcie = OtworzOknoZeznania("PIT-37", std::to_string(wersja()), zest);
            return 0;
        },
        [&](QWidget& w) {
            o_ = dynamic_cast<TPit37Frm*>(&w);
            ASSERT_NE(o_, nullptr);
            activate(w);
            EXPECT_EQ(o_->objectName().toStdString(), "TPit37_" + std::to_string(wersja()) + "Frm");
            type(F(52), "120 000,49");
            tab();
            type(F(56), "12 000");
            tab();
            EXPECT_EQ(L(130), kwotaEkran("10 800,00"));
            EXPECT_EQ(L(137), kwotaEkran("10 800"));
            EXPECT_EQ(L(139), kwotaEkran("1 200"));

            QAction* dojazd = o_->PodKosztyMnu->findChild<QAction*>("DojezdPodwMnu");
            ASSERT_NE(dojazd, nullptr);
            EXPECT_EQ(dojazd->text().toStdString(), "Pracownik dojeżdżający - koszty podwyższone - 5\u00A0400,00 zł");
            EXPECT_EQ(o_->MalKosztyMnu->actions().size(), 4);
            dojazd->trigger();
            EXPECT_EQ(QApplication::focusWidget(), F(53));
            EXPECT_EQ(F(53)->ValueReal().raw(), 5400 * kZl);
            EXPECT_EQ(L(129), kwotaEkran("114 600"));
            EXPECT_EQ(L(139), kwotaEkran("1 848"));
            QTest::mouseClick(o_->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(otwarcie, Otwarcie::Otwarte);
    const auto m = zapisany();
    EXPECT_EQ(m->GetKwota(52).raw(), 1200004900);
    EXPECT_EQ(m->GetKwota(53).raw(), 5400 * kZl);
    EXPECT_EQ(m->GetKwota(56).raw(), 12000 * kZl);
    EXPECT_TRUE(messages.empty());
}

// A value typed and not yet left counts for every action: the save shortcut, the "»" of the OPP
// amount; the close box drops every edit but keeps the window's place.
TEST_P(Pit37Okno, ActionsTakeTheTypedValueAndTheCloseBoxDropsEdits) {
    zestaw(0);
    TPit37Frm& o = otworz();
    type(F(52), "120 000,49");
    QTest::mouseClick(K<QToolButton>("WstawPozytekBtn"), Qt::LeftButton);
    EXPECT_EQ(F(148)->ValueReal().raw(), 162 * kZl);
    EXPECT_EQ(F(148)->text(), QStringLiteral("162,00"));
    EXPECT_EQ(F(52)->ValueReal().raw(), 1200004900);
    EXPECT_EQ(QApplication::focusWidget(), F(52));

    type(F(56), "12 000");
    // A button's mnemonic presses it the way a click does, a moment later.
    QTest::keyClick(F(56), Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !o.isVisible(); }));
    auto m = zapisany();
    EXPECT_EQ(m->GetKwota(56).raw(), 12000 * kZl);
    EXPECT_EQ(m->GetKwota(148).raw(), 162 * kZl);

    TPit37Frm& p = otworz();
    p.move(40, 30);
    p.resize(900, 700);
    type(F(56), "1");
    tab();
    messages.answer(Odpowiedz::Nie);  // the close box asks first; "Nie" drops the edits
    p.close();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Zapisać wprowadzone zmiany?"});
    EXPECT_EQ(p.result(), QDialog::Rejected);
    EXPECT_EQ(zapisany()->GetKwota(56).raw(), 12000 * kZl);
    QSettings s(QStringLiteral("Mirvak"), QStringLiteral("Kalvar 2022"));
    EXPECT_EQ(s.value(p.objectName() + QStringLiteral("/Width")).toInt(), 900);
    EXPECT_EQ(s.value(p.objectName() + QStringLiteral("/Height")).toInt(), 700);
}

// The pension revenue (box 59) refuses a text that is no number with a message and keeps the
// focus and the text, also when "&Zapisz" is pressed (nothing is saved); the other boxes refuse
// such a text as well, with their own message.
TEST_P(Pit37Okno, Box59AsksForANumber) {
    zestaw(0);
    TPit37Frm& o = otworz();
    type(F(59), "dwa tysiące");
    tab();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna zawartość pola"});
    EXPECT_EQ(QApplication::focusWidget(), F(59));
    EXPECT_EQ(F(59)->text(), QStringLiteral("dwa tysiące"));
    EXPECT_EQ(beeps(), 0);

    messages.clear();
    QTest::keyClick(F(59), Qt::Key_Z, Qt::AltModifier);  // "&Zapisz" is pressed a moment later
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna zawartość pola"});
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), F(59));

    messages.clear();
    type(F(59), "2 000,50");
    tab();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(L(60), kwotaEkran("2 000,50"));  // the income of the row follows

    type(F(56), "x");  // another box refuses it too, with the amount boxes' own message
    tab();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna kwota"});
    EXPECT_EQ(QApplication::focusWidget(), F(56));
    EXPECT_EQ(beeps(), 0);
    type(F(56), "");
    QTest::mouseClick(K<QPushButton>("PostBtn"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !o.isVisible(); }));
    EXPECT_EQ(zapisany()->GetKwota(59).raw(), 20005000);
}

// Amounts written as bank statements and invoices write them: "1.234", whose point may as well
// separate thousands, is refused with the box's message and never taken for 1,23 (the box keeps
// what it held); "1 234,-" is a whole amount, no minus, and is what "&Zapisz" stores.
TEST_P(Pit37Okno, APointBeforeThreeDigitsIsRefusedAndAWholeAmountsMinusIsNoSign) {
    zestaw(0);
    TPit37Frm& o = otworz();
    const TPitGL& model = *o.modelOkna().Zeznanie();
    for (const char* tekst : {"1.234", "12.500", "1.234 zł"}) {
        SCOPED_TRACE(tekst);
        messages.clear();
        type(F(52), QString::fromUtf8(tekst));
        tab();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Niepoprawna kwota"});
        EXPECT_EQ(QApplication::focusWidget(), F(52));
        EXPECT_EQ(F(52)->text(), QString::fromUtf8(tekst));
        EXPECT_TRUE(model.GetPusta(52));
    }
    messages.clear();
    type(F(52), "1 234,-");
    tab();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(F(52)->text(), kwotaEkran("1 234,00"));
    EXPECT_EQ(model.GetKwota(52).raw(), 1234 * kZl);
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !o.isVisible(); }));
    EXPECT_EQ(zapisany()->GetKwota(52).raw(), 1234 * kZl);
}

TEST_P(Pit37Okno, TableOfBoxControlsIsTheFormsTable) {
    zestaw(0);
    otworz();
    std::map<int, std::string> oczekiwane;
    const auto f = [&](int od, int doN) {
        for (int n = od; n <= doN; ++n) oczekiwane[n] = NazwaF(n);
    };
    const char* osoba[] = {"Nazwisko", "Imie", "DataUr", "Kraj", "Wojew", "Powiat",
                           "Gmina", "Ulica", "Posesja", "Lokal", "Miasto", "KodPoczt"};
    const int pod = wersja() == 29 ? 12 : 10;
    for (int i = 0; i < 12; ++i) {
        oczekiwane[pod + i] = std::string("Pod_") + osoba[i];
        oczekiwane[pod + 12 + i] = std::string("Mal_") + osoba[i];
    }
    oczekiwane[1] = "Pod_Nip";
    oczekiwane[2] = "Mal_Nip";
    f(52, 53), f(56, 59), f(61, 63), f(66, 70), f(73, 77), f(80, 82), f(87, 88), f(91, 94), f(96, 98),
        f(101, 105), f(108, 112), f(115, 117), f(126, 126), f(128, 128), f(132, 132), f(136, 136), f(140, 141),
        f(146, 146), f(148, 148);
    oczekiwane[131] = "FTytul_Dolicz";
    oczekiwane[147] = "FNrKRS";
    oczekiwane[149] = "FCelSzczeg";
    oczekiwane[150] = "FZgodaOPP";
    if (wersja() == 29) {
        f(36, 53), f(153, 153);
        oczekiwane.insert({{7, "F7"}, {8, "F8"}, {9, "FUrzad"}, {10, "F10_1"}, {11, "FKorekta_1"},
                           {151, "FDodatInfo"}, {156, "FPitD_Kto_1"}, {157, "FSWIFT"}, {158, "FPitD_Info"},
                           {159, "FOsobaZgl_1"}, {160, "FPosiad"}, {161, "FBank_Kraj"}, {162, "FWaluta"},
                           {163, "FIBAN"}, {164, "FKDR_1"}, {167, "FPelnomocnik"}});
    } else {
        f(34, 49), f(152, 152);
        oczekiwane.insert({{6, "FUrzad"}, {7, "F7_1"}, {8, "FKorekta_1"}, {155, "FPitD_Kto_1"},
                           {156, "FPitD_Form_1"}, {157, "FPitD_Info"}, {158, "FOsobaZgl_1"}, {159, "FPosiad"},
                           {160, "FBank_Kraj"}, {161, "FWaluta"}, {162, "FIBAN"}, {163, "FKDR_1"},
                           {164, "FTelefon"}, {165, "FEmail"}, {168, "FPelnomocnik"}, {169, "FSWIFT"}});
    }
    const int ostatnie = wersja() == 29 ? 168 : 169;
    EXPECT_EQ(okno->kit().maxBox(), ostatnie);
    for (int n = 1; n <= ostatnie + 1; ++n) {
        QWidget* w = okno->Pole(n);
        const auto it = oczekiwane.find(n);
        EXPECT_EQ(w ? w->objectName().toStdString() : std::string(), it == oczekiwane.end() ? "" : it->second)
            << "box " << n;
    }
}

// The spouse's part by the filing method: hidden individually, shown jointly and for a widow or
// widower, who may not tick the spouse's account and card.
TEST_P(Pit37Okno, SpousePartFollowsTheFilingMethod) {
    struct Przypadek {
        int sposob;
        bool malzonek, wspolnie;
    };
    for (const Przypadek& c : {Przypadek{0, false, false}, Przypadek{2, true, false}, Przypadek{1, true, true}}) {
        SCOPED_TRACE(c.sposob);
        zest = ++ostatni;
        zestaw(c.sposob);
        otworz();
        for (const char* n : {"Mal_Nip", "Mal_Nazwisko", "Mal_KodPoczt", "Mal_DataUr", "WyborMalBtn", "WstawDaneBtn",
                              "KosztyMalBtn", "sklSpolMal", "Mal_DataZPeselBtn"})
            EXPECT_EQ(K(n)->isHidden(), !c.malzonek) << n;
        EXPECT_EQ(F(87)->isHidden(), !c.malzonek);
        EXPECT_EQ(K<QLabel>("F120")->isHidden(), !c.malzonek);
        EXPECT_EQ(K<TKrata>("b2")->Brush().color(), KolorPola(GetKolorPola(c.malzonek)));
        EXPECT_EQ(K<TKrata>("b87")->Brush().color(), KolorPola(GetKolorPola(c.malzonek)));
        for (int i = 1; i <= 7; i += 2) EXPECT_EQ(K("F" + std::to_string(nr(35) + i - 1))->isEnabled(), c.malzonek);
        EXPECT_EQ(K(wersja() == 29 ? "F8" : "F9_6")->isEnabled(), c.malzonek);
        EXPECT_EQ(K("FOsobaZgl_2")->isEnabled(), c.wspolnie);
        EXPECT_EQ(K("FKDR_2")->isEnabled(), c.wspolnie);
        EXPECT_FALSE(K(wersja() == 29 ? "F6_2" : "F9_2")->isEnabled());  // the filing method is only shown
        EXPECT_EQ(K<QCheckBox>(wersja() == 29 ? "F6_1" : "F9_1")->isChecked(), c.sposob == 0);
    }
    EXPECT_TRUE(messages.empty());
}

// With a PIT/D the three carried boxes show its amounts and cannot be typed; without, they are
// typed and stored.
TEST_P(Pit37Okno, BoxesFedFromPitD) {
    zestaw(1, {{12, "500"}, {25, "300"}, {26, "200"}, {34, "40"}});
    otworz();
    type(F(52), "150 000");
    tab();
    for (int n : {126, 128, 136}) {
        EXPECT_TRUE(F(n)->isReadOnly()) << n;
        EXPECT_EQ(F(n)->focusPolicy(), Qt::ClickFocus) << n;
        EXPECT_EQ(K<TKrata>(NazwaB(n))->Brush().color(), KolorPola(TKolorPola::TloPrzycisku)) << n;
    }
    EXPECT_EQ(F(126)->ValueReal().raw(), 500 * kZl);
    EXPECT_EQ(F(128)->ValueReal().raw(), 500 * kZl);
    EXPECT_EQ(F(136)->ValueReal().raw(), 40 * kZl);
    EXPECT_EQ(K<QLabel>("LiczPitDLbl")->text(), QStringLiteral("1"));

    zest = ++ostatni;
    zestaw(0);
    otworz();
    EXPECT_TRUE(K<QLabel>("LiczPitDLbl")->text().isEmpty());
    type(F(52), "50 000");
    for (int n : {126, 128, 136}) {
        EXPECT_FALSE(F(n)->isReadOnly()) << n;
        type(F(n), "10");
    }
    tab();
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    const auto m = zapisany();
    for (int n : {126, 128, 136}) EXPECT_EQ(m->GetKwota(n).raw(), 10 * kZl) << n;
}

TEST_P(Pit37Okno, PurposeAndCorrectionKindExcludeEachOther) {
    zestaw(0);
    otworz();
    const std::string cel = wersja() == 29 ? "F10" : "F7";
    auto* zeznanie = K<QCheckBox>(cel + "_1");
    auto* korekta = K<QCheckBox>(cel + "_2");
    QWidget* przyczyna = K("PrzyczynaBtn");
    EXPECT_TRUE(zeznanie->isChecked());
    EXPECT_TRUE(przyczyna->isHidden());
    // Each year's form words the purpose its own way.
    EXPECT_EQ(zeznanie->text().toStdString(), wersja() == 29 ? "1. złożenie zeznania" : "1. zeznanie");
    EXPECT_EQ(korekta->text().toStdString(), wersja() == 29 ? "2. korekta zeznania" : "2. korektę zeznania");

    QTest::mouseClick(K("FKorekta_2"), Qt::LeftButton);
    EXPECT_TRUE(korekta->isChecked());
    EXPECT_FALSE(zeznanie->isChecked());
    EXPECT_TRUE(K<QCheckBox>("FKorekta_2")->isChecked());
    EXPECT_FALSE(przyczyna->isHidden());

    QTest::mouseClick(zeznanie, Qt::LeftButton);
    EXPECT_TRUE(zeznanie->isChecked());
    EXPECT_FALSE(korekta->isChecked());
    EXPECT_FALSE(K<QCheckBox>("FKorekta_2")->isChecked());
    EXPECT_TRUE(przyczyna->isHidden());

    // Unticking the return ticks the correction: one of the two always stands.
    QTest::mouseClick(zeznanie, Qt::LeftButton);
    EXPECT_FALSE(zeznanie->isChecked());
    EXPECT_TRUE(korekta->isChecked());
    EXPECT_TRUE(okno->FPit.JestKorekta());
}

TEST_P(Pit37Okno, VerificationListsFindingsAndLeadsToTheirBoxes) {
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB) VALUES (" + std::to_string(zest) +
                    ", " + (wersja() == 29 ? "2022" : "2023") + ", 'PIT-37', '" + std::to_string(wersja()) + "', 0)");
    TPit37Frm& o = otworz();
    type(F(52), "120 000,49");
    tab();
    type(F(148), "162,10");
    // Opening the page verifies, with what was typed and not left.
    o.PageControl->setCurrentWidget(o.TabWeryf);
    const auto wiersz = [&](const char* tekst) {
        for (int r = 0; r < o.BledyGrid->rowCount(); ++r)
            if (o.BledyGrid->item(r, 1)->text() == QString::fromUtf8(tekst)) return r;
        return -1;
    };
    ASSERT_GE(wiersz("Nazwisko podatnika nie podane"), 0);
    ASSERT_GE(wiersz("Wnioskowana kwota przekracza kwotę możliwego odliczenia"), 0);
    EXPECT_EQ(o.BladPan->text(), QStringLiteral(" Liczba błędów: ") + QString::number(o.BledyGrid->rowCount()));
    EXPECT_EQ(F(148)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(F(148)->toolTip(), QStringLiteral("Wnioskowana kwota przekracza kwotę\nmożliwą do przekazania [ 162,00 zł ]"));

    const int r = wiersz("Nazwisko podatnika nie podane");
    o.BledyGrid->setCurrentCell(r, 1);
    const QPoint at = o.BledyGrid->visualItemRect(o.BledyGrid->item(r, 1)).center();
    QTest::mouseClick(o.BledyGrid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(o.BledyGrid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(o.PageControl->tabText(o.PageControl->currentIndex()), QStringLiteral("Strona &1"));
    EXPECT_EQ(QApplication::focusWidget(), K("Pod_Nazwisko"));

    // The SWIFT code's finding leads to its field on page 4; a box of page 5 is no target.
    EXPECT_TRUE(o.IdzDoPola(wersja() == 29 ? 157 : 169));
    EXPECT_EQ(strona(), 4);
    EXPECT_EQ(QApplication::focusWidget(), K("FSWIFT"));
    if (wersja() == 29) {
        EXPECT_FALSE(o.IdzDoPola(167));
        EXPECT_EQ(strona(), 4);
        EXPECT_EQ(QApplication::focusWidget(), K("FSWIFT"));
    } else {
        EXPECT_TRUE(o.IdzDoPola(168));
        EXPECT_EQ(strona(), 5);
    }
    // A spouse box while filing individually, a computed box: nothing moves.
    EXPECT_FALSE(o.IdzDoPola(87));
    EXPECT_FALSE(o.IdzDoPola(137));
    EXPECT_TRUE(messages.empty());
}

// The breakdown list's items are stored as they change; the box takes their sum whenever they
// changed, whichever button closed the list.
TEST_P(Pit37Okno, BreakdownSumGoesIntoTheBoxAlsoAfterAnuluj) {
    zestaw(0);
    otworz();
    const auto dodaj = [&](const char* opis, const char* ile) {
        QTimer::singleShot(0, [opis, ile] {
            auto& d = dynamic_cast<TEditKwota&>(*QApplication::activeModalWidget());
            type(d.EdOpis, opis);
            type(d.EdKwota, ile);
            QTest::keyClick(d.EdKwota, Qt::Key_Return);
        });
        QTest::mouseClick(kwoty.InsertBtn, Qt::LeftButton);
    };
    runModal(
        [&] {
            QTest::mouseClick(K<QToolButton>("btn52"), Qt::LeftButton);
            return 0;
        },
        [&](QWidget&) {
            dodaj("Umowa", "100,50");
            dodaj("Premia", "20,25");
            QTest::mouseClick(kwoty.PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(F(52)->ValueReal().raw(), 1207500);
    EXPECT_EQ(okno->FPit.GetKwota(52).raw(), 1207500);
    EXPECT_EQ(L(54), QStringLiteral("120,75"));

    messages.answer(true);
    runModal(
        [&] {
            QTest::mouseClick(K<QToolButton>("btn52"), Qt::LeftButton);
            return 0;
        },
        [&](QWidget&) {
            kwoty.UstawWiersz(1);
            QTest::mouseClick(kwoty.DeleteBtn, Qt::LeftButton);
            QTest::mouseClick(kwoty.CancelBtn, Qt::LeftButton);
        });
    EXPECT_EQ(F(52)->ValueReal().raw(), 1005000);
    EXPECT_EQ(okno->FPit.GetKwota(52).raw(), 1005000);

    // Closed without a change: the box is left as it is.
    okno->FPit.SetKwota(52, Currency(7));
    okno->PokazKwoty();
    runModal(
        [&] {
            QTest::mouseClick(K<QToolButton>("btn52"), Qt::LeftButton);
            return 0;
        },
        [&](QWidget&) { QTest::mouseClick(kwoty.CancelBtn, Qt::LeftButton); });
    EXPECT_EQ(okno->FPit.GetKwota(52).raw(), 7 * kZl);
}

TEST_P(Pit37Okno, FirstNamesCompleteAsTheyAreTyped) {
    auto& imiona = dic().Imiona;
    const auto zapas = imiona;
    imiona.emptyTable();
    for (const char* i : {"ADAM", "ANNA", "ANDRZEJ"}) imiona.append({i, ""});
    zestaw(0);
    otworz();
    auto* imie = K<QLineEdit>("Pod_Imie");
    EXPECT_TRUE(imie->text().isEmpty());  // the window's own filling completes nothing
    type(imie, "an");
    EXPECT_EQ(imie->text(), QStringLiteral("ANNA"));
    EXPECT_EQ(imie->selectedText(), QStringLiteral("NA"));
    QTest::keyClick(imie, Qt::Key_Backspace);
    EXPECT_EQ(imie->text(), QStringLiteral("AN"));
    tab();
    EXPECT_EQ(okno->FPit.Pod().Imie, "AN");
    imiona = zapas;
}

// Picked from a list: the office, the bank's country (from the foreign countries) and the
// organisation reach the model and the window; a cancelled picker changes nothing.
TEST_P(Pit37Okno, PickersOfTheOfficeTheBanksCountryAndTheOrganisation) {
    const kalvar::CodeList zapas[] = {ListaKrajowZagr, ListaUrzedow};
    ListaKrajowZagr = {{"DE", "NIEMCY"}, {"FR", "FRANCJA"}};
    ListaUrzedow = {{"1471", "PIERWSZY URZĄD SKARBOWY W GDAŃSKU"}};
    TWyborKrajZagr kraje;
    TWyborUrzad urzedy;
    TOppFrm organizacje;
    organizacje.Wypelnij({{"0000012345", "FUNDACJA POMOCY DZIECIOM", "MAZOWIECKIE", "WARSZAWA"}});
    WyborKrajZagr = &kraje, WyborUrzad = &urzedy, OppFrm = &organizacje;
    zestaw(0);
    otworz();
    const auto wybierz = [&](QWidget* przycisk, const char* filtr, bool wybor) {
        runModal(
            [&] {
                if (auto* c = qobject_cast<TComboEdit*>(przycisk))
                    c->Button()->trigger();
                else
                    QTest::mouseClick(przycisk, Qt::LeftButton);
                return 0;
            },
            [&](QWidget& w) {
                auto& d = dynamic_cast<PickerDialog&>(w);
                QTest::keyClicks(d.filterEdit(), filtr);
                if (wybor)
                    QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
                else  // the foreign-country list closes by its button, not by Esc
                    QTest::mouseClick(w.findChild<QPushButton*>("AnulujBtn"), Qt::LeftButton);
            });
        activate(*okno);
    };
    auto* kraj = K<TComboEdit>("FBank_Kraj");
    wybierz(kraj, "niem", true);
    EXPECT_EQ(okno->FPit.GetBankKraj(), "NIEMCY");
    EXPECT_EQ(kraj->text(), QStringLiteral("NIEMCY"));
    wybierz(kraj, "fra", false);
    EXPECT_EQ(okno->FPit.GetBankKraj(), "NIEMCY");
    EXPECT_EQ(kraj->text(), QStringLiteral("NIEMCY"));

    wybierz(K("FUrzad"), "gda", true);
    EXPECT_EQ(okno->FPit.GetUrzad(), "PIERWSZY URZĄD SKARBOWY W GDAŃSKU");
    EXPECT_EQ(K<QLineEdit>("FUrzad")->text(), QStringLiteral("PIERWSZY URZĄD SKARBOWY W GDAŃSKU"));

    ASSERT_TRUE(okno->IdzDoPola(147));  // the button stands on the organisation's page
    wybierz(K("OppBtn"), "fundacja", true);
    EXPECT_EQ(okno->FPit.GetNrKRS(), "0000012345");
    EXPECT_EQ(K<QLineEdit>("FNrKRS")->text(), QStringLiteral("0000012345"));
    EXPECT_EQ(QApplication::focusWidget(), F(148));

    WyborKrajZagr = nullptr, WyborUrzad = nullptr, OppFrm = nullptr;
    ListaKrajowZagr = zapas[0], ListaUrzedow = zapas[1];
    EXPECT_TRUE(messages.empty());
}

// Header texts go to the model's setters when left and come back as the model keeps them, with
// the remark of a wrong identifier; the insert buttons and the spouse menu fill the model.
TEST_P(Pit37Okno, HeaderTextsAndTheInsertButtons) {
    zestaw(1);
    otworz();
    type(K("Pod_Nazwisko"), " kowalska ");
    tab();
    EXPECT_EQ(okno->FPit.Pod().Nazwisko, "KOWALSKA");
    EXPECT_EQ(K<QLineEdit>("Pod_Nazwisko")->text(), QStringLiteral("KOWALSKA"));
    EXPECT_EQ(okno->windowTitle().toStdString(), okno->FPit.GetTytul());

    auto* nip = K<QLineEdit>("Pod_Nip");
    type(nip, "12345678901");
    tab();
    EXPECT_EQ(nip->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(nip->toolTip(), QStringLiteral("Nieprawidłowy identyfikator podatkowy"));
    type(nip, "44051401359");
    QTest::mouseClick(K("Pod_DataZPeselBtn"), Qt::LeftButton);
    EXPECT_NE(nip->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(nip->toolTip().isEmpty());
    EXPECT_EQ(okno->FPit.Pod().DataUr.toPolish(), "14.05.1944");
    EXPECT_EQ(K<QLineEdit>("Pod_DataUr")->text(), QStringLiteral("14.05.1944"));
    EXPECT_EQ(QApplication::focusWidget(), K("Pod_DataUr"));

    const std::string zapas[] = {DefKraj, DefMiasto, DefKodPoczt};
    DefKraj = "POLSKA", DefMiasto = "GDAŃSK", DefKodPoczt = "80-001";
    type(K("Pod_Ulica"), "długa");
    QTest::mouseClick(K("WstawDomBtn"), Qt::LeftButton);
    DefKraj = zapas[0], DefMiasto = zapas[1], DefKodPoczt = zapas[2];
    EXPECT_EQ(K<QLineEdit>("Pod_Kraj")->text(), QStringLiteral("POLSKA"));
    EXPECT_EQ(K<QLineEdit>("Pod_Miasto")->text(), QStringLiteral("GDAŃSK"));
    EXPECT_EQ(K<QLineEdit>("Pod_Ulica")->text(), QStringLiteral("DŁUGA"));  // the street stays as typed

    auto* menu = K<QToolButton>("WstawDaneBtn")->menu();
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>("AdresMnu")->trigger();
    menu->findChild<QAction*>("NazwiskoMnu")->trigger();
    EXPECT_EQ(okno->FPit.Mal().Nazwisko, "KOWALSKA");
    EXPECT_EQ(okno->FPit.Mal().Ulica, "DŁUGA");
    EXPECT_EQ(K<QLineEdit>("Mal_KodPoczt")->text(), QStringLiteral("80-001"));

    // The texts of the PIT/D part, the addition and the proxy, stored by "&Zapisz".
    type(K("FPitD_Info"), "jan nowak");
    type(K("FTytul_Dolicz"), "dywidendy");
    type(K("FPelnomocnik"), "adam nowak");
    QTest::mouseClick(okno->PostBtn, Qt::LeftButton);
    const auto m = zapisany();
    EXPECT_EQ(m->Pod().Nazwisko, "KOWALSKA");
    EXPECT_EQ(m->Pod().DataUr.toPolish(), "14.05.1944");
    EXPECT_EQ(m->Mal().Ulica, "DŁUGA");
    EXPECT_EQ(m->GetPitD_Info(), "JAN NOWAK");
    EXPECT_EQ(m->GetTytulDolicz(), "DYWIDENDY");
    EXPECT_EQ(m->GetPelnomocnik(), "ADAM NOWAK");
    EXPECT_TRUE(messages.empty());
}

// The dialogs of the window: persons from the register (a widow's or widower's spouse without
// an address), the currency, the correction's reason (which the open return takes at once)
// and the paid contributions.
TEST_P(Pit37Okno, PersonsReasonContributionsAndCurrencyFromTheirDialogs) {
    TWybor_Podat podatnicy;
    TWybor_Mal malzonkowie;
    TPrzyczynaFrm przyczyny;
    TSkladkaFrm skladki;
    TWyborWaluta waluty;
    Wybor_Podat = &podatnicy, Wybor_Mal = &malzonkowie, PrzyczynaFrm = &przyczyny, SkladkaFrm = &skladki,
    WyborWaluta = &waluty;
    const kalvar::CodeList zapasWalut = ListaWalut;
    ListaWalut = {{"EUR", "EURO"}, {"PLN", "ZŁOTY"}};
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, URZAD, MIASTO_POD, "
                    "NAZWISKO_MAL, IMIE_MAL, MIASTO_MAL, ULICA_MAL) VALUES (" + std::to_string(zest) +
                    ", '44051401359', 'ZIELIŃSKA', 'EWA', 'URZĄD SKARBOWY W RADOMIU', 'RADOM', 'ZIELIŃSKI', 'JAN', "
                    "'KIELCE', 'LEŚNA')");
    // The register's row of this test, chosen by its surname.
    const auto wybierz = [&](const char* przycisk) {
        runModal(
            [&] {
                QTest::mouseClick(K(przycisk), Qt::LeftButton);
                return 0;
            },
            [](QWidget& w) {
                auto& d = dynamic_cast<PickerDialog&>(w);
                QTest::keyClicks(d.filterEdit(), "zieli");
                QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
            });
    };

    for (const int sposob : {2, 1}) {
        SCOPED_TRACE(sposob);
        zest = ++ostatni;
        zestaw(sposob);
        otworz();
        wybierz("WyborMalBtn");
        EXPECT_EQ(okno->FPit.Mal().Nazwisko, "ZIELIŃSKI");
        EXPECT_EQ(K<QLineEdit>("Mal_Imie")->text(), QStringLiteral("JAN"));
        EXPECT_EQ(okno->FPit.Mal().Miasto, sposob == 2 ? "" : "KIELCE");
        EXPECT_EQ(K<QLineEdit>("Mal_Ulica")->text().toStdString(), sposob == 2 ? "" : "LEŚNA");
    }
    wybierz("WyborPodBtn");
    EXPECT_EQ(okno->FPit.Pod().Nazwisko, "ZIELIŃSKA");
    EXPECT_EQ(okno->FPit.Pod().NipPes, "44051401359");
    EXPECT_EQ(okno->FPit.GetUrzad(), "URZĄD SKARBOWY W RADOMIU");
    EXPECT_EQ(K<QLineEdit>("Pod_Miasto")->text(), QStringLiteral("RADOM"));

    runModal(
        [&] {
            K<TComboEdit>("FWaluta")->Button()->trigger();
            return 0;
        },
        [](QWidget& w) {
            auto& d = dynamic_cast<PickerDialog&>(w);
            QTest::keyClicks(d.filterEdit(), "euro");
            QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
        });
    EXPECT_EQ(okno->FPit.GetWaluta(), "EUR");
    EXPECT_EQ(K<QLineEdit>("FWaluta")->text(), QStringLiteral("EUR"));

    QTest::mouseClick(K(wersja() == 29 ? "F10_2" : "F7_2"), Qt::LeftButton);
    runModal(
        [&] {
            QTest::mouseClick(K("PrzyczynaBtn"), Qt::LeftButton);
            return 0;
        },
        [](QWidget&) {
            PrzyczynaFrm->EdPrzyczyna->setPlainText(QStringLiteral("Błąd w kwocie\nprzychodu"));
            QTest::mouseClick(PrzyczynaFrm->findChild<QPushButton*>("PostBtn"), Qt::LeftButton);
        });
    EXPECT_EQ(okno->FPit.GetPrzyczyna(), (std::vector<std::string>{"Błąd w kwocie", "przychodu"}));
    EXPECT_TRUE(okno->FPit.JestOrdZU());

    activate(*okno);  // back from the dialogs, as the desktop gives the focus back
    ASSERT_TRUE(okno->IdzDoPola(52));
    type(F(52), "50 000");
    runModal(
        [&] {
            QTest::mouseClick(K("sklSpolPod"), Qt::LeftButton);
            return 0;
        },
        [](QWidget&) {
            type(SkladkaFrm->EdKwota, "1 000");
            QTest::mouseClick(SkladkaFrm->PostBtn, Qt::LeftButton);
        });
    EXPECT_EQ(okno->FPit.GetZaplSpolPod().Kwota.raw(), 1000 * kZl);
    EXPECT_EQ(L(122), kwotaEkran("1 000,00"));
    EXPECT_EQ(okno->FPit.GetKwota(52).raw(), 50000 * kZl);  // typed before the dialog opened

    Wybor_Podat = nullptr, Wybor_Mal = nullptr, PrzyczynaFrm = nullptr, SkladkaFrm = nullptr, WyborWaluta = nullptr;
    ListaWalut = zapasWalut;
    EXPECT_TRUE(messages.empty());
}

// A header text takes no more than its column of the database holds: typing stops at the width,
// a longer paste is refused whole (never cut unseen), and what is saved is what was shown.
TEST_P(Pit37Okno, HeaderTextsTakeNoMoreThanTheirColumns) {
    zestaw(2);
    TPit37Frm& o = otworz();
    struct Przypadek {
        const char* kontrolka;
        int szerokosc;  // of the column (ZESTAW, or TEKSTY for a text of no column of its own)
    } przypadki[] = {{"Pod_Ulica", 65}, {"Mal_Miasto", 56}, {"Pod_Posesja", 9}, {"FTytul_Dolicz", 100}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kontrolka);
        auto* e = K<QLineEdit>(p.kontrolka);
        ASSERT_NE(e, nullptr);
        type(e, QString(p.szerokosc + 5, QLatin1Char('A')));
        EXPECT_EQ(e->text(), QString(p.szerokosc, QLatin1Char('A')));
        QApplication::clipboard()->setText(QString(500, QLatin1Char('B')));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);  // the paste would replace the whole text
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), QString(p.szerokosc, QLatin1Char('A')));
        tab();
    }
    QTest::mouseClick(o.PostBtn, Qt::LeftButton);
    EXPECT_EQ(database().scalar("SELECT CHAR_LENGTH(ULICA_POD) FROM ZESTAW WHERE ZEST_ID = " + std::to_string(zest)), 65);
    EXPECT_EQ(database().scalar("SELECT CHAR_LENGTH(MIASTO_MAL) FROM ZESTAW WHERE ZEST_ID = " + std::to_string(zest)), 56);
    EXPECT_EQ(zapisany()->GetTytulDolicz(), std::string(100, 'A'));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
