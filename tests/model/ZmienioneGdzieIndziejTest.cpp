// Two workstations on one database, each with its own copy of one form: whatever the other one
// changed and saved after this one opened the form (a box value, a text, a description, a date,
// a tick, a column of the set, a row of a side table a dialog writes, an attachment added or
// deleted), this one's save is refused, writes nothing and leaves the other's change as it is.
// A workstation's own saves in a row, and its window's save after its own dialog wrote, go
// through. On each database backend.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/PoSprawdzeniu.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitb/uPitB_21.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/basic/uPit37_30.h"
#include "support/WaitMessage.h"
#include "support/WierszeTabel.h"

namespace {

using kalvar::SaveScope;

const std::string kZeznanie =
    "Zeznanie PIT-37 zostało zmienione w innym oknie lub na innym stanowisku po jego otwarciu tutaj. "
    "Zmian z tego okna nie zapisano, aby nie zastąpić tamtych: zamknij okno przyciskiem \"Anuluj\" "
    "i otwórz zeznanie ponownie.";
std::string Zalacznika(const std::string& symbol) {
  return "Załącznik " + symbol +
         " został zmieniony w innym oknie lub na innym stanowisku po jego otwarciu tutaj. "
         "Zmian z tego okna nie zapisano, aby nie zastąpić tamtych: zamknij okno przyciskiem \"Anuluj\" "
         "i otwórz załącznik ponownie.";
}

// The forms of the set and the models of the two workstations.
enum class Forma { Pit37, PitO, PitB };

struct Modele {
  std::unique_ptr<TPit37_30> pit37;
  std::unique_ptr<TPitO_28> pitO;
  std::unique_ptr<TPitB_21> pitB;
  void Zapisz() {
    if (pit37) pit37->Zapisz();
    if (pitO) pitO->Zapisz();
    if (pitB) pitB->Zapisz();
  }
  // A typed amount this workstation changes: one no other row of the table touches.
  void ZmienKwote(std::int64_t zl) {
    if (pit37) pit37->SetKwota(53, Currency(zl));
    if (pitO) pitO->SetKwota(51, Currency(zl));
    if (pitB) pitB->SetKwota(42, Currency(zl));
  }
  // A change the save writes only after it compared the form's amounts (where the other
  // workstation's save lands in the tests): the return's phone, else an amount.
  void ZmienPozniej() {
    if (pit37)
      pit37->SetTelefon("500600700");
    else
      ZmienKwote(700);
  }
};

class ZmienioneGdzieIndziej : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT-37 set `zest` with a PIT/O (zest + 10), and a PIT/B (zest + 20) of its own set
  // (zest + 1, a PIT-36): each form holds two typed amounts.
  void Zestawy(int zest) {
    Zestaw(zest, 2023, "PIT-37", 1, 1);
    Zal(zest, zest + 10, "PIT/O", "28");
    Zestaw(zest + 1, 2023, "PIT-36", 1, 0);
    Exec("UPDATE ZESTAW SET PITB_POD = 1 WHERE ZEST_ID = " + S(zest + 1));
    Zal(zest + 1, zest + 20, "PIT/B", "21");
    Kwota(zest, 52, "100");
    Kwota(zest, 53, "200");
    Kwota(zest + 10, 51, "100");
    Kwota(zest + 20, 42, "100");
    // Each form saved once as it is: what it derives from its boxes is stored, so that a later
    // save of the other workstation changes only the value it changed.
    TPit37_30 m;
    m.Wczytaj(zest);
    m.Zapisz();
    TPitO_28 o;
    o.Wczytaj(zest + 10);
    o.Zapisz();
    TPitB_21 b;
    b.Wczytaj(zest + 20);
    b.Zapisz();
  }
  static int Id(Forma f, int zest) { return f == Forma::Pit37 ? zest : f == Forma::PitO ? zest + 10 : zest + 20; }
  static Modele Wczytaj(Forma f, int zest) {
    Modele m;
    if (f == Forma::Pit37) (m.pit37 = std::make_unique<TPit37_30>())->Wczytaj(zest);
    if (f == Forma::PitO) (m.pitO = std::make_unique<TPitO_28>())->Wczytaj(zest + 10);
    if (f == Forma::PitB) (m.pitB = std::make_unique<TPitB_21>())->Wczytaj(zest + 20);
    return m;
  }
  static std::string Komunikat(Forma f) {
    return f == Forma::Pit37 ? kZeznanie : Zalacznika(f == Forma::PitO ? "PIT/O" : "PIT/B");
  }

