// PIT/O of both versions on stored sets: limits, the parts active per main return and
// attachment number, the spouse's columns, row checks, what a save keeps, the rows of all
// attachments in the declaration and the child-relief proposal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/dm.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pito/uPitO_27.h"
#include "model/attachments/pito/uPitO_28.h"
#include "core/checks/errModule.h"
#include "model/basic/uPit37_30.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

constexpr std::int64_t kZl = 10000;
const std::string kNbsp = "\u00a0";

class PitO : public kalvar::test::ZestawZalacznikow {
 protected:
  // The values of the elements named `nazwa` in a canonical tree, in order.
  static V Wartosci(const std::string& xml, const std::string& nazwa) {
    V w;
    const std::string klucz = "}" + nazwa;
    for (std::size_t p = 0; (p = xml.find(klucz, p)) != std::string::npos;) {
      p += klucz.size();
      if (xml.compare(p, 3, " = ") == 0)
        w.push_back(xml.substr(p + 3, xml.find('\n', p) - p - 3));
      else if (xml[p] == '\n')
        w.emplace_back();  // an element without text
    }
    return w;
  }
  static int Ile(const std::string& xml, const std::string& element) {
    int n = 0;
    for (std::size_t p = 0; (p = xml.find("}" + element + " ", p)) != std::string::npos; ++p) ++n;
    return n;
  }
};

TEST_P(PitO, LimitsKeepTheAmountMarkItAndReportItByVersion) {
  Zestaw(1, 2023, "PIT-37", 1);
  Zal(1, 11, "PIT/O", "28");
  Zestaw(2, 2022, "PIT-37", 1);
  Zal(2, 21, "PIT/O", "27");

  TPitO_28 m;
  m.Wczytaj(11);
  m.SetKwota(27, 800);
  m.SetKwota(28, 761);
  m.SetKwota(51, 1500);
  EXPECT_EQ(m.GetKwota(27).raw(), 800 * kZl);
  EXPECT_EQ(m.GetKwota(42).raw(), 800 * kZl);
  EXPECT_EQ(m.GetKwota(43).raw(), 761 * kZl);
  EXPECT_EQ(m.GetUwagaKod(27), 255);
  EXPECT_EQ(m.GetUwaga(27), "Limit odliczeń = 760,00 zł");
  EXPECT_TRUE(m.GetUwagaFlaga(28));
  EXPECT_EQ(m.GetUwagaKod(51), 0);  // the abolition relief of 2023 is not marked
  m.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"27|27|Kwota przekracza dopuszczalny limit  [ 760,00 zł ]",
                        "28|28|Kwota przekracza dopuszczalny limit  [ 760,00 zł ]"}));
  EXPECT_EQ(Bledy(true), (V{"51|51|Kwota przekracza dopuszczalny limit  [ 1" + kNbsp + "360,00 zł ]"}));
  m.SetKwota(27, 760);
  EXPECT_EQ(m.GetUwagaKod(27), 0);
  EXPECT_EQ(m.GetUwaga(27), "");

  // 2022: the abolition relief is marked and an error; child row 1 needs the number of
  // children, checked between the other reliefs from income and the abolition relief.
  TPitO_27 s;
  s.Wczytaj(21);
  s.SetKwota(55, 1500);
  s.SetDzieckoPesel(1, "15210112348");
  EXPECT_EQ(s.GetUwaga(55), "Limit odliczeń = 1" + kNbsp + "360,00 zł");
  s.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"52|52|Liczba dzieci nie podana",
                        "55|55|Kwota przekracza dopuszczalny limit  [ 1" + kNbsp + "360,00 zł ]"}));
  EXPECT_TRUE(Bledy(true).empty());
}

