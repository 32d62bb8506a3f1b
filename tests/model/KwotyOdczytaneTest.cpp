// Two copies of one form open at once (two windows, two workstations on one server database):
// a save over boxes saved by the other copy since this one loaded them is refused and writes
// nothing, while a model's own saves in a row and the saves of a new set go through. A main
// return and an attachment, on each database backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/PoSprawdzeniu.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/basic/uPit37_30.h"

namespace {

constexpr std::int64_t kZl = 10000;

// Whether the rows (see KwotyOdczytane::Wiersze) hold box n at `zl` złoty.
bool Ma(const std::vector<std::string>& wiersze, int n, std::int64_t zl) {
  return std::find(wiersze.begin(), wiersze.end(), std::to_string(n) + "=" + std::to_string(zl * kZl)) != wiersze.end();
}

// What the test does with either kind of model.
struct Model {
  virtual ~Model() = default;
  virtual void Wczytaj(int id) = 0;
  virtual void SetKwota(int n, Currency a) = 0;
  virtual Currency GetKwota(int n) const = 0;
  virtual void Zapisz() = 0;
};

template <class M>
struct ModelZ : Model {
  M m;
  void Wczytaj(int id) override { m.Wczytaj(id); }
  void SetKwota(int n, Currency a) override { m.SetKwota(n, a); }
  Currency GetKwota(int n) const override { return m.GetKwota(n); }
  void Zapisz() override { m.Zapisz(); }
};

struct Forma {
  const char* opis;
  bool zalacznik;  // PIT/O of a PIT-37 set, else the set's PIT-37
  int pole1, pole2;  // two boxes typed in, each stored as typed
  std::function<std::unique_ptr<Model>()> nowy;
  const char* komunikat;
};

const std::vector<Forma>& Formy() {
  static const std::vector<Forma> f{
      {"PIT-37", false, 52, 53, [] { return std::make_unique<ModelZ<TPit37_30>>(); },
       "Zeznanie PIT-37 zostało zmienione w innym oknie lub na innym stanowisku po jego otwarciu tutaj. "
       "Zmian z tego okna nie zapisano, aby nie zastąpić tamtych: zamknij okno przyciskiem \"Anuluj\" "
       "i otwórz zeznanie ponownie."},
      {"PIT/O", true, 51, 27, [] { return std::make_unique<ModelZ<TPitO_28>>(); },
       "Załącznik PIT/O został zmieniony w innym oknie lub na innym stanowisku po jego otwarciu tutaj. "
       "Zmian z tego okna nie zapisano, aby nie zastąpić tamtych: zamknij okno przyciskiem \"Anuluj\" "
       "i otwórz załącznik ponownie."},
  };
  return f;
}

class KwotyOdczytane : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT-37 set `zest` with one PIT/O (form id zest + 10); the form id of `f`.
  int Zestaw(const Forma& f, int zest) {
    ZestawZalacznikow::Zestaw(zest, 2023, "PIT-37", 1, 1);
    Zal(zest, zest + 10, "PIT/O", "28");
    return f.zalacznik ? zest + 10 : zest;
  }
  // The stored KWOTY rows of a form as "box=value" (value in ten-thousandths, NULL for none).
  std::vector<std::string> Wiersze(int pit) {
    kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
    std::vector<std::string> w;
    for (const kalvar::db::Row& r :
         kalvar::db::Statement(db().connection(), "SELECT NR_POLA, KWOTA FROM KWOTY WHERE PIT_ID = ? ORDER BY NR_POLA")
             .setInt(0, pit)
             .open(tr)
             .all())
      w.push_back(std::to_string(r.getInt(0)) + "=" + (r.isNull(1) ? "NULL" : std::to_string(r.getNumeric(1))));
    tr.commit();
    return w;
  }
};

TEST_P(KwotyOdczytane, ASaveOverBoxesSavedByAnotherCopySinceLoadingIsRefusedAndWritesNothing) {
  int zest = 10;
  for (const Forma& f : Formy()) {
    SCOPED_TRACE(f.opis);
    const int pit = Zestaw(f, zest += 100);
    Kwota(pit, f.pole1, "100");
    Kwota(pit, f.pole2, "200");

    const std::unique_ptr<Model> pierwszy = f.nowy();
    const std::unique_ptr<Model> drugi = f.nowy();
    pierwszy->Wczytaj(pit);
    drugi->Wczytaj(pit);
    pierwszy->SetKwota(f.pole1, Currency(300));
    pierwszy->Zapisz();
    const std::vector<std::string> poPierwszym = Wiersze(pit);
    ASSERT_TRUE(Ma(poPierwszym, f.pole1, 300));
    ASSERT_TRUE(Ma(poPierwszym, f.pole2, 200));

    drugi->SetKwota(f.pole2, Currency(400));
    try {
      drugi->Zapisz();
      ADD_FAILURE() << "a save over another copy's save was not refused";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), f.komunikat);
    }
    EXPECT_EQ(Wiersze(pit), poPierwszym);
    EXPECT_EQ(drugi->GetKwota(f.pole2).raw(), 400 * kZl);  // what was typed stays in the model

    // A second refused try changes nothing either.
    EXPECT_THROW(drugi->Zapisz(), std::runtime_error);
    EXPECT_EQ(Wiersze(pit), poPierwszym);

    // The first copy saves again over its own save; opened again, the second sees it and saves.
    pierwszy->SetKwota(f.pole2, Currency(500));
    pierwszy->Zapisz();
    const std::unique_ptr<Model> ponownie = f.nowy();
    ponownie->Wczytaj(pit);
    EXPECT_EQ(ponownie->GetKwota(f.pole1).raw(), 300 * kZl);
    EXPECT_EQ(ponownie->GetKwota(f.pole2).raw(), 500 * kZl);
    ponownie->SetKwota(f.pole2, Currency(400));
    ponownie->Zapisz();
    EXPECT_TRUE(Ma(Wiersze(pit), f.pole2, 400));

    // A box row added or removed by another copy counts as a change too.
    for (const std::string& sql : {"INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", 199, 1)",
                                   "DELETE FROM KWOTY WHERE PIT_ID = " + std::to_string(pit) + " AND NR_POLA = 199"}) {
      SCOPED_TRACE(sql);
      const std::unique_ptr<Model> m = f.nowy();
      m->Wczytaj(pit);
      Exec(sql);
      const std::vector<std::string> przed = Wiersze(pit);
      m->SetKwota(f.pole1, Currency(600));
      EXPECT_THROW(m->Zapisz(), std::runtime_error);
      EXPECT_EQ(Wiersze(pit), przed);
    }
  }
}