  // Everything stored of the sets, a line per row: what a save may have written.
  std::vector<std::string> Stan() {
    static const kalvar::test::TabeleDoPorownania tabele{
        {"ZESTAW", {"ZEST_ID", "ULICA_POD", "DO_ZAPLATY", "PITO", "NR_ZMIANY"}},
        {"ZALACZ", {"PIT_ID", "ZEST_ID", "NR_ZAL", "SYMBOL", "NR_ZMIANY"}},
        {"KWOTY", {"PIT_ID", "NR_POLA", "KWOTA"}},
        {"TEKSTY", {"PIT_ID", "NR_POLA", "TEKST"}},
        {"OPISY", {"PIT_ID", "NR_POLA", "CAST(SUBSTRING(OPIS FROM 1 FOR 200) AS VARCHAR(200))"}},
        {"DATY", {"PIT_ID", "NR_POLA", "DATA"}},
        {"LOGICZNE", {"PIT_ID", "NR_POLA", "NUMER", "ZAZN"}},
        {"KWOTY_MIES", {"PIT_ID", "NR_POLA", "MS_01", "MS_02", "MS_12"}},
        {"KWOTY_ZG", {"PIT_ID", "NR_POLA", "PRZYCH", "KOSZTY", "AMORTYZ"}},
        {"UTRATA_PRAWA", {"ZEST_ID", "GOSP_POD", "ROL_POD"}},
        {"PITB_PRZYCH", {"ZEST_ID", "NR_PITB", "RODZ", "PRZYCH", "KOSZTY"}},
        {"PITO_ODLICZ", {"ZEST_ID", "NR_PITO", "DZIECKO_POD", "DZIECKO_MAL"}},
        {"DLA_PITO", {"ZEST_ID", "MAX_OD_DOCH_POD", "MAX_OD_PODAT"}},
    };
    return kalvar::test::WierszeTabel(db().connection(), tabele);
  }
};

// What the other workstation changes and saves: a value of one kind, through the model of the
// form or the store its dialog writes with.
struct Zmiana {
  const char* opis;
  Forma forma;
  std::function<void(Modele& inny, int zest)> zmien;
};

std::vector<Zmiana> Zmiany() {
  return {
      {"box amount", Forma::Pit37, [](Modele& m, int) { m.pit37->SetKwota(52, Currency(300)); }},
      {"text (e-mail)", Forma::Pit37, [](Modele& m, int) { m.pit37->SetEmail("inny@example.com"); }},
      {"tick", Forma::Pit37, [](Modele& m, int) { m.pit37->Art29Pod = true; }},
      {"set column (street)", Forma::Pit37, [](Modele& m, int) { m.pit37->SetUlica(1, "POLNA"); }},
      {"monthly amounts (KWOTY_MIES)", Forma::Pit37,
       [](Modele&, int zest) {
         recKwotyMies w;
         w.Ms[1] = recKwota{Currency(75), false};
         dm().WriteKwoty_Mies(zest, 60, w);
       }},
      {"foreign income row (KWOTY_ZG)", Forma::Pit37,
       [](Modele&, int zest) {
         SaveScope zapis;
         dm().WriteKwota_ZG(zest, 3, recKwotaZG{recKwota{Currency(500), false}, recKwota{Currency(20), false}, recKwota{}});
         zapis.Commit();
       }},
      {"lost right row (UTRATA_PRAWA)", Forma::Pit37,
       [](Modele&, int zest) { dm().WriteUtrata_Prawa(zest, "P", Currency(40), Currency(0)); }},
      {"attachment added", Forma::Pit37,
       [](Modele&, int zest) {
         SaveScope zapis;
         dm().DodajZalacz({zest, zest + 50, 2, "PIT/O", "28", "P"});
         zapis.Commit();
       }},
      {"attachment deleted", Forma::Pit37,
       [](Modele&, int zest) {
         SaveScope zapis;
         dm().UsunZalacznik({zest, zest + 10, 1, "PIT/O", "28", "P"});
         zapis.Commit();
       }},
      {"description", Forma::PitO, [](Modele& m, int) { m.pitO->OpisInneOdDoch = {"DAROWIZNA"}; }},
      {"date", Forma::PitO,
       [](Modele& m, int) { m.pitO->GetDziecko(1).SetDataUr(*kalvar::Date::fromYmd(2015, 3, 1)); }},
      {"child relief row (PITO_ODLICZ)", Forma::PitO,
       [](Modele&, int zest) { pom().WritePitO_Dzieci(zest, 1, Currency(500), Currency(0)); }},
      {"revenue row (PITB_PRZYCH)", Forma::PitB,
       [](Modele&, int zest) { pom().WritePitB_Przych(zest + 1, 1, "P", recPitBPrzych{Currency(900), Currency(100)}); }},
  };
}