TEST_P(PitO, ASecondAttachmentAndASeparateReturnKeepOnlyWhatTheyMayHold) {
  Zestaw(1, 2023, "PIT-37", 0, 2);
  Zal(1, 11, "PIT/O", "28", 1);
  Zal(1, 12, "PIT/O", "28", 2);
  Kwota(11, 23, "100");
  Kwota(11, 24, "70");    // the spouse's rehabilitation
  Kwota(11, 61, "30");    // the spouse's donation of donee row 1
  Kwota(11, 97, "500");   // the spouse's child relief of row 1
  Kwota(12, 11, "100");
  Kwota(12, 27, "800");

  TPitO_28 druga;
  druga.Wczytaj(12);
  for (int n = 11; n <= 57; ++n) EXPECT_EQ(druga.GetKwota(n).raw(), 0) << n;
  EXPECT_TRUE(druga.GetPusta(11) && druga.GetPusta(27));
  EXPECT_TRUE(druga.ZakresB().none() && druga.ZakresC().none());
  druga.SetKwota(27, 800);   // parts B and C are not verified here
  druga.GetObdarowany(1).SetNazwa("Fundacja");
  druga.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"59|poz.2 część D.1.|Nazwa kraju nie podana",
                        "60|poz.4 część D.1.|Kwota darowizny przekazanej obdarowanemu nie podana"}));

  TPitO_28 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.GetKwota(23).raw(), 100 * kZl);
  for (int n : {24, 61, 97}) EXPECT_TRUE(m.GetPusta(n)) << n;
  EXPECT_FALSE(m.ZakresB().test(24));
  m.SetKwota(24, 5);
  EXPECT_FALSE(m.GetDruk(24));
  EXPECT_FALSE(m.GetDruk(43));
  const std::string xml = Xml(m);
  EXPECT_EQ(xml.find("P_24"), std::string::npos);
  EXPECT_EQ(xml.find("P_43"), std::string::npos);
  m.Zapisz();
  EXPECT_EQ(db().count("SELECT * FROM KWOTY WHERE PIT_ID = 11 AND NR_POLA IN (61, 97) AND KWOTA IS NOT NULL"), 0);
}

TEST_P(PitO, UnderPit36LOnlyItsRowsStay) {
  Zestaw(1, 2022, "PIT-36L", 0);
  Zal(1, 21, "PIT/O", "27");
  Kwota(21, 27, "300");  // rehabilitation: not a relief of PIT-36L
  Kwota(21, 44, "200");  // other reliefs from income
  Kwota(21, 52, "2");    // the number of children stays a position of part C
  TPitO_27 m;
  m.Wczytaj(21);
  EXPECT_TRUE(m.GetPusta(27));
  EXPECT_EQ(m.GetKwota(44).raw(), 200 * kZl);
  EXPECT_EQ(m.LiczbaDzieci(), 2);
  EXPECT_EQ(m.GetKwota(46).raw(), 200 * kZl);
  EXPECT_EQ(m.GetKodSystemowy(), "PPL/OD (27)");
  EXPECT_FALSE(m.DzieciDozwolone() && m.ZeznanieZUlgaNaDzieci());
}

