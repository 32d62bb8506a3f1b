// Two workstations on one database as an office has them: two copies of the program, each with a
// connection and data modules of its own (Stanowisko). A write is refused, and writes nothing,
// when a form whose rows it writes was changed and saved on the other workstation after this one
// read it, whichever form owns the rows: the set's spouse written from an attachment, a row a
// dialog stores at once. It is never refused over a change of a form whose rows it does not
// write. On each database backend.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pit2k/uPit2K_9.h"
#include "model/attachments/pitd/uPitD_31.h"
#include "model/attachments/pito/uPitO_28.h"
#include "core/storage/Zest.h"
#include "model/basic/uPit37_30.h"
#include "support/Stanowisko.h"
#include "support/WierszeTabel.h"

namespace {

using kalvar::SaveScope;
using kalvar::test::Stanowisko;

// The forms of the set: a jointly filed PIT-37 `zest` with its PIT/O (zest + 10), PIT/D
// (zest + 30) and PIT-2K (zest + 40), whose spouse is the set's.
enum class Forma { Pit37, PitO, PitD, Pit2K };

int Id(Forma f, int zest) {
  switch (f) {
    case Forma::Pit37: return zest;
    case Forma::PitO: return zest + 10;
    case Forma::PitD: return zest + 30;
    case Forma::Pit2K: return zest + 40;
  }
  return 0;
}

// The model of one form open in a window of one workstation.
struct Okno {
  std::unique_ptr<TPit37_30> pit37;
  std::unique_ptr<TZalacznik> zal;
  std::function<void()> zapiszZal;
  void Zapisz() {
    if (pit37) pit37->Zapisz();
    if (zal) zapiszZal();
  }
};

template <class Model>
void OtworzZalacznik(Okno& o, int id) {
  auto m = std::make_unique<Model>();
  m->Wczytaj(id);
  o.zapiszZal = [p = m.get()] { p->Zapisz(); };
  o.zal = std::move(m);
}

Okno Otworz(Forma f, int zest) {
  Okno o;
  if (f == Forma::Pit37) {
    o.pit37 = std::make_unique<TPit37_30>();
    o.pit37->Wczytaj(zest);
    return o;
  }
  if (f == Forma::PitO) OtworzZalacznik<TPitO_28>(o, Id(f, zest));
  if (f == Forma::PitD) OtworzZalacznik<TPitD_31>(o, Id(f, zest));
  if (f == Forma::Pit2K) OtworzZalacznik<TPit2K_9>(o, Id(f, zest));
  return o;
}

std::string Komunikat(Forma f) {
  switch (f) {
    case Forma::Pit37: return TxtFormaZmieniona(false, "PIT-37");
    case Forma::PitO: return TxtFormaZmieniona(true, "PIT/O");
    case Forma::PitD: return TxtFormaZmieniona(true, "PIT/D");
    case Forma::Pit2K: return TxtFormaZmieniona(true, "PIT-2K");
  }
  return {};
}

recKwotyMies Miesiac(int m, int zl) {
  recKwotyMies w;
  w.Ms[m - 1] = recKwota{Currency(zl), false};
  return w;
}

recOdlRehab Rehabilitacja(int zl) {
  recOdlRehab r;
  r.Lim[0] = Currency(zl);
  return r;
}

class DwaStanowiska : public kalvar::test::ZestawZalacznikow {
 protected:
  void SetUp() override {
    ZestawZalacznikow::SetUp();
    if (IsSkipped()) return;
    A = std::make_unique<Stanowisko>(db().database());
    B = std::make_unique<Stanowisko>(db().database());
  }
  void TearDown() override {
    A.reset();
    B.reset();
    ZestawZalacznikow::TearDown();
  }