TEST_P(ZmienioneGdzieIndziej, ASaveOverAnythingSavedElsewhereSinceTheLoadIsRefusedAndWritesNothing) {
  int zest = 100;
  for (const Zmiana& z : Zmiany()) {
    SCOPED_TRACE(z.opis);
    Zestawy(zest += 100);
    Modele ten = Wczytaj(z.forma, zest);
    Modele inny = Wczytaj(z.forma, zest);
    z.zmien(inny, zest);
    inny.Zapisz();
    const std::vector<std::string> poInnym = Stan();

    ten.ZmienKwote(700);
    try {
      ten.Zapisz();
      ADD_FAILURE() << "a save over a change saved elsewhere was not refused";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), Komunikat(z.forma));
    }
    EXPECT_EQ(Stan(), poInnym);

    // Opened again, the form shows the other change and saves.
    Modele ponownie = Wczytaj(z.forma, zest);
    ponownie.ZmienKwote(700);
    ponownie.Zapisz();
    EXPECT_NE(Stan(), poInnym);
  }
}

using kalvar::test::PoSprawdzeniu;

// The other workstation's save as it reaches the database: its change and the move of the
// form's stamp, in one transaction of its own connection.
struct ZmianaStanowiska {
  const char* opis;
  Forma forma;
  std::vector<std::string> sql;  // "?" is the form id
};

std::vector<ZmianaStanowiska> ZmianyStanowiska() {
  const std::string zestaw = "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = ?";
  const std::string zalacz = "UPDATE ZALACZ SET NR_ZMIANY = NR_ZMIANY + 1 WHERE PIT_ID = ?";
  return {
      {"text (e-mail)", Forma::Pit37, {"INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (?, 165, 'inny@example.com')", zestaw}},
      {"set column (street)", Forma::Pit37, {"UPDATE ZESTAW SET ULICA_POD = 'POLNA' WHERE ZEST_ID = ?", zestaw}},
      {"monthly amounts (KWOTY_MIES)", Forma::Pit37, {"INSERT INTO KWOTY_MIES (PIT_ID, NR_POLA, MS_02) VALUES (?, 60, 75)", zestaw}},
      {"lost right row (UTRATA_PRAWA)", Forma::Pit37, {"INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD) VALUES (?, 40)", zestaw}},
      {"description", Forma::PitO, {"INSERT INTO OPISY (PIT_ID, NR_POLA, OPIS) VALUES (?, 1900, 'DAROWIZNA')", zalacz}},
      {"date", Forma::PitO, {"INSERT INTO DATY (PIT_ID, NR_POLA, DATA) VALUES (?, 30, '2015-03-01')", zalacz}},
  };
}

