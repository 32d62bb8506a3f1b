// The declaration elements of the attachments of every version, as the factory creates
// them, against golden files (compared after parsing). Their validity against the ministry's
// schemas is the declaration builder's test (tests/filing).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/storage/dm.h"
#include "model/TworzPIT.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitb/uPit28B_19.h"
#include "model/attachments/pitb/uPit28B_20.h"
#include "model/attachments/pit2k/uPit2K_9.h"
#include "model/attachments/pitbr/uPitBR_7.h"
#include "model/attachments/pitb/uPitB_20.h"
#include "model/attachments/pitd/uPitD_30.h"
#include "model/attachments/pitd/uPitD_31.h"
#include "model/attachments/pitds/uPitDS_6.h"
#include "model/attachments/pitip/uPitIP_4.h"
#include "model/attachments/pitip/uPitIP_5.h"
#include "model/attachments/majatek/uPitMIT_2.h"
#include "model/attachments/pitm/uPitM_10.h"
#include "model/attachments/pitm/uPitM_9.h"
#include "model/attachments/majatek/uPitNZI_1.h"
#include "model/attachments/pito/uPitO_27.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/attachments/majatek/uPitPM_1.h"
#include "model/attachments/pitse/uPitSE_3.h"
#include "model/attachments/pitse/uPitSE_4.h"
#include "model/attachments/dlugi/uPitWZR_2.h"
#include "model/attachments/dlugi/uPitWZ_2.h"
#include "model/attachments/pitz/uPitZ_11.h"
#include "model/attachments/pitzg/uPitZG_7.h"
#include "model/attachments/pitzg/uPitZG_8.h"

