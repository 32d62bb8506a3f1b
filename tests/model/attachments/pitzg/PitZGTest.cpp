// PIT/ZG: the incomes computed from the dialogs' revenue and costs in both versions, a model
// loaded again with another attachment, the country and the checks, what each main return
// writes, and what PIT-38 and PIT-39 take from stored attachments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/dm.h"
#include "model/TworzPIT.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitzg/uPitZG_7.h"
#include "model/attachments/pitzg/uPitZG_8.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

Currency Zl(long double zl) { return Currency(zl); }
std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

TEST(PitZG, TheIncomesOfVersion7FollowRevenueCostsAndDepreciation) {
  TPitZG_7 m;
  // The C.4 income adds the depreciation back, and is never below 0.
  m.SetPrzychod(36, Zl(100));
  m.SetKoszty(36, Zl(150));
  m.SetAmortyzacja(36, Zl(80));
  EXPECT_EQ(m.GetKwota(36).raw(), Raw(30));
  m.SetAmortyzacja(36, Zl(40));
  EXPECT_EQ(m.GetKwota(36).raw(), 0);
  EXPECT_FALSE(m.GetPusta(36));
  // A negative amount, a position without a dialog and depreciation elsewhere change nothing.
  m.SetKoszty(36, Zl(-10));
  m.SetPrzychod(8, Zl(500));
  m.SetAmortyzacja(30, Zl(500));
  EXPECT_EQ(m.GetKoszty(36).raw(), Raw(150));
  EXPECT_EQ(m.GetPrzychod(8).raw(), 0);
  EXPECT_EQ(m.GetKwota(30).raw(), 0);
  // The income (9) total adds only what is not below 0; the business revenue enters no total.
  m.SetPrzychod(9, Zl(1000));
  m.SetKoszty(9, Zl(400));
  m.SetPrzychod(13, Zl(100));
  m.SetKoszty(13, Zl(300));
  m.SetKwota(11, Zl(700));
  m.SetKwota(12, Zl(200));
  m.SetKwota(26, Zl(30));
  EXPECT_EQ(m.GetKwota(13).raw(), 0);
  EXPECT_EQ(m.GetKwota(27).raw(), Raw(200));
  EXPECT_EQ(m.GetKwota(28).raw(), Raw(600));
  EXPECT_EQ(m.GetKwota(29).raw(), Raw(30));
}

TEST(PitZG, TheIncomesOfVersion8FollowTheirRecords) {
  TPitZG_8 m;
  // Each part of the employment row is floored at 0 before they are added.
  m.Kwota9.SetPrzych00(Zl(1000));
  m.Kwota9.SetKoszty00(Zl(1200));
  m.Kwota9.SetPrzych50(Zl(500));
  m.Kwota9.SetKoszty50(Zl(250));
  EXPECT_EQ(m.GetKwota(9).raw(), Raw(250));
  m.Kwota13.SetPrzych(Zl(100));
  m.Kwota13.SetKoszty(Zl(300));
  m.Kwota22.SetPrzych(Zl(50));
  EXPECT_EQ(m.GetKwota(13).raw(), 0);
  EXPECT_EQ(m.GetKwota(25).raw(), Raw(300));
  // A typed tax stays through a recompute; the second C.3 income lands in 31.
  m.SetKwota(30, Zl(30));
  m.Kwota29.SetPrzych(Zl(1000));
  m.Kwota29.SetKoszty(Zl(400));
  m.Kwota31.SetPrzych(Zl(80));
  EXPECT_EQ(m.GetKwota(29).raw(), Raw(600));
  EXPECT_EQ(m.GetKwota(30).raw(), Raw(30));
  EXPECT_EQ(m.GetKwota(31).raw(), Raw(80));
  m.Kwota33.SetPrzych(Zl(100));
  m.Kwota33.SetKoszty(Zl(150));
  m.Kwota33.SetAmort(Zl(80));
  EXPECT_EQ(m.GetKwota(33).raw(), Raw(30));
  m.Kwota27.SetKoszty(Zl(10));
  EXPECT_EQ(m.GetKwota(27).raw(), 0);
  EXPECT_FALSE(m.GetPusta(27));
}

class PitZGZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  void Wiersz(int pit, int n, long double przych, long double koszty, long double amortyz = 0) {
    dm().WriteKwota_ZG(pit, n, recKwotaZG{{Zl(przych), false}, {Zl(koszty), false}, {Zl(amortyz), false}});
  }
  // A set of the year under the main return with one PIT/ZG (id 10 * zest + 1) of the taxpayer.
  template <class M>
  std::unique_ptr<M> Zal(int zest, int rok, const char* glowny) {
    Zestaw(zest, rok, glowny, 0);
    ZestawZalacznikow::Zal(zest, 10 * zest + 1, "PIT/ZG", rok == 2022 ? "7" : "8");
    auto m = std::make_unique<M>();
    m->Wczytaj(10 * zest + 1);
    return m;
  }
};