TEST_P(ZmienioneGdzieIndziej, AChangeCommittedElsewhereAfterTheSaveReadTheFormRefusesItAndWritesNothing) {
  int zest = 2000;
  for (const ZmianaStanowiska& z : ZmianyStanowiska()) {
    SCOPED_TRACE(z.opis);
    Zestawy(zest += 100);
    Modele ten = Wczytaj(z.forma, zest);
    kalvar::db::Connection stanowisko = kalvar::db::Connection::attach(db().database());
    std::vector<std::string> poInnym;
    const PoSprawdzeniu wtedy([&] {
      kalvar::db::Transaction tr(stanowisko, kalvar::db::Isolation::ReadCommitted);
      for (const std::string& sql : z.sql) kalvar::db::Statement(stanowisko, sql).setInt(0, Id(z.forma, zest)).execute(tr);
      tr.commit();
      poInnym = Stan();
    });
    ten.ZmienPozniej();
    try {
      ten.Zapisz();
      ADD_FAILURE() << "a save over a change committed elsewhere was not refused";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), Komunikat(z.forma));
    }
    ASSERT_TRUE(wtedy.Zrobione());
    EXPECT_EQ(Stan(), poInnym);
  }
}

TEST_P(ZmienioneGdzieIndziej, TheLoserOfTwoSavesAtOnceSaysTheFormChangedElsewhere) {
  // The other workstation's save holds the form's row when this one comes to write, and
  // commits while this one waits for it.
  for (const Forma f : {Forma::Pit37, Forma::PitO}) {
    const int zest = f == Forma::Pit37 ? 3000 : 3100;
    Zestawy(zest);
    Modele ten = Wczytaj(f, zest);
    kalvar::db::Connection stanowisko = kalvar::db::Connection::attach(db().database());
    std::unique_ptr<kalvar::db::Transaction> tr;
    std::thread zatwierdza;
    const PoSprawdzeniu wtedy([&] {
      tr = std::make_unique<kalvar::db::Transaction>(stanowisko, kalvar::db::Isolation::ReadCommitted);
      const int id = Id(f, zest);
      kalvar::db::Statement(stanowisko, f == Forma::Pit37
                                            ? "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = ?"
                                            : "UPDATE ZALACZ SET NR_ZMIANY = NR_ZMIANY + 1 WHERE PIT_ID = ?")
          .setInt(0, id)
          .execute(*tr);
      kalvar::db::Statement(stanowisko, "UPDATE KWOTY SET KWOTA = 900 WHERE PIT_ID = ? AND NR_POLA = ?")
          .setInt(0, id)
          .setInt(1, f == Forma::Pit37 ? 52 : 51)
          .execute(*tr);
      zatwierdza = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        tr->commit();
      });
    });
    ten.ZmienPozniej();
    std::string komunikat;
    try {
      ten.Zapisz();
    } catch (const std::runtime_error& e) {
      komunikat = e.what();
    }
    if (zatwierdza.joinable()) zatwierdza.join();
    ASSERT_TRUE(wtedy.Zrobione());
    EXPECT_EQ(komunikat, Komunikat(f));
    EXPECT_EQ(komunikat.find('\n'), std::string::npos);
  }

  // A row still held when the wait runs out: the wait's own message, the engine's words only
  // as its detail; nothing is written.
  Zestawy(3200);
  Modele ten = Wczytaj(Forma::Pit37, 3200);
  kalvar::db::Connection stanowisko = kalvar::db::Connection::attach(db().database());
  kalvar::db::Transaction tr(stanowisko, kalvar::db::Isolation::ReadCommitted);
  kalvar::db::Statement(stanowisko, "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = 3200").execute(tr);
  const std::vector<std::string> przed = Stan();
  dm_->Baza().setLockTimeout(1);
  ten.ZmienKwote(700);
  try {
    ten.Zapisz();
    ADD_FAILURE() << "saved over a row held elsewhere";
  } catch (const kalvar::db::Error& e) {
    const auto czekano = kalvar::test::WaitedSeconds(e.what(), "ZESTAW");
    ASSERT_TRUE(czekano) << e.what();
    EXPECT_LT(*czekano, 2.0);
    EXPECT_FALSE(e.detail().empty());
  }
  tr.rollback();
  EXPECT_EQ(Stan(), przed);
  // Free again, the same save goes through.
  ten.Zapisz();
}