  // The set, every form of it saved once as it is (on workstation A): what each derives from
  // its boxes is stored, so that a later save changes only what it was given to change.
  void Zestawy(int zest) {
    Zestaw(zest, 2023, "PIT-37", 1, 1);
    Exec("UPDATE ZESTAW SET PITD = 'T', PIT2K = 'T' WHERE ZEST_ID = " + S(zest));
    Zal(zest, Id(Forma::PitO, zest), "PIT/O", "28");
    Zal(zest, Id(Forma::PitD, zest), "PIT/D", "31");
    Zal(zest, Id(Forma::Pit2K, zest), "PIT-2K", "9");
    Kwota(zest, 53, "200");
    Kwota(Id(Forma::PitO, zest), 51, "100");
    A->Robi([&] {
      for (Forma f : {Forma::Pit37, Forma::PitO, Forma::PitD, Forma::Pit2K}) Otworz(f, zest).Zapisz();
    });
  }

  // Everything stored of the sets that a write here may touch, a line per row.
  std::vector<std::string> Stan() {
    static const kalvar::test::TabeleDoPorownania tabele{
        {"ZESTAW", {"ZEST_ID", "NIP_PES_MAL", "NAZWISKO_MAL", "IMIE_MAL", "DATAUR_MAL", "SPOSOB",
                    "CAST(SUBSTRING(PRZYCZYNA FROM 1 FOR 100) AS VARCHAR(100))", "NR_ZMIANY"}},
        {"ZALACZ", {"PIT_ID", "NR_ZMIANY"}},
        {"KWOTY", {"PIT_ID", "NR_POLA", "KWOTA"}},
        {"KWOTY_MIES", {"PIT_ID", "NR_POLA", "MS_01", "MS_02"}},
        {"KWOTY_ZG", {"PIT_ID", "NR_POLA", "PRZYCH", "KOSZTY"}},
        {"SKLAD_SUM", {"WPIS_ID", "PIT_ID", "NR_POLA", "KWOTA", "OPIS"}},
        {"UTRATA_PRAWA", {"ZEST_ID", "GOSP_POD", "GOSP_MAL"}},
        {"ODL_REHAB", {"ZEST_ID", "RODZ", "LIM_1"}},
        {"LEKI", {"ZEST_ID", "RODZ", "NR_MIES", "WYRAZ"}},
        {"PITO_ODLICZ", {"ZEST_ID", "NR_PITO", "DZIECKO_POD"}},
    };
    return kalvar::test::WierszeTabel(db().connection(), tabele);
  }

  // Box 52 of the return made of one item of its breakdown, stored as a window leaves it; the
  // item's id.
  int DodajSkladPrzed(int zest) {
    return A->Robi([&] {
      Okno o = Otworz(Forma::Pit37, zest);
      const int wpis = dm().DodajSklad_Sum(zest, 52, "FAKTURA 1", Currency(1000));
      o.pit37->SetKwota(52, Currency(1000));
      o.Zapisz();
      return wpis;
    });
  }

