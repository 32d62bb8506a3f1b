// The model test window over the factory: real PIT-37, and small test classes registered for
// the time of a test.
#include "shell/TestFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "model/TworzPIT.h"
#include "shell/options/OknoOpcji.h"
#include "support/window/WindowTest.h"

namespace {

// Boxes 1..8 with one of each combination the window lists or checks.
class TTestowyPit : public TPitGL {
public:
    // Positions 1 to 8 and the form code are passed to the base class through this constant.
    static constexpr TCechyFormy Cechy{.PierwszaPoz = 1, .OstatniaPoz = 8, .KodFormularza = "PIT-TEST"};
    TTestowyPit() : TPitGL(Cechy) {
        // Each entry covers boxes Od to Do, or Od alone. Box 3 (tpZlote with fpPolePitD), box 4
        // (fpZapis with fpPolePitDS) and box 5 (Rodzaj 1 with fpPole2) break the window's checks
        // on purpose, which gives the lines "3 - musi być ZlGr", "4 - musi być RW" and "5 - musi
        // być PODW" expected in FiltersAndChecksOfAMainReturn.
        UstawPola({
            {.Od = 1, .Do = 2, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt},
            {.Od = 3, .Rodzaj = 1, .TypPola = tpZlote, .Flagi = fpZapisOdczyt | fpPolePitD},
            {.Od = 4, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapis | fpPozMal | fpPolePitDS},
            {.Od = 5, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt | fpPole2},  // must be double
            {.Od = 6, .Rodzaj = 2, .TypPola = tpKwota, .Flagi = fpZapisOdczyt | fpPole2},
            {.Od = 7, .Rodzaj = 0, .TypPola = tpBrak},
            {.Od = 8, .Rodzaj = 1, .TypPola = tpMiesiace, .Flagi = fpZapisOdczyt},
        });
    }
};

// An attachment whose last position is 120; position 7 holds a year.
class TTestowyZal : public TZalacznik {
public:
    // Giving this model 120 positions means its last number has three digits, which the
    // right-alignment test relies on.
    static constexpr TCechyFormy Cechy{.PierwszaPoz = 1, .OstatniaPoz = 120, .KodFormularza = "PIT/B"};
    TTestowyZal() : TZalacznik(Cechy) {
        // Later entries change single positions within the first range: 7 becomes a year and 9
        // gains fpPozMal, as the expected lines "  7 [ROK]" and "  9 … *" show.
        UstawPola({
            {.Od = 1, .Do = 120, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt},
            {.Od = 7, .TypPola = tpRok},
            {.Od = 9, .Flagi = fpPozMal},
        });
    }
    // Left empty because no XML is produced in these tests.
    void XmlZalacznik(kalvar::XmlElement) override {}
};

class ModelTestWindow : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // "PIT-28" and "PIT/B" stand for the test classes while a test runs.
        pit28_ = TworcaPitGL(kalvar::form::PIT28, 26);
        pitB_ = TworcaZalacz(kalvar::form::PITB, 20);
        RejestrujPitGL(kalvar::form::PIT28, 26, TworzModel<TTestowyPit>);
        RejestrujZalacz(kalvar::form::PITB, 20, TworzModel<TTestowyZal>);
    }
    void TearDown() override {
        RejestrujPitGL(kalvar::form::PIT28, 26, pit28_);
        RejestrujZalacz(kalvar::form::PITB, 20, pitB_);
        WindowTest::TearDown();
    }
    // Chooses the filter and the class by typing its name, then clicks the button.
    QStringList pokaz(QComboBox* combo, QPushButton* przycisk, const QString& nazwa, int filtr) {
        // The click lands at (4, 4) inside the filter's item.
        QTest::mouseClick(okno.WyborBox->Item(filtr), Qt::LeftButton, {}, QPoint(4, 4));
        type(combo->lineEdit(), nazwa);
        QTest::mouseClick(przycisk, Qt::LeftButton);
        // The listing is read back from the memo, one line per box. An empty memo gives an empty
        // list, not one empty line.
        const QString t = okno.m->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    QStringList pit(const QString& nazwa, int filtr) { return pokaz(okno.EdPit, okno.PokazPitBtn, nazwa, filtr); }
    QStringList zal(const QString& nazwa, int filtr) { return pokaz(okno.EdZal, okno.PokazZalBtn, nazwa, filtr); }

    // The window under test.
    TTestFrm okno;
    // The saved creators that TearDown restores.
    TTworzPitGL pit28_ = nullptr;
    TTworzZalacz pitB_ = nullptr;
};