namespace {

using kalvar::Date;

std::string Plik(const std::string& nazwa) {
  std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/attachments/" + nazwa);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Currency Zl(std::int64_t grosze) { return Currency::fromRaw(grosze * 100); }

// One version: its golden file and the stored attachment it writes (filled through the model
// and saved; the form id).
struct Wersja {
  const char* golden;
  std::function<int(kalvar::test::ZestawZalacznikow&)> zrob;
};

class ZalacznikiXml : public kalvar::test::ZestawZalacznikow {
 protected:
  // Reliefs of both persons of a joint PIT-37 of 2023, a donee and two children.
  int PitO28() {
    Zestaw(1, 2023, "PIT-37", 1);
    Zal(1, 11, "PIT/O", "28");
    TPitO_28 m;
    m.Wczytaj(11);
    for (auto [n, zl] : {std::pair{11, 100}, {12, 50}, {23, 1000}, {27, 500}, {28, 200}, {40, 300}, {44, 100},
                         {48, 2}, {49, 1000}, {50, 500}, {54, 50}, {60, 100}, {61, 50}})
      m.SetKwota(n, zl);
    m.OpisInneOdDoch = {"ulga X", "cd."};
    m.OpisInneOdPodat = {"inna"};
    m.GetObdarowany(1).SetNazwa("Fundacja Dobra");
    m.SetObdarKraj(1, "polska");
    m.SetDzieckoPesel(1, "15210112348");
    m.SetKwota(m.nr_Mies_Pod(1), 12);
    m.SetKwota(m.nr_Odl_Pod(1), Zl(111204));
    m.SetKwota(m.nr_Mies_Mal(1), 12);
    m.SetKwota(m.nr_Odl_Mal(1), Zl(111204));
    m.SetDzieckoImie(2, "Ewa");
    m.SetDzieckoNazwisko(2, "Nowak");
    m.SetDzieckoDataUr(2, *Date::fromYmd(2017, 3, 5));
    m.SetKwota(m.nr_Mies_Pod(2), 6);
    m.SetKwota(m.nr_Odl_Pod(2), Zl(55602));
    m.GetDziecko(2).Ulga4Pod = true;
    m.Zapisz();
    return 11;
  }

  // A PIT-28 of 2022 filed separately: no spouse, the short child rows, no shares row.
  int PitO27() {
    Zestaw(2, 2022, "PIT-28", 0);
    Zal(2, 21, "PIT/O", "27");
    TPitO_27 m;
    m.Wczytaj(21);
    for (auto [n, zl] : {std::pair{11, 200}, {27, 300}, {41, 999}, {55, 100}, {64, 200}}) m.SetKwota(n, zl);
    m.GetObdarowany(1).SetNazwa("Caritas");
    m.SetObdarKraj(1, "Niemcy");
    m.SetKwota(52, 2);
    m.SetDzieckoPesel(1, "17220305675");
    m.SetDzieckoImie(2, "Jan");
    m.SetDzieckoNazwisko(2, "Nowak");
    m.SetDzieckoDataUr(2, *Date::fromYmd(2019, 4, 7));
    m.Zapisz();
    return 21;
  }

  // Interest relief shared by the spouses of a joint PIT-37 and housing expenses.
  int PitD30() {
    Zestaw(3, 2022, "PIT-37", 1);
    Zal(3, 31, "PIT/D", "30");
    TPitD_30 m;
    m.Wczytaj(31);
    for (auto [n, zl] : {std::pair{10, 5000}, {11, 1000}, {15, 2000}, {16, 2000}, {18, 3000}, {27, 1000}})
      m.SetKwota(n, zl);
    m.RodzajeWydatkow = {"remont", "okna"};
    m.Zapisz();
    return 31;
  }

  // Housing savings in a PIT-28 of 2023 without a spouse.
  int PitD31() {
    Zestaw(4, 2023, "PIT-28", 0);
    Zal(4, 41, "PIT/D", "31");
    TPitD_31 m;
    m.Wczytaj(41);
    for (auto [n, zl] : {std::pair{10, 1000}, {27, 500}, {28, 100}, {30, 200}}) m.SetKwota(n, zl);
    m.Zapisz();
    return 41;
  }

  int Pit2K9() {
    Zestaw(5, 2023, "PIT-37", 1);
    Zal(5, 51, "PIT-2K", "9");
    TPit2K_9 m;
    m.Wczytaj(51);
    m.SetRodzInw(1, true);
    for (auto [n, zl] : {std::pair{10, 200000}, {11, 150000}, {12, 2003}, {13, 2005}, {14, 2004}, {15, 100000}})
      m.SetKwota(n, zl);
    m.Zapisz();
    return 51;
  }

  // Income from abroad under a PIT-36 of 2022: the rows of C.1 with their dialogs' amounts.
  int PitZG7() {
    Zestaw(6, 2022, "PIT-36", 1);
    Zal(6, 61, "PIT/ZG", "7");
    dm().WriteKwota_ZG(61, 9, recKwotaZG{{Zl(100000), false}, {Zl(20000), false}, {}});
    dm().WriteKwota_ZG(61, 13, recKwotaZG{{Zl(50000), false}, {Zl(70000), false}, {}});
    TPitZG_7 m;
    m.Wczytaj(61);
    m.SetKraj("niemcy");
    for (auto [n, zl] : {std::pair{8, 500}, {10, 120}, {11, 3000}, {12, 2000}, {14, 300}, {26, 10}}) m.SetKwota(n, zl);
    m.Zapisz();
    return 61;
  }

  // The sale of securities abroad under a PIT-38 of 2023: the first C.3 income and its tax.
  int PitZG8() {
    Zestaw(7, 2023, "PIT-38", 0);
    Zal(7, 71, "PIT/ZG", "8");
    dm().WriteKwota_ZG(71, 29, recKwotaZG{{Zl(100000), false}, {Zl(40000), false}, {}});
    TPitZG_8 m;
    m.Wczytaj(71);
    m.SetKraj("Czechy");
    m.SetKwota(30, 50);
    m.Zapisz();
    return 71;
  }

  // A business and a partnership under a PIT-36 of 2022: the person by NIP though a PESEL is
  // stored; the partnership without a NIP has no child 13.
  int PitB20() {
    Zestaw(8, 2022, "PIT-36", 0);
    Zal(8, 81, "PIT/B", "20");
    TPitB_20 m;
    m.Wczytaj(81);
    for (auto [n, zl] : {std::pair{7, 5000}, {8, 7000}, {14, 2000}, {15, 1000}, {16, 500}, {17, 250}, {36, 100}})
      m.SetKwota(n, zl);
    m.SetKwota(12, 50);
    m.SetNazwaSpolki(1, "Spółka Cywilna");
    m.ZawieszInfo = {"od 1 lipca", "do 31 lipca"};
    m.Zapisz();
    return 81;
  }

  // One PIT-28/B of 2022 naming its partnership, without revenue yet.
  int Pit28B19() {
    Zestaw(9, 2022, "PIT-28", 0);
    Exec("UPDATE ZESTAW SET PIT28B = 1 WHERE ZEST_ID = 9");
    Zal(9, 91, "PIT-28/B", "19");
    TPit28B_19 m;
    m.Wczytaj(91);
    m.SetNazwaSpolki(1, "Spółka");
    m.SetNipSpolki(1, "5261040828");
    m.SetKwota(9, 25);
    m.Zapisz();
    return 91;
  }

  // Two PIT-28/B of 2023: the element of number 1 carries the partnerships of both, and the
  // sums of both.
  int Pit28B20() {
    Zestaw(10, 2023, "PIT-28", 0);
    Exec("UPDATE ZESTAW SET PIT28B = 2 WHERE ZEST_ID = 10");
    Zal(10, 101, "PIT-28/B", "20", 1);
    Zal(10, 102, "PIT-28/B", "20", 2);
    TPit28B_20 a;
    a.Wczytaj(101);
    a.SetNazwaSpolki(1, "Pierwsza");
    a.SetNipSpolki(1, "5261040828");
    a.SetKwota(9, 50);
    a.SetKwota(11, 1000);
    a.WstawPrzych_SpolkaA();
    a.ZawieszInfo = {"zawieszona w maju"};
    a.Zapisz();
    TPit28B_20 b;
    b.Wczytaj(102);
    b.SetNazwaSpolki(1, "Druga");
    b.SetNipSpolki(1, "5261040828");
    b.SetKwota(9, 10);
    b.SetKwota(14, 2000);
    b.SetKwota(33, 200);
    b.SetNazwaSpolki(2, "Trzecia");
    b.SetNipSpolki(2, "5261040828");
    b.SetKwota(69, 20);
    b.SetKwota(80, 500);
    b.WstawPrzych_SpolkaB();
    b.Zapisz();
    return 101;
  }

  // A debt row through the section's kit.
  static void Dlug(TZalacznikDlugow& m, char sekcja, int r, const char* nazwa, const char* nip, const char* numer,
                   Date data, Currency kwota) {
    const int k = m.Sekcja(sekcja);
    m.SetNazwa(k, r, nazwa);
    m.SetNip(k, r, nip);
    m.SetNumer(k, r, numer);
    m.SetDataWyst(k, r, data);
    m.SetKwota(m.Poz(k, r, pdKwota), kwota);
  }

  // Two PIT/WZ of the taxpayer under a PIT-36: the first writes the rows of both.
  int PitWZ2() {
    Zestaw(16, 2022, "PIT-36", 0);
    Zal(16, 161, "PIT/WZ", "2", 1);
    Zal(16, 162, "PIT/WZ", "2", 2);
    TPitWZ_2 m;
    m.Wczytaj(161);
    Dlug(m, 'B', 1, "firma kowalski", "5261040828", "FV 1/2022", *Date::fromYmd(2022, 3, 15), 100);
    Dlug(m, 'C', 2, "Hurtownia", "", "U/5", *Date::fromYmd(2022, 5, 1), Zl(5050));
    m.Zapisz();
    TPitWZ_2 m2;
    m2.Wczytaj(162);
    Dlug(m2, 'B', 2, "Jan Nowak", "44051401359", "R 7", *Date::fromYmd(2022, 6, 30), 200);
    m2.Zapisz();
    return 161;
  }

  // PIT/WZR under a PIT-28: the names keep their case, no person is named.
  int PitWZR2() {
    Zestaw(17, 2022, "PIT-28", 0);
    Zal(17, 171, "PIT/WZR", "2", 1);
    TPitWZR_2 m;
    m.Wczytaj(171);
    Dlug(m, 'D', 2, "sklep ABC", "", "12/2022", *Date::fromYmd(2022, 1, 5), 80);
    Dlug(m, 'I', 1, "Dostawca", "5261040828", "U 3", *Date::fromYmd(2021, 12, 1), 1000);
    m.Zapisz();
    return 171;
  }

  // The taxpayer's PIT/IP of 2022 with the exemption part and the tick.
  int PitIP4() {
    Zestaw(18, 2022, "PIT-36", 0);
    Zal(18, 181, "PIT/IP", "4", 1);
    TPitIP_4 m;
    m.Wczytaj(181);
    for (auto [n, zl] : {std::pair{6, 1}, {13, 2}, {16, 50000}, {17, 10000}, {18, 40000}, {19, 0}, {20, 40000},
                         {21, 0}, {22, 0}, {23, 1000}, {25, 2021}, {26, 500}, {42, 25}})
      m.SetKwota(n, zl);
    m.Znacznik15 = true;
    m.Zapisz();
    return 181;
  }

  // The spouse's PIT/IP of 2023 with typed debt amounts.
  int PitIP5() {
    Zestaw(19, 2023, "PIT-36", 1);
    Zal(19, 191, "PIT/IP", "5", 1, "M");
    TPitIP_5 m;
    m.Wczytaj(191);
    for (auto [n, zl] : {std::pair{7, 1}, {16, 1000}, {17, 0}, {18, 1000}, {19, 0}, {20, 1000}, {21, 0}, {22, 0},
                         {36, 300}, {37, 100}})
      m.SetKwota(n, zl);
    m.Zapisz();
    return 191;
  }

  // The taxpayer's children's income of 2022 in both parts.
  int PitM9() {
    Zestaw(20, 2022, "PIT-36", 0);
    Zal(20, 201, "PIT/M", "9", 1);
    TPitM_9 m;
    m.Wczytaj(201);
    for (auto [n, zl] : {std::pair{6, 1200}, {7, 200}, {10, 500}, {11, 800}, {14, 50}, {33, 3000}, {34, 1000},
                         {37, 150}})
      m.SetKwota(n, zl);
    m.Zapisz();
    return 201;
  }

  // The spouse's of 2023: the half of B.2 to the grosz.
  int PitM10() {
    Zestaw(21, 2023, "PIT-36", 1);
    Zal(21, 211, "PIT/M", "10", 1, "M");
    TPitM_10 m;
    m.Wczytaj(211);
    for (auto [n, v] : {std::pair{11, 4000000}, {15, 300000}, {25, 2010100}, {29, 110000}})
      m.SetKwota(n, Currency::fromRaw(v));
    m.Zapisz();
    return 211;
  }

  // Row 1 of part B, complete.
  static void PrzedsiebiorcaSE(TCustPitSE& m) {
    TPrzedsiebiorca& b = m.GetPrzedsiebiorca(1);
    b.SetNrZezw("12/SSE/2020");
    b.DataWyd = *Date::fromYmd(2020, 5, 4);
    b.DataRozp = *Date::fromYmd(2020, 6, 1);
    b.SetNazwa("spółka jawna");
    b.SetNip("526-104-08-28");
    for (auto [n, zl] : {std::pair{12, 50}, {13, 1000}, {14, 900}, {15, 500}, {16, 450}, {17, 100}, {18, 90},
                         {19, 0}, {20, 0}})
      m.SetKwota(n, zl);
  }

  // Under a PIT-36: every part, "Podmiot1".
  int PitSE3() {
    Zestaw(22, 2022, "PIT-36", 0);
    Zal(22, 221, "PIT/SE", "3", 1);
    TPitSE_3 m;
    m.Wczytaj(221);
    PrzedsiebiorcaSE(m);
    for (auto [n, zl] : {std::pair{21, 10000}, {22, 4000}, {26, 0}, {27, 0}, {33, 5000}, {39, 100}, {40, 200},
                         {41, 50}, {43, 700}})
      m.SetKwota(n, zl);
    TBeneficjent& d = m.GetBeneficjent(1);
    d.SetNrZezw("12/SSE/2020");
    d.DataWyd = *Date::fromYmd(2020, 5, 4);
    d.SetNazwa("spółka jawna");
    d.SetNip("5261040828");
    m.GetCofnieteZezw(1).SetNrZezw("3/C");
    m.GetCofnieteZezw(1).DataCofn = *Date::fromYmd(2022, 8, 1);
    m.SetNrZezwKoszty("12/SSE/2020");
    m.Zapisz();
    return 221;
  }

  // Under a PIT-36L of 2023: nobody named; a withdrawn permit in row 2, its tax less what was
  // paid.
  int PitSE4() {
    Zestaw(23, 2023, "PIT-36L", 0);
    Zal(23, 231, "PIT/SE", "4", 1);
    TPitSE_4 m;
    m.Wczytaj(231);
    PrzedsiebiorcaSE(m);
    for (auto [n, zl] : {std::pair{21, 0}, {22, 0}, {26, 3000}, {27, 1000}, {65, 500}, {66, 100}}) m.SetKwota(n, zl);
    m.GetCofnieteZezw(2).SetNrZezw("E/2");
    m.GetCofnieteZezw(2).DataCofn = *Date::fromYmd(2023, 2, 1);
    m.Zapisz();
    return 231;
  }

  // Part B under a PIT-36 of 2023 without a PIT/B: the incomes and losses written at 0; the
  // person by NIP though a PESEL is stored.
  int PitZ11B() {
    Zestaw(11, 2023, "PIT-36", 0);
    Zal(11, 111, "PIT/Z", "11");
    TPitZ_11 m;
    m.Wczytaj(111);
    m.Zapisz();
    return 111;
  }

  // Part C under a PIT-36L of 2022: the PIT/B totals and the year of the main return; no person.
  int PitZ11C() {
    Zestaw(12, 2022, "PIT-36L", 0);
    Kwota(12, 21, "2021");
    Zal(12, 122, "PIT/B", "20");
    for (auto [n, v] : {std::pair{30, "8000"}, {31, "5000"}, {32, "3000"}, {33, "0"}}) Kwota(122, n, v);
    Zal(12, 121, "PIT/Z", "11");
    TPitZ_11 m;
    m.Wczytaj(121);
    m.SetKwota(32, 400);
    m.Zapisz();
    return 121;
  }

  // Two PIT/MIT of the taxpayer: number 1's element carries the assets of both, then its months.
  int PitMIT2() {
    Zestaw(13, 2023, "PIT-36", 0);
    Zal(13, 131, "PIT/MIT", "2", 1);
    Zal(13, 132, "PIT/MIT", "2", 2);
    TPitMIT_2 dwa;
    dwa.Wczytaj(132);
    dwa.SetNazwa(1, "dźwig");
    dwa.SetKwota(10, 1);
    dwa.Zapisz();
    TPitMIT_2 m;
    m.Wczytaj(131);
    m.SetNazwa(1, "koparka");
    m.SetKwota(10, 2);
    m.SetNazwa(2, "wiertarka");
    m.SetKwota(24, 5);
    m.SetKwota(11, 12000);
    m.SetKwota(22, 3000);
    m.Zapisz();
    return 131;
  }

  // The spouse's PIT/PM of a joint PIT-36 of 2022: the spouse's element, two rows, the dates
  // given and no others.
  int PitPM1() {
    Zestaw(14, 2022, "PIT-36", 1);
    Zal(14, 141, "PIT/PM", "1", 1, "M");
    TPitPM_1 m;
    m.Wczytaj(141);
    m.GetSkladnik(1).SetKraj("niemcy");
    m.GetSkladnik(1).SetRodzaj("koparka");
    m.GetSkladnik(1).DataPrzeniesienia = *Date::fromYmd(2022, 4, 1);
    m.GetSkladnik(1).DataPowrotu = *Date::fromYmd(2022, 10, 31);
    m.SetKwota(13, Zl(25000000));
    m.GetSkladnik(2).SetKraj("czechy");
    m.GetSkladnik(2).SetRodzaj("licencja");
    m.GetSkladnik(2).DataPrzeniesienia = *Date::fromYmd(2022, 6, 15);
    m.GetSkladnik(2).DataPrzewidywana = *Date::fromYmd(2024, 1, 31);
    m.SetKwota(20, Zl(1234567));
    m.Zapisz();
    return 141;
  }

  // A PIT/NZI under a PIT-36L of 2023: no person; a row whose value the state's authority set and
  // one valued by the taxpayer's method.
  int PitNZI1() {
    Zestaw(15, 2023, "PIT-36L", 0);
    Zal(15, 151, "PIT/NZI", "1");
    TPitNZI_1 m;
    m.Wczytaj(151);
    m.SetKraj("niemcy");
    m.GetSkladnik(1).SetRodzaj("przedsiębiorstwo");
    m.SetKwota(12, 500000);
    m.GetSkladnik(1).SetOkreslona(1, true);
    m.GetSkladnik(1).SetPotwierdzona(1, true);
    m.GetSkladnik(2).SetRodzaj("udziały");
    m.SetKwota(17, Zl(1050));
    m.GetSkladnik(2).SetOkreslona(2, true);
    m.GetSkladnik(2).SetMetoda("wycena porównawcza");
    m.GetSkladnik(2).SetPotwierdzona(2, true);
    m.Zapisz();
    return 151;
  }

  // A research centre under a PIT-36L of 2023 (no person), its period, the kinds of research,
  // a partnership and two research units.
  int PitBR7() {
    Zestaw(24, 2023, "PIT-36L", 0);
    Zal(24, 241, "PIT/BR", "7");
    TPitBR_7 m;
    m.Wczytaj(241);
    m.SetZazn9(1, true);
    m.SetData(10, *Date::fromYmd(2023, 3, 1));
    m.SetData(11, *Date::fromYmd(2025, 12, 31));
    m.SetZazn12(1, true);
    for (auto [n, zl] : {std::pair{14, 1000}, {16, 500}, {34, 300}, {41, 200}, {68, 100}}) m.SetKwota(n, zl);
    m.SetKwota(40, 2021);
    m.NazwaSpolki = "SPÓŁKA B+R";
    m.NipSpolki = "5261040828";
    m.SetZazn74(2, true);
    m.SetZazn79(1, true);
    m.SetZazn80(1, true);
    m.SetZazn81(1, true);
    m.GetJednNauk(1).SetNazwa("politechnika łódzka");
    m.GetJednNauk(1).SetKraj("polska");
    m.GetJednNauk(1).SetWojew("łódzkie");
    m.GetJednNauk(1).SetUlica("żeromskiego");
    m.GetJednNauk(1).SetPosesja("116");
    m.GetJednNauk(1).SetMiasto("łódź");
    m.GetJednNauk(1).SetKodPoczt("90-924");
    m.GetJednNauk(3).SetNazwa("institut");
    m.GetJednNauk(3).SetKraj("niemcy");
    m.GetJednNauk(3).SetMiasto("berlin");
    m.Zapisz();
    return 241;
  }

  // Two PIT/DS of the taxpayer under a PIT-36 of 2023: the B units of both, then the C units.
  int PitDS6() {
    Zestaw(25, 2023, "PIT-36", 0);
    Zal(25, 251, "PIT/DS", "6", 1);
    Zal(25, 252, "PIT/DS", "6", 2);
    TPitDS_6 dwa;
    dwa.Wczytaj(252);
    dwa.GetDzialIndyw(1).SetMiejsce("wola 2");
    dwa.GetDzialIndyw(1).SetRodzaj("drób");
    dwa.GetDzialIndyw(1).SetNumer("02");
    for (auto [n, zl] : {std::pair{10, 100}, {11, 3000}, {12, 1000}}) dwa.SetKwota(n, zl);
    dwa.Zapisz();
    TPitDS_6 m;
    m.Wczytaj(251);
    m.GetDzialIndyw(1).SetMiejsce("wola 1");
    m.GetDzialIndyw(1).SetRodzaj("pieczarki");
    m.GetDzialIndyw(1).SetNumer("01");
    for (auto [n, zl] : {std::pair{10, 500}, {11, 1000}, {12, 1500}}) m.SetKwota(n, zl);
    m.GetDzialWspol(1).SetMiejsce("wola 3");
    m.GetDzialWspol(1).SetRodzaj("ryby");
    m.GetDzialWspol(1).SetNumer("03");
    for (auto [n, zl] : {std::pair{17, 20}, {18, 50}, {19, 4000}, {20, 2000}, {21, 1000}, {22, 500}})
      m.SetKwota(n, zl);
    m.Zapisz();
    return 251;
  }

  std::vector<Wersja> Wersje() {
    return {
        {"PitO_28.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitO28(); }},
        {"PitO_27.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitO27(); }},
        {"PitD_30.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitD30(); }},
        {"PitD_31.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitD31(); }},
        {"Pit2K_9.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).Pit2K9(); }},
        {"PitZG_7.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitZG7(); }},
        {"PitZG_8.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitZG8(); }},
        {"PitB_20.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitB20(); }},
        {"Pit28B_19.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).Pit28B19(); }},
        {"Pit28B_20.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).Pit28B20(); }},
        {"PitWZ_2.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitWZ2(); }},
        {"PitWZR_2.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitWZR2(); }},
        {"PitIP_4.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitIP4(); }},
        {"PitIP_5.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitIP5(); }},
        {"PitM_9.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitM9(); }},
        {"PitM_10.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitM10(); }},
        {"PitSE_3.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitSE3(); }},
        {"PitSE_4.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitSE4(); }},
        {"PitZ_11.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitZ11B(); }},
        {"PitZ_11_C.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitZ11C(); }},
        {"PitMIT_2.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitMIT2(); }},
        {"PitPM_1.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitPM1(); }},
        {"PitNZI_1.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitNZI1(); }},
        {"PitBR_7.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitBR7(); }},
        {"PitDS_6.xml", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitDS6(); }},
    };
  }
};

TEST_P(ZalacznikiXml, EveryVersionWritesItsGoldenElement) {
  for (const Wersja& w : Wersje()) {
    SCOPED_TRACE(w.golden);
    // As printing and filing get it: through the factory.
    std::unique_ptr<TZalacznik> m = TworzZalacz(w.zrob(*this));
    ASSERT_NE(m, nullptr);
    m->Weryfikuj();
    EXPECT_TRUE(kalvar::test::Bledy().empty()) << ::testing::PrintToString(kalvar::test::Bledy());
    EXPECT_EQ(Xml(*m), kalvar::test::canonicalXml(Plik(w.golden)));
  }
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

KALVAR_DATABASE_BACKENDS(ZalacznikiXml);

}  // namespace
