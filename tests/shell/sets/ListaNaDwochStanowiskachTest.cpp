// The list of return sets on two workstations of one database, each a copy of the program with
// its own connection, data modules and list (Stanowisko): what one workstation's list writes
// after an attachment's window closes (the amount to pay, derived from the stored forms) is no
// change of the return, so the return's window open on the other workstation since before
// saves its own change over it; and once that window closes, its list leaves the amount the
// stored forms now make. The windows are stand-ins that do with the models what a window's
// boxes, dialogs and "Zapisz" do. On each database backend.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/storage/dm.h"
#include "model/TworzPIT.h"
#include "model/attachments/pitd/uPitD_31.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/basic/uPit37_30.h"
#include "model/pit36/uPit36_31.h"
#include "shell/sets/FormWindows.h"
#include "shell/sets/ZeznaniaFrm.h"
#include "support/Stanowisko.h"
#include "support/StorageFixture.h"

namespace {

using namespace kalvar;
using test::Stanowisko;

// What the stand-in windows do while they are open, with the form id they were opened on.
std::function<void(int)> g_zeznanie, g_zalacznik;

struct OknoZeznania {
    void Edit(int id) {
        if (g_zeznanie) g_zeznanie(id);
    }
};
struct OknoZalacznika {
    void Edit(int id) {
        if (g_zalacznik) g_zalacznik(id);
    }
};

class ListaNaDwochStanowiskach : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped()) return;
        db().exec("UPDATE GENER SET NEXT_ID = 100000");
        RokPodatkowy = 2023;
        RejestrujOkno<OknoZeznania>(form::PIT37, "30");
        RejestrujOkno<OknoZeznania>(form::PIT36, "31");
        RejestrujOkno<OknoZalacznika>(form::PITO, "28");
        RejestrujOkno<OknoZalacznika>(form::PITD, "31");
        A = std::make_unique<Stanowisko>(db().database());
        B = std::make_unique<Stanowisko>(db().database());
    }
    void TearDown() override {
        g_zeznanie = g_zalacznik = nullptr;
        listaA.reset();
        listaB.reset();
        A.reset();
        B.reset();
        WyrejestrujOkno(form::PIT37, "30");
        WyrejestrujOkno(form::PIT36, "31");
        WyrejestrujOkno(form::PITO, "28");
        WyrejestrujOkno(form::PITD, "31");
        StorageTest::TearDown();
    }

    // A jointly filed return of 2023 (`glowny`: "PIT-37" or "PIT-36") with revenue that leaves
    // tax to pay, its PIT/O (zest + 1) with box 27 filled and its PIT/D (zest + 2), every form
    // saved once on A, and each workstation's list opened.
    void Zestaw(int zest, const std::string& glowny) {
        const std::string z = std::to_string(zest);
        const bool pit36 = glowny == "PIT-36";
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, PITD, NAZWISKO_POD, IMIE_POD) "
                  "VALUES (" + z + ", 2023, '" + glowny + "', '" + (pit36 ? "31" : "30") + "', 1, 1, 'T', 'NOWAK', 'ANNA')");
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                  std::to_string(zest + 1) + ", 1, 'PIT/O', '28', 'P')");
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                  std::to_string(zest + 2) + ", 1, 'PIT/D', '31', 'P')");
        db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(zest + 1) + ", 27, 550)");
        if (!pit36) db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + z + ", 52, 100000)");
        A->Robi([&] {
            Wczytany<TPitO_28>(zest + 1)->Zapisz();
            Wczytany<TPitD_31>(zest + 2)->Zapisz();
            if (pit36) {
                auto m = Wczytany<TPit36_31>(zest);
                m->SetPolePL(1, recKwota{Currency(200000), false});
                m->Zapisz();
            } else {
                Wczytany<TPit37_30>(zest)->Zapisz();
            }
            ZapiszDoZaplatyZestawu(zest);
        });
        listaA = Lista(*A);
        listaB = Lista(*B);
    }
    // The list of sets opened on workstation `kto`.
    static std::unique_ptr<TZeznaniaFrm> Lista(Stanowisko& kto) {
        return kto.Robi([] {
            auto l = std::make_unique<TZeznaniaFrm>();
            l->Przygotuj();
            return l;
        });
    }
    // The model of a stored form, loaded.
    template <class Model>
    static std::unique_ptr<Model> Wczytany(int pitId) {
        auto m = std::make_unique<Model>();
        m->Wczytaj(pitId);
        return m;
    }
    // The list of `kto` on set `zest` and its attachment `pitId`, and its window opened
    // ("Popraw").
    static void PoprawZalacznik(Stanowisko& kto, TZeznaniaFrm& lista, int zest, int pitId) {
        kto.Robi([&] {
            lista.IdzDoZestawu(lista.Zestawy().rowOf(zest));
            for (int row = 0; row < lista.Zalaczniki().rowCount(); ++row) {
                lista.IdzDoZalacznika(row);
                if (lista.BiezacyZalacznik() && lista.BiezacyZalacznik()->Pit_Id == pitId) {
                    lista.PoprawZalaczBtnClick();
                    return;
                }
            }
            ADD_FAILURE() << "no attachment " << pitId << " in the list";
        });
    }
    long long Kwota(int pitId, int pole) {
        return db().scalar("SELECT CAST(KWOTA AS BIGINT) FROM KWOTY WHERE PIT_ID = " + std::to_string(pitId) +
                           " AND NR_POLA = " + std::to_string(pole));
    }
    long long DoZaplaty(int zest) {
        return db().scalar("SELECT CAST(DO_ZAPLATY AS BIGINT) FROM ZESTAW WHERE ZEST_ID = " + std::to_string(zest));
    }
    // What the set's stored forms make the amount to pay now, in złoty.
    long long Wyliczona(int zest) {
        return A->Robi([&] { return TworzPitGL(zest)->KwotaDoZaplaty().raw() / 10000; });
    }

    std::unique_ptr<Stanowisko> A, B;
    std::unique_ptr<TZeznaniaFrm> listaA, listaB;
};