  std::unique_ptr<Stanowisko> A, B;
};

// What the other workstation (B) does with the form its window has open, and then what this one
// (A) writes from the window it opened before: a save, or a dialog that stores its rows at once.
struct Przypadek {
  const char* opis;
  Forma innego;  // the window on B, whose changed form the refusal names
  std::function<void(Okno& inne, int zest)> inny;
  Forma tego;  // the window on A
  std::function<void(Okno& to, int zest)> ten;
};

std::vector<Przypadek> Przypadki() {
  const auto malzonekWZeznaniu = [](Okno& o, int) {
    o.pit37->SetNazwisko(2, "KOWALSKI");
    o.pit37->Zapisz();
  };
  return {
      {"spouse from the PIT/O", Forma::Pit37, malzonekWZeznaniu, Forma::PitO,
       [](Okno& o, int) {
         o.zal->SetNazwiskoMal("NOWICKI");
         o.Zapisz();
       }},
      {"spouse from the PIT/D", Forma::Pit37, malzonekWZeznaniu, Forma::PitD,
       [](Okno& o, int) {
         o.zal->SetImieMal("ADAM");
         o.Zapisz();
       }},
      {"spouse from the PIT-2K", Forma::Pit37, malzonekWZeznaniu, Forma::Pit2K,
       [](Okno& o, int) {
         o.zal->SetDataUrMal(*kalvar::Date::fromYmd(1976, 2, 2));
         o.Zapisz();
       }},
      {"monthly amounts (KWOTY_MIES)", Forma::Pit37,
       [](Okno& o, int zest) {
         dm().WriteKwoty_Mies(zest, 60, Miesiac(2, 75));
         o.Zapisz();
       },
       Forma::Pit37, [](Okno&, int zest) { dm().WriteKwoty_Mies(zest, 60, Miesiac(1, 10)); }},
      {"foreign income rows (KWOTY_ZG)", Forma::Pit37,
       [](Okno&, int zest) {
         SaveScope zapis;
         dm().WriteKwota_ZG(zest, 3, recKwotaZG{recKwota{Currency(500), false}, recKwota{}, recKwota{}});
         zapis.Commit();
       },
       Forma::Pit37,
       [](Okno&, int zest) {
         SaveScope zapis;
         dm().WriteKwota_ZG(zest, 3, recKwotaZG{recKwota{Currency(400), false}, recKwota{}, recKwota{}});
         zapis.Commit();
       }},
      {"lost rights (UTRATA_PRAWA)", Forma::Pit37,
       [](Okno&, int zest) { dm().WriteUtrata_Prawa(zest, "P", Currency(40), Currency(0)); }, Forma::Pit37,
       [](Okno&, int zest) { dm().WriteUtrata_Prawa(zest, "M", Currency(30), Currency(0)); }},
      {"breakdown of a box (SKLAD_SUM)", Forma::Pit37,
       [](Okno&, int zest) { dm().DodajSklad_Sum(zest, 53, "FAKTURA B", Currency(12)); }, Forma::Pit37,
       [](Okno&, int zest) { dm().DodajSklad_Sum(zest, 53, "FAKTURA A", Currency(13)); }},
      {"rehabilitation (ODL_REHAB)", Forma::PitO,
       [](Okno&, int zest) { dm().WriteOdl_Rehab(zest + 10, 23, zest, "P", Rehabilitacja(500)); }, Forma::PitO,
       [](Okno&, int zest) { dm().WriteOdl_Rehab(zest + 10, 24, zest, "M", Rehabilitacja(300)); }},
      {"medicines of a month (LEKI)", Forma::PitO,
       [](Okno&, int zest) { dm().WriteLeki(zest + 10, zest, "P", 1, "150+10"); }, Forma::PitO,
       [](Okno&, int zest) { dm().WriteLeki(zest + 10, zest, "P", 2, "120"); }},
      {"child relief row (PITO_ODLICZ)", Forma::PitO,
       [](Okno& o, int zest) {
         pom().WritePitO_Dzieci(zest, 1, Currency(500), Currency(0));
         o.zal->SetKwota(51, Currency(150));
         o.Zapisz();
       },
       Forma::PitO, [](Okno&, int zest) { pom().WritePitO_Dzieci(zest, 1, Currency(300), Currency(0)); }},
      {"reason of the correction", Forma::Pit37, [](Okno&, int zest) { dm().WritePrzyczyna(zest, "POMYŁKA B"); },
       Forma::Pit37, [](Okno&, int zest) { dm().WritePrzyczyna(zest, "POMYŁKA A"); }},
  };
}

TEST_P(DwaStanowiska, AWriteOverAFormTheOtherWorkstationChangedSinceIsRefusedAndWritesNothing) {
  int zest = 100;
  for (const Przypadek& p : Przypadki()) {
    SCOPED_TRACE(p.opis);
    Zestawy(zest += 100);
    Okno naA = A->Robi([&] { return Otworz(p.tego, zest); });
    Okno naB = B->Robi([&] { return Otworz(p.innego, zest); });
    B->Robi([&] { p.inny(naB, zest); });
    const std::vector<std::string> poInnym = Stan();
    A->Robi([&] {
      try {
        p.ten(naA, zest);
        ADD_FAILURE() << "written over the other workstation's change";
      } catch (const std::runtime_error& e) {
        // The form changed elsewhere: for the spouse an attachment writes, the main return.
        EXPECT_EQ(std::string(e.what()), Komunikat(p.innego));
      }
    });
    EXPECT_EQ(Stan(), poInnym);
  }
}

// An attachment that writes the set's spouse writes only what its window changed: one that left
// the spouse alone saves over the set as another workstation changed it since, and the spouse
// stays as that one saved it.
TEST_P(DwaStanowiska, AnAttachmentThatLeftTheSpouseAloneKeepsTheSpouseSavedElsewhere) {
  int zest = 2000;
  for (Forma f : {Forma::PitO, Forma::PitD, Forma::Pit2K}) {
    Zestawy(zest += 100);
    Okno zal = A->Robi([&] { return Otworz(f, zest); });
    B->Robi([&] {
      Okno pit37 = Otworz(Forma::Pit37, zest);
      pit37.pit37->SetNazwisko(2, "KOWALSKI");
      pit37.pit37->SetDataUr(2, *kalvar::Date::fromYmd(1974, 4, 4));
      pit37.Zapisz();
    });
    A->Robi([&] {
      if (f == Forma::PitO) zal.zal->SetKwota(51, Currency(160));
      EXPECT_NO_THROW(zal.Zapisz());
    });
    EXPECT_EQ(ZestawTekst(zest, "NAZWISKO_MAL"), "KOWALSKI");
    EXPECT_EQ(ZestawTekst(zest, "CAST(DATAUR_MAL AS VARCHAR(10))"), "1974-04-04");
    // Opened again, a change of the spouse is saved, and saved again from the same window.
    A->Robi([&] {
      Okno ponownie = Otworz(f, zest);
      ponownie.zal->SetImieMal("ADAM");
      EXPECT_NO_THROW(ponownie.Zapisz());
      ponownie.zal->SetImieMal("ADAM JAN");
      EXPECT_NO_THROW(ponownie.Zapisz());
    });
    EXPECT_EQ(ZestawTekst(zest, "IMIE_MAL"), "ADAM JAN");
    EXPECT_EQ(ZestawTekst(zest, "NAZWISKO_MAL"), "KOWALSKI");
  }
}

// The rehabilitation and medicine rows are the PIT/O's: written on one workstation, they refuse
// the other's PIT/O save but leave its main return's save alone; a change of the PIT/O's boxes
// does the same. The main return's limits for the PIT/O (DLA_PITO) refuse a PIT/O open since
// before, not the other way round.
TEST_P(DwaStanowiska, ThePitOsRowsRefuseThePitOAndLeaveTheMainReturnAlone) {
  Zestawy(3000);
  Okno pit37 = A->Robi([&] { return Otworz(Forma::Pit37, 3000); });
  Okno pitO = A->Robi([&] { return Otworz(Forma::PitO, 3000); });
  B->Robi([&] {
    Okno o = Otworz(Forma::PitO, 3000);
    dm().WriteOdl_Rehab(3010, 23, 3000, "P", Rehabilitacja(500));
    dm().WriteLeki(3010, 3000, "P", 1, "150+10");
    o.zal->SetKwota(51, Currency(150));
    o.Zapisz();
  });
  A->Robi([&] {
    pit37.pit37->SetKwota(53, Currency(300));
    EXPECT_NO_THROW(pit37.Zapisz());
    pitO.zal->SetKwota(51, Currency(170));
    try {
      pitO.Zapisz();
      ADD_FAILURE() << "the PIT/O saved over the other workstation's rehabilitation";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), Komunikat(Forma::PitO));
    }
  });
  EXPECT_EQ(db().scalar("SELECT LIM_1 FROM ODL_REHAB WHERE ZEST_ID = 3000 AND RODZ = 'P'"), 500);
  EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 3010 AND NR_POLA = 51"), 150);

  // The main return saved with other limits: the PIT/O open since before is refused.
  Okno pitO2 = A->Robi([&] { return Otworz(Forma::PitO, 3000); });
  const auto limit = db().scalar("SELECT MAX_OD_DOCH_POD FROM DLA_PITO WHERE ZEST_ID = 3000");
  B->Robi([&] {
    Okno o = Otworz(Forma::Pit37, 3000);
    o.pit37->SetKwota(52, Currency(90000));  // the revenue: the income, and the limit with it
    o.Zapisz();
  });
  ASSERT_NE(db().scalar("SELECT MAX_OD_DOCH_POD FROM DLA_PITO WHERE ZEST_ID = 3000"), limit);
  A->Robi([&] {
    pitO2.zal->SetKwota(51, Currency(180));
    EXPECT_THROW(pitO2.Zapisz(), std::runtime_error);
  });
}