TEST_F(ModelTestWindow, Pit37ListsEveryBoxInOrder) {
    activate(okno);
    // Before any listing the count shows "Lab" and the main-return box shows PIT-36.
    EXPECT_EQ(okno.sCount->text(), QStringLiteral("Lab"));
    EXPECT_EQ(okno.EdPit->currentText(), QStringLiteral("PIT-36"));
    // The real PIT-37 model is made only to learn its first and last positions.
    const auto model = TworcaPitGL(kalvar::form::PIT37, 30)();
    const QStringList linie = pit(QStringLiteral("PIT-37"), TTestFrm::Wszystkie);
    ASSERT_EQ(linie.size(), model->nr_Ostatnia_Poz() - model->nr_Pierwsza_Poz() + 1);
    for (int k = 0; k < linie.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(linie[k].startsWith(QString::number(model->nr_Pierwsza_Poz() + k) + QStringLiteral(" [")));
        EXPECT_EQ(linie[k].endsWith(QStringLiteral(" ++")), k > 0);  // each follows the one before
    }
    EXPECT_EQ(okno.sCount->text(), QString::number(linie.size()));

    // No class behind the name: the memo is emptied, the count stays.
    EXPECT_TRUE(pit(QStringLiteral("PIT-16A"), TTestFrm::Wszystkie).isEmpty());
    // The lookup uses the name exactly as written, so lowercase finds no class.
    EXPECT_TRUE(pit(QStringLiteral("pit-37"), TTestFrm::Wszystkie).isEmpty());  // names as written
    EXPECT_TRUE(zal(QStringLiteral("PIT/ZG"), TTestFrm::Wszystkie).isEmpty());
    EXPECT_EQ(okno.sCount->text(), QString::number(linie.size()));
}

TEST_F(ModelTestWindow, FiltersAndChecksOfAMainReturn) {
    activate(okno);
    struct Case {
        int filtr;
        QStringList linie;
    };
    const std::vector<Case> cases = {
        {TTestFrm::Wszystkie,
         {"1 [ZlGr] {POJ}  [RW] ++", "2 [ZlGr] {POJ}  [RW] ++", "3 [Zl] {POJ}  [RW] ++", "4 [ZlGr] {POJ}  * ++",
          "5 [ZlGr] {POJ}  [RW] ++", "6 [ZlGr] {PODW}  [RW] ++", "7 [Brak] {---}  ++", "8 [Mies] {POJ}  [RW] ++"}},
        {TTestFrm::PolaMAL, {"4 [ZlGr]"}},
        {TTestFrm::PolaRW, {"1 [ZlGr] ++", "2 [ZlGr] ++", "3 [Zl] ++", "5 [ZlGr]", "6 [ZlGr] ++", "8 [Mies]"}},
        {TTestFrm::PolaZL, {"3 {POJ}  [RW]"}},
        {TTestFrm::PolaZlGr, {"1 {POJ}  [RW]", "2 {POJ}  [RW]", "4 {POJ}  *", "5 {POJ}  [RW]", "6 {PODW}  [RW]"}},
        {TTestFrm::PolaPitD, {"3 [Zl] {POJ}  [RW]", "3 - musi być ZlGr"}},
        {TTestFrm::PolaPitDS, {"4 [ZlGr] *", "4 - musi być RW"}},
        {TTestFrm::PolaPitZG, {"5 [ZlGr] [RW]", "5 - musi być PODW", "6 [ZlGr] [RW]"}},
        {TTestFrm::PolaBRAK, {"7 [Brak]"}},
        {TTestFrm::PolaMIES, {"8 {POJ}  [RW]"}},
        {TTestFrm::PolaROK, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filtr);
        // The name "PIT-28" now builds TTestowyPit; for PolaROK it has no year box, so the list is
        // empty and the count is "0".
        EXPECT_EQ(pit(QStringLiteral("PIT-28"), c.filtr), c.linie);
        EXPECT_EQ(okno.sCount->text(), QString::number(c.linie.size()));
    }
}

TEST_F(ModelTestWindow, AttachmentNumbersAreRightAligned) {
    activate(okno);
    QStringList linie = zal(QStringLiteral("PIT/B"), TTestFrm::Wszystkie);
    ASSERT_EQ(linie.size(), 120);
    // With 120 as the last position, numbers are padded to three characters: 7 becomes "  7".
    EXPECT_EQ(linie[6], QStringLiteral("  7 [ROK] {POJ}  [RW]"));
    EXPECT_EQ(linie[8], QStringLiteral("  9 [ZlGr] {POJ}  [RW] *"));
    EXPECT_EQ(linie[119], QStringLiteral("120 [ZlGr] {POJ}  [RW]"));
    EXPECT_EQ(zal(QStringLiteral("PIT/B"), TTestFrm::PolaROK), QStringList{QStringLiteral("  7 {POJ}  [RW]")});
    EXPECT_EQ(zal(QStringLiteral("PIT/B"), TTestFrm::PolaMAL), QStringList{QStringLiteral("  9 [ZlGr] {POJ}  [RW] *")});
    EXPECT_EQ(zal(QStringLiteral("PIT/B"), TTestFrm::PolaRW).first(), QStringLiteral("  1 [ZlGr] {POJ} "));
    // The markers of main returns list nothing for an attachment.
    EXPECT_TRUE(zal(QStringLiteral("PIT/B"), TTestFrm::PolaPitZG).isEmpty());
    // Unlike a name with no class behind it, which keeps the old count, a class that matches
    // nothing sets the count to "0".
    EXPECT_EQ(okno.sCount->text(), QStringLiteral("0"));
}

}  // namespace
