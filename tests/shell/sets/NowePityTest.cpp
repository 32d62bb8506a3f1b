// New sets of 2023 made from the sets of 2022, driven through the window as a user drives it.
#include "shell/sets/NowePity.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>

#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"
#include "support/TempDatabase.h"
#include "support/window/WindowTest.h"

namespace {

// Every message the window shows when it finds nothing left to offer: expected alone when a fresh
// window is opened on 2022, and last after a run that took every offered set.
const std::string kBrak = "Brak pozycji do wczytania.";

// Builds a filled amount whose raw value is the argument times 100, e.g. kw(5000) stores raw
// 500000, which the PIT/B check reads back; DzieckoPitO passes months times 100, so 12 months
// become kw(1200), raw 120000.
recKwota kw(long long grosze) {
    recKwota k;
    k.Kwota = Currency::fromRaw(grosze * 100);
    // Pusta is cleared so the amount counts as filled; NowyDziecko treats an amount still marked
    // Pusta as never written.
    k.Pusta = false;
    return k;
}

// Each test on a database of its own (a trigger must be there before the statements it acts
// on are prepared).
class NewSets : public kalvar::test::WindowTest {
protected:
    // Each test gets a fresh database with its own data module and reader/writer on it, so
    // triggers created by a test apply only there.
    void SetUp() override {
        WindowTest::SetUp();
        db_ = std::make_unique<kalvar::test::TempDatabase>();
        dm_ = std::make_unique<Tdm>();
        dm_->Polacz(db_->database());
        rw_ = std::make_unique<Trw>(*dm_);
        // Generated ids start at 1000, above every id the tests insert by hand, so 'PIT_ID >=
        // 1000' selects exactly the rows of the new 2023 sets; the test triggers rely on the same
        // bound.
        db_->exec("UPDATE GENER SET NEXT_ID = 1000");
    }
    // Released in reverse of their dependencies: the window first, then Trw (built on *dm_), then
    // the data module, and the database last.
    void TearDown() override {
        okno_.reset();
        rw_.reset();
        dm_.reset();
        db_.reset();
        WindowTest::TearDown();
    }
    kalvar::test::TempDatabase& db() { return *db_; }