// A model loaded again takes nothing over from the attachment it held before: a row that is
// missing, or negative, reads as 0 (the records' setters would skip a negative amount).
TEST_P(PitZGZestaw, ALoadKeepsNothingOfThePreviousAttachment) {
  Zestaw(1, 2023, "PIT-36", 0);
  ZestawZalacznikow::Zal(1, 11, "PIT/ZG", "8", 1);
  ZestawZalacznikow::Zal(1, 12, "PIT/ZG", "8", 2);
  Wiersz(11, 9, 1000, 0);
  Wiersz(11, 116, 300, 100);
  Wiersz(11, 33, 500, 100, 50);
  Wiersz(12, 9, -50, 0);
  TPitZG_8 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.GetKwota(9).raw(), Raw(1000));
  EXPECT_EQ(m.GetKwota(16).raw(), Raw(200));
  EXPECT_EQ(m.GetKwota(33).raw(), Raw(450));
  m.Wczytaj(12);
  for (int n : {9, 16, 33}) EXPECT_EQ(m.GetKwota(n).raw(), 0) << n;
  EXPECT_EQ(m.Kwota9.Przych().raw(), 0);
  // A change after the load still recomputes.
  m.Kwota16.SetPrzych00(Zl(70));
  EXPECT_EQ(m.GetKwota(16).raw(), Raw(70));

  Zestaw(2, 2022, "PIT-36", 0);
  ZestawZalacznikow::Zal(2, 21, "PIT/ZG", "7", 1);
  ZestawZalacznikow::Zal(2, 22, "PIT/ZG", "7", 2);
  Wiersz(21, 36, 100, 150, 80);
  Wiersz(22, 36, 100, -150, -80);
  TPitZG_7 s;
  s.Wczytaj(21);
  EXPECT_EQ(s.GetKwota(36).raw(), Raw(30));
  s.Wczytaj(22);
  EXPECT_EQ(s.GetKwota(36).raw(), Raw(100));
  EXPECT_EQ(s.GetKoszty(36).raw(), 0);
  EXPECT_EQ(s.GetAmortyzacja().raw(), 0);
}

TEST_P(PitZGZestaw, TheCountryIsStoredCleanedAndVerified) {
  struct Przypadek {
    const char* glowny;
    std::string kraj;
    std::string zapisany, kod;
    V bledy;
  };
  const std::string dlugi(70, 'X');
  const Przypadek tabela[] = {
      {"PIT-38", "  niemcy ", "NIEMCY", "DE", {}},
      {"PIT-38", dlugi, std::string(60, 'X'), "", {"6|6|Państwo uzyskania dochodu - niedozwolona wartość"}},
      {"PIT-39", "POLSKA", "POLSKA", "", {"6|6|Państwo uzyskania dochodu - niedozwolona wartość"}},
      {"PIT-36L", "", "", "", {"6|6|Państwo uzyskania dochodu nie podane"}},
      // The business income above its revenue is checked only where section C.1 is in use.
      {"PIT-36", "czechy", "CZECHY", "CZ", {"12|12|Kwota dochodu jest większa od kwoty przychodu"}},
      {"PIT-38", "czechy", "CZECHY", "CZ", {}},
  };
  int zest = 0;
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::string(p.glowny) + " " + p.kraj);
    ++zest;
    auto m = Zal<TPitZG_8>(zest, 2023, p.glowny);
    m->SetKraj(p.kraj);
    m->SetKwota(11, Zl(400));
    m->SetKwota(12, Zl(500));
    m->Zapisz();
    TPitZG_8 z;
    z.Wczytaj(10 * zest + 1);
    EXPECT_EQ(z.GetKraj(), p.zapisany);
    EXPECT_EQ(z.GetKodKraju(), p.kod);
    z.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
    const std::string xml = Xml(z);
    EXPECT_NE(xml.find("{urn:test:zal}P_7" + (p.kod.empty() ? std::string("\n") : " = " + p.kod + "\n")),
              std::string::npos)
        << xml;
    std::string w;
    EXPECT_TRUE(z.GetZmienna("skod_kraj_zg", w));
    EXPECT_EQ(w, p.kod);
    EXPECT_TRUE(z.GetZmienna("sKRAJ_ZG", w));
    EXPECT_EQ(w, p.zapisany);
  }
}

