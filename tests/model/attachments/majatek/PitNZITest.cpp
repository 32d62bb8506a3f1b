// PIT/NZI: the member state, the answers of a row that exclude each other, the checks of the
// rows in use, and one element per attachment with its own rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/majatek/uPitNZI_1.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

class PitNZIZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  // The EU list of the fixture: NIEMCY and CZECHY.
  void SetUp() override {
    ZestawZalacznikow::SetUp();
    if (IsSkipped()) return;
    Zestaw(1, 2023, "PIT-36", 0);
    Zal(1, 11, "PIT/NZI", "1", 1);
    Zal(1, 12, "PIT/NZI", "1", 2);
  }
};

// Ticking an answer of a box replaces the other answer of that box, and clearing the ticked one
// leaves the box empty: 1 then 2 gives "2", and clearing 2 gives "". Answer 3 of the first box
// alone leaves the row unfilled; once the second box holds an answer (2, then 1, so "1" remains),
// Wypelniony turns true.
TEST(SkladnikNZI, OneAnswerOfABoxAtATime) {
  TSkladnik_NZI s;
  s.SetOkreslona(1, true);
  EXPECT_EQ(s.GetOkreslona(), "1");
  s.SetOkreslona(2, true);
  EXPECT_FALSE(s.OkreslonaTak());
  EXPECT_EQ(s.GetOkreslona(), "2");
  s.SetOkreslona(2, false);
  EXPECT_EQ(s.GetOkreslona(), "");
  s.SetOkreslona(3, true);
  EXPECT_FALSE(s.Wypelniony());
  s.SetPotwierdzona(2, true);
  s.SetPotwierdzona(1, true);
  EXPECT_EQ(s.GetPotwierdzona(), "1");
  EXPECT_FALSE(s.PotwierdzonaNie());
  EXPECT_TRUE(s.Wypelniony());
}