    // Inserts a set header; `reszta` is a raw SQL assignment list applied by a second UPDATE, and
    // only when it is not empty.
    void Zestaw(int id, int rok, const char* glowny, const char* wersja, const char* nazwisko, const char* imie,
                const char* nip, const std::string& reszta = "") {
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD, NIP_PES_POD) VALUES (" +
                  std::to_string(id) + ", " + std::to_string(rok) + ", '" + glowny + "', '" + wersja + "', '" + nazwisko +
                  "', '" + imie + "', '" + nip + "')");
        if (!reszta.empty()) db().exec("UPDATE ZESTAW SET " + reszta + " WHERE ZEST_ID = " + std::to_string(id));
    }
    // Links attachment `pit` to set `zest` as row `nr` of `symbol`; `rodz` defaults to "P".
    void Zal(int zest, int pit, const char* symbol, const char* wersja, int nr, const char* rodz = "P") {
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(zest) + ", " +
                  std::to_string(pit) + ", " + std::to_string(nr) + ", '" + symbol + "', '" + wersja + "', '" + rodz + "')");
    }
    // Child row k of a 2022 PIT/O (version 27).
    struct Dziecko {
        std::string pesel, imie, nazwisko;
        kalvar::Date dataUr;
        // Month counts kept as whole numbers; zero means the amount is not written and reads back
        // as zero.
        long long miesPod = 0, miesMal = 0;
        bool zazn1 = false, zazn2 = false;
    };
    // Writes child row k through the reader/writer: poz_PitO_Dziecko fills the ten field positions
    // of that row for the form version, and every write sits between the Open and Close calls.
    // p[7] is not used here.
    void DzieckoPitO(int pit, int k, const Dziecko& d, int wersja = 27) {
        std::array<int, 10> p{};
        poz_PitO_Dziecko(k, wersja, p);
        rw_->OpenTekstyDatyLogiczneKwoty(pit);
        rw_->WriteTekst(pit, p[0], d.pesel);
        rw_->WriteTekst(pit, p[1], d.imie);
        rw_->WriteTekst(pit, p[2], d.nazwisko);
        // A zero date is not written at all, so such a row stores no date value.
        if (!d.dataUr.isZero()) rw_->WriteData(pit, p[3], d.dataUr);
        // Months go in as kw(m * 100), e.g. 7 months become raw 70000; NowyDziecko divides by
        // 10000 to get 7 back.
        if (d.miesPod) rw_->WriteKwota(pit, p[4], kw(d.miesPod * 100));
        if (d.miesMal) rw_->WriteKwota(pit, p[5], kw(d.miesMal * 100));
        // Written into every row so NowyDziecko can check that the same field of the new form
        // stays empty.
        rw_->WriteKwota(pit, p[6], kw(111122));  // a deduction: not carried
        rw_->WriteZazn(pit, p[8], 0, d.zazn1);
        rw_->WriteZazn(pit, p[9], 0, d.zazn2);
        rw_->CloseTekstyDatyLogiczneKwoty();
    }
    // Reads child row k of a new PIT/O, by default at the positions of version 28, and checks
    // along the way that the deduction field p[6] came over empty.
    Dziecko NowyDziecko(int pit, int k, int wersja = 28) {
        std::array<int, 10> p{};
        poz_PitO_Dziecko(k, wersja, p);
        Dziecko d;
        rw_->OpenTekstyDatyLogiczneKwoty(pit);
        d.pesel = rw_->ReadTekst(pit, p[0]);
        d.imie = rw_->ReadTekst(pit, p[1]);
        d.nazwisko = rw_->ReadTekst(pit, p[2]);
        d.dataUr = rw_->ReadData(pit, p[3]);
        // Undoes kw(m * 100): raw 120000 / 10000 = 12 months; an empty amount gives 0.
        d.miesPod = rw_->ReadKwota(pit, p[4]).Kwota.raw() / 10000;
        d.miesMal = rw_->ReadKwota(pit, p[5]).Kwota.raw() / 10000;
        EXPECT_TRUE(rw_->ReadKwota(pit, p[6]).Pusta);
        d.zazn1 = rw_->ReadZazn(pit, p[8], 0);
        d.zazn2 = rw_->ReadZazn(pit, p[9], 0);
        rw_->CloseTekstyDatyLogiczneKwoty();
        return d;
    }
    // Finds the new set by year 2023 and surname, which assumes each test has at most one 2023 set
    // per surname it asks for.
    int NowyZestaw(const char* nazwisko) {
        return static_cast<int>(db().scalar(std::string("SELECT ZEST_ID FROM ZESTAW WHERE ROK = 2023 AND NAZWISKO_POD = '") +
                                            nazwisko + "'"));
    }
    int PitId(int zest, const char* symbol, int nr) {
        return static_cast<int>(db().scalar("SELECT PIT_ID FROM ZALACZ WHERE ZEST_ID = " + std::to_string(zest) +
                                            " AND SYMBOL = '" + symbol + "' AND NR_ZAL = " + std::to_string(nr)));
    }
    // The list's item texts in display order, for comparing what the window offers.
    QStringList Linie() const {
        QStringList l;
        for (int i = 0; i < okno_->EdLista->count(); ++i) l << okno_->EdLista->item(i)->text();
        return l;
    }
    // Selects the row and presses Space, as a user ticks an item, rather than setting its check
    // state directly.
    static void Zaznacz(QListWidget* lista, int wiersz) {
        lista->setCurrentRow(wiersz);
        QTest::keyClick(lista, Qt::Key_Space);
    }
    static void Kliknij(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Shows the window on 2022 and runs `krok` in it.
    void Pokaz(const std::function<void(TfrmNowePity&)>& krok) {
        if (!okno_) okno_ = std::make_unique<TfrmNowePity>();
        runModal(
            [&] {
                okno_->Pokaz(2022);
                return 0;
            },
            [&](QWidget&) { krok(*okno_); });
    }

    std::unique_ptr<kalvar::test::TempDatabase> db_;
    std::unique_ptr<Tdm> dm_;
    std::unique_ptr<Trw> rw_;
    std::unique_ptr<TfrmNowePity> okno_;
};

