// The model factory: the class follows the stored form's kind and version; unknown kinds are
// reported, missing versions are not; a failed load frees the model.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/model/TestPit.h"
#include "support/model/TestZal.h"
#include "model/TworzPIT.h"
#include "model/basic/uPit37_29.h"
#include "model/basic/uPit37_30.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"

namespace {

// Counts TPitZlyOdczyt destructor runs. AFailedLoadFreesTheModel resets it just before the call,
// so the expected 1 means the factory destroyed the model it had created once the load threw.
int g_zniszczone = 0;

// A main return whose load fails after the model was created.
struct TPitZlyOdczyt : TTestPit {
  ~TPitZlyOdczyt() override { ++g_zniszczone; }
  // The load fails only after construction, and the test expects this same std::runtime_error to
  // reach the caller of TworzPitGL.
  void Wczytaj(int) override { throw std::runtime_error("odczyt"); }
};

// Registers a creator for the test's duration and puts the previous one back.
class Rejestracja {
 public:
  // Stores the creator already registered under (r, w) and then installs t. The destructor puts
  // the stored one back, so the shared registry is unchanged for later tests. Passing an empty
  // creator, as bez29 does, removes the class for that key while the test runs.
  Rejestracja(std::uint8_t r, int w, TTworzPitGL t) : r_(r), w_(w), glowny_(true), stary_(TworcaPitGL(r, w)) {
    RejestrujPitGL(r, w, t);
  }
  Rejestracja(std::uint8_t r, int w, TTworzZalacz t) : r_(r), w_(w), glowny_(false), staryZ_(TworcaZalacz(r, w)) {
    RejestrujZalacz(r, w, t);
  }
  // glowny_ picks the registry to restore. Only the member set by the matching constructor, stary_
  // or staryZ_, holds the previous creator.
  ~Rejestracja() {
    if (glowny_)
      RejestrujPitGL(r_, w_, stary_);
    else
      RejestrujZalacz(r_, w_, staryZ_);
  }

 private:
  std::uint8_t r_;
  int w_;
  bool glowny_;
  TTworzPitGL stary_ = nullptr;
  TTworzZalacz staryZ_ = nullptr;
};

class TworzPIT : public StorageTest {
 protected:
  // The row is built by string concatenation, so the symbol and version must not contain a single
  // quote. NAZWISKO_POD is fixed at NOWAK, which the load check on the taxpayer's name relies on.
  void Zestaw(int id, int rok, const char* glowny, const char* wersja) {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD) VALUES (" +
              std::to_string(id) + ", " + std::to_string(rok) + ", '" + glowny + "', '" + wersja +
              "', 'NOWAK', 'JAN')");
  }
  // NR_ZAL is always 1. A rodz of "M" is what makes the loaded attachment report GetMalzonek() as
  // true.
  void Zal(int zest, int pit, const char* symbol, const char* wersja, const char* rodz = "P") {
    db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(zest) +
              ", " + std::to_string(pit) + ", 1, '" + symbol + "', '" + wersja + "', '" + rodz + "')");
  }
  kalvar::test::RecordingMessages msg;
};

TEST_P(TworzPIT, MainReturnClassFollowsKindAndTaxYearNotTheStoredVersion) {
  Rejestracja r(kalvar::form::PIT37, 30, TworzModel<TTestPit>);
  // Set 100 stores version "29" for 2023, yet the TTestPit registered under 30 is expected.
  // Clearing 29 shows that the class comes from the tax year, not from the stored WERSJA.
  Rejestracja bez29(kalvar::form::PIT37, 29, TTworzPitGL{});  // the real class set aside
  Zestaw(100, 2023, "PIT-37", "29");
  Zestaw(101, 2022, "PIT-37", "29");
  auto m = TworzPitGL(100);
  ASSERT_NE(m, nullptr);
  EXPECT_NE(dynamic_cast<TTestPit*>(m.get()), nullptr);
  EXPECT_EQ(m->GetId(), 100);  // loaded
  EXPECT_EQ(m->Pod().Nazwisko, "NOWAK");
  // 2022 asks for version 29, which has no class here: nothing, and no message.
  EXPECT_EQ(TworzPitGL(101), nullptr);
  EXPECT_TRUE(msg.empty());
}

