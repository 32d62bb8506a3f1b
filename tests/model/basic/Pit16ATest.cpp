// PIT-16A: the monthly check of deducted against paid contributions, which boxes a month
// prints and writes, the declaration of a stored set against its golden file, and loading and
// saving on each database backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/TworzPIT.h"
#include "model/basic/uPit16A_13.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/model/NowyModel.h"
#include "support/model/TestDeklaracja.h"
#include "support/model/TestPodatnik.h"

namespace {

using V = std::vector<std::string>;

recKwota Zl(const char* kwota) { return recKwota{Currency(std::stold(kwota)), false}; }

TEST(Pit16A, DeductedAbovePaidWarnsAtTheDeductedBox) {
  TUrzadTestowy urzad;
  struct Przypadek {
    int miesiac;
    const char* zaplacona;  // nullptr: empty
    const char* odliczona;
    V ostrzezenia;
  };
  const std::string tekst = "Odliczona składka jest większa od składki zapłaconej";
  const Przypadek tabela[] = {
      {3, "100.00", "100.01", {"15: " + tekst}},
      {3, "100.00", "100.00", {}},
      {7, nullptr, "50.00", {"23: " + tekst}},  // an empty paid box counts as 0
      {12, "10.00", nullptr, {}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.miesiac);
    TPit16A_13 m;
    UstawPodatnika(m);
    if (p.zaplacona) m.SetPole(m.nr_Skladka_Mies(p.miesiac), Zl(p.zaplacona));
    if (p.odliczona) m.SetPole(m.nr_Skladka_Odl_Mies(p.miesiac), Zl(p.odliczona));
    m.Weryfikuj();
    EXPECT_EQ(WierszeUstalen(err().OstrzezTbl), p.ostrzezenia);
    EXPECT_TRUE(err().BledyTbl.empty()) << WierszeUstalen(err().BledyTbl).front();
  }

  // Every month in order; a second verification starts afresh.
  TPit16A_13 m;
  UstawPodatnika(m);
  for (int mies = 12; mies >= 1; --mies) m.SetKwota(m.nr_Skladka_Odl_Mies(mies), Currency(1));
  m.Weryfikuj();
  m.Weryfikuj();
  ASSERT_EQ(err().OstrzezTbl.recordCount(), 12u);
  EXPECT_EQ(err().OstrzezTbl.rows().front().NrPola, 11);
  EXPECT_EQ(err().OstrzezTbl.rows().back().NrPola, 33);
}

// The form takes a NIP only; the other checks of the taxpayer are the common ones.
TEST(Pit16A, TaxpayerChecks) {
  TUrzadTestowy urzad;
  struct Przypadek {
    const char* id;
    bool dataUr;
    V bledy;
  };
  const Przypadek tabela[] = {
      {"5260250995", true, {}},
      {"44051401359", true, {"1: Nieprawidłowy NIP"}},  // a valid PESEL
      {"5260250995", false, {"9: Data urodzenia podatnika nie podana"}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.id);
    TPit16A_13 m;
    UstawPodatnika(m, p.id);
    if (!p.dataUr) m.SetDataUr(1, kalvar::Date());
    m.Weryfikuj();
    EXPECT_EQ(WierszeUstalen(err().BledyTbl), p.bledy);
  }
}

TEST(Pit16A, AMonthPrintsAndWritesBothBoxesWhenEitherIsFilled) {
  kalvar::test::RecordingMessages msg;
  TPit16A_13 m;
  EXPECT_EQ(PozycjeSzczegolowe(m), V{});  // nothing filled: an empty element
  m.SetKwota(23, Currency(50));
  EXPECT_TRUE(m.GetDruk(22));
  EXPECT_TRUE(m.GetDruk(23));
  EXPECT_FALSE(m.GetDruk(20));
  EXPECT_FALSE(m.GetXml(33));
  EXPECT_EQ(PozycjeSzczegolowe(m), (V{"P_22=0.00", "P_23=50.00"}));
  m.SetKwota(10, Currency::fromRaw(12345));  // 1.2345: written in grosze
  EXPECT_EQ(PozycjeSzczegolowe(m), (V{"P_10=1.23", "P_11=0.00", "P_22=0.00", "P_23=50.00"}));
  EXPECT_TRUE(msg.empty());

  // A box outside the months: the unhandled-box warning, and not printed.
  EXPECT_FALSE(m.GetDruk(34));
  EXPECT_FALSE(m.GetDruk(9));
  EXPECT_EQ(msg.texts(), (V{"PIT-16A (13) GetDruk brak obsługi poz.34", "PIT-16A (13) GetDruk brak obsługi poz.9"}));
}

constexpr int kZest = 500;

class Pit16AZapis : public StorageTest {
 protected:
  void Zestaw(int id, int rok, const char* nip) {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, URZAD, CEL_ZLOZ, NIP_PES_POD, NAZWISKO_POD, "
              "IMIE_POD, DATAUR_POD, KRAJ_POD, MIASTO_POD) VALUES (" +
              std::to_string(id) + ", " + std::to_string(rok) + ", 'PIT-16A', '13', '" + TUrzadTestowy::Nazwa +
              "', 1, '" + nip + "', 'ŻÓŁTOWSKA', 'ANNA', '1960-02-29', 'POLSKA', 'ŁÓDŹ')");
  }
  void Kwota(int n, const char* v) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(kZest) + ", " +
              std::to_string(n) + ", " + v + ")");
  }
  TUrzadTestowy urzad_;
};