TEST_F(NewSets, TheLastSetOfEachTaxpayerAndFormIsOfferedAndBecomesThisYearsSet) {
    // KOWALSKA already has the 2023 set 2, so her 2022 set must not be offered: the list expected
    // below holds only ADAMSKI and NOWAK.
    Zestaw(1, 2022, "PIT-37", "29", "KOWALSKA", "ANNA", "111");  // already has a 2023 set
    Zestaw(2, 2023, "PIT-37", "30", "KOWALSKA", "ANNA", "111");
    Zestaw(3, 2022, "PIT-37", "29", "NOWAK", "JAN", "222", "URZAD = '0202'");
    // A second 2022 PIT-37 of the same taxpayer with the higher id, a correction already sent;
    // only it should become the 2023 set.
    Zestaw(4, 2022, "PIT-37", "29", "NOWAK", "JAN", "222", "URZAD = '0203', CEL_ZLOZ = 2, WYSLANO = 'T'");
    Zestaw(5, 2022, "PIT-36", "30", "ADAMSKI", "PIOTR", "333",
           "URZAD = '1471', SPOSOB = 1, DATAUR_POD = '1970-05-06', KRAJ_POD = 'POLSKA', MIASTO_POD = 'ŁÓDŹ', "
           "ULICA_POD = 'PIOTRKOWSKA', NAZWISKO_MAL = 'ADAMSKA', IMIE_MAL = 'EWA', KOD_POCZT_MAL = '90-001', "
           "OPP_KRS = '0000012345', OPP_CEL_SZCZEG = 'cel', DO_ZAPLATY = 100, NR_REFER = 'X1', PRZYCZYNA = 'p'");
    // A value of set 5's main form, which must not reach the new set.
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (5, 40, 1234)");

    Pokaz([&](TfrmNowePity& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tworzenie nowych zeznań na podstawie zeszłorocznych"));
        // One line per taxpayer and form, ADAMSKI before NOWAK, NOWAK once despite two sets.
        EXPECT_EQ(Linie(), (QStringList{"ADAMSKI PIOTR 333 PIT-36", "NOWAK JAN 222 PIT-37"}));
        // Start with nothing ticked only shows a message; the window stays so the user can tick.
        Kliknij(w.StartBtn);  // nothing ticked
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Nie zaznaczono pozycji do wczytania."});
        messages.clear();
        Kliknij(w.ZaznaczBtn);
        Kliknij(w.StartBtn);
        // After both sets are taken the list is read again, finds nothing, shows kBrak and closes
        // the window.
        EXPECT_FALSE(w.isVisible());  // nothing left: the window closed
    });
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Liczba wczytanych zestawów: 2 ", kBrak}));

    // The PIT-36 of 2022 is a first filing of 2023 in this year's version, with the same office,
    // persons, addresses and organisation, and nothing of the old amounts or filing.
    const int adamski = NowyZestaw("ADAMSKI");
    // The copy moves PIT-36 from version 30 to 31, resets the filing purpose to 1 and keeps the
    // office, persons, addresses and organisation, while payment, reference, reason and PITO come
    // over empty.
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZEST_ID = " + std::to_string(adamski) +
                         " AND GLOWNY = 'PIT-36' AND WERSJA = '31' AND CEL_ZLOZ = 1 AND URZAD = '1471' AND SPOSOB = 1 "
                         "AND NIP_PES_POD = '333' AND IMIE_POD = 'PIOTR' AND DATAUR_POD = '1970-05-06' AND "
                         "KRAJ_POD = 'POLSKA' AND MIASTO_POD = 'ŁÓDŹ' AND ULICA_POD = 'PIOTRKOWSKA' AND "
                         "NAZWISKO_MAL = 'ADAMSKA' AND IMIE_MAL = 'EWA' AND KOD_POCZT_MAL = '90-001' AND "
                         "OPP_KRS = '0000012345' AND OPP_CEL_SZCZEG = 'cel' AND DO_ZAPLATY IS NULL AND "
                         "NR_REFER IS NULL AND PRZYCZYNA IS NULL AND PITO IS NULL"),
              1);
    EXPECT_EQ(db().count("SELECT * FROM KWOTY WHERE PIT_ID = " + std::to_string(adamski)), 0);
    // Of NOWAK's two sets the later one (a correction) was taken, as a first filing.
    const int nowak = NowyZestaw("NOWAK");
    // Set 4's office '0203' shows set 4 was taken, not set 3; its CEL_ZLOZ 2 and WYSLANO are
    // reset, and PIT-37 goes from 29 to 30.
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZEST_ID = " + std::to_string(nowak) +
                         " AND URZAD = '0203' AND CEL_ZLOZ = 1 AND WYSLANO IS NULL AND WERSJA = '30'"),
              1);
    // Three 2023 sets: KOWALSKA's existing one plus the two just made.
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ROK = 2023"), 3);

    // Asked again: nothing to offer, no window.
    messages.clear();
    // A second window on the same year now has nothing to offer: it only shows kBrak.
    TfrmNowePity okno;
    okno.Pokaz(2022);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kBrak});
}

