// The reads of one user action in one read-only transaction, rows asked for again read once,
// writes inside such an action still committed; carried amounts and the keys of a year's sets
// found as the engine finds them; ids taken by two workstations at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "support/StorageFixture.h"

namespace {

class ActionReads : public StorageTest {};

TEST_P(ActionReads, AnActionsReadsRunInOneReadOnlyTransactionAndTheHeaderIsReadOnce) {
    NowyZestaw(7);
    Zalacznik(7, 70, "PIT/O", "P", 1);
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (70, 5, 12.5)");
    dm_->Baza().resetCounts();
    {
        kalvar::ReadScope odczyt(*dm_);
        kalvar::ReadScope wewnatrz(*dm_);  // a nested scope changes nothing
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dm_->Zestaw_Info(7)->getInt("ROK"), 2023);
        EXPECT_EQ(dm_->GetPitId(7, "PIT/O", 1, "P"), 70);
        rw_->OpenKwoty(70);
        EXPECT_EQ(rw_->ReadKwota(70, 5).Kwota.raw(), 125000);
        rw_->CloseKwoty();
        EXPECT_EQ(dm_->OpenZalacz(7).size(), 1u);
        EXPECT_FALSE(dm_->Zestaw_Info(8));
        EXPECT_FALSE(dm_->Zestaw_Info(8));
    }
    EXPECT_EQ(dm_->Baza().transactionCounts().started, 1);
    EXPECT_EQ(dm_->Baza().transactionCounts().readOnly, 1);
    EXPECT_EQ(dm_->Baza().counts().select, 5);  // each header once, the missing one too
    EXPECT_EQ(dm_->Baza().counts().writes(), 0);

    // Outside an action every read is its own, and sees what was committed since.
    db().exec("UPDATE ZESTAW SET ROK = 2022 WHERE ZEST_ID = 7");
    dm_->Baza().resetCounts();
    EXPECT_EQ(dm_->Zestaw_Info(7)->getInt("ROK"), 2022);
    EXPECT_EQ(dm_->Zestaw_Info(7)->getInt("ROK"), 2022);
    EXPECT_EQ(dm_->Baza().counts().select, 2);
}

TEST_P(ActionReads, WritesInsideAnActionAreCommittedAndWhatWasKeptIsReadAgain) {
    NowyZestaw(7);
    {
        kalvar::ReadScope odczyt(*dm_);
        EXPECT_EQ(dm_->Zestaw_Info(7)->getString("URZAD"), "");
        zest_->SetUrzad(7, "URZĄD SKARBOWY");  // a write of its own, committed at once
        EXPECT_EQ(dm_->Zestaw_Info(7)->getString("URZAD"), "URZĄD SKARBOWY");
        dm_->WriteNotatki(7, "notatka");
        EXPECT_EQ(dm_->ReadNotatki(7), "notatka");
        {
            kalvar::SaveScope zapis(*dm_);  // a save inside an action writes in its own transaction
            rw_->OpenKwoty(7);
            rw_->WriteKwota(7, 1, recKwota{Currency(3), false});
            rw_->CloseKwoty();
            zapis.Commit();
        }
        rw_->OpenKwoty(7);
        EXPECT_EQ(rw_->ReadKwota(7, 1).Kwota.raw(), 30000);
        rw_->CloseKwoty();
    }
    EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 7 AND NR_POLA = 1"), 3);
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE URZAD = 'URZĄD SKARBOWY' AND NOTATKI IS NOT NULL"), 1);
}