TEST_P(TworzPIT, RegisteredPit37VersionsByTaxYear) {
  Zestaw(100, 2023, "PIT-37", "29");
  Zestaw(101, 2022, "PIT-37", "30");
  const auto m30 = TworzPitGL(100);
  const auto m29 = TworzPitGL(101);
  EXPECT_NE(dynamic_cast<TPit37_30*>(m30.get()), nullptr);
  EXPECT_NE(dynamic_cast<TPit37_29*>(m29.get()), nullptr);
  ASSERT_TRUE(m30 && m29);
  EXPECT_EQ(m30->GetId(), 100);
  EXPECT_EQ(m29->GetRokPodatkowy(), 2022);
  EXPECT_TRUE(msg.empty());
}

TEST_P(TworzPIT, AnAttachmentSymbolAsMainFormIsReported) {
  Zestaw(100, 2023, "PIT/B", "21");
  // A PIT/B symbol stored as the main form yields no model and exactly one message, which names
  // the symbol, the year and TworzPitGL.
  EXPECT_EQ(TworzPitGL(100), nullptr);
  ASSERT_EQ(msg.count(), 1u);
  EXPECT_EQ(msg.last().text, "Błąd ustalenia wersji: PIT/B / 2023 procedura: TworzPitGL");
}

TEST_P(TworzPIT, NoVersionForTheYearRaisesAfterTheVersionMessage) {
  Zestaw(100, 2023, "", "30");
  // An empty symbol first adds the version message from Wersja_PIT and then throws
  // std::invalid_argument. The 2021 set throws the same way, still with exactly one message.
  EXPECT_THROW(TworzPitGL(100), std::invalid_argument);
  ASSERT_EQ(msg.count(), 1u);
  EXPECT_EQ(msg.last().text, "Błąd ustalenia wersji:  / 2023 procedura: Wersja_PIT");
  msg.clear();
  Zestaw(101, 2021, "PIT-37", "28");
  EXPECT_THROW(TworzPitGL(101), std::invalid_argument);
  EXPECT_EQ(msg.count(), 1u);
}

TEST_P(TworzPIT, AFailedLoadFreesTheModel) {
  Rejestracja r(kalvar::form::PIT37, 30, TworzModel<TPitZlyOdczyt>);
  Zestaw(100, 2023, "PIT-37", "30");
  g_zniszczone = 0;
  EXPECT_THROW(TworzPitGL(100), std::runtime_error);
  EXPECT_EQ(g_zniszczone, 1);
}

TEST_P(TworzPIT, AttachmentsByStoredSymbolAndVersion) {
  // Only PIT/B 21 gets a class. The other rows exercise a kind with no model (PIT/BR), an unknown
  // kind (ORD-ZU), an unserved version (19) and a version that is not a number (x).
  Rejestracja r(kalvar::form::PITB, 21, TworzModel<TTestZal>);
  Zestaw(100, 2023, "PIT-37", "30");
  Zal(100, 201, "PIT/B", "21", "M");
  Zal(100, 202, "PIT/BR", "6");
  Zal(100, 203, "ORD-ZU", "3");
  Zal(100, 204, "PIT/B", "19");  // a version no class serves
  Zal(100, 205, "PIT/B", "x");

  auto z = TworzZalacz(201);
  ASSERT_NE(z, nullptr);
  EXPECT_NE(dynamic_cast<TTestZal*>(z.get()), nullptr);
  EXPECT_EQ(z->GetId(), 201);
  EXPECT_TRUE(z->GetMalzonek());

  EXPECT_EQ(TworzZalacz(202), nullptr);  // PIT/BR 6 has no model, and says nothing
  EXPECT_EQ(TworzZalacz(204), nullptr);
  EXPECT_TRUE(msg.empty());

  // Unlike PIT/BR, ORD-ZU is an unknown kind. It yields nullptr with one message that shows the
  // stored version in parentheses.
  EXPECT_EQ(TworzZalacz(203), nullptr);
  ASSERT_EQ(msg.count(), 1u);
  EXPECT_EQ(msg.last().text, "Błąd tworzenia: ORD-ZU / (3) procedura: TworzZalacz");

  // A non-numeric stored version throws std::invalid_argument instead of returning nullptr.
  EXPECT_THROW(TworzZalacz(205), std::invalid_argument);
}

KALVAR_DATABASE_BACKENDS(TworzPIT);

}  // namespace