TEST_F(NewSets, PartnershipsAndChildrenCarryOverIntoThisYearsBoxes) {
    // The attachment counts on the header must match the ZALACZ rows below: two PIT/O, one PIT/B,
    // one PIT/WZ.
    Zestaw(20, 2022, "PIT-37", "29", "WIŚNIEWSKI", "ADAM", "444", "PITO = 2, PITB_POD = 1, PITWZ_POD = 1");
    Zal(20, 21, "PIT/B", "20", 1);
    Zal(20, 22, "PIT/O", "27", 1);
    Zal(20, 23, "PIT/O", "27", 2);
    Zal(20, 24, "PIT/WZ", "2", 1);
    // PIT/B: two partnerships.
    rw_->OpenTekstyKwoty(21);
    rw_->WriteTekst(21, poz_PitB_Nip_1(2022), "1111111111");
    rw_->WriteTekst(21, poz_PitB_Nazwa_1(2022), "SPÓŁKA JAWNA A");
    rw_->WriteTekst(21, poz_PitB_Nip_2(2022), "2222222222");
    rw_->WriteTekst(21, poz_PitB_Nazwa_2(2022), "SPÓŁKA B");
    // kw(5000) stores raw 500000, the value expected in the new PIT/B; kw(2550) gives 255000.
    rw_->WriteKwota(21, poz_PitB_Udzial_1(2022), kw(5000));
    rw_->WriteKwota(21, poz_PitB_Udzial_2(2022), kw(2550));
    rw_->WriteKwota(21, poz_PitB_Dochod(2022), kw(99900));  // an amount: not carried
    rw_->CloseTekstyKwoty();
    // Nine children on two PIT/O: the first known by PESEL (its names are not carried), the
    // second by name with 7 months, the ninth with the spouse's months and the ticks; a row
    // with only a first name does not carry over.
    DzieckoPitO(22, 1, {"12345678901", "ALA", "MA", *kalvar::Date::parseIso("2015-01-02"), 12, 0, false, false});
    DzieckoPitO(22, 2, {"", "OLA", "WIŚNIEWSKA", *kalvar::Date::parseIso("2018-03-04"), 7, 0, true, false});
    // Rows 3 to 8 carry only a PESEL, e.g. k = 8 gives "00000000008", checked later in row 8 of
    // the first new PIT/O.
    for (int k = 3; k <= 8; ++k)
        DzieckoPitO(22, k, {"0000000000" + std::to_string(k), "", "", {}, 12, 12, false, false});
    // The ninth child, first row of the second PIT/O, with 0 months in the first count and 3 in
    // the second; the new row is expected to hold 0 and 12.
    DzieckoPitO(23, 1, {"", "JAN", "WIŚNIEWSKI", *kalvar::Date::parseIso("2020-07-08"), 0, 3, true, true});
    // Only a first name and no PESEL: this row must come over empty.
    DzieckoPitO(23, 2, {"", "BEZ NAZWISKA", "", {}, 12, 0, false, false});

    Pokaz([&](TfrmNowePity& w) {
        ASSERT_EQ(Linie(), QStringList{"WIŚNIEWSKI ADAM 444 PIT-37"});
        Zaznacz(w.EdLista, 0);
        Kliknij(w.StartBtn);
    });
    // No version error for the PIT/WZ, which 2023 does not have.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Liczba wczytanych zestawów: 1 ", kBrak}));

    const int nowy = NowyZestaw("WIŚNIEWSKI");
    // Two PIT/O stay two, since nine children still need both forms.
    EXPECT_EQ(db().scalar("SELECT PITO FROM ZESTAW WHERE ZEST_ID = " + std::to_string(nowy)), 2);
    EXPECT_EQ(db().scalar("SELECT PITB_POD FROM ZESTAW WHERE ZEST_ID = " + std::to_string(nowy)), 1);
    // Three attachment rows: the PIT/B and both PIT/O; the PIT/WZ is dropped.
    EXPECT_EQ(db().count("SELECT * FROM ZALACZ WHERE ZEST_ID = " + std::to_string(nowy)), 3);
    // The new rows take 2023 versions: PIT/B 21, PIT/O 28.
    EXPECT_EQ(db().count("SELECT * FROM ZALACZ WHERE ZEST_ID = " + std::to_string(nowy) +
                         " AND RODZ = 'P' AND ((SYMBOL = 'PIT/B' AND WERSJA = '21' AND NR_ZAL = 1) OR "
                         "(SYMBOL = 'PIT/O' AND WERSJA = '28' AND NR_ZAL IN (1, 2)))"),
              3);

    const int pitB = PitId(nowy, "PIT/B", 1);
    rw_->OpenTekstyKwoty(pitB);
    EXPECT_EQ(rw_->ReadTekst(pitB, poz_PitB_Nip_1(2023)), "1111111111");
    EXPECT_EQ(rw_->ReadTekst(pitB, poz_PitB_Nazwa_1(2023)), "SPÓŁKA JAWNA A");
    EXPECT_EQ(rw_->ReadTekst(pitB, poz_PitB_Nip_2(2023)), "2222222222");
    EXPECT_EQ(rw_->ReadTekst(pitB, poz_PitB_Nazwa_2(2023)), "SPÓŁKA B");
    // kw(5000) was written to the 2022 share, so raw 500000 shows the share copied unchanged.
    EXPECT_EQ(rw_->ReadKwota(pitB, poz_PitB_Udzial_1(2023)).Kwota.raw(), 500000);
    EXPECT_EQ(rw_->ReadKwota(pitB, poz_PitB_Udzial_2(2023)).Kwota.raw(), 255000);
    EXPECT_TRUE(rw_->ReadKwota(pitB, poz_PitB_Dochod(2023)).Pusta);
    rw_->CloseTekstyKwoty();

    const int pitO1 = PitId(nowy, "PIT/O", 1), pitO2 = PitId(nowy, "PIT/O", 2);
    const Dziecko d1 = NowyDziecko(pitO1, 1);
    EXPECT_EQ(d1.pesel, "12345678901");
    EXPECT_EQ(d1.imie, "");
    EXPECT_EQ(d1.nazwisko, "");
    EXPECT_TRUE(d1.dataUr.isZero());
    EXPECT_EQ(d1.miesPod, 12);
    const Dziecko d2 = NowyDziecko(pitO1, 2);
    EXPECT_EQ(d2.imie + " " + d2.nazwisko, "OLA WIŚNIEWSKA");
    EXPECT_EQ(d2.dataUr.toIso(), "2018-03-04");
    // A child declared for 7 months last year is declared for all 12 this year.
    EXPECT_EQ(d2.miesPod, 12);  // 7 months last year: the whole of this one
    EXPECT_EQ(d2.miesMal, 0);
    EXPECT_TRUE(d2.zazn1);
    EXPECT_EQ(NowyDziecko(pitO1, 8).pesel, "00000000008");
    const Dziecko d9 = NowyDziecko(pitO2, 1);
    EXPECT_EQ(d9.nazwisko, "WIŚNIEWSKI");
    EXPECT_EQ(d9.miesPod, 0);
    EXPECT_EQ(d9.miesMal, 12);
    EXPECT_TRUE(d9.zazn1 && d9.zazn2);
    const Dziecko pusty = NowyDziecko(pitO2, 2);
    EXPECT_EQ(pusty.imie, "");
    EXPECT_EQ(pusty.miesPod, 0);
}