// The rows a window's dialogs store at once (monthly amounts, the breakdown of a box, the
// rehabilitation expenses) belong to its box, which only the window's save stores: when that
// save is refused, the rows go back to what they were, so that reopened the box and its rows
// agree. Rows of a box another save has stored since stay with it.
TEST_P(DwaStanowiska, ARefusedSaveTakesBackWhatItsDialogsStoredSoNoBoxDisagreesWithItsRows) {
  const auto wiersze = [&](int zest) {
    return std::pair{db().count("SELECT * FROM KWOTY_MIES WHERE PIT_ID = " + S(zest) + " AND NR_POLA = 53"),
                     db().count("SELECT * FROM SKLAD_SUM WHERE PIT_ID = " + S(zest) + " AND NR_POLA = 52")};
  };
  const auto pole = [&](int zest, int n) {
    return db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = " + S(zest) + " AND NR_POLA = " + S(n));
  };
  for (const bool przyjete : {false, true}) {
    SCOPED_TRACE(przyjete ? "the box stored elsewhere since" : "another box stored elsewhere");
    const int zest = przyjete ? 5100 : 5000;
    Zestawy(zest);
    const int pierwszy = DodajSkladPrzed(zest);
    Okno naA = A->Robi([&] {
      Okno o = Otworz(Forma::Pit37, zest);
      // The dialogs of boxes 53 (its months) and 52 (its breakdown) store their rows, and the
      // boxes take their sums.
      recKwotyMies m = Miesiac(1, 1000);
      m.Ms[1] = recKwota{Currency(1000), false};
      dm().WriteKwoty_Mies(zest, 53, m);
      o.pit37->SetKwota(53, Currency(2000));
      const int wpis = dm().DodajSklad_Sum(zest, 52, "FAKTURA 2", Currency(500));
      dm().ZmienSklad_Sum(wpis, "FAKTURA 2", Currency(600));
      dm().UsunSklad_Sum(pierwszy);
      o.pit37->SetKwota(52, Currency(600));
      return o;
    });
    B->Robi([&] {
      Okno o = Otworz(Forma::Pit37, zest);
      if (przyjete)
        o.pit37->SetKwota(53, Currency(2000));
      else
        o.pit37->SetEmail("inny@example.com");
      o.Zapisz();
    });
    A->Robi([&] { EXPECT_THROW(naA.Zapisz(), std::runtime_error); });
    if (przyjete) {
      EXPECT_EQ(pole(zest, 53), 2000);
      EXPECT_EQ(wiersze(zest).first, 1);
    } else {
      EXPECT_EQ(pole(zest, 53), 200);
      EXPECT_EQ(pole(zest, 52), 1000);
      EXPECT_EQ(wiersze(zest), std::pair(0LL, 1LL));
      EXPECT_EQ(db().scalar("SELECT KWOTA FROM SKLAD_SUM WHERE PIT_ID = " + S(zest) + " AND NR_POLA = 52"), 1000);
    }
  }

  // The rehabilitation row of a person behind the PIT/O's box 23 the same way.
  Zestawy(5200);
  A->Robi([&] {
    Okno o = Otworz(Forma::PitO, 5200);
    dm().WriteOdl_Rehab(5210, 23, 5200, "P", Rehabilitacja(500));
    o.zal->SetKwota(23, Currency(500));
    B->Robi([&] {
      Okno inne = Otworz(Forma::PitO, 5200);
      inne.zal->SetKwota(51, Currency(150));
      inne.Zapisz();
    });
    EXPECT_THROW(o.Zapisz(), std::runtime_error);
  });
  EXPECT_EQ(db().count("SELECT * FROM ODL_REHAB WHERE ZEST_ID = 5200"), 0);
}

