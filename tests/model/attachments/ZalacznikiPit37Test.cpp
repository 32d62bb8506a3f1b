// What PIT/O and PIT/D save is what the PIT-37 of their set reads when it loads.
#include <gtest/gtest.h>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitd/uPitD_31.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/basic/uPit37_30.h"

namespace {

constexpr std::int64_t kZl = 10000;

class ZalacznikiPit37 : public kalvar::test::ZestawZalacznikow {};

TEST_P(ZalacznikiPit37, ThePit37ReadsWhatItsAttachmentsSaved) {
  Zestaw(1, 2023, "PIT-37", 1);
  Exec("UPDATE ZESTAW SET WERSJA = '30', PITD = 'T' WHERE ZEST_ID = 1");
  Zal(1, 11, "PIT/O", "28");
  Zal(1, 12, "PIT/D", "31");
  Kwota(1, 52, "100000");  // the taxpayer's employment revenue
  Kwota(1, 87, "60000");   // and the spouse's

  TPitO_28 o;
  o.Wczytaj(11);
  o.SetKwota(23, 1000);  // rehabilitation: part B of the taxpayer
  o.Zapisz();
  TPitD_31 d;
  d.Wczytaj(12);
  d.SetKwota(10, 5000);
  d.SetKwota(11, 1000);  // deducted in a PIT-28: 4,000 left for PIT-37 in 12
  d.SetKwota(15, 3000);  // the spouses' shares of 12
  d.SetKwota(16, 1000);
  d.Zapisz();

  TPit37_30 p;
  p.Wczytaj(1);
  EXPECT_EQ(p.GetKwota(124).raw(), 1000 * kZl);
  EXPECT_EQ(p.GetKwota(125).raw(), 0);
  // Filed jointly the PIT-37 takes both shares of the interest relief carried in PRZENIES.
  EXPECT_EQ(p.PitD_Kwota1().raw(), 4000 * kZl);
  EXPECT_EQ(p.GetKwota(126).raw(), 4000 * kZl);
}

KALVAR_DATABASE_BACKENDS(ZalacznikiPit37);

}  // namespace