TEST_F(NewSets, ALumpSumPartnershipCarriesItsNipsNamesAndShares) {
    // PIT-28 version 25 with its PIT-28/B version 19; the copy should give 26 and 20.
    Zestaw(50, 2022, "PIT-28", "25", "ZIELIŃSKA", "EWA", "777", "PIT28B = 1");
    Zal(50, 51, "PIT-28/B", "19", 1);
    rw_->OpenTekstyKwoty(51);
    rw_->WriteTekst(51, poz_Pit28B_Nip_1(2022), "3333333333");
    rw_->WriteTekst(51, poz_Pit28B_Nip_2(2022), "4444444444");
    // kw(3333) and kw(6667) should read back as raw 333300 and 666700 in the new attachment.
    rw_->WriteKwota(51, poz_Pit28B_Udzial_1(2022), kw(3333));
    rw_->WriteKwota(51, poz_Pit28B_Udzial_2(2022), kw(6667));
    // The names lie with the texts, where PIT-28/B keeps them.
    rw_->WriteTekst(51, poz_Pit28B_Nazwa_1(2022), "WSPÓLNOTA \"POD LIPAMI\" SPÓŁKA CYWILNA");
    rw_->WriteTekst(51, poz_Pit28B_Nazwa_2(2022), "NAJEM ŁĄCZNY");
    rw_->CloseTekstyKwoty();

    Pokaz([&](TfrmNowePity& w) {
        Zaznacz(w.EdLista, 0);
        Kliknij(w.StartBtn);
    });
    const int nowy = NowyZestaw("ZIELIŃSKA");
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZEST_ID = " + std::to_string(nowy) +
                         " AND GLOWNY = 'PIT-28' AND WERSJA = '26' AND PIT28B = 1"),
              1);
    EXPECT_EQ(db().count("SELECT * FROM ZALACZ WHERE ZEST_ID = " + std::to_string(nowy) +
                         " AND SYMBOL = 'PIT-28/B' AND WERSJA = '20' AND NR_ZAL = 1 AND RODZ = 'P'"),
              1);
    const int pit = PitId(nowy, "PIT-28/B", 1);
    rw_->OpenTekstyKwoty(pit);
    EXPECT_EQ(rw_->ReadTekst(pit, poz_Pit28B_Nip_1(2023)), "3333333333");
    EXPECT_EQ(rw_->ReadTekst(pit, poz_Pit28B_Nip_2(2023)), "4444444444");
    EXPECT_EQ(rw_->ReadKwota(pit, poz_Pit28B_Udzial_1(2023)).Kwota.raw(), 333300);
    EXPECT_EQ(rw_->ReadKwota(pit, poz_Pit28B_Udzial_2(2023)).Kwota.raw(), 666700);
    EXPECT_EQ(rw_->ReadTekst(pit, poz_Pit28B_Nazwa_1(2023)), "WSPÓLNOTA \"POD LIPAMI\" SPÓŁKA CYWILNA");
    EXPECT_EQ(rw_->ReadTekst(pit, poz_Pit28B_Nazwa_2(2023)), "NAJEM ŁĄCZNY");
    rw_->CloseTekstyKwoty();
}

