// What the tax office receives must be what the clerk sees: for every served form version, a set
// filled through the model, saved and read back as the declaration builder reads it, writes every
// box the window shows under "P_<box>" once, with the window's value in the declaration's format
// (a point, no grouping; two decimals for amounts, none for whole-złoty boxes and counts), and
// writes no amount element for a box the window leaves empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/TworzPIT.h"
#include "model/attachments/pitb/custPit28B.h"
#include "model/attachments/pit2k/custPit2K.h"
#include "model/attachments/dlugi/DlugiZalacznika.h"
#include "model/attachments/pitb/custPitB.h"
#include "model/attachments/pitbr/custPitBR.h"
#include "model/attachments/pitd/custPitD.h"
#include "model/attachments/pitip/custPitIP.h"
#include "model/attachments/pitm/custPitM.h"
#include "model/attachments/pitse/custPitSE.h"
#include "model/attachments/majatek/custPitMIT.h"
#include "model/attachments/pito/custPitO.h"
#include "model/attachments/pitz/custPitZ.h"
#include "model/attachments/pitzg/custPitZG.h"
#include "model/basic/custDSF.h"
#include "model/basic/custPit16A.h"
#include "model/basic/custPit37.h"
#include "model/basic/custPit38.h"
#include "model/basic/custPit39.h"
#include "model/basic/custPitOP.h"
#include "model/lumpsum/custPit28.h"
#include "model/lumpsum/custPit28S.h"
#include "model/pit36/custPit36.h"
#include "model/pit36/custPit36L.h"
#include "model/pit36/custPit36Spadek.h"
#include "platform/Text.h"
#include "platform/xml/XmlWriter.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/model/WypelnijPola.h"