TEST_P(PitO, RowsAreCheckedAndASaveKeepsThem) {
  Zestaw(1, 2023, "PIT-37", 0);
  Zal(1, 11, "PIT/O", "28");
  TPitO_28 m;
  m.Wczytaj(11);
  m.SetKwota(11, 100);
  m.GetObdarowany(1).SetNazwa(" fundacja dobra ");
  m.SetObdarKraj(1, " polska ");
  m.SetKwota(60, 100);
  m.GetObdarowany(2).SetNazwa("X");
  m.SetObdarKraj(2, "Atlantyda");
  const struct {
    const char* pesel;
    const char* nazwisko;
    int miesiace;
    int ulga;
  } dzieci[] = {{"1521 0112348", "", 12, 1112}, {"15210112340", "", 12, 1112}, {"15210112348", "", 12, 1112},
                {"", "Nowak", 5, 0}};
  for (int k = 1; k <= 4; ++k) {
    const auto& d = dzieci[k - 1];
    m.SetDzieckoPesel(k, d.pesel);
    m.SetDzieckoNazwisko(k, d.nazwisko);
    m.SetKwota(m.nr_Mies_Pod(k), d.miesiace);
    if (d.ulga) m.SetKwota(m.nr_Odl_Pod(k), Currency::fromRaw(11120400));
  }
  m.GetDziecko(1).Ulga4Pod = true;
  m.OpisInneOdDoch = {"ulga A", "druga linia"};
  EXPECT_EQ(m.GetDziecko(1).GetPesel(), "15210112348");
  EXPECT_EQ(m.GetDziecko(1).Uwaga().UwagaKod, 0);
  EXPECT_EQ(m.GetDziecko(2).Uwaga().Uwaga, "Nieprawidłowy PESEL");
  m.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{
                          "40|40|Kwota ulgi nie podana",
                          "48|48|Liczba dzieci nie podana",
                          "63|poz.2 część D.2.|Nazwa kraju niezgodna z wykazem MF - zeznania nie da się wysłać "
                          "elektronicznie",
                          "64|poz.4 część D.2.|Kwota darowizny przekazanej obdarowanemu nie podana",
                          "100|poz.1 część E.2.|Nieprawidłowy PESEL dziecka",
                          "110|poz.1 część E.3.|Powtórzony PESEL dziecka",
                          "121|poz.2 część E.4.|Imię dziecka nie podane",
                          "123|poz.4 część E.4.|Data urodzenia dziecka nie podana",
                          "126|poz.7 część E.4.|Kwota przysługującego odliczenia nie podana",
                      }));

  m.Zapisz();
  EXPECT_EQ(db().scalar("SELECT CAST(DZIECKO_POD * 100 AS BIGINT) FROM PITO_ODLICZ WHERE ZEST_ID = 1 AND NR_PITO = 1"),
            333612);
  EXPECT_EQ(db().count("SELECT * FROM PITO_ODLICZ WHERE OBDAR_POD IS NULL AND OBDAR_MAL IS NULL"), 1);
  TPitO_28 z;
  z.Wczytaj(11);
  EXPECT_EQ(z.GetObdarowany(1).GetNazwa(), "FUNDACJA DOBRA");
  EXPECT_EQ(z.GetObdarowany(2).GetKraj(), "ATLANTYDA");
  EXPECT_EQ(z.GetDziecko(2).GetPesel(), "15210112340");
  EXPECT_EQ(z.GetDziecko(2).Uwaga().UwagaKod, 255);
  EXPECT_EQ(z.GetDziecko(4).GetNazwisko(), "NOWAK");
  EXPECT_TRUE(z.GetDziecko(1).Ulga4Pod);
  EXPECT_FALSE(z.GetDziecko(1).Ulga4Mal);
  EXPECT_EQ(z.OpisInneOdDoch, (V{"ulga A", "druga linia"}));
  EXPECT_EQ(z.GetKwota(z.nr_Mies_Pod(4)).raw(), 5 * kZl);
  std::string w;
  EXPECT_TRUE(z.GetZmienna("sdz1pesel", w));
  EXPECT_EQ(w, "15210112348");
  EXPECT_TRUE(z.GetZmienna("sobd1kraj", w));
  EXPECT_EQ(w, "POLSKA");
  EXPECT_TRUE(z.GetZmienna("srodz_ulgi_oddoch", w));
  EXPECT_EQ(w, "ulga A\r\ndruga linia");
  EXPECT_TRUE(z.GetZmienna("ddz4dataur", w));
  EXPECT_EQ(w, "");
  EXPECT_FALSE(z.GetZmienna("sdz9pesel", w));
  const std::string xml = Xml(z);
  EXPECT_EQ(Wartosci(xml, "P_D3"), (V{"PL", ""}));
  // The other reliefs from income: the description on one line.
  EXPECT_EQ(Wartosci(xml, "P_39"), (V{"ulga A druga linia"}));
}