TEST_F(NewSets, TheListReadsBothYearsInTwoStatementsWhateverTheNumberOfSets) {
    // 30 taxpayers in 2022, of whom the first 10 already have a 2023 set, so 20 remain to offer.
    for (int i = 0; i < 30; ++i) {
        const std::string nazwisko = "KLIENT" + std::to_string(i), nip = std::to_string(7000 + i);
        Zestaw(10 + i, 2022, "PIT-37", "29", nazwisko.c_str(), "JAN", nip.c_str());
        if (i < 10) Zestaw(100 + i, 2023, "PIT-37", "30", nazwisko.c_str(), "JAN", nip.c_str());
    }
    // Counters are cleared after the setup inserts so only the list's own statements are counted.
    dm_->Baza().resetCounts();
    TfrmNowePity okno;
    // Years are set directly and the list read without showing the window.
    okno.RokZrodlowy = 2022;
    okno.RokDocelowy = 2023;
    okno.WczytajListe();
    EXPECT_EQ(okno.EdLista->count(), 20);
    // Two selects and one read-only transaction for 30 sets: the list does not query per set.
    EXPECT_EQ(dm_->Baza().counts().select, 2);
    EXPECT_EQ(dm_->Baza().transactionCounts().started, 1);
    EXPECT_EQ(dm_->Baza().transactionCounts().readOnly, 1);
}

