// Repeated rows on a small attachment window of the kit's own: one description of a row gives
// every row's boxes, names, labels and place, and the window's bindings of every row reach the
// model with the row's number.
#include "windows/attachments/WierszeZalacznika.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "core/StrFun.h"
#include "platform/Text.h"
#include "shell/kit/FormKit.h"
#include "support/model/TestZal.h"
#include "support/window/WindowTest.h"
#include "widgets/DateEdit.h"
#include "widgets/zz_EditCalc.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;
constexpr int kWierszy = 3;

// A row: a name and a date (boxes 21, 22, 24, 25, ...), an amount with "..." and "»" (1, 3, 5:
// the test attachment's stored amounts) and a tick (23, 26, 29).
const RowRecord& wiersz() {
    static const RowRecord w{
        .fields = {RowField::Of(BoxKind::Text, "w{r}Nazwa", 21, 3, "Nazwa").At(0, 1, 3).Dlugosc(20),
                   RowField::Of(BoxKind::Date, "w{r}Data", 22, 3, "Data").At(0, 4, 2),
                   RowField::Of(BoxKind::Amount, "", 1, 2, "Kwota").At(1, 1, 3).Kropki(),
                   RowField::Of(BoxKind::Button, "w{r}Wstaw", 1, 2, "»").At(1, 1),
                   RowField::Of(BoxKind::Tick, "w{r}Ulga", 23, 3, "Ulga", "1. tak").At(1, 4, 2)},
        .lines = 2,
        .caption = "C.{r}."};
    return w;
}

BoxTable zbuduj() {
    BoxTable t{255, 3, {{"Strona &1", {{1, 40}}}}, {Naglowek(1, 0, "C. Wiersze")}};
    TableRows w(t.pages.size());
    w(1);  // the heading's row
    addRows(t, w, 1, wiersz(), 1, kWierszy);
    return t;
}

const BoxTable& tabela() {
    static const BoxTable t = zbuduj();
    return t;
}

struct Dane {
    std::string nazwa;
    Date data;
    bool ulga = false;
};

class Wiersze : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        pit = ++ostatni;
        storeTestAttachment(pit);
    }

    std::vector<WiazanieWiersza<TTestZal>> wiazania() {
        return {TekstWiersza<TTestZal>(
                    "w{r}Nazwa", [this](TTestZal&, int r) { return wiersze[r].nazwa; },
                    [this](TTestZal&, int r, const std::string& s) { wiersze[r].nazwa = upperPl(s); }),
                DataWiersza<TTestZal>(
                    "w{r}Data", [this](TTestZal&, int r) { return wiersze[r].data; },
                    [this](TTestZal&, int r, Date d) { wiersze[r].data = d; }),
                ZnacznikWiersza<TTestZal>(
                    "w{r}Ulga", [this](TTestZal&, int r) { return wiersze[r].ulga; },
                    [this](TTestZal& m, int r, bool c) {
                        wiersze[r].ulga = c;
                        modele.push_back(&m);
                    })};
    }

    TOknoZalacznika& otworz() {
        DaneZalacznika d;
        WiazWiersze<TTestZal>(d, wiersz(), 1, kWierszy,
                              [this]() -> TTestZal& { return static_cast<TTestZal&>(okno->zal()); }, wiazania());
        okno = std::make_unique<TOknoZalacznika>(
            ListyZTabeli({.tabela = &tabela(), .klasa = "TTestZalFrm", .ostatniePole = 40}),
            std::make_unique<ModelFormy<TTestZal>>(), std::move(d));
        okno->Przygotuj(pit);
        activate(*okno);
        return *okno;
    }
    template <class T = QWidget>
    T* K(const std::string& nazwa) const {
        return okno->kit().control<T>(std::string_view(nazwa));
    }

    std::array<Dane, kWierszy + 1> wiersze{};
    std::vector<TTestZal*> modele;
    std::unique_ptr<TOknoZalacznika> okno;
    int pit = 0;
    static inline int ostatni = 8600;
};

// The rows' boxes follow the description: numbers by the row's formula, names and labels with
// the row's number, each record on rows of its own below the heading, the table sound.
TEST_F(Wiersze, OneRowDescriptionGivesEveryRowsBoxes) {
    const BoxTable& t = tabela();
    EXPECT_EQ(boxTableProblems(t), std::vector<std::string>{});
    ASSERT_EQ(t.boxes.size(), 1u + kWierszy * 6u);
    const struct {
        std::size_t i;
        int nr, row, col, span;
        const char* name;
        const char* label;
    } przypadki[] = {
        {1, 0, 1, 0, 1, "lblWiersz1", "C.1."},  {2, 21, 1, 1, 3, "w1Nazwa", "21. Nazwa"}, {3, 22, 1, 4, 2, "w1Data", "22. Data"},
        {4, 1, 2, 1, 3, "", "1. Kwota"},          {5, 1, 2, 1, 1, "w1Wstaw", "»"},          {6, 23, 2, 4, 2, "w1Ulga", "23. Ulga"},
        {8, 24, 3, 1, 3, "w2Nazwa", "24. Nazwa"}, {10, 3, 4, 1, 3, "", "3. Kwota"},         {13, 0, 5, 0, 1, "lblWiersz3", "C.3."},
        {18, 29, 6, 4, 2, "w3Ulga", "29. Ulga"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.i);
        const BoxDef& d = t.boxes[p.i];
        EXPECT_EQ(d.nr, p.nr);
        EXPECT_EQ(d.row, p.row);
        EXPECT_EQ(d.col, p.col);
        EXPECT_EQ(d.span, p.span);
        EXPECT_EQ(d.name, p.name);
        EXPECT_EQ(d.label, p.label);
    }
    EXPECT_TRUE(t.boxes[4].dots);
    EXPECT_EQ(t.boxes[2].maxLength, 20);
    EXPECT_EQ(t.boxes[6].format, "1. tak");
    EXPECT_EQ(rowText("o{r}Kraj{r}", 12), "o12Kraj12");
    EXPECT_EQ(rowText("Miasto{R}", 3), "MiastoC");
}