// A joint PIT-37 of 2023 above the one-child income limit (112,000.00 zł) with one child row:
// the return applies the limit when the number of children is 1; without a number the PIT/O
// stops the filing instead, so the relief never passes unchecked.
TEST_P(PitO, OneChildRowIsNeverFiledPastTheIncomeLimitUnchecked) {
  struct Przypadek {
    const char* liczba;  // box 48 as stored; nullptr: empty
    V pitO, pit37;       // the findings of each
  };
  const std::string brakPrawa = "0||Prawo do ulgi na dziecko nie przysługuje";
  const Przypadek tabela[] = {
      {nullptr, {"48|48|Liczba dzieci nie podana"}, {}},
      {"0", {"48|48|Liczba dzieci nie podana"}, {}},
      {"1", {}, {brakPrawa}},
      {"2", {}, {}},  // two children: no income limit
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.liczba ? p.liczba : "empty");
    for (const char* t : {"KWOTY", "TEKSTY", "ZALACZ", "ZESTAW"}) Exec(std::string("DELETE FROM ") + t);
    Zestaw(1, 2023, "PIT-37", 1);
    Zal(1, 11, "PIT/O", "28");
    Tekst(11, 90, "15210112348");  // child row 1: the PESEL
    if (p.liczba) Kwota(11, 48, p.liczba);
    Kwota(1, 52, "112000.01");  // the taxpayer's employment revenue, no costs

    TPitO_28 o;
    o.Wczytaj(11);
    o.Weryfikuj();
    EXPECT_EQ(Bledy(), p.pitO);

    TPit37_30 m;
    m.Wczytaj(1);
    ClearBledy();
    m.WeryfikujUlgeNaDziecko();
    EXPECT_EQ(Bledy(), p.pit37);
  }
}

TEST_P(PitO, TheSpouseOfAJointPit37LivesInTheSet) {
  Zestaw(1, 2023, "PIT-37", 1);
  Zal(1, 11, "PIT/O", "28");
  Zestaw(2, 2023, "PIT-28", 1);
  Zal(2, 21, "PIT/O", "28");

  TPitO_28 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.GetNazwiskoMal(), "NOWAK");
  EXPECT_EQ(m.GetNipPesMal(), "75010112346");
  m.SetNazwiskoMal(" kowalski ");
  m.Zapisz();
  EXPECT_EQ(ZestawTekst(1, "NAZWISKO_MAL"), "KOWALSKI");
  EXPECT_EQ(db().count("SELECT * FROM TEKSTY WHERE PIT_ID = 11 AND NR_POLA = 8"), 0);

  TPitO_28 p;
  p.Wczytaj(21);
  EXPECT_EQ(p.GetNazwiskoMal(), "");  // a PIT-28 keeps its own spouse
  p.SetNazwiskoMal("kowalski");
  p.SetDataUrMal(*kalvar::Date::fromYmd(1975, 1, 1));
  p.Zapisz();
  EXPECT_EQ(ZestawTekst(2, "NAZWISKO_MAL"), "NOWAK");
  TPitO_28 z;
  z.Wczytaj(21);
  EXPECT_EQ(z.GetNazwiskoMal(), "KOWALSKI");
  EXPECT_EQ(z.GetDataUrMal(), "01-01-1975");
}