using kalvar::test::PoSprawdzeniu;

TEST_P(KwotyOdczytane, AChangeCommittedElsewhereBetweenTheCheckAndTheWritesRefusesTheSaveAndWritesNothing) {
  // Both workstations load the set and type the same box. The other one's save lands after
  // this save's check: committed before this save writes the box, committed while this save
  // waits for the box, or adding the box's row that neither had at the load.
  enum class Drugi { Zmienia, ZmieniaGdyPierwszyCzeka, DodajeWiersz };
  int zest = 30;
  for (const Forma& f : Formy())
    for (const Drugi drugi : {Drugi::Zmienia, Drugi::ZmieniaGdyPierwszyCzeka, Drugi::DodajeWiersz}) {
      SCOPED_TRACE(std::string(f.opis) + " " + std::to_string(static_cast<int>(drugi)));
      const int pit = Zestaw(f, zest += 100);
      // The box both type is the one this save writes last, after the other box it changes.
      const int wspolne = std::max(f.pole1, f.pole2);
      const int inne = std::min(f.pole1, f.pole2);
      Kwota(pit, inne, "100");
      if (drugi != Drugi::DodajeWiersz) Kwota(pit, wspolne, "200");

      const std::unique_ptr<Model> pierwszy = f.nowy();
      pierwszy->Wczytaj(pit);
      kalvar::db::Connection stanowisko = kalvar::db::Connection::attach(db().database());
      const std::string sql = drugi == Drugi::DodajeWiersz
                                  ? "INSERT INTO KWOTY (KWOTA, PIT_ID, NR_POLA) VALUES (700, ?, ?)"
                                  : "UPDATE KWOTY SET KWOTA = 700 WHERE PIT_ID = ? AND NR_POLA = ?";
      pierwszy->SetKwota(inne, Currency(300));
      pierwszy->SetKwota(wspolne, Currency(400));

      std::unique_ptr<kalvar::db::Transaction> tr;
      std::thread zatwierdza;
      const PoSprawdzeniu wtedy([&] {
        tr = std::make_unique<kalvar::db::Transaction>(stanowisko, kalvar::db::Isolation::ReadCommitted);
        kalvar::db::Statement(stanowisko, sql).setInt(0, pit).setInt(1, wspolne).execute(*tr);
        if (drugi != Drugi::ZmieniaGdyPierwszyCzeka) {
          tr->commit();
          return;
        }
        // Held while this save comes to the box, then committed.
        zatwierdza = std::thread([&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          tr->commit();
        });
      });
      try {
        pierwszy->Zapisz();
        ADD_FAILURE() << "a save over another workstation's save was not refused";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), f.komunikat);
      }
      if (zatwierdza.joinable()) zatwierdza.join();
      ASSERT_TRUE(wtedy.Zrobione());
      // Nothing of this save stayed: the other box as loaded, the shared one as the other
      // workstation saved it.
      const std::vector<std::string> teraz = Wiersze(pit);
      EXPECT_TRUE(Ma(teraz, inne, 100));
      EXPECT_TRUE(Ma(teraz, wspolne, 700));
      EXPECT_EQ(pierwszy->GetKwota(wspolne).raw(), 400 * kZl);  // what was typed stays in the model
    }
}

TEST_P(KwotyOdczytane, ANewSetAndAModelsOwnSavesInARowGoThrough) {
  int zest = 20;
  for (const Forma& f : Formy()) {
    SCOPED_TRACE(f.opis);
    const int pit = Zestaw(f, zest += 100);
    ASSERT_TRUE(Wiersze(pit).empty());
    const std::unique_ptr<Model> m = f.nowy();
    m->Wczytaj(pit);
    m->SetKwota(f.pole1, Currency(100));
    m->Zapisz();
    m->SetKwota(f.pole2, Currency(200));
    m->Zapisz();
    m->Zapisz();  // nothing changed: nothing to refuse either
    const std::unique_ptr<Model> ponownie = f.nowy();
    ponownie->Wczytaj(pit);
    EXPECT_EQ(ponownie->GetKwota(f.pole1).raw(), 100 * kZl);
    EXPECT_EQ(ponownie->GetKwota(f.pole2).raw(), 200 * kZl);
  }
}

KALVAR_DATABASE_BACKENDS(KwotyOdczytane);

}  // namespace
