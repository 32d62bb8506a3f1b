// Load and save of the estate returns: the ticks of each version and the entered boxes come back
// as saved, an unticked box inserts no row, and a reload of the same model forgets the PIT/ZG
// sums of an earlier load.
#include <gtest/gtest.h>

#include <string>

#include "model/pit36/Pit36SpadekZestaw.h"

namespace {

class Pit36SpadekZapisz : public Pit36SpadekZestaw {
 protected:
  long long Licz(const std::string& sql) { return db().scalar(sql); }
};

TEST_P(Pit36SpadekZapisz, TicksAndBoxesComeBackAsSaved) {
  struct Przypadek {
    bool skala;
    int rok;
    int ostatni;
  };
  for (const Przypadek& p : {Przypadek{true, 2022, 20}, Przypadek{true, 2023, 18}, Przypadek{false, 2022, 18},
                             Przypadek{false, 2023, 18}}) {
    SCOPED_TRACE(std::to_string(p.skala) + " " + std::to_string(p.rok));
    Wyczysc();
    Zestaw(p.skala, p.rok);
    auto m = Wczytaj();
    m->SetKwadrat(11, true);
    m->SetKwadrat(p.ostatni, true);
    m->SetKwadrat(p.ostatni + 1, true);  // not a tick of the version
    m->SetKwota(m->Poz(19), Currency(2020));
    m->SetKwota(m->Poz(25), Currency(100));
    m->SetKwota(m->Poz(115), Currency(40));
    m->Zapisz();
    EXPECT_EQ(Licz("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = " + std::to_string(kZest)), 2);

    m = Wczytaj();
    EXPECT_TRUE(m->GetKwadrat(11));
    EXPECT_TRUE(m->GetKwadrat(p.ostatni));
    EXPECT_FALSE(m->GetKwadrat(12));
    EXPECT_EQ(m->RokZwol(), 2020);
    EXPECT_EQ(m->GetKwota(m->Poz(25)).raw(), Currency(100).raw());
    EXPECT_EQ(m->GetKwota(m->Poz(116)).raw(), Currency(40).raw());  // the tax after a lost exemption is paid

    m->SetKwadrat(11, false);
    m->Zapisz();
    EXPECT_FALSE(Wczytaj()->GetKwadrat(11));
  }
}

TEST_P(Pit36SpadekZapisz, AReloadForgetsThePitZGOfAnEarlierLoad) {
  Zestaw(true, 2023, ", PITZG_POD", ", 1");
  Zal(601, "PIT/ZG");
  Kwota(601, 12, "500");
  WierszZG(601, 13, "1000", "300");
  Kwota(601, 14, "50");
  auto m = Wczytaj();
  EXPECT_EQ(m->SumaZG_DochodStopa().raw(), Currency(500).raw());
  EXPECT_EQ(m->SumaZG_Przychod().raw(), Currency(1000).raw());
  EXPECT_EQ(m->SumaZG_Koszty().raw(), Currency(300).raw());
  EXPECT_EQ(m->SumaZG_Podatek().raw(), Currency(50).raw());
  db().exec("UPDATE ZESTAW SET PITZG_POD = 0");
  m->Wczytaj(kZest);
  EXPECT_EQ(m->SumaZG_DochodStopa().raw(), 0);
  EXPECT_EQ(m->SumaZG_Przychod().raw(), 0);
  EXPECT_EQ(m->SumaZG_Podatek().raw(), 0);
  EXPECT_EQ(m->GetKwota(m->Poz(20)).raw(), 0);
}

// Everything a load reads, the attachments' amounts included, in one read-only transaction.
TEST_P(Pit36SpadekZapisz, TheWholeLoadReadsInOneReadOnlyTransaction) {
  for (bool skala : {true, false}) {
    SCOPED_TRACE(skala);
    Wyczysc();
    Zestaw(skala, 2022, ", PITB_POD, PITZ_POD, PITZG_POD, PITWZ_POD, PITIP_POD, PITO", ", 1, 'T', 1, 1, 'T', 1");
    Zal(501, "PIT/B");
    Zal(601, "PIT/ZG");
    WierszZG(601, skala ? 13 : 30, "1000", "0");
    Zal(701, "PIT/WZ");
    Zazn(701, 140);
    Zal(801, "PIT/IP");
    Zal(901, "PIT/Z");
    Zal(903, "PIT/O");
    Zazn(kZest, 11);
    Sent();
    auto m = Wczytaj();
    EXPECT_EQ(dm_->Baza().transactionCounts().started, 1);
    EXPECT_EQ(dm_->Baza().transactionCounts().readOnly, 1);
    EXPECT_EQ(Sent().writes(), 0);
    EXPECT_EQ(m->SumaZG_Przychod().raw(), Currency(1000).raw());
  }
}

KALVAR_DATABASE_BACKENDS(Pit36SpadekZapisz);

}  // namespace