namespace {

using kalvar::XmlElement;

const char* const kNs = "urn:test:pit";
const char* const kNsEtd = "urn:test:etd";

struct TForma {
  const char* nazwa;
  const char* glowny;
  const char* wersja;
  int rok;
  const char* zalacznik;  // the attachment checked, or none: the main return
  const char* wersjaZal;
  // Saves the filled model through its family.
  std::function<void(TPitGL*, TZalacznik*)> zapisz;
  // Boxes the family writes by a rule of the form, not as the window shows them: ticks and
  // counts of attachments, the certificates' count, incomes the form wants even when zero.
  std::set<int> wlasne = {};
  // Boxes of the attachment's rows, written under the row's own elements (its golden file).
  int wierszeOd = 0, wierszeDo = -1;
  // The boxes of repeated rows written in their row's group under row 1's box number (the
  // model's NrDruku); the rest are checked as boxes of their own.
  std::function<bool(const TZalacznik&, int)> wierszowa = nullptr;
};

template <class T>
std::function<void(TPitGL*, TZalacznik*)> ZapiszPit() {
  return [](TPitGL* m, TZalacznik*) { dynamic_cast<T&>(*m).Zapisz(); };
}
template <class T>
std::function<void(TPitGL*, TZalacznik*)> ZapiszZal() {
  return [](TPitGL*, TZalacznik* z) { dynamic_cast<T&>(*z).Zapisz(); };
}

std::set<int> Zakres(int od, int do_, std::set<int> z = {}) {
  for (int n = od; n <= do_; ++n) z.insert(n);
  return z;
}

// An amount of a debt row (not a section sum).
bool KwotaDlugu(const TZalacznik& z, int n) {
  const auto& d = dynamic_cast<const TZalacznikDlugow&>(z);
  return std::none_of(d.Sekcje().begin(), d.Sekcje().end(), [n](const TSekcjaDlugow& s) { return s.Suma() == n; });
}

bool PoleWierszaSE(const TZalacznik& z, int n) { return dynamic_cast<const TCustPitSE&>(z).PoleWiersza(n); }

// A debt attachment with every row named, so that every row is written.
std::function<void(TPitGL*, TZalacznik*)> ZapiszDlugi() {
  return [](TPitGL*, TZalacznik* z) {
    auto& d = dynamic_cast<TZalacznikDlugow&>(*z);
    for (int k = 0; k < d.LiczbaSekcji(); ++k)
      for (int r = 1; r <= 2; ++r) d.SetNazwa(k, r, "FIRMA " + std::to_string(2 * k + r));
    d.Zapisz();
  };
}

std::function<void(TPitGL*, TZalacznik*)> ZapiszSE() {
  return [](TPitGL*, TZalacznik* z) {
    auto& m = dynamic_cast<TCustPitSE&>(*z);
    for (int r = 1; r <= 2; ++r) {
      m.GetPrzedsiebiorca(r).SetNrZezw("B" + std::to_string(r));
      m.GetBeneficjent(r).SetNrZezw("D" + std::to_string(r));
      m.GetCofnieteZezw(r).SetNrZezw("E" + std::to_string(r));
    }
    m.SetNrZezwKoszty("F");
    m.Zapisz();
  };
}

const std::vector<TForma>& Formy() {
  static const std::vector<TForma> formy = {
      // The incomes of each source written even when zero; in 2022 the PIT/O tick (152) and the
      // certificates' count (153), in 2023 the count (152).
      {"PIT-37 (29)", "PIT-37", "29", 2022, nullptr, nullptr, ZapiszPit<TCustPit37>(),
       {54, 64, 71, 89, 99, 106, 152, 153}},
      {"PIT-37 (30)", "PIT-37", "30", 2023, nullptr, nullptr, ZapiszPit<TCustPit37>(),
       {54, 64, 71, 89, 99, 106, 152}},
      {"PIT-38 (16)", "PIT-38", "16", 2023, nullptr, nullptr, ZapiszPit<TCustPit38>()},
      {"PIT-39 (12)", "PIT-39", "12", 2022, nullptr, nullptr, ZapiszPit<TCustPit39>()},
      {"PIT-16A (13)", "PIT-16A", "13", 2023, nullptr, nullptr, ZapiszPit<TCustPit16A>()},
      {"DSF-1 (2)", "DSF-1", "2", 2022, nullptr, nullptr, ZapiszPit<TCustDSF>()},
      {"PIT-OP (2)", "PIT-OP", "2", 2022, nullptr, nullptr, ZapiszPit<TCustPitOP>()},
      {"PIT-OP (3)", "PIT-OP", "3", 2023, nullptr, nullptr, ZapiszPit<TCustPitOP>()},
      // The reliefs' ticks and the exemption's choice.
      {"PIT-28 (25)", "PIT-28", "25", 2022, nullptr, nullptr, ZapiszPit<TCustPit28>(), {19, 21, 23, 234}},
      {"PIT-28 (26)", "PIT-28", "26", 2023, nullptr, nullptr, ZapiszPit<TCustPit28>(), {19, 21, 23, 234}},
      {"PIT-28S (25)", "PIT-28S", "25", 2022, nullptr, nullptr, ZapiszPit<TCustPit28S>()},
      {"PIT-28S (26)", "PIT-28S", "26", 2023, nullptr, nullptr, ZapiszPit<TCustPit28S>()},
      // The income of a row in use written even when zero; of the differences between the tax
      // due and the advances only one is written.
      {"PIT-36L (19)", "PIT-36L", "19", 2022, nullptr, nullptr, ZapiszPit<TCustPit36L>(), {30, 35, 83, 84}},
      {"PIT-36L (20)", "PIT-36L", "20", 2023, nullptr, nullptr, ZapiszPit<TCustPit36L>(), {30, 35, 82, 83}},
      {"PIT-36S (30)", "PIT-36S", "30", 2022, nullptr, nullptr, ZapiszPit<TCustPit36Spadek>(), {24, 60, 61}},
      {"PIT-36S (31)", "PIT-36S", "31", 2023, nullptr, nullptr, ZapiszPit<TCustPit36Spadek>(), {22, 58, 59}},
      {"PIT-36LS (19)", "PIT-36LS", "19", 2022, nullptr, nullptr, ZapiszPit<TCustPit36Spadek>(), {22, 57, 58}},
      {"PIT-36LS (20)", "PIT-36LS", "20", 2023, nullptr, nullptr, ZapiszPit<TCustPit36Spadek>(), {22, 56, 57}},
      // The children's rows.
      {"PIT/O (27)", "PIT-37", "29", 2022, "PIT/O", "27", ZapiszZal<TCustPitO>(), {}, 64, 167},
      {"PIT/O (28)", "PIT-37", "30", 2023, "PIT/O", "28", ZapiszZal<TCustPitO>(), {}, 60, 167},
      {"PIT/D (30)", "PIT-37", "29", 2022, "PIT/D", "30", ZapiszZal<TCustPitD>()},
      {"PIT/D (31)", "PIT-37", "30", 2023, "PIT/D", "31", ZapiszZal<TCustPitD>()},
      {"PIT-2K (9)", "PIT-37", "30", 2023, "PIT-2K", "9", ZapiszZal<TCustPit2K>()},
      {"PIT/ZG (7)", "PIT-36", "30", 2022, "PIT/ZG", "7", ZapiszZal<TCustPitZG>()},
      {"PIT/ZG (8)", "PIT-36", "31", 2023, "PIT/ZG", "8", ZapiszZal<TCustPitZG>()},
      // The partnerships' rows: section C.1 by the row range, section C.2 among the own boxes;
      // PIT/B writes the income from PIT/IP (26) even when zero.
      {"PIT/B (20)", "PIT-36", "30", 2022, "PIT/B", "20", ZapiszZal<TCustPitB>(), Zakres(38, 48, {26}), 11, 21},
      {"PIT/B (21)", "PIT-36", "31", 2023, "PIT/B", "21", ZapiszZal<TCustPitB>(), Zakres(38, 48, {26}), 11, 21},
      {"PIT-28/B (19)", "PIT-28", "25", 2022, "PIT-28/B", "19", ZapiszZal<TCustPit28B>(), Zakres(67, 107), 9, 47},
      {"PIT-28/B (20)", "PIT-28", "26", 2023, "PIT-28/B", "20", ZapiszZal<TCustPit28B>(), Zakres(67, 107), 9, 47},
      // Of the loss and the income after the exemption's addition only one is written.
      {"PIT/IP (4)", "PIT-36", "30", 2022, "PIT/IP", "4", ZapiszZal<TCustPitIP>(), {27, 28}},
      {"PIT/IP (5)", "PIT-36", "31", 2023, "PIT/IP", "5", ZapiszZal<TCustPitIP>(), {27, 28}},
      // A used row's income is written even when its loss leaves it unshown.
      {"PIT/M (9)", "PIT-36", "30", 2022, "PIT/M", "9", ZapiszZal<TCustPitM>(), {8, 12, 17, 26, 30, 35}},
      {"PIT/M (10)", "PIT-36", "31", 2023, "PIT/M", "10", ZapiszZal<TCustPitM>(), {8, 13, 22, 27}},
      // Every row named, so that each is written in its group.
      {"PIT/SE (3)", "PIT-36", "30", 2022, "PIT/SE", "3", ZapiszSE(), {}, 0, 0, PoleWierszaSE},
      {"PIT/SE (4)", "PIT-36", "31", 2023, "PIT/SE", "4", ZapiszSE(), {}, 0, 0, PoleWierszaSE},
      // The debt rows are written in their groups: every row gets its texts, so that each is
      // written; the section sums are the boxes of their own.
      {"PIT/WZ (2)", "PIT-36", "30", 2022, "PIT/WZ", "2", ZapiszDlugi(), {}, 0, 0, KwotaDlugu},
      {"PIT/WZR (2)", "PIT-28", "25", 2022, "PIT/WZR", "2", ZapiszDlugi(), {}, 0, 0, KwotaDlugu},
      // The incomes and losses of part B that the declaration wants even when the printout
      // leaves them out, and the other way round (19 with an addition in 20).
      {"PIT/Z (11)", "PIT-36", "31", 2023, "PIT/Z", "11", ZapiszZal<TCustPitZ>(),
       {8, 9, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 38, 39}},
      // The assets' numbers are fields of their rows.
      {"PIT/MIT (2)", "PIT-36", "31", 2023, "PIT/MIT", "2", ZapiszZal<TCustPitMIT>(), {10, 24, 26, 28, 30}},
      {"PIT/BR (7)", "PIT-36", "31", 2023, "PIT/BR", "7", ZapiszZal<TCustPitBR>()},
      // The incomes of each source written even when a loss leaves them unprinted, the tax still
      // due written even when zero, the exemption year under the names of its two columns, and
      // the kinds' ticks and the closing parts (counts, account, card) by the family's rules.
      {"PIT-36 (30)", "PIT-36", "30", 2022, nullptr, nullptr, ZapiszPit<TCustPit36>(),
       Zakres(71, 78, Zakres(522, 553, {70, 554, 318, 319, 91, 97, 101, 107, 112, 119, 123, 130, 134, 138, 142, 153, 159,
                                        163, 169, 174, 181, 185, 192, 196, 200, 204}))},
      {"PIT-36 (31)", "PIT-36", "31", 2023, nullptr, nullptr, ZapiszPit<TCustPit36>(),
       Zakres(59, 66, Zakres(502, 532, {58, 533, 298, 299, 79, 85, 89, 95, 100, 107, 114, 118, 122, 126, 137, 143, 147,
                                        153, 158, 165, 172, 176, 180, 184}))},
  };
  return formy;
}

// The window's text of an amount as the declaration writes it: no grouping, a point, no "%".
std::string JakXml(std::string s) {
  s = kalvar::replaceAll(s, "\u00A0", "");
  s = kalvar::replaceAll(s, " ", "");
  s = kalvar::replaceAll(s, "%", "");
  return kalvar::replaceAll(s, ",", ".");
}

// The texts of the header and of the closing parts that every main return may print.
void Teksty(TPitGL& m) {
  m.SetNrKRS("0000012345");
  m.SetCelSzczeg("HOSPICJUM DLA DZIECI");
  m.SetDodatInfo("ZGODA NA KONTAKT");
  m.SetPosiad("ANNA ŻÓŁKIEWSKA");
  m.SetIBAN("PL61109010140000071219812874");
  m.SetTelefon("600100200");
  m.OppZgoda = true;
  // The public-benefit amount is asked in whole tens of grosze.
  if (m.nr_Kwota_OPP() > 0) m.SetKwota(m.nr_Kwota_OPP(), Currency::fromRaw(123000));
}

// The format the declaration requires of a box of the type; the public-benefit amount has one
// decimal.
const std::regex& Format(std::uint8_t typ, bool opp = false) {
  static const std::regex kwota("-?[0-9]+\\.[0-9]{2}"), calkowita("-?[0-9]+"), ulamek("[0-9]+(\\.[0-9]+)?"),
      jednaCyfra("[0-9]+\\.[0-9]");
  if (opp) return jednaCyfra;
  switch (typ) {
    case tpKwota: return kwota;
    case tpProcent: return ulamek;
    default: return calkowita;
  }
}

// Every element named "P_<number>" anywhere under the element, with its texts; and the fields
// of the repeated rows, "P_<letter><number>", by their number.
void ElementyP(XmlElement e, std::map<int, std::vector<std::string>>& w,
               std::map<int, std::vector<std::string>>& wiersze) {
  static const std::regex p("P_([0-9]+)"), pw("P_[A-Z]([0-9]+)");
  for (XmlElement c = e.firstChild(); c; c = c.nextSibling()) {
    std::smatch m;
    const std::string nazwa = c.name();
    if (std::regex_match(nazwa, m, p)) w[std::stoi(m[1])].push_back(c.text());
    if (std::regex_match(nazwa, m, pw)) wiersze[std::stoi(m[1])].push_back(c.text());
    ElementyP(c, w, wiersze);
  }
}

class PolaXml : public StorageTest {
 protected:
  // The set of a form: both persons with their addresses, filed jointly, with the attachments.
  void Zestaw(int zest, const TForma& f) { db().exec(kalvar::test::ZestawFormy(zest, f.rok, f.glowny, f.wersja)); }