TEST_P(ActionReads, CarriedAmountsReadTogetherAnswerAsOneByOne) {
    NowyZestaw(7);
    NowyZestaw(8);
    struct Wiersz {
        int pit;
        const char* symbol;
        int nr;
        const char* rodz;
        int pole;
        const char* kwota;
    } const wiersze[] = {
        {30, "PIT/D", 1, "P", 12, "5"},   {20, "PIT/D", 1, "P", 12, "7"},  // the lower form id counts
        {10, "PIT/D ", 1, "P", 14, "3"},                                    // trailing blanks do not
        {20, "PIT/D", 2, "P", 12, "9"},   {20, "PIT/D", 1, "M", 12, "11.5"}, {20, "PIT/O", 1, "P", 12, "13"},
    };
    for (const Wiersz& w : wiersze)
        db().exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (7, " +
                  std::to_string(w.pit) + ", '" + w.symbol + "', " + std::to_string(w.nr) + ", '" + w.rodz + "', " +
                  std::to_string(w.pole) + ", " + w.kwota + ")");
    db().exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (8, 1, 'PIT/D', 1, 'P', 13, 99)");
    struct Pytanie {
        const char* symbol;
        int nr;
        const char* rodz;
        int pole;
        std::int64_t grosze;
    } const pytania[] = {
        {"PIT/D", 1, "P", 12, 700}, {"PIT/D", 1, "P", 14, 300}, {"PIT/D ", 1, "P", 14, 300}, {"PIT/D", 2, "P", 12, 900},
        {"PIT/D", 1, "M", 12, 1150}, {"PIT/O", 1, "P", 12, 1300}, {"pit/d", 1, "P", 12, 0}, {"PIT/D", 1, "P", 13, 0},
        {"PIT/D", 3, "P", 12, 0},
    };
    for (const Pytanie& p : pytania) {
        SCOPED_TRACE(std::string(p.symbol) + " " + std::to_string(p.nr) + p.rodz + " " + std::to_string(p.pole));
        EXPECT_EQ(dm_->GetKwotaPrzenies(7, p.symbol, p.nr, p.rodz, p.pole).raw(), p.grosze * 100);
    }
    dm_->Baza().resetCounts();
    {
        kalvar::ReadScope odczyt(*dm_);
        for (const Pytanie& p : pytania) {
            SCOPED_TRACE(std::string("in one action: ") + p.symbol + " " + std::to_string(p.nr) + p.rodz + " " +
                         std::to_string(p.pole));
            EXPECT_EQ(dm_->GetKwotaPrzenies(7, p.symbol, p.nr, p.rodz, p.pole).raw(), p.grosze * 100);
        }
    }
    EXPECT_EQ(dm_->Baza().counts().select, 1);
}

TEST_P(ActionReads, TheFormsOfASetAreReadTogetherAndAnswerAsEachAlone) {
    NowyZestaw(7);
    NowyZestaw(8);
    Zalacznik(7, 70, "PIT/O", "P", 2);
    Zalacznik(7, 71, "PIT/O", "P", 1);
    Zalacznik(7, 72, "PIT/D", "M", 1);
    Zalacznik(8, 80, "PIT/O", "P", 1);
    for (const char* v : {"(7, 1, 1.5)", "(7, 2, NULL)", "(70, 1, 2)", "(71, 5, 3)", "(80, 1, 9)"})
        db().exec(std::string("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES ") + v);
    db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (70, 3, 'x')");
    const int formy[] = {70, 7, 72, 71, 80, 99};
    // What each form reads on its own, outside an action.
    auto odczyt = [&] {
        std::vector<std::string> w;
        for (int f : formy) {
            rw_->OpenTekstyKwoty(f);
            std::string t = std::to_string(f) + ":";
            for (const auto& [n, k] : rw_->StanKwot()) t += std::to_string(n) + "=" + (k ? std::to_string(*k) : "null") + ",";
            t += rw_->ReadTekst(f, 3) + "|" + std::to_string(rw_->ReadKwota(80, 1).Kwota.raw());
            rw_->CloseTekstyKwoty();
            recZalacz z;
            dm_->GetZalacz(f, z);
            t += "|" + std::to_string(z.Zest_Id) + z.Symbol + z.Rodz + std::to_string(z.Nr_Zal);
            w.push_back(t);
        }
        std::vector<std::string> lista;
        dm_->GetListaZal(lista, 7, "PIT/O", "P");
        w.push_back(::testing::PrintToString(lista));
        w.push_back(std::to_string(dm_->GetPitId(7, "PIT/D", 1, "M")) + " " + std::to_string(dm_->GetPitId(7, "PIT/D", 1, "P")));
        return w;
    };
    const std::vector<std::string> osobno = odczyt();
    EXPECT_EQ(osobno[0], "70:1=20000,x|90000|7PIT/OP2");
    EXPECT_EQ(osobno[1], "7:1=15000,2=null,|90000|00");
    EXPECT_EQ(osobno[6], ::testing::PrintToString(std::vector<std::string>{"71", "70"}));
    dm_->Baza().resetCounts();
    {
        kalvar::ReadScope akcja(*dm_);
        EXPECT_EQ(odczyt(), osobno);
    }
    // Per set (7, 8 and the form 99 of no set): its forms, its amounts and its texts once each;
    // box 80/1 is looked up on its own only while its set is not read yet (forms 70, 7, 72, 71).
    EXPECT_EQ(dm_->Baza().counts().select, 3 * 3 + 4);
}

