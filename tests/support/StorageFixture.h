#pragma once
// A temporary database with the program's data modules (Tdm, Trw, TZest, Tpom, Ted) connected
// to it, on each backend. Derive a value-parameterised suite from StorageTest and instantiate it
// with KALVAR_DATABASE_BACKENDS(Suite); the modules are also the program's current ones
// (dm(), rw(), zest(), pom(), ed()) while a test runs.
#include <memory>
#include <string>

#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "support/TempDatabase.h"

class StorageTest : public kalvar::test::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        if (IsSkipped()) return;
        dm_ = std::make_unique<Tdm>();
        dm_->Polacz(db().database());
        rw_ = std::make_unique<Trw>(*dm_);
        zest_ = std::make_unique<TZest>(*dm_);
        pom_ = std::make_unique<Tpom>(*dm_);
        ed_ = std::make_unique<Ted>(*dm_);
    }
    void TearDown() override {
        ed_.reset();
        pom_.reset();
        zest_.reset();
        rw_.reset();
        dm_.reset();
        DatabaseTest::TearDown();
    }
    // Statements the data modules sent since the last call.
    kalvar::db::StatementCounts Sent() {
        auto c = dm_->Baza().counts();
        dm_->Baza().resetCounts();
        return c;
    }
    // A set (ZESTAW row) with the given id.
    void NowyZestaw(int id, int rok = 2023) {
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (" + std::to_string(id) + ", " +
                  std::to_string(rok) + ", 'PIT-37', '30')");
    }
    void Zalacznik(int zest, int pit, const char* symbol, const char* rodz, int nr) {
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(zest) + ", " +
                  std::to_string(pit) + ", " + std::to_string(nr) + ", '" + symbol + "', '1', '" + rodz + "')");
    }
    // Entry `nrWpis` of EPITY for the set `zest` as the program writes an answer of the
    // production gateway ("U") to the declaration `nrRefer`, sent on 10.04.2024.
    void OdpowiedzBramki(int nrWpis, int zest, const std::string& nrRefer, int status, const std::string& odpowiedz) {
        recEPity r;
        r.Nr_Wpis = nrWpis;
        r.Zest_Id = zest;
        r.Nr_Refer = nrRefer;
        r.Rodz = "U";
        r.Status = status;
        r.Xml_Answ = odpowiedz;
        r.Data_Wysl = *kalvar::Date::fromYmd(2024, 4, 10);
        ed_->ZapiszEPity(r);
    }

    std::unique_ptr<Tdm> dm_;
    std::unique_ptr<Trw> rw_;
    std::unique_ptr<TZest> zest_;
    std::unique_ptr<Tpom> pom_;
    std::unique_ptr<Ted> ed_;
};