// Each case loads attachment 11 afresh, sets the state, fills rows and compares every finding in
// order, as position, label and text.
TEST_P(PitNZIZestaw, TheStateAndEveryRowInUseAreChecked) {
  struct Przypadek {
    const char* nazwa;
    const char* kraj;
    std::function<void(TCustPitNZI&)> wypelnij;
    V bledy;
  };
  // A row's positions step by 5: row r's box p sits at p + 5 × (r − 1). So amount 17 is row 2's
  // 12, and amount 22 is row 3's 12, which is enough to put row 3 in use with findings at 21 (11 +
  // 2 × 5), 23 and 25.
  const Przypadek tabela[] = {
      {"no state, no row", "", [](TCustPitNZI&) {}, {"9|9|Nazwa kraju nie podana"}},
      {"a state outside the Union", "norwegia", [](TCustPitNZI&) {}, {"9|9|Kraj - niedozwolona wartość"}},
      {"row 1 with a tick and a method", "Niemcy",
       [](TCustPitNZI& m) {
         m.GetSkladnik(1).SetOkreslona(1, true);
         m.GetSkladnik(1).SetMetoda("porównawcza");
       },
       {"11|Część C.1. poz.11|Rodzaj składnika majątku nie podany", "12|Część C.1. poz.12|Kwota nie podana",
        "14|Część C.1. poz.14|Gdy zaznaczono poz. 13.1 nie należy podawać metody",
        "15|Część C.1. poz.15|Nie zaznaczono żadnego kwadratu"}},
      {"row 3 with a value, row 2 answered nie without a method", "czechy",
       [](TCustPitNZI& m) {
         m.GetSkladnik(2).SetRodzaj("udziały");
         m.SetKwota(17, 100);
         m.GetSkladnik(2).SetOkreslona(2, true);
         m.GetSkladnik(2).SetPotwierdzona(2, true);
         m.SetKwota(22, 50);
       },
       {"19|Część C.2. poz.14|Metoda nie podana", "21|Część C.3. poz.11|Rodzaj składnika majątku nie podany",
        "23|Część C.3. poz.13|Nie zaznaczono żadnego kwadratu", "25|Część C.3. poz.15|Nie zaznaczono żadnego kwadratu"}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitNZI_1 m;
    m.Wczytaj(11);
    // Mixed-case names such as "Niemcy" and "czechy" pass the Union check, while "norwegia" is
    // rejected.
    m.SetKraj(p.kraj);
    p.wypelnij(m);
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
  // SetKraj keeps at most 60 characters in upper case: 70 'x' come back as 60 'X'.
  TPitNZI_1 m;
  m.SetKraj(std::string(70, 'x'));
  EXPECT_EQ(m.GetKraj(), std::string(60, 'X'));
}

// Each PIT/NZI writes its own element with its own rows; a state outside the Union leaves P_9
// empty; the answers come back from the store as they were ticked.
TEST_P(PitNZIZestaw, EachAttachmentIsAnElementOfItsOwn) {
  // Number 1's state is written as DE, and number 2's state outside the Union leaves its P_9
  // empty.
  const char* kraje[] = {"NIEMCY", "NORWEGIA"};
  for (int nr : {1, 2}) {
    TPitNZI_1 m;
    m.Wczytaj(10 + nr);
    m.SetKraj(kraje[nr - 1]);
    // Attachment nr fills rows 1 to nr, and row r gets 100 × r at its box 12, so number 2's row 2
    // holds 200.00.
    for (int r = 1; r <= nr; ++r) {
      m.GetSkladnik(r).SetRodzaj("spółka " + std::to_string(r));
      m.SetKwota(m.PozWiersza1(12, r), 100 * r);
      m.GetSkladnik(r).SetOkreslona(1, true);
      m.GetSkladnik(r).SetPotwierdzona(2, true);
    }
    // Only each attachment's last row is switched to answer 2 with a method; number 2's row 1
    // keeps answer 1 and writes no box 14.
    m.GetSkladnik(nr).SetOkreslona(2, true);
    m.GetSkladnik(nr).SetMetoda("dochodowa");
    m.Zapisz();
  }
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Zalaczniki", "urn:test:pit");
  for (int nr : {1, 2}) {
    TPitNZI_1 m;
    m.Wczytaj(10 + nr);
    // The tick name ends in the row number; row nr, answered 2, comes back as the "Nie" tick and
    // not as "Tak".
    EXPECT_TRUE(m.GetZnacznik("bNieOrganOkresl" + std::to_string(nr)));
    EXPECT_FALSE(m.GetZnacznik("bTakOrganOkresl" + std::to_string(nr)));
    m.SetPrefiksy(Prefiksy());
    m.XmlZalacznik(root);
  }
  V el;
  // Each element becomes one string: its name, every position under PozycjeSzczegolowe, and for a
  // row its children with the first three characters of their names dropped.
  for (kalvar::XmlElement z = root.firstChild(); z; z = z.nextSibling()) {
    std::string w = z.name() + ":";
    for (kalvar::XmlElement c = z.child("PozycjeSzczegolowe").firstChild(); c; c = c.nextSibling()) {
      w += " " + c.name() + (c.firstChild() ? ":" : "=" + c.text());
      for (kalvar::XmlElement d = c.firstChild(); d; d = d.nextSibling())
        w += " " + d.name().substr(3) + "=" + d.text();
    }
    el.push_back(w);
  }
  EXPECT_EQ(el, (V{"Zalacznik_PIT_NZI: P_9=DE P_C: 11=SPÓŁKA 1 12=100.00 13=2 14=DOCHODOWA 15=2",
                   "Zalacznik_PIT_NZI: P_9= P_C: 11=SPÓŁKA 1 12=100.00 13=1 15=2 P_C: 11=SPÓŁKA 2 12=200.00 13=2 "
                   "14=DOCHODOWA 15=2"}));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

KALVAR_DATABASE_BACKENDS(PitNZIZestaw);

}  // namespace