TEST_P(ActionReads, TheKeysOfAYearsSetsAgreeWithTheLookUpOfOneSet) {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD, NIP_PES_POD) VALUES "
              "(1, 2023, 'PIT-37', '30', 'NOWAK', 'JAN', '123')");
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, IMIE_POD) VALUES (2, 2023, 'PIT-37', '30', 'EWA')");
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD, NIP_PES_POD) VALUES "
              "(3, 2023, 'PIT-36', '30', 'KOWAL ', 'ADAM', '9')");
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD, NIP_PES_POD) VALUES "
              "(4, 2022, 'PIT-37', '29', 'ŻAK', 'OLA', '5')");
    struct Przypadek {
        const char *glowny, *nazwisko, *imie, *nip;
        bool jest;
    } const przypadki[] = {
        {"PIT-37", "NOWAK", "JAN", "123", true},  {"PIT-37", "NOWAK", "JAN", "124", false},
        {"PIT-36", "NOWAK", "JAN", "123", false}, {"PIT-37", "nowak", "JAN", "123", false},
        {"PIT-37", "", "EWA", "", true},          {"PIT-37", "", "EWA", "0", false},
        {"PIT-36", "KOWAL", "ADAM", "9", true},   {"PIT-36", "KOWAL  ", "ADAM", "9", true},
        {"PIT-37", "ŻAK", "OLA", "5", false},     {"PIT-37", "NOWAK\x1f", "JAN", "123", false},
    };
    const auto klucze = dm_->KluczeZestawow(2023);
    EXPECT_EQ(klucze.size(), 3u);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.glowny) + "|" + p.nazwisko + "|" + p.imie + "|" + p.nip);
        EXPECT_EQ(dm_->JestZestaw(p.glowny, p.nazwisko, p.imie, p.nip, 2023), p.jest);
        EXPECT_EQ(klucze.contains(Tdm::KluczZestawu(p.glowny, p.nazwisko, p.imie, p.nip)), p.jest);
    }
}

TEST_P(ActionReads, ReadsOutsideAnActionTakeNoWriteTransactionWhileWritesStillDo) {
    NowyZestaw(7);
    Zalacznik(7, 70, "PIT/O", "P", 1);
    db().exec("INSERT INTO PODPIS (NIP_PES, ROK, KWOTA) VALUES ('123', 2023, 12.5)");
    kalvar::db::Connection& baza = dm_->Baza();
    // Single look-ups of windows and checks, each outside any action.
    const std::vector<std::pair<const char*, std::function<void()>>> odczyty{
        {"header", [&] { EXPECT_EQ(dm_->Zestaw_Info(7)->getInt("ROK"), 2023); }},
        {"notes", [&] { EXPECT_EQ(dm_->ReadNotatki(7), ""); }},
        {"filed", [&] { EXPECT_FALSE(dm_->ZestawWyslany(7)); }},
        {"signature amount", [&] { EXPECT_EQ(dm_->GetKwotaPodpis(2023, "123").raw(), 125000); }},
        {"attachments", [&] { EXPECT_EQ(dm_->OpenZalacz(7).size(), 1u); }},
        {"form id", [&] { EXPECT_EQ(dm_->GetPitId(7, "PIT/O", 1, "P"), 70); }},
        {"box values",
         [&] {
             rw_->OpenKwoty(70);
             EXPECT_TRUE(rw_->ReadKwota(70, 5).Pusta);
             rw_->CloseKwoty();
         }},
        {"gateway rows", [&] { EXPECT_TRUE(ed_->OpenEPity(7).empty()); }},
        {"PIT/O limits", [&] { EXPECT_FALSE(dm_->ReadDla_PitO(7)); }},
        {"header column unchanged", [&] { zest_->SetUrzad(7, ""); }},
    };
    for (const auto& [co, odczyt] : odczyty) {
        SCOPED_TRACE(co);
        baza.resetCounts();
        odczyt();
        EXPECT_GE(baza.transactionCounts().started, 1);
        EXPECT_EQ(baza.transactionCounts().readWrite(), 0);
        EXPECT_EQ(baza.counts().writes(), 0);
    }
    // A write reads the stored row first and writes in a read-write transaction of its own: the
    // row, and the stamps of the set's PIT/O, whose windows show the limits.
    const recDlaPitO limity{Currency(1), Currency(2), Currency(3)};
    baza.resetCounts();
    dm_->WriteDla_PitO(7, limity);
    EXPECT_EQ(baza.transactionCounts().readWrite(), 1);
    EXPECT_EQ(baza.counts().writes(), 2);
    EXPECT_EQ(db().scalar("SELECT MAX_OD_PODAT FROM DLA_PITO WHERE ZEST_ID = 7"), 3);
    baza.resetCounts();
    dm_->WriteDla_PitO(7, limity);  // the same values: nothing to write
    EXPECT_EQ(baza.transactionCounts().readWrite(), 0);
    EXPECT_EQ(baza.counts().writes(), 0);
    zest_->SetUrzad(7, "URZĄD");
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE URZAD = 'URZĄD'"), 1);
    EXPECT_EQ(dm_->ReadDla_PitO(7)->Max_Od_Podat.raw(), Currency(3).raw());
}

