// Persons and header of the main-return base: normalising setters, remarks, exclusive ticks,
// contributions and the derived amounts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "support/model/TestPit.h"
#include "platform/Text.h"

namespace {

// Computes once on construction and then zeroes ObliczWywolan, so the tests count only the
// recalculations that setters start.
struct Model : TTestPit {
  Model() {
    Oblicz();
    ObliczWywolan = 0;
  }
};

TEST(PitGLNaglowek, PersonTextsAreTrimmedUpperCasedAndCut) {
  Model m;
  // Spaces and tabs are trimmed and Polish letters upper-cased. A 100-character surname is then
  // cut to 81.
  m.SetNazwisko(1, "  żółkiewska-łęcka \t");
  EXPECT_EQ(m.Pod().Nazwisko, "ŻÓŁKIEWSKA-ŁĘCKA");
  m.SetNazwisko(1, std::string(100, 'a'));
  EXPECT_EQ(m.Pod().Nazwisko, std::string(81, 'A'));
  // The cut counts characters, not bytes.
  std::string dlugie;
  // 40 "ą" are 80 bytes. The spouse's first name keeps 30 characters, that is 30 "Ą" or 60 bytes,
  // so the cut counts characters.
  for (int i = 0; i < 40; ++i) dlugie += "ą";
  m.SetImie(2, dlugie);
  std::string oczekiwane;
  for (int i = 0; i < 30; ++i) oczekiwane += "Ą";
  EXPECT_EQ(m.Mal().Imie, oczekiwane);
  // Persons 3 and 0 are ignored: the taxpayer's surname stays 81 A's and the spouse's stays empty.
  m.SetNazwisko(3, "X");
  m.SetNazwisko(0, "X");
  EXPECT_EQ(m.Pod().Nazwisko, std::string(81, 'A'));
  EXPECT_EQ(m.Mal().Nazwisko, "");

  // Pairs each address setter with the field it fills and its width. Each gets 120 x's with spaces
  // around and must give exactly the width in X's for person 2, the spouse.
  struct Szer {
    void (TPitGL::*set)(int, const std::string&);
    std::string TOsoba::*pole;
    std::size_t szer;
  };
  const Szer tabela[] = {{&TPitGL::SetKraj, &TOsoba::Kraj, 60},       {&TPitGL::SetWojew, &TOsoba::Wojew, 36},
                         {&TPitGL::SetPowiat, &TOsoba::Powiat, 36},   {&TPitGL::SetGmina, &TOsoba::Gmina, 36},
                         {&TPitGL::SetUlica, &TOsoba::Ulica, 65},     {&TPitGL::SetPosesja, &TOsoba::Posesja, 9},
                         {&TPitGL::SetLokal, &TOsoba::Lokal, 10},     {&TPitGL::SetMiasto, &TOsoba::Miasto, 56},
                         {&TPitGL::SetKodPoczt, &TOsoba::KodPoczt, 8}};
  for (const Szer& s : tabela) {
    (m.*s.set)(2, " " + std::string(120, 'x') + " ");
    EXPECT_EQ(m.Mal().*s.pole, std::string(s.szer, 'X'));
  }
  m.SetUrzad(std::string(70, 'u'));
  EXPECT_EQ(m.GetUrzad(), std::string(60, 'U'));
  m.SetCelSzczeg(std::string(90, 'c'));
  EXPECT_EQ(m.GetCelSzczeg().size(), 80u);
  m.SetZrodloStrat(2, " najem ");
  EXPECT_EQ(m.GetZrodloStratOsoby(2), "NAJEM");

  // Header texts: trimmed and upper-cased, cut where the form's field is narrower (0: no cut).
  struct Naglowek {
    const char* opis;
    std::function<void(TPitGL&, const std::string&)> set;
    std::function<std::string(const TPitGL&)> get;
    std::size_t szer;
  };
  const Naglowek naglowki[] = {
      {"urząd", &TPitGL::SetUrzad, &TPitGL::GetUrzad, 60},
      {"cel szczegółowy", &TPitGL::SetCelSzczeg, &TPitGL::GetCelSzczeg, 80},
      {"informacje OPP", &TPitGL::SetDodatInfo, &TPitGL::GetDodatInfo, 80},
      {"pełnomocnik", &TPitGL::SetPelnomocnik, &TPitGL::GetPelnomocnik, 80},
      {"zarządca", &TPitGL::SetZarzadca, &TPitGL::GetZarzadca, 80},
      {"straty podatnika", [](TPitGL& p, const std::string& s) { p.SetZrodloStrat(1, s); },
       [](const TPitGL& p) { return p.GetZrodloStratOsoby(1); }, 80},
      {"straty małżonka", [](TPitGL& p, const std::string& s) { p.SetZrodloStrat(2, s); },
       [](const TPitGL& p) { return p.GetZrodloStratOsoby(2); }, 80},
      {"posiadacz", &TPitGL::SetPosiad, &TPitGL::GetPosiad, 0},
      {"kraj banku", &TPitGL::SetBankKraj, &TPitGL::GetBankKraj, 0},
      {"waluta", &TPitGL::SetWaluta, &TPitGL::GetWaluta, 0},
      {"PIT/D", &TPitGL::SetPitD_Info, &TPitGL::GetPitD_Info, 0},
      {"doliczenie", &TPitGL::SetTytulDolicz, &TPitGL::GetTytulDolicz, 0},
  };
  for (const Naglowek& h : naglowki) {
    // A tab and space lead, " \r\n" trails, and a lower-case two-byte ź leads the text. With a
    // width of 60 the result is "Ź" and 59 X's, since leftChars counts characters. A width of 0
    // keeps all 120.
    h.set(m, "\t ź" + std::string(119, 'x') + " \r\n");
    const std::string pelny = "Ź" + std::string(119, 'X');
    EXPECT_EQ(h.get(m), h.szer ? kalvar::leftChars(pelny, h.szer) : pelny) << h.opis;
  }
  // Person 3 is ignored, so the taxpayer keeps the text the table loop gave them.
  m.SetZrodloStrat(3, "X");  // no third person
  EXPECT_EQ(m.GetZrodloStratOsoby(1), kalvar::leftChars("Ź" + std::string(119, 'X'), 80));
  // The phone number is neither trimmed nor changed.
  m.SetTelefon(" 12 345 ");
  EXPECT_EQ(m.GetTelefon(), " 12 345 ");  // stored unchanged
}

TEST(PitGLNaglowek, IdentifierRemarks) {
  Model m;
  // The trailing space is trimmed before the check; a valid identifier gives remark code 0.
  m.SetNipPesPod("44051401359 ");
  EXPECT_EQ(m.Pod().NipPes, "44051401359");
  EXPECT_EQ(m.UwagaNipPod().UwagaKod, 0);
  EXPECT_TRUE(m.NipPesPodPoprawny());
  // A failed check sets code 255, raises the flag and sets the text.
  m.SetNipPesPod("5260250994");  // a 10-digit number that fails the NIP check
  EXPECT_EQ(m.UwagaNipPod().UwagaKod, 255);
  EXPECT_TRUE(m.UwagaNipPod().UwagaFlaga);
  EXPECT_EQ(m.UwagaNipPod().Uwaga, "Nieprawidłowy identyfikator podatkowy");
  // An empty identifier clears the remark: code 0 and flag down.
  m.SetNipPesPod("");
  EXPECT_EQ(m.UwagaNipPod().UwagaKod, 0);
  EXPECT_FALSE(m.UwagaNipPod().UwagaFlaga);
  m.SetNipPesPod("123");
  EXPECT_FALSE(m.NipPesPodPoprawny());
  EXPECT_EQ(m.UwagaNipPod().Uwaga, "Nieprawidłowy identyfikator podatkowy");
  // The spouse's identifier is compared and stored as it comes.
  m.SetNipPesMal("44051401359 ");
  // The spouse's value keeps its trailing space, and with that space it fails the check (code
  // 255).
  EXPECT_EQ(m.Mal().NipPes, "44051401359 ");
  EXPECT_EQ(m.UwagaNipMal().UwagaKod, 255);
  // The date from the PESEL stays empty while the taxpayer's identifier is "123", and it is filled
  // once a valid PESEL is set.
  EXPECT_EQ(m.Pod_DataZPesel(), kalvar::Date());
  m.SetNipPesPod("44051401359");
  EXPECT_EQ(m.Pod_DataZPesel(), *kalvar::Date::fromYmd(1944, 5, 14));
}

TEST(PitGLNaglowek, FormKindDecidesWhetherOnlyANipIdentifies) {
  // Overrides GetRodzaj so one model can be tried under several form kinds; the codes are those
  // named in the comments below.
  struct Rodzaj : TTestPit {
    std::uint8_t rodzaj = 0;
    std::uint8_t GetRodzaj() const override { return rodzaj; }
  };
  Rodzaj m;
  m.rodzaj = 3;  // PIT-28S: a valid PESEL is not a NIP
  m.SetNipPesPod("44051401359");
  EXPECT_FALSE(m.NipPesPodPoprawny());
  EXPECT_EQ(m.UwagaNipPod().Uwaga, "Nieprawidłowy NIP");
  m.rodzaj = 4;  // PIT-36: only with one of the business attachments of the person
  EXPECT_FALSE(m.NipWymaganyPod());
  EXPECT_FALSE(m.NipWymaganyMal());
  // One PIT/B of the spouse makes a NIP required for the spouse only, under kind 4.
  m.SetLiczbaPitBMal(1);
  EXPECT_FALSE(m.NipWymaganyPod());
  EXPECT_TRUE(m.NipWymaganyMal());
  m.rodzaj = 8;  // PIT-37 never
  EXPECT_FALSE(m.NipWymaganyMal());
  // Under kind 12 the same valid PESEL is accepted without a NIP, unlike kinds 3 and 1.
  m.rodzaj = 12;  // DSF-1: a NIP or a PESEL
  EXPECT_FALSE(m.NipWymaganyPod());
  EXPECT_TRUE(m.NipPesPodPoprawny());
  m.rodzaj = 1;  // PIT-16A: a NIP only
  EXPECT_TRUE(m.NipWymaganyPod());
  EXPECT_FALSE(m.NipPesPodPoprawny());
}

TEST(PitGLNaglowek, KrsIbanSwiftRemarks) {
  Model m;
  // Trimmed and padded with leading zeros to 10 digits: " 123 " becomes "0000000123".
  m.SetNrKRS(" 123 ");
  EXPECT_EQ(m.GetNrKRS(), "0000000123");
  EXPECT_EQ(m.UwagaKRS().UwagaKod, 0);
  // 11 digits are kept uncut but draw the "Błędny numer KRS" remark.
  m.SetNrKRS("12345678901");
  EXPECT_EQ(m.GetNrKRS(), "12345678901");
  EXPECT_EQ(m.UwagaKRS().Uwaga, "Błędny numer KRS");
  EXPECT_TRUE(m.UwagaKRS().UwagaFlaga);
  m.SetNrKRS("0000000123");
  m.SetNrKRS("0000000123");  // the same number again changes nothing
  EXPECT_EQ(m.UwagaKRS().UwagaKod, 0);

  // Trimmed, but too short to pass the check; longer input is cut to 34 characters.
  m.SetIBAN(" PL00 ");
  EXPECT_EQ(m.GetIBAN(), "PL00");
  EXPECT_EQ(m.UwagaIBAN().Uwaga, "Nieprawidłowy numer IBAN");
  m.SetIBAN(std::string(40, '1'));
  EXPECT_EQ(m.GetIBAN().size(), 34u);
  m.SetIBAN("");
  EXPECT_EQ(m.UwagaIBAN().UwagaKod, 0);

  // Kept as typed, without upper-casing; 14 characters are cut to 11.
  m.SetSWIFT("abc");
  EXPECT_EQ(m.GetSWIFT(), "abc");  // no upper-casing
  EXPECT_EQ(m.UwagaSWIFT().Uwaga, "Nieprawidłowy kod SWIFT");
  m.SetSWIFT("BPKOPLPWXXXYYY");
  EXPECT_EQ(m.GetSWIFT(), "BPKOPLPWXXX");
  EXPECT_EQ(m.UwagaSWIFT().UwagaKod, 0);
}

TEST(PitGLNaglowek, ExclusiveTicks) {
  Model m;
  // Goal 1 clears any correction kind, and setting a correction kind turns goal 1 into 2.
  m.SetCelZloz(2, true);
  m.SetRodzKorekty(1, true);
  EXPECT_TRUE(m.JestKorekta());
  EXPECT_EQ(m.GetRodzKorekty(), 1);
  m.SetCelZloz(1, true);
  EXPECT_FALSE(m.JestKorekta());
  EXPECT_EQ(m.GetCelZloz(), 1);
  EXPECT_EQ(m.GetRodzKorekty(), 0);

  m.SetRodzKorekty(2, true);  // a correction kind makes a first filing a correction
  EXPECT_EQ(m.GetCelZloz(), 2);
  EXPECT_EQ(m.GetRodzKorekty(), 2);
  m.SetRodzKorekty(1, true);
  EXPECT_EQ(m.GetRodzKorekty(), 1);
  EXPECT_FALSE(m.RodzKorekty2());

  // Only one PIT/D form is ticked at a time. Unticking the ticked one leaves 0, and 4 ticks
  // nothing.
  m.SetPitD_Form(1, true);
  m.SetPitD_Form(3, true);
  EXPECT_EQ(m.GetPitD_Form(), 3);
  m.SetPitD_Form(3, false);
  EXPECT_EQ(m.GetPitD_Form(), 0);
  m.SetPitD_Form(4, true);
  EXPECT_EQ(m.GetPitD_Form(), 0);
  m.SetPitD_Kto(2, true);
  m.SetPitD_Kto(1, true);
  EXPECT_EQ(m.GetPitD_Kto(), 1);
  EXPECT_TRUE(m.PitD_Podane());
}

TEST(PitGLNaglowek, PaidContributions) {
  Model m;
  // A filled taxpayer contribution starts one recalculation.
  m.SetZaplSpolPod(recKwota{Currency(100), true});
  EXPECT_EQ(m.GetZaplSpolPod().Kwota.raw(), 100 * 10000);
  EXPECT_FALSE(m.GetZaplSpolPod().Pusta);
  EXPECT_EQ(m.ObliczWywolan, 1);
  // The same value gives a filled taxpayer amount but an empty spouse amount, and it still counts
  // as the second recalculation. Setting it again starts none.
  m.SetZaplSpolMal(recKwota{Currency(100), true});
  EXPECT_TRUE(m.GetZaplSpolMal().Pusta);
  EXPECT_EQ(m.ObliczWywolan, 2);
  m.SetZaplSpolMal(recKwota{Currency(100), true});
  EXPECT_EQ(m.ObliczWywolan, 2);
  // Entries of -1 marked false change no amount and start no recalculation; the taxpayer's 100
  // stays.
  m.SetZaplZdrowPod(recKwota{Currency(-1), false});
  m.SetZaplZdrowMal(recKwota{Currency(-1), false});
  m.SetZaplSpolPod(recKwota{Currency(-1), false});
  EXPECT_EQ(m.ObliczWywolan, 2);
  EXPECT_EQ(m.GetZaplSpolPod().Kwota.raw(), 100 * 10000);
  // Only the social contribution is set, so the taxpayer's sum is 100.
  EXPECT_EQ(m.ZaplSkladkiPod().raw(), 100 * 10000);
}

// A paid contribution is typed like a box: beyond the largest amount of an entry it is refused
// and the stored one stays, so the sum of a person's contributions stays within range.
TEST(PitGLNaglowek, PaidContributionsBeyondTheLargestAmountAreRefused) {
  using Setter = void (TPitGL::*)(recKwota);
  using Getter = const recKwota& (TPitGL::*)() const;
  const std::pair<Setter, Getter> pola[] = {{&TPitGL::SetZaplSpolPod, &TPitGL::GetZaplSpolPod},
                                            {&TPitGL::SetZaplSpolMal, &TPitGL::GetZaplSpolMal},
                                            {&TPitGL::SetZaplZdrowPod, &TPitGL::GetZaplZdrowPod},
                                            {&TPitGL::SetZaplZdrowMal, &TPitGL::GetZaplZdrowMal}};
  // Every setter accepts exactly kMaxKwotaWpisu. max + 1 and INT64_MAX throw and keep the stored
  // max.
  const std::int64_t max = kMaxKwotaWpisu.raw();
  for (const auto& [ustaw, pobierz] : pola) {
    Model m;
    (m.*ustaw)(recKwota{kMaxKwotaWpisu, false});
    EXPECT_EQ((m.*pobierz)().Kwota.raw(), max);
    for (std::int64_t za_duza : {max + 1, INT64_MAX}) {
      EXPECT_THROW((m.*ustaw)(recKwota{Currency::fromRaw(za_duza), false}), KwotaPozaZakresem);
      EXPECT_EQ((m.*pobierz)().Kwota.raw(), max);
    }
    // Only the accepted set recalculates; the refused ones start none.
    EXPECT_EQ(m.ObliczWywolan, 1);
  }
  // Social plus health, both at the largest amount, gives 2 * max, which still fits in 64 bits.
  Model m;
  m.SetZaplSpolPod(recKwota{kMaxKwotaWpisu, false});
  m.SetZaplZdrowPod(recKwota{kMaxKwotaWpisu, false});
  EXPECT_EQ(m.ZaplSkladkiPod().raw(), 2 * max);
}

TEST(PitGLNaglowek, Oblicz15ProcAndOppMaximum) {
  // Raw values are in ten-thousandths. 1.5 % is rounded to four places and then cut towards zero
  // to whole grosze: 12345600 × 0.015 = 185184 (18,5184), which is cut to 185000 (18,50).
  struct {
    std::int64_t podatek, max;
  } const przypadki[] = {
      {12345600, 185000},    // 1 234,56 -> 18,50
      {66000, 0},            // 6,60 -> 0,00 (1.5 % is 0,099)
      {10000000, 150000},    // 1 000 -> 15,00
      {0, 0},
      {-12345600, -185000},  // cut towards zero
      {66634, 1000},         // 6,6634: 1.5 % is 0,099951, rounded to 0,1000 before the cut
      {66633, 0},            // 6,6633: 0,099950 rounds to 0,0999 and is cut to 0
      // The ends of the range: the product passes 64 bits, the result does not.
      {INT64_MAX, 138350580552821000},
      {INT64_MIN, -138350580552821000},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(TPitGL::Oblicz15Proc(Currency::fromRaw(p.podatek)).raw(), p.max) << p.podatek;
  // Box 20 is the tax due; the OPP maximum is 1.5 % of it, 1 234,56 → 18,50.
  Model m;
  m.SetKwota(20, Currency::fromRaw(12345600));
  EXPECT_EQ(m.MaxKwotaOPP().raw(), 185000);
  EXPECT_EQ(m.PodatekNalezny().raw(), 12345600);
}

TEST(PitGLNaglowek, DerivedReaders) {
  Model m;
  EXPECT_EQ(m.KwotaDoZaplaty().raw(), 0);
  // A TPitGL that was never computed reports -10000 raw for both amounts and throws logic_error on
  // JestDoliczenie.
  TPitGL bez;
  EXPECT_EQ(bez.KwotaDoZaplaty().raw(), -10000);
  EXPECT_EQ(bez.GetKwotaPodpis().raw(), -10000);
  EXPECT_THROW(bez.JestDoliczenie(), std::logic_error);
  EXPECT_FALSE(m.JestDoliczenie());
  m.SetTytulDolicz("zwrot ulgi");
  EXPECT_TRUE(m.JestDoliczenie());

  // GetWspolnie is true only for modes 1 and 2.
  for (int s : {0, 1, 2, 3, 4}) {
    m.SetSposob(static_cast<std::uint8_t>(s));
    EXPECT_EQ(m.GetWspolnie(), s == 1 || s == 2) << s;
  }
  m.SetSposob(2);
  EXPECT_EQ(m.GetSposob(), 3);

  EXPECT_FALSE(m.StratyPod());
  // A filled 0 in box 24 counts as losses; being filled matters, not the value.
  m.SetKwota(24, 0);
  EXPECT_TRUE(m.StratyPod());  // a filled 0
  EXPECT_FALSE(m.JestOPP());
  m.OppZgoda = true;
  EXPECT_TRUE(m.JestOPP());
  EXPECT_FALSE(m.RachunekPodany());
  // The currency is upper-cased, and here it alone makes the account count as given.
  m.SetWaluta("eur");
  EXPECT_EQ(m.GetWaluta(), "EUR");
  EXPECT_TRUE(m.RachunekPodany());
  // With no first name, only the trimmed upper-case surname is returned.
  m.SetNazwisko(1, " kowalski ");
  EXPECT_EQ(m.GetImieNazwisko(), "KOWALSKI");
  m.SetKraj(1, "polska");
  EXPECT_TRUE(m.JestPolska());
  EXPECT_TRUE(m.AdresMalPusty());
  EXPECT_FALSE(m.JestOrdZU());
  // For a correction, a reason in which both texts are blank counts as not given. A text in the
  // second part, leading space and all, makes it JestOrdZU.
  m.SetCelZloz(2, true);
  m.SetPrzyczyna({"  ", ""});
  EXPECT_FALSE(m.PrzyczynaPodana());
  m.SetPrzyczyna({"", " błąd w poz. 5"});
  EXPECT_TRUE(m.JestOrdZU());
}

TEST(PitGLNaglowek, ResetujEmptiesHeaderAndBoxes) {
  Model m;
  m.SetNipPesPod("123");
  m.SetNrKRS("12345678901");
  m.SetSWIFT("x");
  m.SetNazwisko(2, "nowak");
  m.SetKwota(5, 10);
  m.KdrPod = m.Art29Mal = true;
  m.SetCelZloz(2, true);
  m.SetZaplSpolPod(recKwota{Currency(5), false});
  // Resetuj clears identifiers and their remarks, names, boxes and flags, sets the goal back to 1
  // and empties the contributions.
  m.Resetuj();
  EXPECT_EQ(m.Pod().NipPes, "");
  EXPECT_EQ(m.UwagaNipPod().UwagaKod, 0);
  EXPECT_EQ(m.UwagaKRS().UwagaKod, 0);
  EXPECT_EQ(m.UwagaSWIFT().UwagaKod, 0);
  EXPECT_EQ(m.Mal().Nazwisko, "");
  EXPECT_TRUE(m.GetPusta(5));
  EXPECT_FALSE(m.KdrPod || m.Art29Mal);
  EXPECT_EQ(m.GetCelZloz(), 1);
  EXPECT_TRUE(m.GetZaplSpolPod().Pusta);
}

}  // namespace