// What each main return gets written: the country code always, then the section it uses.
TEST_P(PitZGZestaw, EachMainReturnWritesItsOwnSection) {
  struct Przypadek {
    const char* glowny;
    int rok;
    V elementy;  // the children of PozycjeSzczegolowe
    const char* wersjaSchemy;
  };
  const Przypadek tabela[] = {
      // The four C.3 positions whatever they hold.
      {"PIT-38", 2023, {"P_7", "P_29", "P_30", "P_31", "P_32"}, "1-0E"},
      {"PIT-38", 2022, {"P_7", "P_32", "P_33", "P_34", "P_35"}, "3-0E"},
      {"PIT-39", 2022, {"P_7", "P_36", "P_37"}, "3-0E"},
      {"PIT-36L", 2022, {"P_7", "P_30", "P_31"}, "4-0E"},
      // Only the business row and the totals.
      {"PIT-36S", 2023, {"P_7", "P_11", "P_12", "P_14", "P_24", "P_25", "P_26"}, "1-0E"},
      {"PIT-36S", 2022, {"P_7", "P_11", "P_12", "P_14", "P_27", "P_29"}, "4-0E"},
      {"PIT-36", 2023, {"P_7", "P_8", "P_9", "P_11", "P_12", "P_14", "P_17", "P_24", "P_25", "P_26"}, "1-0E"},
  };
  int zest = 10;
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::string(p.glowny) + " " + std::to_string(p.rok));
    ++zest;
    std::unique_ptr<TCustPitZG> m;
    if (p.rok == 2022)
      m = Zal<TPitZG_7>(zest, p.rok, p.glowny);
    else
      m = Zal<TPitZG_8>(zest, p.rok, p.glowny);
    m->SetKraj("NIEMCY");
    for (int n : {8, 11, 12, 14}) m->SetKwota(n, Zl(n * 10));
    m->SetKwota(17, Zl(0));
    if (auto* v8 = dynamic_cast<TPitZG_8*>(m.get())) v8->Kwota9.SetPrzych00(Zl(5));
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Zalaczniki", "urn:test:pit");
    m->SetPrefiksy(Prefiksy());
    m->XmlZalacznik(root);
    kalvar::XmlElement z = root.firstChild();
    EXPECT_EQ(z.child("Naglowek").child("KodFormularza").attribute("wersjaSchemy"), p.wersjaSchemy);
    EXPECT_EQ(bool(z.child("Podmiot1")), std::string(p.glowny) == "PIT-36");
    V el;
    for (kalvar::XmlElement c = z.child("PozycjeSzczegolowe").firstChild(); c; c = c.nextSibling())
      el.push_back(c.name());
    EXPECT_EQ(el, p.elementy);
  }
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// Under PIT-36 the person: PESEL for 11 characters, NIP for 10, neither for another length;
// no role.
TEST_P(PitZGZestaw, ThePersonIsWrittenUnderPit36ByTheLengthOfItsIdentifier) {
  const std::pair<const char*, const char*> tabela[] = {
      {"44051401359", "PESEL"}, {"5261040828", "NIP"}, {"440514013", nullptr}};
  int zest = 30;
  for (const auto& [id, element] : tabela) {
    SCOPED_TRACE(id);
    ++zest;
    auto m = Zal<TPitZG_7>(zest, 2022, "PIT-36");
    Exec("UPDATE ZESTAW SET NIP_PES_POD = '" + std::string(id) + "' WHERE ZEST_ID = " + S(zest));
    m->Wczytaj(10 * zest + 1);
    const std::string xml = Xml(*m);
    const std::string osoba = element ? "{urn:test:etd}" + std::string(element) + " = " + id + "\n      " : "";
    EXPECT_NE(xml.find("{urn:test:zal}Podmiot1\n      " + osoba + "{urn:test:etd}ImiePierwsze = ANNA"),
              std::string::npos)
        << xml;
  }
}

// PIT-38 and PIT-39 take the C.3 and C.4 amounts of every stored PIT/ZG of the taxpayer: the
// dialogs' revenue and costs (and depreciation) and the tax saved with the attachment.
TEST_P(PitZGZestaw, Pit38AndPit39TakeTheSavedAttachments) {
  Zestaw(41, 2023, "PIT-38", 0);
  Exec("UPDATE ZESTAW SET PITZG_POD = 2 WHERE ZEST_ID = 41");
  for (int nr : {1, 2}) {
    const int pit = 410 + nr;
    ZestawZalacznikow::Zal(41, pit, "PIT/ZG", "8", nr);
    Wiersz(pit, 29, 1000, 400);
    TPitZG_8 m;
    m.Wczytaj(pit);
    m.SetKraj("NIEMCY");
    m.SetKwota(30, Zl(50));
    m.Zapisz();
  }
  std::unique_ptr<TPitGL> pit38 = TworzPitGL(41);
  ASSERT_TRUE(pit38);
  EXPECT_EQ(pit38->GetKwota(22).raw(), Raw(2000));
  EXPECT_EQ(pit38->GetKwota(23).raw(), Raw(800));

  Zestaw(42, 2022, "PIT-39", 0);
  Exec("UPDATE ZESTAW SET PITZG_POD = 1 WHERE ZEST_ID = 42");
  ZestawZalacznikow::Zal(42, 421, "PIT/ZG", "7");
  Wiersz(421, 36, 1000, 300, 100);
  TPitZG_7 m;
  m.Wczytaj(421);
  EXPECT_EQ(m.GetKwota(36).raw(), Raw(800));
  m.SetKwota(37, Zl(20));
  m.Zapisz();
  std::unique_ptr<TPitGL> pit39 = TworzPitGL(42);
  ASSERT_TRUE(pit39);
  EXPECT_EQ(pit39->GetKwota(20).raw(), Raw(1000));
  EXPECT_EQ(pit39->GetKwota(21).raw(), Raw(300));
  EXPECT_EQ(pit39->GetKwota(22).raw(), Raw(100));
}

KALVAR_DATABASE_BACKENDS(PitZGZestaw);

}  // namespace