TEST_F(NewSets, AFailureOnTheSecondSetKeepsTheFirstWholeAndNothingOfTheSecond) {
    db().exec("CREATE EXCEPTION E_TEST 'Zapis tekstu odrzucony'");
    // Rejects a TEKSTY insert only for text 'ZEPSUTY' at ids of 1000 and up, so the setup writes
    // to PIT 41 pass and only the copy into BETA's new set fails.
    db().exec("CREATE TRIGGER T_TEKSTY_TEST FOR TEKSTY BEFORE INSERT AS BEGIN "
              "IF (NEW.PIT_ID >= 1000 AND NEW.TEKST = 'ZEPSUTY') THEN EXCEPTION E_TEST; END");
    Zestaw(30, 2022, "PIT-37", "29", "ALFA", "A", "555", "PITO = 1");
    Zal(30, 31, "PIT/O", "27", 1);
    DzieckoPitO(31, 1, {"", "KAROL", "ALFA", *kalvar::Date::parseIso("2016-01-01"), 12, 0, false, false});
    Zestaw(40, 2022, "PIT-37", "29", "BETA", "B", "666", "PITO = 1");
    Zal(40, 41, "PIT/O", "27", 1);
    // BETA's child surname is the text the trigger refuses, so BETA's copy fails partway after
    // ALFA's completed.
    DzieckoPitO(41, 1, {"", "ZOFIA", "ZEPSUTY", *kalvar::Date::parseIso("2017-01-01"), 12, 0, false, false});

    Pokaz([&](TfrmNowePity& w) {
        Kliknij(w.ZaznaczBtn);
        Kliknij(w.StartBtn);
        // The run stopped with the error; the list offers what is left.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Linie(), QStringList{"BETA B 666 PIT-37"});
        EXPECT_TRUE(w.StartBtn->isEnabled());
        Kliknij(w.CloseBtn);
    });
    // Exactly one message, the error carrying the exception's text; no count of loaded sets is
    // shown.
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    EXPECT_NE(messages.last().text.find("Zapis tekstu odrzucony"), std::string::npos);

    const int alfa = NowyZestaw("ALFA");
    ASSERT_GT(alfa, 0);
    const int pitO = PitId(alfa, "PIT/O", 1);
    EXPECT_EQ(NowyDziecko(pitO, 1).nazwisko, "ALFA");
    EXPECT_EQ(db().scalar("SELECT PITO FROM ZESTAW WHERE ZEST_ID = " + std::to_string(alfa)), 1);
    // Nothing of BETA's set: no header, no attachment row, no value.
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ROK = 2023"), 1);
    // One attachment row among the new ids: ALFA's PIT/O, none of BETA's.
    EXPECT_EQ(db().count("SELECT * FROM ZALACZ WHERE PIT_ID >= 1000"), 1);
    // No text or tick row of any new id but ALFA's PIT/O, so BETA's partial writes were undone.
    EXPECT_EQ(db().count("SELECT * FROM TEKSTY WHERE PIT_ID >= 1000 AND PIT_ID <> " + std::to_string(pitO)), 0);
    EXPECT_EQ(db().count("SELECT * FROM LOGICZNE WHERE PIT_ID >= 1000 AND PIT_ID <> " + std::to_string(pitO)), 0);
}