TEST_P(Pit16AZapis, SavedReturnReloadsEqualAndAChangeWritesOneRow) {
  Zestaw(kZest, 2023, "5260250995");
  Zestaw(kZest + 1, 2022, "5260250995");
  TPit16A_13 m;
  m.Wczytaj(kZest);
  EXPECT_FALSE(m.Updating());
  for (int n = 10; n <= 33; ++n)
    if (n % 3 == 0) m.SetKwota(n, Currency::fromRaw(n * 10001));
  m.SetPole(17, recKwota{Currency(), false});  // a filled 0 stays filled
  m.Zapisz();

  for (int id : {kZest, kZest + 1}) {
    std::unique_ptr<TPitGL> z = TworzPitGL(id);
    ASSERT_NE(dynamic_cast<TPit16A_13*>(z.get()), nullptr) << id;
  }
  std::unique_ptr<TPitGL> n = TworzPitGL(kZest);
  for (int p = 10; p <= 33; ++p) {
    EXPECT_EQ(n->GetKwota(p).raw(), m.GetKwota(p).raw()) << p;
    EXPECT_EQ(n->GetPusta(p), m.GetPusta(p)) << p;
  }
  EXPECT_FALSE(n->GetPusta(17));
  auto& l = dynamic_cast<TPit16A_13&>(*n);

  Sent();
  l.Zapisz();
  auto c = Sent();
  EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;

  l.SetKwota(12, Currency(7));
  Sent();
  l.Zapisz();
  c = Sent();
  EXPECT_EQ(c.update, 2);  // and the form's change stamp, checked and moved on once per save
  EXPECT_EQ(c.writes(), 2);  // and the form's change stamp, checked and moved on once per save
  l.SetNazwisko(1, "Nowak-Żółtowska");
  Sent();
  l.Zapisz();
  EXPECT_EQ(Sent().writes(), 2);  // and the form's change stamp, checked and moved on once per save
  EXPECT_EQ(db().count("SELECT 1 FROM ZESTAW WHERE NAZWISKO_POD = 'NOWAK-ŻÓŁTOWSKA'"), 1);
}

// The return's part of the declaration from a stored set: header, the taxpayer without an
// address with the identifier as stored, the months filled, "Pouczenie".
TEST_P(Pit16AZapis, DeclarationOfAStoredSet) {
  Zestaw(kZest, 2023, "526-025-09-95");
  Kwota(14, "100.00");
  Kwota(15, "100.01");
  Kwota(23, "50.00");
  std::unique_ptr<TPitGL> m = TworzPitGL(kZest);
  EXPECT_EQ(DeklaracjaKanoniczna(*m, "urn:test:pit16a"),
            PlikKanoniczny(std::string(KALVAR_TEST_FIXTURES) + "/basic/Deklaracja_PIT16A_13.xml"));
}

KALVAR_DATABASE_BACKENDS(Pit16AZapis);

}  // namespace