TEST_P(ActionReads, TheListMarksEachSetByItsNewestGatewayRowAndReadsOnlyTheRefusalsDescriptions) {
    const auto zestaw = [&](int id, const char* nazwisko, int rok = 2023, const char* nrRefer = "") {
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, WYSLANO, NR_REFER) VALUES (" +
                  std::to_string(id) + ", " + std::to_string(rok) + ", 'PIT-37', '30', '" + nazwisko + "', 'N', '" +
                  nrRefer + "')");
    };
    const auto wpis = [&](int nr, int zest, int status, const char* opis) {
        db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, DATA_WYSL) VALUES (" +
                  std::to_string(nr) + ", " + std::to_string(zest) + ", 'R" + std::to_string(nr) + "', 'U', " +
                  std::to_string(status) + ", '" + opis + "', '2024-04-10')");
    };
    zestaw(1, "ADAMSKI");  // never sent
    zestaw(2, "BAK", 2023, "R10");  // refused after an accepted sending
    zestaw(3, "CIS");      // refused once, then sent again and still in progress
    zestaw(4, "DUDA");     // refused, its row written before the other sets' rows
    zestaw(5, "ADAMSKI", 2022);
    wpis(1, 4, 450, "Błąd struktury");
    wpis(10, 2, 200, "Przyjęto");
    wpis(11, 2, 401, "Błąd podpisu");
    wpis(12, 3, 402, "Stary błąd");
    wpis(13, 3, 302, "W toku");
    wpis(14, 5, 401, "Inny rok");
    struct Oczekiwany {
        int zest, status;
        const char *znak, *opis;
    } const oczekiwane[] = {
        {1, 0, "", ""},
        {2, 401, "\u2713\u2713\u2717",
         "Deklaracja odrzucona przez bramkę (status 401): Błąd podpisu\nWcześniejsza wysyłka została przyjęta "
         "(numer referencyjny R10)."},
        {3, 302, "\u2713", ""},
        {4, 450, "\u2717", "Deklaracja odrzucona przez bramkę (status 450): Błąd struktury"},
    };
    dm_->Baza().resetCounts();
    const auto lista = dm_->OpenZestawy(2023);
    EXPECT_EQ(dm_->Baza().counts().select, 2);  // the list, then the descriptions of its refusals
    ASSERT_EQ(lista.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        SCOPED_TRACE(lista[i].Nazwisko_Pod);
        EXPECT_EQ(lista[i].Zest_Id, oczekiwane[i].zest);
        EXPECT_EQ(lista[i].Ost_Status, oczekiwane[i].status);
        EXPECT_EQ(lista[i].eStatus, oczekiwane[i].znak);
        EXPECT_EQ(lista[i].eStatusOpis, oczekiwane[i].opis);
    }
    // Without a refusal to show, the list is one statement.
    db().exec("DELETE FROM EPITY WHERE STATUS BETWEEN 400 AND 499");
    dm_->Baza().resetCounts();
    const auto bez = dm_->OpenZestawy(2023);
    EXPECT_EQ(dm_->Baza().counts().select, 1);
    ASSERT_EQ(bez.size(), 4u);
    EXPECT_EQ(bez[1].Ost_Status, 200);
    EXPECT_EQ(bez[1].eStatusOpis, "");
    EXPECT_EQ(bez[3].Ost_Status, 0);
}