// A form that prints its repeated rows with the same numbers: row 2's labels carry row 1's
// numbers while its boxes, and the names of its amounts, keep their own.
TEST_F(Wiersze, RowsPrintedWithRowOnesNumbersKeepTheirOwnBoxes) {
    RowRecord w = wiersz();
    w.row1Numbers = true;
    BoxTable t{255, 3, {{"Strona &1", {{1, 40}}}}, {}};
    TableRows r(t.pages.size());
    addRows(t, r, 1, w, 2, 2);
    ASSERT_EQ(t.boxes.size(), 6u);
    const struct {
        std::size_t i;
        int nr;
        const char* label;
    } przypadki[] = {{1, 24, "21. Nazwa"}, {2, 25, "22. Data"}, {3, 3, "1. Kwota"}, {5, 26, "23. Ulga"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.i);
        EXPECT_EQ(t.boxes[p.i].nr, p.nr);
        EXPECT_EQ(t.boxes[p.i].label, p.label);
    }
    EXPECT_EQ(controlName(t.boxes[3]), "F3");
}

// Every row's controls stand in the window under their names and in the table of box controls at
// their numbers; what the model holds is shown, and what the user types, picks or ticks in a row
// reaches the model with that row's number, shown back as the model keeps it.
TEST_F(Wiersze, EveryRowIsBoundToTheModelByItsNumber) {
    wiersze[3].nazwa = "STARA";
    wiersze[2].ulga = true;
    TOknoZalacznika& w = otworz();
    for (int r = 1; r <= kWierszy; ++r) {
        SCOPED_TRACE(r);
        const int k = 3 * (r - 1);
        EXPECT_EQ(w.Pole(21 + k), K(rowText("w{r}Nazwa", r)));
        EXPECT_EQ(w.Pole(22 + k), K(rowText("w{r}Data", r)));
        EXPECT_EQ(w.Pole(23 + k), K(rowText("w{r}Ulga", r)));
        EXPECT_EQ(w.Pole(1 + 2 * (r - 1)), K(NazwaF(1 + 2 * (r - 1))));
        EXPECT_NE(K<QToolButton>(NazwaBtn(1 + 2 * (r - 1))), nullptr);
        EXPECT_NE(K<QToolButton>(rowText("w{r}Wstaw", r)), nullptr);
        EXPECT_EQ(K<QLabel>(rowText("lblWiersz{r}", r))->text(), QString::fromStdString(rowText("C.{r}.", r)));
        EXPECT_EQ(K<QCheckBox>(rowText("w{r}Ulga", r))->isChecked(), r == 2);
    }
    EXPECT_EQ(K<QLineEdit>("w3Nazwa")->text(), QStringLiteral("STARA"));

    type(K("w2Nazwa"), "kowalski");
    tab();
    EXPECT_EQ(wiersze[2].nazwa, "KOWALSKI");
    EXPECT_EQ(K<QLineEdit>("w2Nazwa")->text(), QStringLiteral("KOWALSKI"));
    EXPECT_TRUE(wiersze[1].nazwa.empty());

    type(K("w1Data"), "14.05.2023");
    tab();
    EXPECT_EQ(wiersze[1].data, *Date::fromYmd(2023, 5, 14));
    EXPECT_TRUE(wiersze[2].data.isZero());

    QTest::mouseClick(K<QCheckBox>("w3Ulga"), Qt::LeftButton);
    EXPECT_TRUE(wiersze[3].ulga);
    EXPECT_TRUE(wiersze[2].ulga);
    ASSERT_EQ(modele.size(), 1u);
    EXPECT_EQ(modele[0], w.modelOkna().Zalacznik());

    type(K("F3"), "12");
    tab();
    EXPECT_EQ(w.zal().GetKwota(3).raw(), 12 * kZl);
    EXPECT_EQ(w.zal().GetKwota(20).raw(), 0);  // 1 + 2: the row's amount is box 3, not 2

    EXPECT_TRUE(w.IdzDoPola(27));
    EXPECT_EQ(QApplication::focusWidget(), K("w3Nazwa"));
    EXPECT_TRUE(messages.empty());
}

// A binding that names no field of the row, or a field of another kind, is refused when the
// window's data are made.
TEST_F(Wiersze, ABindingWithoutItsFieldIsRefused) {
    const auto fn = [](TTestZal&, int) { return std::string(); };
    const auto ust = [](TTestZal&, int, const std::string&) {};
    for (const char* nazwa : {"w{r}Imie", "w{r}Data", "w{r}Ulga"}) {
        SCOPED_TRACE(nazwa);
        DaneZalacznika d;
        EXPECT_THROW(WiazWiersze<TTestZal>(d, wiersz(), 1, 2, [] () -> TTestZal& { std::abort(); },
                                           {TekstWiersza<TTestZal>(nazwa, fn, ust)}),
                     std::logic_error);
        EXPECT_TRUE(d.teksty.empty());
    }
}

}  // namespace