TEST_P(ZmienioneGdzieIndziej, AWorkstationsOwnSavesAndItsDialogsWritesBeforeItsWindowsSaveGoThrough) {
  int zest = 4000;
  for (const Forma f : {Forma::Pit37, Forma::PitO, Forma::PitB}) {
    Zestawy(zest += 100);
    Modele m = Wczytaj(f, zest);
    m.ZmienKwote(300);
    m.Zapisz();
    m.ZmienKwote(400);
    m.Zapisz();
    m.Zapisz();  // nothing changed
  }
  // The window's dialogs write and commit at once; its save follows them.
  Zestawy(zest += 100);
  Modele m = Wczytaj(Forma::Pit37, zest);
  recKwotyMies w;
  w.Ms[0] = recKwota{Currency(10), false};
  dm().WriteKwoty_Mies(zest, 60, w);
  dm().WriteUtrata_Prawa(zest, "P", Currency(40), Currency(0));
  const int wpis = dm().DodajSklad_Sum(zest, 53, "FAKTURA", Currency(12));
  dm().ZmienSklad_Sum(wpis, "FAKTURA 2", Currency(13));
  {
    SaveScope zapis;
    dm().WriteKwota_ZG(zest, 3, recKwotaZG{recKwota{Currency(500), false}, recKwota{}, recKwota{}});
    zapis.Commit();
  }
  m.pit37->SetEmail("ten@example.com");
  m.ZmienKwote(500);
  EXPECT_NO_THROW(m.Zapisz());
  Modele o = Wczytaj(Forma::PitO, zest);
  pom().WritePitO_Dzieci(zest, 1, Currency(0), Currency(0));
  o.ZmienKwote(600);
  EXPECT_NO_THROW(o.Zapisz());
  Modele ponownie = Wczytaj(Forma::Pit37, zest);
  EXPECT_EQ(ponownie.pit37->GetKwota(53).raw(), Currency(500).raw());
  EXPECT_EQ(ponownie.pit37->GetEmail(), "ten@example.com");
}

TEST_P(ZmienioneGdzieIndziej, ASendOrStatusCheckDoesNotMakeAnOpenWindowRefuseItsSave) {
  Zestawy(5000);
  Modele m = Wczytaj(Forma::Pit37, 5000);
  OdpowiedzBramki(5001, 5000, "REF-1", 300, "");
  zest().SetNr_Refer(5000, "REF-1");
  zest().SetWyslano(5000, true);
  OdpowiedzBramki(5001, 5000, "REF-1", 200, "");
  m.ZmienKwote(800);
  EXPECT_NO_THROW(m.Zapisz());
}

TEST_P(ZmienioneGdzieIndziej, AnExistingDatabaseGetsTheStampsAtOpenWithItsDataUnchanged) {
  Zestawy(6000);
  Exec("UPDATE ZESTAW SET NR_ZMIANY = 5 WHERE ZEST_ID = 6000");
  const std::vector<std::string> przed = Stan();
  // A database from before the stamps: without them, and its rows stored then.
  dm_->Rozlacz();
  Exec("ALTER TABLE ZESTAW DROP NR_ZMIANY");
  Exec("ALTER TABLE ZALACZ DROP NR_ZMIANY");
  dm_->Polacz(db().database());
  dm_->AktualizujSchemat();
  dm_->AktualizujSchemat();  // once is enough
  const std::vector<std::string> po = Stan();
  std::vector<std::string> oczekiwany = przed;
  for (std::string& s : oczekiwany)
    if (s.starts_with("ZESTAW|") || s.starts_with("ZALACZ|")) s = s.substr(0, s.rfind('|')) + "|0";
  EXPECT_EQ(po, oczekiwany);
  Modele m = Wczytaj(Forma::Pit37, 6000);
  m.ZmienKwote(900);
  m.Zapisz();
  EXPECT_EQ(Wczytaj(Forma::Pit37, 6000).pit37->GetKwota(53).raw(), Currency(900).raw());
}

KALVAR_DATABASE_BACKENDS(ZmienioneGdzieIndziej);

}  // namespace