// A send answered with an HTTP error after a send left without an answer: the list names the
// newest such error of the set, only when it came after that send, and reads it with the other
// descriptions.
TEST_P(ActionReads, TheListNamesTheHttpErrorThatFollowedASendWithoutAnAnswer) {
    const auto wpis = [&](int nr, int zest, const std::string& opis) {
        recEPity r;
        r.Nr_Wpis = nr;
        r.Zest_Id = zest;
        r.Rodz = "U";
        r.Opis_Stat = opis;
        r.Data_Wysl = *kalvar::Date::fromYmd(2024, 4, 10);
        ed_->ZapiszEPity(r);
    };
    const std::string bezOdpowiedzi = "Brak odpowiedzi bramki: odpowiedź nie dotarła";
    const std::string http502 = "Bramka odpowiedziała błędem HTTP: HTTP/1.1 502 Bad Gateway";
    const std::string http503 = "Bramka odpowiedziała błędem HTTP: HTTP/1.1 503 Service Unavailable";
    for (int z : {1, 2, 3}) NowyZestaw(z);
    wpis(10, 2, http502);  // before set 2's send without an answer
    wpis(11, 1, bezOdpowiedzi);
    wpis(12, 2, bezOdpowiedzi);
    wpis(13, 1, http502);
    wpis(14, 3, http503);  // set 3 has an HTTP error only
    wpis(15, 1, http503);
    dm_->Baza().resetCounts();
    const auto lista = dm_->OpenZestawy(2023);
    EXPECT_EQ(dm_->Baza().counts().select, 2);  // the list, then the descriptions
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].eStatus, "?");
    EXPECT_EQ(lista[0].eStatusOpis, "Ostatnia wysyłka: " + http503 +
                                        ".\nWcześniejsza wysyłka pozostała bez odpowiedzi bramki: mogła dotrzeć do "
                                        "Ministerstwa, jej stan jest nieznany.");
    EXPECT_EQ(lista[1].eStatus, "?");
    EXPECT_EQ(lista[1].eStatusOpis, Ted::kOpisBezOdpowiedzi);
    EXPECT_EQ(lista[2].eStatus, "");
    EXPECT_EQ(lista[2].eStatusOpis, "");
    // The one set's row reads the same.
    EXPECT_EQ(dm_->ZestawListy(1)->eStatusOpis, lista[0].eStatusOpis);
    EXPECT_EQ(dm_->ZestawListy(2)->eStatusOpis, Ted::kOpisBezOdpowiedzi);
}

TEST_P(ActionReads, TwoWorkstationsTakingIdsAtOnceNeverShareOneAndLoseNone) {
    // Two workstations on the one database make sets at once, with ids from blocks and one by
    // one, each set saved in a transaction of its own.
    constexpr int kZestawow = 60;
    std::vector<std::unique_ptr<Tdm>> stanowiska;
    for (int i = 0; i < 2; ++i) {
        stanowiska.push_back(std::make_unique<Tdm>());
        stanowiska.back()->Polacz(db().database());
    }
    std::vector<int> ids[2];
    std::string bledy[2];
    auto praca = [&](int k) {
        Tdm& d = *stanowiska[static_cast<std::size_t>(k)];
        try {
            kalvar::IdBlock blok(d, 8);
            for (int i = 0; i < kZestawow; ++i) {
                const int id = i % 5 == 4 ? d.NextId() : blok.Next();
                kalvar::SaveScope zapis(d);
                d.Prepared("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (?, 2023, 'PIT-37', '30')")
                    .setInt(0, id)
                    .execute(*d.SaveTransaction());
                zapis.Commit();
                ids[k].push_back(id);
            }
        } catch (const std::exception& e) {
            bledy[k] = e.what();
        }
    };
    std::thread a(praca, 0), b(praca, 1);
    a.join();
    b.join();
    EXPECT_EQ(bledy[0], "");
    EXPECT_EQ(bledy[1], "");
    std::set<int> wszystkie(ids[0].begin(), ids[0].end());
    wszystkie.insert(ids[1].begin(), ids[1].end());
    EXPECT_EQ(wszystkie.size(), 2u * kZestawow);
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW"), 2 * kZestawow);
    ASSERT_FALSE(wszystkie.empty());
    EXPECT_GT(db().scalar("SELECT NEXT_ID FROM GENER"), *wszystkie.rbegin());
    stanowiska.clear();
}

KALVAR_DATABASE_BACKENDS(ActionReads);

}  // namespace