// What the attachment's window on B changes, the box it leaves changed, and the change A's
// window of the return makes meanwhile.
struct ZmianaZalacznika {
    const char* opis;
    const char* glowny;
    int zalacznik;                        // the form id less the set's
    std::function<void(int zest)> zmien;  // on B, in the attachment's window
    int pole;
    long long wartosc;
};

// B changes an attachment so that the tax due moves and its window closes; A's return window,
// open since before, then saves a change of its own: it goes through, both changes stay, and
// after A's window closes the set holds what the stored forms leave to pay.
TEST_P(ListaNaDwochStanowiskach, AnAttachmentSavedOnOneWorkstationNeverRefusesTheReturnOpenOnTheOther) {
    const ZmianaZalacznika zmiany[] = {
        {"a box of the PIT/O", "PIT-37", 1,
         [](int zest) {
             auto m = Wczytany<TPitO_28>(zest + 1);
             m->SetKwota(27, Currency(600));
             m->Zapisz();
         },
         27, 600},
        {"the rehabilitation dialog of the PIT/O", "PIT-37", 1,
         [](int zest) {
             auto m = Wczytany<TPitO_28>(zest + 1);
             recOdlRehab r;
             r.Lim[0] = Currency(2000);
             dm().WriteOdl_Rehab(zest + 1, 23, zest, "P", r);
             m->SetKwota(23, Currency(2000));
             m->Zapisz();
         },
         23, 2000},
        {"the deduction from tax of the PIT/D", "PIT-36", 2,
         [](int zest) {
             auto m = Wczytany<TPitD_31>(zest + 2);
             m->SetKwota(27, Currency(300));  // what is left to deduct (box 31) with it
             m->Zapisz();
         },
         27, 300},
    };
    int zest = 1000;
    for (const ZmianaZalacznika& z : zmiany) {
        SCOPED_TRACE(z.opis);
        const bool pit36 = std::string(z.glowny) == "PIT-36";
        Zestaw(zest += 100, z.glowny);
        const long long przed = DoZaplaty(zest);
        ASSERT_EQ(przed, Wyliczona(zest));
        std::string blad;
        long long poZalaczniku = 0;
        g_zeznanie = [&](int id) {
            // A's window of the return, open while B works: its own change is more revenue.
            std::unique_ptr<TPit36_31> pit36Okno;
            std::unique_ptr<TPit37_30> pit37Okno;
            if (pit36)
                pit36Okno = Wczytany<TPit36_31>(id);
            else
                pit37Okno = Wczytany<TPit37_30>(id);
            g_zalacznik = [&](int pitId) { z.zmien(pitId - z.zalacznik); };
            PoprawZalacznik(*B, *listaB, zest, zest + z.zalacznik);
            poZalaczniku = DoZaplaty(zest);
            try {
                if (pit36) {
                    pit36Okno->SetPolePL(1, recKwota{Currency(201000), false});
                    pit36Okno->Zapisz();
                } else {
                    pit37Okno->SetKwota(52, Currency(101000));
                    pit37Okno->Zapisz();
                }
            } catch (const std::exception& e) {
                blad = e.what();
            }
        };
        A->Robi([&] {
            listaA->IdzDoZestawu(listaA->Zestawy().rowOf(zest));
            listaA->EditBtnClick();
        });
        EXPECT_EQ(blad, "");
        EXPECT_EQ(Kwota(zest + z.zalacznik, z.pole), z.wartosc);
        // B's list left what its attachment made, and A's list what both changes make.
        EXPECT_NE(poZalaczniku, przed);
        EXPECT_NE(DoZaplaty(zest), poZalaczniku);
        EXPECT_EQ(DoZaplaty(zest), Wyliczona(zest));
        A->Robi([&] {
            if (pit36) {
                recKwota przychod;
                Wczytany<TPit36_31>(zest)->GetPolePL(1, przychod);
                EXPECT_EQ(przychod.Kwota, Currency(201000));
            } else {
                EXPECT_EQ(Kwota(zest, 52), 101000);
            }
        });
    }
}

KALVAR_DATABASE_BACKENDS(ListaNaDwochStanowiskach);

}  // namespace
