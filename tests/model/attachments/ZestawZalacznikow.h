#pragma once
// A return set on a temporary database for the attachment models' tests: the set header with
// both persons, attachment rows, stored values, the year's country lists and the namespaces a
// main return's schema gives the attachments.
#include <string>
#include <vector>

#include "core/dictionaries/defListy.h"
#include "model/Zalacznik.h"
#include "platform/xml/XmlWriter.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/XmlCompare.h"

namespace kalvar::test {

inline constexpr const char* kNsEtd = "urn:test:etd";
inline constexpr const char* kNsZal = "urn:test:zal";

class ZestawZalacznikow : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) return;
    krajePrzed_ = ListaKrajow;
    krajeZagrPrzed_ = ListaKrajowZagr;
    krajeUEPrzed_ = ListaKrajowUE;
    krajeZmienione_ = true;
    ListaKrajow = {{"PL", "POLSKA"}, {"DE", "NIEMCY"}, {"CZ", "CZECHY"}};
    ListaKrajowZagr = {{"DE", "NIEMCY"}, {"CZ", "CZECHY"}};
    ListaKrajowUE = {{"DE", "NIEMCY"}, {"CZ", "CZECHY"}};
  }
  void TearDown() override {
    if (krajeZmienione_) {
      ListaKrajow = krajePrzed_;
      ListaKrajowZagr = krajeZagrPrzed_;
      ListaKrajowUE = krajeUEPrzed_;
    }
    StorageTest::TearDown();
  }

  void Exec(const std::string& sql) { db().exec(sql); }
  static std::string S(int n) { return std::to_string(n); }

  // A set: taxpayer ANNA NOWAK (PESEL 44051401359, born 1944-05-14) and spouse JAN NOWAK
  // (75010112346, born 1975-01-01), the main form, its filing method and number of PIT/O.
  void Zestaw(int zest, int rok, const char* glowny, int sposob, int pitO = 1) {
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
         "DATAUR_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL) VALUES (" +
         S(zest) + ", " + S(rok) + ", '" + glowny + "', '1', " + S(sposob) + ", " + S(pitO) +
         ", '44051401359', 'NOWAK', 'ANNA', '1944-05-14', '75010112346', 'NOWAK', 'JAN', '1975-01-01')");
  }
  void Zal(int zest, int pit, const char* symbol, const char* wersja, int nr = 1, const char* rodz = "P") {
    Exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + S(zest) + ", " + S(pit) +
         ", " + S(nr) + ", '" + symbol + "', '" + wersja + "', '" + rodz + "')");
  }
  void Kwota(int pit, int n, const char* v) {
    Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + S(pit) + ", " + S(n) + ", " + v + ")");
  }
  void Tekst(int pit, int n, const char* t) {
    Exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (" + S(pit) + ", " + S(n) + ", '" + t + "')");
  }
  void Data(int pit, int n, const char* d) {
    Exec("INSERT INTO DATY (PIT_ID, NR_POLA, DATA) VALUES (" + S(pit) + ", " + S(n) + ", '" + d + "')");
  }
  // A text column of the set header (the column name is the test's own).
  std::string ZestawTekst(int zest, const char* kolumna) {
    db::Transaction tr(db().connection(), db::Isolation::ReadCommitted);
    auto r = db::Statement(db().connection(), std::string("SELECT ") + kolumna + " FROM ZESTAW WHERE ZEST_ID = ?")
                 .setInt(0, zest)
                 .first(tr);
    tr.commit();
    return r ? r->getString(0) : std::string();
  }

  // The namespaces of a main return's schema: the shared types and the attachments' own.
  static TPrefArray Prefiksy() {
    TPrefArray t{};
    t[1] = recPref{"xmlns:etd", kNsEtd};
    for (int k : {4, 7, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47})
      t[static_cast<std::size_t>(k)] = recPref{"xmlns:z" + S(k), kNsZal};
    return t;
  }
  // The attachment's element under "Zalaczniki", as its canonical tree.
  static std::string Xml(TZalacznik& m) {
    XmlDocument doc;
    XmlElement root = doc.createRoot("Zalaczniki", "urn:test:pit");
    root.declareNamespace("etd", kNsEtd);
    root.declareNamespace("z", kNsZal);
    m.SetPrefiksy(Prefiksy());
    m.XmlZalacznik(root);
    return canonicalXml(doc.toString());
  }

  // How many times a line of the canonical tree holds the text.
  static int Ile(const std::string& xml, const std::string& s) {
    int n = 0;
    for (std::size_t p = xml.find(s); p != std::string::npos; p = xml.find(s, p + 1)) ++n;
    return n;
  }

  RecordingMessages msg;

 private:
  kalvar::CodeList krajePrzed_, krajeZagrPrzed_, krajeUEPrzed_;
  bool krajeZmienione_ = false;
};

// The findings of the last verification as "position|label|message" lines.
inline std::vector<std::string> Bledy(bool ostrzezenia = false) {
  std::vector<std::string> w;
  const auto& t = ostrzezenia ? err().OstrzezTbl : err().BledyTbl;
  for (std::size_t i = 0; i < t.recordCount(); ++i)
    w.push_back(std::to_string(t[i].NrPola) + "|" + t[i].OpisNR + "|" + t[i].OpisBL);
  return w;
}

}  // namespace kalvar::test
