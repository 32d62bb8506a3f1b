// PIT-28/B: the taxpayer's parts from the share in both versions, the part-D sums over the
// set's attachments as stored and as the lump-sum returns read them, the partnership checks and
// the one element that carries the partnerships of every attachment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/TworzPIT.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitb/uPit28B_19.h"
#include "model/attachments/pitb/uPit28B_20.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

TEST(Pit28B, TheTaxpayersPartsFollowTheShare) {
  // Version 19 computes at once, the share as a fraction of four decimals.
  for (auto [udzial, czesc] : {std::pair{33.33L, 333.30L}, {12.3456L, 123.50L}}) {
    SCOPED_TRACE(static_cast<double>(udzial));
    TPit28B_19 m;
    m.SetKwota(9, Currency(udzial));
    m.SetKwota(11, 1000);
    for (int n : {30, 29, 48}) EXPECT_EQ(m.GetKwota(n).raw(), Raw(czesc)) << n;
  }
  // An empty share gives 0.00, not an empty part.
  TPit28B_19 bez;
  bez.SetKwota(11, 1000);
  EXPECT_EQ(bez.GetKwota(30).raw(), 0);
  EXPECT_FALSE(bez.GetPusta(30));

  // Version 20 fills on request, the share unrounded; empty where the share or revenue is.
  TPit28B_20 m;
  m.SetKwota(9, Currency(12.3456L));
  m.SetKwota(11, 1000);
  EXPECT_TRUE(m.GetPusta(30));
  m.WstawPrzych_SpolkaA();
  EXPECT_EQ(m.GetKwota(30).raw(), Raw(123.46L));
  EXPECT_EQ(m.GetKwota(48).raw(), Raw(123.46L));
  m.SetPole(9, recKwota{});
  m.WstawPrzych_SpolkaA();
  for (int n = 30; n <= 47; ++n) EXPECT_TRUE(m.GetPusta(n)) << n;
  m.SetKwota(9, 50);
  m.SetPole(11, recKwota{});
  m.SetKwota(12, 10);
  m.SetKwota(31, 99);
  m.WstawPrzych_SpolkaA();
  EXPECT_TRUE(m.GetPusta(30));
  EXPECT_EQ(m.GetKwota(31).raw(), Raw(5));
  EXPECT_EQ(m.GetKwota(29).raw(), Raw(5));
  // Partnership 2 by its own button and share.
  m.SetKwota(69, 10);
  m.SetKwota(80, 300);
  m.WstawPrzych_SpolkaB();
  EXPECT_EQ(m.GetKwota(99).raw(), Raw(30));
  EXPECT_EQ(m.GetKwota(57).raw(), Raw(30));
  EXPECT_EQ(m.GetKwota(31).raw(), Raw(5));
}

// A taxpayer's part left empty in 2023 prints empty, as its box stands on the screen, while the
// declaration keeps its 0.00; a part typed as 0 or computed in 2022 prints its zero.
TEST(Pit28B, APartLeftEmptyPrintsEmpty) {
  const auto druk = [](const TZalacznik& m, int n) {
    std::string v = "?";
    EXPECT_TRUE(m.GetZmienna("n" + std::to_string(n), v)) << n;
    return v;
  };
  TPit28B_20 m;
  m.SetKwota(9, 50);
  m.SetKwota(14, 1000);
  EXPECT_EQ(druk(m, 33), "");
  EXPECT_TRUE(m.GetXml(33));
  EXPECT_EQ(m.GetKwotaXml(33), "0.00");
  EXPECT_EQ(druk(m, 14), m.GetKwotaDruk(14));
  EXPECT_NE(druk(m, 14), "");
  m.SetKwota(33, 0);
  EXPECT_EQ(druk(m, 33), m.GetKwotaDruk(33));
  EXPECT_NE(druk(m, 33), "");

  TPit28B_19 s;
  s.SetKwota(14, 1000);
  EXPECT_EQ(druk(s, 33), s.GetKwotaDruk(33));
  EXPECT_NE(druk(s, 33), "");
}