TEST_P(PitO, TheFirstAttachmentWritesTheChildrenOfAll) {
  Zestaw(1, 2023, "PIT-37", 1, 2);
  // Stored in the opposite order of their numbers: the declaration follows NR_ZAL.
  Zal(1, 12, "PIT/O", "28", 2);
  Zal(1, 11, "PIT/O", "28", 1);
  const char* pesele[2][3] = {{"15210112348", "17220305675", "19230407891"},
                              {"20240501356", "80020211118", "75010112346"}};
  for (int z = 0; z < 2; ++z)
    for (int k = 1; k <= 3; ++k) Tekst(11 + z, 80 + 10 * k, pesele[z][k - 1]);
  Kwota(11, 48, "6");
  TPitO_28 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.GetListaZal(), (TListaId{"11", "12"}));
  const std::string xml = Xml(m);
  EXPECT_EQ(Ile(xml, "P_E"), 6);
  EXPECT_EQ(Wartosci(xml, "P_E1"), (V{pesele[0][0], pesele[0][1], pesele[0][2], pesele[1][0], pesele[1][1],
                                      pesele[1][2]}));
  EXPECT_EQ(Wartosci(xml, "P_48"), (V{"6"}));
}

TEST_P(PitO, ChildReliefProposalWithinTheTaxLeft) {
  Zestaw(1, 2023, "PIT-37", 1);
  Zal(1, 11, "PIT/O", "28");
  TPitO_28 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.UlgaNaDzieciPod().raw(), 0);  // no relief in the rows: nothing to propose
  m.SetKwota(m.nr_Odl_Pod(1), Currency::fromRaw(11120400));
  m.SetKwota(m.nr_Odl_Pod(2), Currency::fromRaw(11120400));
  m.SetKwota(m.nr_Odl_Pod(3), Currency::fromRaw(20000400));
  struct Przypadek {
    int limit;
    int inne;  // the spouse's abolition relief, another deduction from tax
    std::int64_t wynik;
  };
  for (const Przypadek& p : {Przypadek{3000, 0, 30000000}, Przypadek{5000, 0, 42241200}, Przypadek{0, 0, 0},
                             Przypadek{4500, 500, 40000000}, Przypadek{300, 500, 0}}) {
    SCOPED_TRACE(p.limit);
    dm_->WriteDla_PitO(1, recDlaPitO{Currency(), Currency(), Currency(p.limit)});
    m.SetKwota(52, p.inne);
    EXPECT_EQ(m.UlgaNaDzieciPod().raw(), p.wynik);
  }
  // The spouse's proposal counts the taxpayer's child relief among the other deductions.
  m.SetKwota(52, 0);
  m.SetKwota(49, 1000);
  m.SetKwota(m.nr_Odl_Mal(1), 800);
  dm_->WriteDla_PitO(1, recDlaPitO{Currency(), Currency(), Currency(1500)});
  EXPECT_EQ(m.UlgaNaDzieciMal().raw(), 500 * kZl);
}

// A date the form has not got is never written as a date: the verification asks for it.
TEST_P(PitO, NoBirthDateIsWrittenWithoutADate) {
  Zestaw(1, 2023, "PIT-28", 0);
  Zal(1, 11, "PIT/O", "28");
  Tekst(11, 8, "KOWALSKI");  // the attachment's own spouse, without a birth date
  Tekst(11, 91, "EWA");
  Tekst(11, 92, "NOWAK");
  TPitO_28 m;
  m.Wczytaj(11);
  m.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"10|10|Data urodzenia małżonka nie podana",
                        "93|poz.4 część E.1.|Data urodzenia dziecka nie podana"}));
  const std::string xml = Xml(m);
  EXPECT_EQ(Ile(xml, "DataUrodzenia"), 1);  // the taxpayer's
  EXPECT_EQ(Wartosci(xml, "DataUrodzenia"), (V{"1944-05-14"}));
  EXPECT_EQ(Wartosci(xml, "P_E3"), (V{"NOWAK"}));
  EXPECT_EQ(Ile(xml, "P_E4"), 0);
  EXPECT_EQ(Wartosci(xml, "P_E9"), (V{"1"}));
  m.SetDataUrMal(*kalvar::Date::fromYmd(1975, 1, 1));
  m.SetDzieckoDataUr(1, *kalvar::Date::fromYmd(2015, 1, 1));
  m.Weryfikuj();
  EXPECT_TRUE(Bledy().empty());
}

KALVAR_DATABASE_BACKENDS(PitO);

}  // namespace