TEST_F(NewSets, AFailureInTheMiddleOfARunKeepsTheSetsBeforeItAndUndoesOnlyItsOwnRows) {
    db().exec("CREATE EXCEPTION E_TEST 'Zapis tekstu odrzucony'");
    db().exec("CREATE TRIGGER T_TEKSTY_TEST FOR TEKSTY BEFORE INSERT AS BEGIN "
              "IF (NEW.PIT_ID >= 1000 AND NEW.TEKST = 'ZEPSUTY') THEN EXCEPTION E_TEST; END");
    // Offered and written in this order within one run; the third one's child cannot be stored.
    const struct {
        const char* nazwisko;
        const char* nip;
        const char* dziecko;
    } sety[] = {{"ALFA", "501", "ALFA"}, {"BETA", "502", "BETA"}, {"CEZAR", "503", "ZEPSUTY"}, {"DELTA", "504", "DELTA"}};
    int id = 10;
    for (const auto& s : sety) {
        Zestaw(id, 2022, "PIT-37", "29", s.nazwisko, "A", s.nip, "PITO = 1");
        Zal(id, id + 1, "PIT/O", "27", 1);
        DzieckoPitO(id + 1, 1, {"", "KAROL", s.dziecko, *kalvar::Date::parseIso("2016-01-01"), 12, 0, false, false});
        id += 10;
    }

    Pokaz([&](TfrmNowePity& w) {
        Kliknij(w.ZaznaczBtn);
        Kliknij(w.StartBtn);
        // The run stopped at the failing set: it and the one after it are still offered.
        EXPECT_EQ(Linie(), (QStringList{"CEZAR A 503 PIT-37", "DELTA A 504 PIT-37"}));
        Kliknij(w.CloseBtn);
    });
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    EXPECT_NE(messages.last().text.find("Zapis tekstu odrzucony"), std::string::npos);

    // Collects the PIT/O ids of ALFA and BETA as "a, b" for the NOT IN lists below.
    std::string pitO;
    for (const char* nazwisko : {"ALFA", "BETA"}) {
        SCOPED_TRACE(nazwisko);
        const int zest = NowyZestaw(nazwisko);
        ASSERT_GT(zest, 0);
        const int pit = PitId(zest, "PIT/O", 1);
        EXPECT_EQ(NowyDziecko(pit, 1).nazwisko, nazwisko);
        EXPECT_EQ(db().scalar("SELECT PITO FROM ZESTAW WHERE ZEST_ID = " + std::to_string(zest)), 1);
        pitO += (pitO.empty() ? "" : ", ") + std::to_string(pit);
    }
    // Nothing of CEZAR's set (header, attachment, values) and nothing of DELTA's.
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ROK = 2023"), 2);
    // Two attachment rows among the new ids, one per set that was kept.
    EXPECT_EQ(db().count("SELECT * FROM ZALACZ WHERE PIT_ID >= 1000"), 2);
    // All four value tables are checked, so no partial write of CEZAR's set remains in any of
    // them.
    for (const char* tabela : {"TEKSTY", "DATY", "LOGICZNE", "KWOTY"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(db().count(std::string("SELECT * FROM ") + tabela + " WHERE PIT_ID >= 1000 AND PIT_ID NOT IN (" + pitO + ")"), 0);
    }
}

}  // namespace