  kalvar::test::RecordingMessages messages_;
};

TEST_P(PolaXml, EveryBoxTheWindowShowsIsWrittenWithItsValueAndNoEmptyBoxIs) {
  int zest = 900;
  for (const TForma& f : Formy()) {
    SCOPED_TRACE(f.nazwa);
    ++zest;
    const int pit = zest + 100;
    Zestaw(zest, f);
    if (f.zalacznik) {
      db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(zest) +
                ", " + std::to_string(pit) + ", 1, '" + f.zalacznik + "', '" + f.wersjaZal + "', 'P')");
      std::unique_ptr<TZalacznik> z = TworzZalacz(pit);
      ASSERT_TRUE(z);
      kalvar::test::WpiszPola(*z);
      f.zapisz(nullptr, z.get());
    } else {
      std::unique_ptr<TPitGL> m = TworzPitGL(zest);
      ASSERT_TRUE(m);
      kalvar::test::WpiszPola(*m);
      Teksty(*m);
      f.zapisz(m.get(), nullptr);
    }

    // Read back as the builder reads it, and written.
    kalvar::XmlDocument doc;
    std::function<std::string(int)> ekran;
    std::function<std::uint8_t(int)> typ;
    std::unique_ptr<TPitGL> m;
    std::unique_ptr<TZalacznik> z;
    int od = 0, do_ = 0, opp = -1, krs = -1;
    std::set<int> platnosci;
    if (f.zalacznik) {
      z = TworzZalacz(pit);
      ASSERT_TRUE(z);
      XmlElement root = doc.createRoot("Zalaczniki", kNs);
      root.declareNamespace("etd", kNsEtd);
      TPrefArray pref{};
      pref[1] = recPref{"xmlns:etd", kNsEtd};
      for (int k : {4, 10, 11, 15, 17, 18, 19, 20, 21, 22, 23, 27, 33, 34, 35, 36, 37, 38, 46, 47})
        pref[static_cast<std::size_t>(k)] = recPref{"xmlns:z" + std::to_string(k), kNs};
      z->SetPrefiksy(pref);
      z->XmlZalacznik(root);
      ekran = [&](int n) { return z->GetKwotaEkran(n); };
      typ = [&](int n) { return z->GetTypPola(n); };
      od = z->nr_Pierwsza_Poz(), do_ = z->nr_Ostatnia_Poz();
    } else {
      m = TworzPitGL(zest);
      ASSERT_TRUE(m);
      kalvar::FormSchema schemat;
      schemat.declarations = {{"xmlns:etd", kNsEtd}, {"xmlns:tns", kNs}};
      m->UstawSchemat(schemat);
      XmlElement root = doc.createRoot("Deklaracja", kNs);
      m->TworzXml(root);
      ekran = [&](int n) { return m->GetKwotaEkran(n); };
      typ = [&](int n) { return m->GetTypPola(n); };
      od = m->nr_Pierwsza_Poz(), do_ = m->nr_Ostatnia_Poz();
      opp = m->nr_Kwota_OPP();
      krs = m->nr_KRS();
      platnosci = {m->nr_Do_Zaplaty(), m->nr_Nadplata()};
    }
    std::map<int, std::vector<std::string>> elementy, wiersze;
    ElementyP(doc.root(), elementy, wiersze);

    int pokazane = 0;
    for (int n = od; n <= do_; ++n) {
      // A box without a value type is a tick or a text: its element is the family's own.
      if (typ(n) < tpKwota || typ(n) > tpMiesiace || f.wlasne.count(n) || n == krs) continue;
      if (n >= f.wierszeOd && n <= f.wierszeDo) continue;
      if (f.wierszowa && f.wierszowa(*z, n)) {
        // Written once, in its row's group, under the number of row 1's box.
        const TZalacznik& d = *z;
        const std::string w = ekran(n);
        if (w.empty()) continue;
        ++pokazane;
        const auto it = wiersze.find(d.NrDruku(n));
        ASSERT_NE(it, wiersze.end()) << "box " << n << " shows " << w << " but is not written";
        const double v = std::stod(JakXml(w));
        EXPECT_EQ(std::count_if(it->second.begin(), it->second.end(),
                                [v](const std::string& x) {
                                  return std::regex_match(x, std::regex("-?[0-9]+(\\.[0-9]+)?")) && std::stod(x) == v;
                                }),
                  1)
            << "box " << n << " shows " << w << ": not once among the row elements of box " << d.NrDruku(n);
        continue;
      }
      const std::string w = ekran(n);
      const auto it = elementy.find(n);
      if (w.empty()) {
        if (it != elementy.end())
          ADD_FAILURE() << "P_" << n << " = " << it->second.front() << " written for a box the window leaves empty";
        continue;
      }
      ++pokazane;
      if (it == elementy.end()) {
        // Of the amount to pay and the overpayment only the one that holds something is written.
        if (platnosci.count(n) && std::stod(JakXml(w)) == 0) continue;
        ADD_FAILURE() << "box " << n << " shows " << w << " but P_" << n << " is not written";
        continue;
      }
      ASSERT_EQ(it->second.size(), 1u) << "P_" << n << " written more than once";
      const std::string& x = it->second.front();
      EXPECT_TRUE(std::regex_match(x, Format(typ(n), n == opp)))
          << "P_" << n << " = \"" << x << "\" (type " << int(typ(n)) << ")";
      EXPECT_DOUBLE_EQ(std::stod(x), std::stod(JakXml(w))) << "P_" << n << " = " << x << ", the window shows " << w;
    }
    // PIT-OP shows no amount box of its own in the window.
    if (std::string(f.glowny) != "PIT-OP" || f.zalacznik) {
      EXPECT_GE(pokazane, 5);
    }
  }
  EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_.texts());
}

KALVAR_DATABASE_BACKENDS(PolaXml);

}  // namespace