class Pit28BZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT-28 set of 2023 with PIT-28/B numbers 1 .. ile (ids 10 * zest + nr).
  void Zestaw28(int zest, int ile) {
    Zestaw(zest, 2023, "PIT-28", 0);
    Exec("UPDATE ZESTAW SET PIT28B = " + S(ile) + " WHERE ZEST_ID = " + S(zest));
    for (int nr = 1; nr <= ile; ++nr) Zal(zest, 10 * zest + nr, "PIT-28/B", "20", nr);
  }
  std::int64_t Zapisana(int pit, int n) {
    return db().scalar("SELECT CAST(KWOTA * 10000 AS BIGINT) FROM KWOTY WHERE PIT_ID = " + S(pit) +
                       " AND NR_POLA = " + S(n));
  }
};

// Each attachment stores its own sums; each shows the total, only number 1 prints it; the
// lump-sum return reads the total. A row-2 sum that only another attachment feeds is still
// printed and written by number 1.
TEST_P(Pit28BZestaw, ThePartDSumsCoverEveryAttachmentOfTheSet) {
  Zestaw28(1, 2);
  for (int pit : {11, 12}) {
    TPit28B_20 m;
    m.Wczytaj(pit);
    m.SetKwota(11, 400);
    m.SetKwota(30, 100);
    if (pit == 12) {
      m.SetKwota(20, 1000);
      m.SetKwota(39, 500);
    }
    m.Zapisz();
  }
  TPit28B_20 jeden, dwa;
  jeden.Wczytaj(11);
  dwa.Wczytaj(12);
  for (TPit28B_20* m : {&jeden, &dwa}) {
    EXPECT_EQ(m->GetKwota(48).raw(), Raw(200));
    EXPECT_EQ(m->GetKwota(57).raw(), Raw(500));
  }
  EXPECT_TRUE(jeden.GetDruk(48));
  EXPECT_FALSE(dwa.GetDruk(48));
  EXPECT_TRUE(jeden.GetDruk(57));
  EXPECT_FALSE(jeden.GetDruk(58));
  EXPECT_EQ(jeden.GetKwotaDruk(57), "500,00");
  for (int pit : {11, 12}) EXPECT_EQ(Zapisana(pit, 48), Raw(100)) << pit;
  EXPECT_EQ(Zapisana(11, 57), 0);
  EXPECT_EQ(Zapisana(12, 57), Raw(500));
  EXPECT_NE(Xml(jeden).find("{urn:test:zal}P_57 = 500.00"), std::string::npos);

  std::unique_ptr<TPitGL> pit28 = TworzPitGL(1);
  ASSERT_TRUE(pit28);
  EXPECT_EQ(pit28->GetKwota(35).raw(), Raw(200));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

TEST_P(Pit28BZestaw, ThePartnershipsAreChecked) {
  Zestaw28(2, 1);
  TPit28B_20 m;
  m.Wczytaj(21);
  m.Weryfikuj();
  // Section C.1 is always checked; C.2 only when in use.
  EXPECT_EQ(Bledy(), (V{"7|poz.7 część C.1.|Nazwa spółki nie podana", "8|poz.8 część C.1.|NIP spółki nie podany",
                        "9|poz.9 część C.1.|Udział podatnika w przychodach spółki nie podany"}));
  m.SetNazwaSpolki(1, " jawna ");
  m.SetNipSpolki(1, "526-104-08-28");
  m.SetKwota(9, 50);
  m.SetNazwaSpolki(2, "druga");
  m.SetNipSpolki(2, "5261040829");
  m.SetKwota(69, 10);
  EXPECT_EQ(m.UwagaNip2().Uwaga, "Nieprawidłowy NIP");
  EXPECT_EQ(m.UwagaNip2().UwagaKod, 255);
  EXPECT_EQ(m.UwagaNip1().UwagaKod, 0);
  m.Zapisz();
  // A stored invalid NIP gets its remark at load; the name keeps its blanks.
  TPit28B_20 z;
  z.Wczytaj(21);
  EXPECT_EQ(z.Nazwa1(), " JAWNA ");
  EXPECT_EQ(z.Nip1(), "5261040828");
  EXPECT_EQ(z.UwagaNip2().Uwaga, "Nieprawidłowy NIP");
  z.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"68|poz.8 część C.2.|Nieprawidłowy NIP spółki"}));
  z.SetNipSpolki(2, "5261040828");
  EXPECT_EQ(z.UwagaNip2().UwagaKod, 0);
  z.SetNazwaSpolki(2, "  ");
  z.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"67|poz.7 część C.2.|Nazwa spółki nie podana"}));
}

KALVAR_DATABASE_BACKENDS(Pit28BZestaw);

}  // namespace
