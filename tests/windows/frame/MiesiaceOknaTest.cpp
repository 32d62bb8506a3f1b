// A monthly table on a small window of the kit's own: two quantities laid out from their
// columns' anchors in the form's two halves of the year, and the window's actions on it (one
// amount into a range of months, "Zapłac. = Należ.") reaching the model box by box.
#include "windows/frame/MiesiaceOkna.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "core/StrFun.h"
#include "shell/kit/FormKit.h"
#include "shell/kit/MonthlyTable.h"
#include "support/model/TestZal.h"
#include "support/window/WindowTest.h"
#include "widgets/zz_EditCalc.h"
#include "windows/frame/OknoFormularza.h"

namespace {

using namespace kalvar;

constexpr std::int64_t kZl = 10000;

// The due advance: months I-VI in boxes 1-6, VII-XII in 21-26, the total 27; the paid advance:
// 28-33, 34-39, the total 40.
const TKolumnaMiesieczna kNalezna{1, 21};
const TKolumnaMiesieczna kZaplacona{28, 34};

MonthlyTable zaliczki(bool malzonek) {
    return {.quantities = {{kNalezna, "Należna zaliczka"}, {kZaplacona, "Zapłacona zaliczka"}},
            .captionSpan = 2,
            .spouse = malzonek,
            .heading = "L. ZALICZKI",
            .buttons = {{"ZaplBtn", "Zapłac. = Należ."}}};
}

BoxTable zbuduj(bool malzonek) {
    BoxTable t{255, 4, {{"Strona &1", {{1, 40}}}}, {}};
    TableRows w(1);
    w(1, 3);  // what the page holds above the table
    addMonthlyTable(t, w, 1, zaliczki(malzonek));
    return t;
}

const BoxTable& tabela() {
    static const BoxTable t = zbuduj(false);
    return t;
}

const BoxDef& pole(const BoxTable& t, int nr) {
    for (const BoxDef& d : t.boxes)
        if (d.nr == nr) return d;
    throw std::out_of_range(std::to_string(nr));
}

const BoxDef& etykieta(const BoxTable& t, std::string_view nazwa) {
    for (const BoxDef& d : t.boxes)
        if (d.name == nazwa) return d;
    throw std::out_of_range(std::string(nazwa));
}

class Miesiace : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        pit = ++ostatni;
        storeTestAttachment(pit);
    }
    TOknoFormularza& otworz() {
        okno = std::make_unique<TOknoFormularza>(
            ListyZTabeli({.tabela = &tabela(), .klasa = "TTestZalFrm", .ostatniePole = 40}),
            std::make_unique<ModelFormy<TTestZal>>());
        okno->Przygotuj(pit);
        activate(*okno);
        return *okno;
    }
    TGSkEditCalc* F(int n) const { return okno->kit().control<TGSkEditCalc>(NazwaF(n)); }
    const TZalacznik& model() const { return *okno->modelOkna().Zalacznik(); }

    std::unique_ptr<TOknoFormularza> okno;
    int pit = 0;
    static inline int ostatni = 8700;
};

// The first half's row of each quantity, then the second half's with the total after December;
// every month labelled with its box and name, the captions before them; the spouse's table is the
// spouse's column.
TEST_F(Miesiace, TheTableIsLaidOutFromTheColumnsAnchorsInTwoHalves) {
    const BoxTable& t = tabela();
    EXPECT_EQ(boxTableProblems(t), std::vector<std::string>{});
    EXPECT_EQ(t.boxes.front().kind, BoxKind::Heading);
    EXPECT_EQ(t.boxes.front().row, 3);
    EXPECT_EQ(etykieta(t, "ZaplBtn").row, 4);
    const struct {
        int nr, row, col;
        const char* label;
        BoxKind kind;
    } przypadki[] = {
        {1, 5, 2, "1. Styczeń", BoxKind::Amount},    {6, 5, 7, "6. Czerwiec", BoxKind::Amount},
        {28, 6, 2, "28. Styczeń", BoxKind::Amount},  {21, 7, 2, "21. Lipiec", BoxKind::Amount},
        {26, 7, 7, "26. Grudzień", BoxKind::Amount}, {27, 7, 8, "27. Razem", BoxKind::Computed},
        {39, 8, 7, "39. Grudzień", BoxKind::Amount}, {40, 8, 8, "40. Razem", BoxKind::Computed},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nr);
        const BoxDef& d = pole(t, p.nr);
        EXPECT_EQ(d.row, p.row);
        EXPECT_EQ(d.col, p.col);
        EXPECT_EQ(d.label, p.label);
        EXPECT_EQ(d.kind, p.kind);
        EXPECT_FALSE(d.spouse);
    }
    EXPECT_EQ(etykieta(t, "lblMies1").label, "Należna zaliczka");
    EXPECT_EQ(etykieta(t, "lblMies1").span, 2);
    EXPECT_EQ(etykieta(t, "lblMies34").row, 8);
    EXPECT_EQ(etykieta(t, "lblMies34").label, "Zapłacona zaliczka");

    const BoxTable m = zbuduj(true);
    for (const BoxDef& d : m.boxes)
        if (d.nr > 0) {
            EXPECT_TRUE(d.spouse) << d.nr;
        }
}

// "Zapłac. = Należ." copies every month of the due advance into the paid one as shown, an empty
// due month emptying the paid month, and each paid box reaches the model; one amount goes into a
// range of months the same way, the focus staying where it was.
TEST_F(Miesiace, ActionsOnTheTableReachTheModelBoxByBox) {
    TOknoFormularza& w = otworz();
    w.kit().bindAction(w.kit().control<QAbstractButton>("ZaplBtn"), [&w] { PrzepiszMiesiace(w, kNalezna, kZaplacona); });
    type(F(1), "100");
    type(F(29), "5");  // paid in February, nothing due
    type(F(3), "0");
    type(F(21), "300");
    tab();
    QTest::mouseClick(w.kit().control<QAbstractButton>("ZaplBtn"), Qt::LeftButton);
    EXPECT_EQ(model().GetKwota(28).raw(), 100 * kZl);
    EXPECT_TRUE(model().GetPusta(29));
    EXPECT_TRUE(F(29)->IsEmpty());
    EXPECT_FALSE(model().GetPusta(30));  // 0 due: 0 paid, not empty
    EXPECT_EQ(model().GetKwota(34).raw(), 300 * kZl);
    for (int m : {4, 5, 6, 8, 9, 10, 11, 12}) EXPECT_TRUE(model().GetPusta(kZaplacona.Miesiac(m))) << m;
    EXPECT_EQ(model().GetKwota(1).raw(), 100 * kZl);  // the due months stay

    QWidget* fokus = QApplication::focusWidget();
    WstawWMiesiace(w, kZaplacona, 11, 12, Currency(7));
    EXPECT_EQ(model().GetKwota(38).raw(), 7 * kZl);
    EXPECT_EQ(model().GetKwota(39).raw(), 7 * kZl);
    EXPECT_EQ(F(39)->ValueReal().raw(), 7 * kZl);
    EXPECT_TRUE(model().GetPusta(37));
    EXPECT_EQ(QApplication::focusWidget(), fokus);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