// A dialog's write that waits for the set's row, which another transaction holds for half a
// second and then commits: the marks a gateway's answer leaves (no stamp moved) are waited out
// and the write goes through; another workstation's save of the return (its stamp moved)
// refuses it with the message naming the return, and nothing of it is written. What the
// program derives from the stored forms (the count of PIT/B) moves no stamp and goes through
// either way.
TEST_P(DwaStanowiska, ADialogsWriteWaitsOutAHoldOfTheSetsRowAndIsRefusedOnlyOverAChange) {
  struct Zapis {
    const char* opis;
    std::function<void(int zest)> zapisz;
    const char* zapisane;  // SQL of one row, with :Z for the set
    bool odmowaPoZapisie;
  } const zapisy[] = {
      {"monthly amounts (KWOTY_MIES)", [](int zest) { dm().WriteKwoty_Mies(zest, 60, Miesiac(1, 10)); },
       "SELECT 1 FROM KWOTY_MIES WHERE PIT_ID = :Z AND NR_POLA = 60 AND MS_01 = 10", true},
      {"reason of the correction", [](int zest) { dm().WritePrzyczyna(zest, "POMYŁKA A"); },
       "SELECT 1 FROM ZESTAW WHERE ZEST_ID = :Z AND CAST(SUBSTRING(PRZYCZYNA FROM 1 FOR 20) AS VARCHAR(20)) = "
       "'POMYŁKA A'",
       true},
      {"a column of the set", [](int id) { zest().SetUrzad(id, "URZĄD A"); },
       "SELECT 1 FROM ZESTAW WHERE ZEST_ID = :Z AND URZAD = 'URZĄD A'", true},
      {"count of PIT/B", [](int zest) { dm().SetIloscPitB(zest, "P", 2); },
       "SELECT 1 FROM ZESTAW WHERE ZEST_ID = :Z AND PITB_POD = 2", false},
  };
  const struct {
    const char* opis;
    const char* trzyma;  // what the other transaction writes on the set's row, :Z for the set
    bool zmiana;
  } trzymajacy[] = {
      {"the marks of a gateway's answer", "UPDATE ZESTAW SET WYSLANO = 'T', NR_REFER = 'REF-1' WHERE ZEST_ID = :Z",
       false},
      {"another workstation's save of the return",
       "UPDATE ZESTAW SET NAZWISKO_MAL = 'KOWALSKI', NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = :Z", true},
  };
  const auto zZestawem = [](std::string sql, int zest) {
    sql.replace(sql.find(":Z"), 2, S(zest));
    return sql;
  };
  int zest = 7000;
  for (const auto& t : trzymajacy)
    for (const Zapis& z : zapisy) {
      SCOPED_TRACE(std::string(t.opis) + ", " + z.opis);
      Zestawy(zest += 100);
      Okno naA = A->Robi([&] { return Otworz(Forma::Pit37, zest); });
      kalvar::db::Connection inne = kalvar::db::Connection::attach(db().database());
      kalvar::db::Transaction tr(inne, kalvar::db::Isolation::ReadCommitted);
      kalvar::db::Statement(inne, zZestawem(t.trzyma, zest)).execute(tr);
      std::thread zatwierdza([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tr.commit();
      });
      std::string blad;
      A->Robi([&] {
        try {
          z.zapisz(zest);
        } catch (const std::exception& e) {
          blad = e.what();
        }
      });
      zatwierdza.join();
      const bool odmowa = t.zmiana && z.odmowaPoZapisie;
      EXPECT_EQ(blad, odmowa ? Komunikat(Forma::Pit37) : "");
      EXPECT_EQ(db().count(zZestawem(z.zapisane, zest)), odmowa ? 0 : 1);
      // What the other transaction wrote stays.
      EXPECT_EQ(db().count(zZestawem("SELECT 1 FROM ZESTAW WHERE ZEST_ID = :Z AND (WYSLANO = 'T' OR NAZWISKO_MAL = "
                                      "'KOWALSKI')",
                                      zest)),
                1);
    }
}

KALVAR_DATABASE_BACKENDS(DwaStanowiska);

}  // namespace
