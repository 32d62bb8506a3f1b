// PIT-2K: the checks of the kind of investment, the expenses and the years; the ticks; on stored
// sets the schema edition by tax year, the person's identifier and what a save keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pit2k/uPit2K_9.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

// The three year findings shared by the cases below.
const std::string kRok1990 = "12|12|Minimalna wartość to 1990";
const std::string kRok2002 = "13|13|Minimalna wartość to 2002";
const std::string kZakres = "14|14|Dopuszczalny zakres lat od 2002 do 2006";

TEST(Pit2K, ChecksOfTheInvestment) {
  struct Przypadek {
    const char* nazwa;
    int rodzaj;              // the tick set, 0 none
    int lata[3];             // 12, 13, 14; 0 left empty
    bool kwoty;              // 10 and 11 above 0
    V bledy;
  };
  // Ticks 1 and 3 need 12 to be at least 1990 and 13 at least 2002, tick 2 passes without them,
  // and 14 must fall within 2002 to 2006 in every case shown, so 2007 fails and 1990, 2002, 2002
  // pass.
  const Przypadek tabela[] = {
      {"nothing", 0, {0, 0, 0}, false,
       {"9|9|Rodzaj inwestycji - należy zaznaczyć właściwy kwadrat", "10|10|Wartość musi być większa od 0",
        "11|11|Wartość musi być większa od 0", kRok1990, kRok2002, kZakres}},
      {"cooperative contribution without building years", 2, {0, 0, 2005}, true, {}},
      {"building without its years", 1, {0, 0, 2005}, true, {kRok1990, kRok2002}},
      {"purchase with years too early", 3, {1989, 2001, 2006}, true, {kRok1990, kRok2002}},
      {"the first allowed years", 1, {1990, 2002, 2002}, true, {}},
      {"loan after 2006", 4, {1995, 2003, 2007}, true, {kZakres}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPit2K_9 m;
    // The "nothing" case passes 0, which ticks no box and gives the finding at 9.
    m.SetRodzInw(p.rodzaj, true);
    for (int i = 0; i < 3; ++i)
      if (p.lata[i]) m.SetKwota(12 + i, p.lata[i]);
    if (p.kwoty) {
      m.SetKwota(10, 1000);
      m.SetKwota(11, 500);
    }
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
  TPit2K_9 zero;  // 0.00 entered fails like an empty amount
  zero.SetRodzInw(1, true);
  zero.SetPole(10, recKwota{Currency(), false});
  zero.Weryfikuj();
  // Only the first finding is compared, because the years left empty add their own findings.
  EXPECT_EQ(Bledy().front(), "10|10|Wartość musi być większa od 0");
}

TEST(Pit2K, OneTickAtATimeAndTheirDeclaration) {
  kalvar::test::RecordingMessages msg;
  TPit2K_9 m;
  m.SetRodzInw(2, true);
  // Ticking 4 clears 2.
  m.SetRodzInw(4, true);
  EXPECT_FALSE(m.GetRodzInw(2));
  EXPECT_TRUE(m.GetRodzInw(4));
  m.SetRodzInw(3, false);  // clearing another tick leaves this one
  EXPECT_TRUE(m.JestRodzInw());
  // Tick 7 leaves tick 4 in place, as P_9 = 4 in the written positions shows.
  m.SetRodzInw(7, true);
  m.SetKwota(10, 1000);
  m.SetKwota(13, 2004);
  kalvar::XmlDocument doc;
  // Box 11, never set, is written as 0.00 and box 14 as 0.
  m.XmlPozycjeSzczegolowe(doc.createRoot("Z", ""));
  // 10, 11, 14 and 15 always; 12 only when filled.
  EXPECT_EQ(kalvar::test::canonicalXml(doc.toString()),
            kalvar::test::canonicalXml("<Z><PozycjeSzczegolowe><P_9>4</P_9><P_10>1000.00</P_10><P_11>0.00</P_11>"
                                       "<P_13>2004</P_13><P_14>0</P_14><P_15>0.00</P_15></PozycjeSzczegolowe></Z>"));
  m.SetRodzInw(4, false);
  kalvar::XmlDocument d2;
  m.XmlPozycjeSzczegolowe(d2.createRoot("Z", ""));
  // With no tick, the first written position comes out empty.
  EXPECT_EQ(d2.root().firstChild().firstChild().text(), "");
  // Nothing is reported until GetDruk(16), which returns false and records a message naming the
  // form and the position.
  EXPECT_TRUE(msg.empty());
  EXPECT_FALSE(m.GetDruk(16));
  EXPECT_EQ(msg.texts(), (V{"PIT-2K (9) GetDruk brak obsługi poz.16"}));
}

class Pit2KZestaw : public kalvar::test::ZestawZalacznikow {};

// Set 1 is of 2022 and set 2 of 2023, so the two attachments show the schema edition that follows
// the tax year: 1-0E and 2-0E.
TEST_P(Pit2KZestaw, SchemaEditionIdentifierAndWhatASaveKeeps) {
  Zestaw(1, 2022, "PIT-37", 0);
  Zal(1, 11, "PIT-2K", "9");
  Zestaw(2, 2023, "PIT-37", 0);
  Zal(2, 21, "PIT-2K", "9");
  Exec("UPDATE ZESTAW SET NIP_PES_POD = '123456789' WHERE ZEST_ID = 2");

  TPit2K_9 m22;
  m22.Wczytaj(11);
  EXPECT_EQ(m22.GetWersjaSchemy(), "1-0E");
  EXPECT_EQ(m22.GetNazwiskoMal(), "");  // filed separately: the attachment's own spouse
  TPit2K_9 m;
  m.Wczytaj(21);
  EXPECT_EQ(m.GetWersjaSchemy(), "2-0E");
  EXPECT_EQ(m.GetKodSystemowy(), "PIT-2K (9)");
  std::string xml = Xml(m);
  EXPECT_NE(xml.find("kodSystemowy=\"PIT-2K (9)\" kodPodatku=\"PIT\" wersjaSchemy=\"2-0E\" = PIT-2K"),
            std::string::npos);
  EXPECT_NE(xml.find("Podmiot1 rola=\"Podatnik\"\n      {urn:test:etd}ImiePierwsze = ANNA"), std::string::npos) << xml;
  // There is no spouse element until spouse data is entered and saved, and after that Podmiot2
  // appears.
  EXPECT_EQ(xml.find("Podmiot2"), std::string::npos);

  m.SetRodzInw(3, true);
  // The save stores 1999 as given, and the reload below returns it.
  m.SetKwota(12, 1999);
  m.SetNazwiskoMal("kowalski");
  m.SetDataUrMal(*kalvar::Date::fromYmd(1975, 1, 1));
  // The signing representative is kept with the attachment, never written to the declaration.
  m.SetPelnomocnik("  jan wiśniewski  ");
  m.Zapisz();
  // The spouse's surname saved on the attachment does not overwrite the set's NAZWISKO_MAL column.
  EXPECT_EQ(ZestawTekst(2, "NAZWISKO_MAL"), "NOWAK");
  TPit2K_9 z;
  z.Wczytaj(21);
  EXPECT_TRUE(z.GetRodzInw(3));
  EXPECT_EQ(z.GetKwota(12).raw(), Currency(1999).raw());
  // After the reload the names come back trimmed and upper case, and the date comes back as
  // dd-mm-yyyy.
  EXPECT_EQ(z.GetNazwiskoMal(), "KOWALSKI");
  EXPECT_EQ(z.GetDataUrMal(), "01-01-1975");
  EXPECT_EQ(z.GetPelnomocnik(), "JAN WIŚNIEWSKI");
  xml = Xml(z);
  EXPECT_NE(xml.find("Podmiot2 rola=\"Małżonek\""), std::string::npos);
  EXPECT_EQ(xml.find("WIŚNIEWSKI"), std::string::npos);
  // Clearing the representative and saving leaves it empty after the next load.
  z.SetPelnomocnik("");
  z.Zapisz();
  TPit2K_9 bez;
  bez.Wczytaj(21);
  EXPECT_EQ(bez.GetPelnomocnik(), "");
}

KALVAR_DATABASE_BACKENDS(Pit2KZestaw);

}  // namespace
