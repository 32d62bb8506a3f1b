#include "core/storage/dm.h"

#include "core/dictionaries/rokPliki.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "core/Bledy.h"
#include "core/IniFile.h"
#include "core/StrFun.h"
#include "core/storage/PolishOrder.h"
#include "core/storage/ed.h"
#include "platform/Text.h"

using kalvar::Date;
using kalvar::db::Isolation;
using kalvar::db::Row;
using kalvar::db::Statement;
using kalvar::db::Transaction;

// A text compared with a column in a look-up is bound as CAST(? AS VARCHAR(8191)): a value longer
// than the column (an identifier typed too long) then simply finds no row, where a parameter of
// the column's own width would fail the statement.

namespace {

Tdm* g_dm = nullptr;

// Whether a wait for a row, begun at `od` and ended by a lock conflict, ran out with the row
// still held. The engine says alike that the holder ended and that the wait ran out, and the
// wait runs out in the last second of the lock timeout: a conflict sooner than that was the
// holder's end, and the write may be tried again.
bool CzekanieMinelo(Tdm& dm, std::chrono::steady_clock::time_point od) {
    return std::chrono::steady_clock::now() - od >= std::chrono::seconds(dm.Baza().lockTimeout() - 1);
}

recKwotaZG kwotaZG(const Row& r) {
    recKwotaZG w;
    w.Przych = KwotaWiersza(r, "PRZYCH", &w.Pominiete);
    w.Koszty = KwotaWiersza(r, "KOSZTY", &w.Pominiete);
    w.Amortyz = KwotaWiersza(r, "AMORTYZ", &w.Pominiete);
    return w;
}

recKwota kwotaOf(const Row& r, const char* col) {
    recKwota k;
    k.Pusta = r.isNull(col);
    k.Kwota = Currency::fromRaw(r.getNumeric(col));
    return k;
}

Currency amountOf(const Row& r, const char* col) { return Currency::fromRaw(r.getNumeric(col)); }

// The twelve monthly columns of KWOTY_MIES (and of ODL_REHAB's medicines).
const char* const kMiesiace[12] = {"MS_01", "MS_02", "MS_03", "MS_04", "MS_05", "MS_06",
                                   "MS_07", "MS_08", "MS_09", "MS_10", "MS_11", "MS_12"};

recKwotyMies miesiaceWiersza(const Row& r) {
    recKwotyMies m;
    for (int i = 0; i < 12; ++i) m.Ms[i] = kwotaOf(r, kMiesiace[i]);
    return m;
}

std::vector<kalvar::DbColumn> kolumnyMiesiecy(const recKwotyMies& v) {
    std::vector<kalvar::DbColumn> k;
    for (int i = 0; i < 12; ++i) k.push_back(kalvar::DbColumn::kwota(kMiesiace[i], v.Ms[i]));
    return k;
}

// Monthly amounts as they are stored: an empty month without an amount is null.
bool teSameMiesiace(const std::optional<recKwotyMies>& a, const std::optional<recKwotyMies>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    const auto zapisana = [](const recKwota& k) {
        return k.Pusta && k.Kwota.raw() == 0 ? std::optional<std::int64_t>() : std::optional<std::int64_t>(k.Kwota.raw());
    };
    for (int i = 0; i < 12; ++i)
        if (zapisana(a->Ms[i]) != zapisana(b->Ms[i])) return false;
    return true;
}

// The value columns of ODL_REHAB that the program keeps besides the months (LIM_4, LIM_5,
// NIE_LIM_4, NIE_LIM_5, OPIS_4 and OPIS_5 are never used).
const char* const kRehabLim[3] = {"LIM_1", "LIM_2", "LIM_3"};
const char* const kRehabNieLim[3] = {"NIE_LIM_1", "NIE_LIM_2", "NIE_LIM_3"};
const char* const kRehabOpis[3] = {"OPIS_1", "OPIS_2", "OPIS_3"};

recOdlRehab rehabilitacjaWiersza(const Row& r) {
    recOdlRehab v;
    for (int m = 0; m < 12; ++m) v.Ms[m] = amountOf(r, kMiesiace[m]);
    for (int i = 0; i < 3; ++i) {
        v.Lim[i] = amountOf(r, kRehabLim[i]);
        v.NieLim[i] = amountOf(r, kRehabNieLim[i]);
        v.Opis[i] = r.getString(kRehabOpis[i]);
    }
    return v;
}

// The row as it is written: a description cut to the 50 characters of its column.
std::vector<kalvar::DbColumn> kolumnyRehabilitacji(const recOdlRehab& v) {
    using kalvar::DbColumn;
    std::vector<DbColumn> k;
    for (int m = 0; m < 12; ++m) k.push_back(DbColumn::numeric(kMiesiace[m], v.Ms[m]));
    for (int i = 0; i < 3; ++i) k.push_back(DbColumn::numeric(kRehabLim[i], v.Lim[i]));
    for (int i = 0; i < 3; ++i) k.push_back(DbColumn::numeric(kRehabNieLim[i], v.NieLim[i]));
    for (int i = 0; i < 3; ++i) k.push_back(DbColumn::text(kRehabOpis[i], kalvar::leftChars(v.Opis[i], 50)));
    return k;
}

bool teSameRehabilitacje(const std::optional<recOdlRehab>& a, const std::optional<recOdlRehab>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    for (int m = 0; m < 12; ++m)
        if (a->Ms[m].raw() != b->Ms[m].raw()) return false;
    for (int i = 0; i < 3; ++i)
        if (a->Lim[i].raw() != b->Lim[i].raw() || a->NieLim[i].raw() != b->NieLim[i].raw() ||
            kalvar::leftChars(a->Opis[i], 50) != kalvar::leftChars(b->Opis[i], 50))
            return false;
    return true;
}

// The items of breakdowns, with the columns skladWiersza reads; the condition follows.
const std::string kSkladSum = "SELECT WPIS_ID, PIT_ID, NR_POLA, KWOTA, OPIS FROM SKLAD_SUM WHERE ";

recSkladSum skladWiersza(const Row& r) {
    return {r.getInt("WPIS_ID"), r.getInt("PIT_ID"), r.getInt("NR_POLA"), amountOf(r, "KWOTA"), r.getString("OPIS")};
}

// The items of a breakdown, whatever their order.
bool teSameSklady(std::vector<recSkladSum> a, std::vector<recSkladSum> b) {
    const auto wgId = [](const recSkladSum& x, const recSkladSum& y) { return x.Wpis_Id < y.Wpis_Id; };
    std::sort(a.begin(), a.end(), wgId);
    std::sort(b.begin(), b.end(), wgId);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const recSkladSum& x, const recSkladSum& y) {
        return x.Wpis_Id == y.Wpis_Id && x.Kwota.raw() == y.Kwota.raw() && x.Opis == y.Opis;
    });
}

// The mark the list of sets shows (a tick).
const std::string kZnak = "\u2713";
const std::string kOdrzucona = "\u2717";
const std::string kNieznany = "?";

std::string dataKreski(Date d) {
    if (d.isZero()) return {};
    const std::string p = d.toPolish();  // dd.mm.yyyy
    return p.substr(0, 2) + "-" + p.substr(3, 2) + "-" + p.substr(6, 4);
}

}  // namespace

recKwota KwotaWiersza(const Row& r, const char* kolumna, std::vector<recPominieta>* pominiete, int nrZal) {
    std::optional<Currency> pominieta;
    const recKwota k =
        KwotaZapisana(r.isNull(kolumna) ? std::nullopt : std::optional<std::int64_t>(r.getNumeric(kolumna)), &pominieta);
    if (pominieta && pominiete) pominiete->push_back(recPominieta{kolumna, nrZal, *pominieta});
    return k;
}

Tdm& dm() {
    if (!g_dm) throw std::logic_error("Moduł danych Tdm nie został utworzony");
    return *g_dm;
}

namespace kalvar {

ZmienioneWTrakcieZapisu::ZmienioneWTrakcieZapisu()
    : std::runtime_error(TxtZmienioneGdzieIndziej("Dane formularza zostały zmienione", "ich", "formularz")) {}

ZmienioneWTrakcieZapisu::ZmienioneWTrakcieZapisu(const std::string& komunikat, int pitId)
    : std::runtime_error(komunikat), pitId_(pitId) {}

// ---------------------------------------------------------------------------------------------
// ZnacznikFormy

ZnacznikFormy::~ZnacznikFormy() {
    if (!dm_) return;
    std::erase(dm_->znaczniki_, this);
    std::erase(dm_->doSprawdzenia_, this);
    std::erase_if(dm_->poZapisie_, [this](const auto& p) { return p.first == this; });
}

void ZnacznikFormy::Wczytany(int pitId, bool zalacznik, std::optional<int> wartosc, std::string symbol) {
    Tdm& d = ::dm();
    if (dm_) std::erase(dm_->znaczniki_, this);
    dm_ = &d;
    // The newest load of a form is its last holder.
    d.znaczniki_.push_back(this);
    pitId_ = pitId;
    zalacznik_ = zalacznik;
    wartosc_ = wartosc;
    symbol_ = std::move(symbol);
    dialogi_.clear();
}

// ---------------------------------------------------------------------------------------------
// DatasetTransaction

DatasetTransaction::DatasetTransaction(Tdm& dm, db::Isolation isolation, bool joinsSave)
    : dm_(&dm), isolation_(isolation), joinsSave_(joinsSave) {
    dm_->transactions_.push_back(this);
}

DatasetTransaction::~DatasetTransaction() {
    auto& v = dm_->transactions_;
    std::erase(v, this);
}

bool DatasetTransaction::InSave() const { return joinsSave_ && dm_->save_ != nullptr; }

bool DatasetTransaction::InRead() const { return joinsSave_ && dm_->save_ == nullptr && dm_->readDepth_ > 0; }

void DatasetTransaction::Restart() {
    if (InSave()) return;
    // What ran is committed; the next read or write starts the transaction it needs.
    End(true);
}

void DatasetTransaction::Commit() {
    if (InSave()) return;
    End(true);
}

void DatasetTransaction::Rollback() {
    if (InSave()) return;
    End(false);
}

void DatasetTransaction::End(bool commit) {
    // Both are ended even when the first fails; the first failure is raised.
    std::exception_ptr failed;
    for (std::unique_ptr<db::Transaction>* t : {&own_, &read_}) {
        if (!*t || !(*t)->active()) continue;
        try {
            if (commit)
                (*t)->commit();
            else
                (*t)->rollback();
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    }
    if (failed) std::rethrow_exception(failed);
}

bool DatasetTransaction::Active() const {
    return InSave() || InRead() || (own_ && own_->active()) || (read_ && read_->active());
}

db::Transaction& DatasetTransaction::own() {
    if (!own_) own_ = std::make_unique<db::Transaction>(dm_->Baza());
    if (!own_->active()) own_->start(isolation_);
    return *own_;
}

db::Transaction& DatasetTransaction::tx() {
    if (InSave()) return *dm_->SaveReadTransaction();
    if (InRead()) return dm_->ReadTransaction();
    // After a write of this dataset its reads see what it wrote; other reads need no write
    // transaction of their own: read-only, read-committed, like the reads of an action.
    if (own_ && own_->active()) return *own_;
    if (!read_) read_ = std::make_unique<db::Transaction>(dm_->Baza());
    if (!read_->active()) read_->start(db::Isolation::ReadCommitted, db::Access::ReadOnly);
    return *read_;
}

db::Transaction& DatasetTransaction::wtx() {
    if (InSave()) return *dm_->SaveTransaction();
    return own();
}

void DatasetTransaction::Zapisz(const std::function<void(db::Transaction&)>& zapis) {
    Zapisz([&] { zapis(wtx()); });
}

void DatasetTransaction::Zapisz(const std::function<void()>& zapis) {
    if (InSave()) {
        // The save commits or rolls back, and waits out what it meets as a whole.
        zapis();
        return;
    }
    // A write that waited for a row another workstation held (its save, the marks a gateway's
    // answer leaves on a set) and met the end of that transaction is tried again, as a form's
    // save is: when the other changed the form, the stamp refuses the write now, naming the
    // form; when it changed nothing of it, the write goes through. A wait that ran out (the row
    // still held) is raised as it is, and so is anything else. The models' holders of stamps are
    // given back what they held when a try fails, since its stamp moves are rolled back with it.
    const auto od = std::chrono::steady_clock::now();
    for (int proba = 1;; ++proba) {
        const auto znaczniki = dm_->StanZnacznikow();
        const auto wycofaj = [&] {
            try {
                Rollback();
            } catch (...) {
            }
            dm_->PrzywrocZnaczniki(znaczniki);
        };
        Restart();
        try {
            zapis();
            Commit();
            return;
        } catch (const db::Error& e) {
            wycofaj();
            constexpr int kProby = 5;
            if (!(e.isLockConflict() || e.isDuplicateKey()) || proba == kProby || CzekanieMinelo(*dm_, od)) throw;
        } catch (...) {
            wycofaj();
            throw;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// ReadScope

ReadScope::ReadScope() : ReadScope(::dm()) {}

ReadScope::ReadScope(Tdm& dm) : dm_(&dm) {
    ++dm_->readDepth_;
    dm_->readScopes_.push_back(this);
}

ReadScope::~ReadScope() {
    if (!dm_) return;
    std::erase(dm_->readScopes_, this);
    if (--dm_->readDepth_ > 0) return;
    dm_->cache_ = {};
    if (dm_->read_) {
        try {
            if (dm_->read_->active()) dm_->read_->commit();
        } catch (...) {
            try {
                dm_->read_->rollback();
            } catch (...) {
            }
        }
        dm_->read_.reset();
    }
}

// ---------------------------------------------------------------------------------------------
// IdBlock

IdBlock::IdBlock(Tdm& dm, int size) : dm_(&dm), size_(size < 1 ? 1 : size) {}

int IdBlock::Next() {
    if (next_ >= end_) {
        next_ = dm_->ReserveIds(size_);
        end_ = next_ + size_;
    }
    return next_++;
}

// ---------------------------------------------------------------------------------------------
// SaveScope

SaveScope::SaveScope() : SaveScope(::dm()) {}

SaveScope::SaveScope(Tdm& dm) : dm_(&dm) {
    if (dm_->saveDepth_ == 0) {
        // What the datasets still have running is committed first, as each Open would do.
        for (DatasetTransaction* t : dm_->transactions_)
            if (t->joinsSave_) t->End(true);
        // Bound now, started by the first write: a save that writes nothing commits no write
        // transaction (and costs the engine no page write).
        dm_->save_ = std::make_unique<db::Transaction>(dm_->Baza());
        static std::uint64_t tokens = 0;
        dm_->saveToken_ = ++tokens;
        dm_->saveFailed_ = false;
        dm_->ZakonczZnaczniki(false);
        outer_ = true;
    }
    ++dm_->saveDepth_;
}

SaveScope::~SaveScope() {
    --dm_->saveDepth_;
    if (!done_) dm_->saveFailed_ = true;
    if (outer_ && dm_->save_) {
        for (auto* t : {&dm_->save_, &dm_->saveRead_}) {
            try {
                if (*t && (*t)->active()) (*t)->rollback();
            } catch (...) {
            }
        }
        dm_->save_.reset();
        dm_->saveRead_.reset();
        dm_->ZakonczZnaczniki(false);
    }
}

void SaveScope::Commit() {
    if (done_) return;
    if (!outer_) {
        done_ = true;
        return;
    }
    if (dm_->saveFailed_) throw db::Error("Zapis przerwany: część zapisu nie powiodła się");
    dm_->save_->commit();
    if (dm_->saveRead_ && dm_->saveRead_->active()) dm_->saveRead_->commit();
    done_ = true;
    dm_->save_.reset();
    dm_->saveRead_.reset();
    dm_->ZakonczZnaczniki(true);
}

// ---------------------------------------------------------------------------------------------
// SaveStep

SaveStep::SaveStep(Tdm& dm) : dm_(&dm), failedBefore_(dm.saveFailed_) {
    if (!dm_->save_) throw std::logic_error("SaveStep runs only inside a SaveScope");
    dm_->Prepared("SAVEPOINT KROK_ZAPISU").execute(*dm_->SaveTransaction());
}

SaveStep::~SaveStep() {
    if (done_ || !dm_->save_ || !dm_->save_->active()) return;
    try {
        dm_->Prepared("ROLLBACK TO SAVEPOINT KROK_ZAPISU").execute(*dm_->save_);
        dm_->Prepared("RELEASE SAVEPOINT KROK_ZAPISU").execute(*dm_->save_);
        // The step's inner scopes marked the save as failed; what it wrote is gone again.
        dm_->saveFailed_ = failedBefore_;
    } catch (...) {
        // The step could not be undone: the save stays failed and its Commit raises.
        dm_->saveFailed_ = true;
    }
}

void SaveStep::Done() {
    if (done_) return;
    dm_->Prepared("RELEASE SAVEPOINT KROK_ZAPISU").execute(*dm_->save_);
    done_ = true;
}

}  // namespace kalvar

// ---------------------------------------------------------------------------------------------
// Tdm: connection

Tdm::Tdm()
    : FolderProgramu(KatalogProgramu()),
      trPodat(*this), trZestawy(*this), trZalacz(*this), trKwoty_Mies(*this), trZestaw_Info(*this), trKwota_ZG(*this),
      trPrzenies(*this), trZalaczWgSymb(*this), trDla_PitO(*this), trLista_Zal(*this, Isolation::ReadCommitted),
      trNotatki(*this), trPod_Update(*this), trDzieci(*this), trPod_Notatki(*this), trUtrata_Prawa(*this),
      trLeki(*this), trOdl_Rehab(*this), trWydanie(*this), trGener(*this, Isolation::Snapshot, false),
      trRead(*this, Isolation::ReadCommitted), trWrite(*this), trUpg(*this, Isolation::Snapshot, false),
      trSklad_Sum(*this) {
    g_dm = this;
}

void Tdm::UstawJakoBiezacy() { g_dm = this; }

Tdm::~Tdm() {
    // A scope that outlives the data module (held by a model) has nothing left to end.
    for (kalvar::ReadScope* r : readScopes_) r->dm_ = nullptr;
    readDepth_ = 0;
    for (kalvar::ZnacznikFormy* z : znaczniki_) z->dm_ = nullptr;
    znaczniki_.clear();
    try {
        Rozlacz();
    } catch (...) {
    }
    if (g_dm == this) g_dm = nullptr;
}

std::string Tdm::PlikBazy() const {
    kalvar::IniFile ini;
    ini.load((std::filesystem::path(FolderProgramu) / "Kalvar.ini").string());
    return ini.readString("Baza", "Plik", "");
}

void Tdm::CloseTransactions() {
    save_.reset();
    saveRead_.reset();
    saveDepth_ = 0;
    // An open ReadScope goes on with a transaction of the new connection at its next read.
    cache_ = {};
    if (read_ && read_->active()) {
        try {
            read_->commit();
        } catch (...) {
            try {
                read_->rollback();
            } catch (...) {
            }
        }
    }
    read_.reset();
    for (kalvar::DatasetTransaction* t : transactions_) {
        for (auto* tr : {&t->own_, &t->read_}) {
            if (*tr && (*tr)->active()) {
                try {
                    (*tr)->commit();
                } catch (...) {
                    try {
                        (*tr)->rollback();
                    } catch (...) {
                    }
                }
            }
            tr->reset();
        }
    }
    prepared_.clear();
}

void Tdm::Rozlacz() {
    CloseTransactions();
    baza_.disconnect();
}

void Tdm::ZacznijPolaczenie() {
    if (rozpoczete_.valid()) return;
    rozpoczetePlik_ = PlikBazy();
    rozpoczete_ = kalvar::db::Connection::attachInBackground(rozpoczetePlik_);
}

void Tdm::Polacz(const std::string& plik) {
    Rozlacz();
    if (rozpoczete_.valid()) {
        auto rozpoczete = std::move(rozpoczete_);
        if (rozpoczetePlik_ == plik) {
            baza_ = rozpoczete.get();
            return;
        }
        try {
            rozpoczete.get();  // disconnected as it goes
        } catch (...) {
        }
    }
    baza_ = kalvar::db::Connection::attach(plik);
}

bool Tdm::PolaczBaze() { return PolaczBaze(PlikBazy()); }

bool Tdm::PolaczBaze(const std::string& plik) {
    try {
        Polacz(plik);
        bladPolaczenia_.clear();
        return true;
    } catch (const std::exception& e) {
        bladPolaczenia_ = e.what();
        return false;
    }
}


Statement& Tdm::Prepared(const std::string& sql) {
    auto it = prepared_.find(sql);
    if (it == prepared_.end()) it = prepared_.emplace(sql, std::make_unique<Statement>(baza_, sql)).first;
    return *it->second;
}

Transaction& Tdm::ReadTransaction() {
    if (!read_) read_ = std::make_unique<Transaction>(baza_);
    if (!read_->active()) read_->start(Isolation::ReadCommitted, kalvar::db::Access::ReadOnly);
    return *read_;
}

Tdm::ReadCache* Tdm::Cache() {
    if (readDepth_ == 0 || save_) return nullptr;
    if (cache_.token == 0 || cache_.serial != baza_.changeSerial()) {
        static std::uint64_t tokens = 0;
        cache_ = {};
        cache_.serial = baza_.changeSerial();
        cache_.token = ++tokens;
    }
    return &cache_;
}

std::uint64_t Tdm::ReadCacheToken() {
    ReadCache* c = Cache();
    return c ? c->token : 0;
}

const std::vector<recZalaczRow>& Tdm::ZalaczeZestawu(ReadCache& cache, int id, int& zestId) {
    auto known = cache.zestawFormy.find(id);
    if (known != cache.zestawFormy.end()) {
        zestId = known->second;
        return cache.zalacze[zestId];
    }
    // The form's set when it is an attachment, else the id itself (a main return's form id
    // is its set's id); every attachment of that set with it.
    trZalacz.Restart();
    std::vector<recZalaczRow> rows;
    for (const Row& r : Prepared("SELECT ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ, NR_ZMIANY FROM ZALACZ "
                                 "WHERE ZEST_ID = COALESCE((SELECT ZEST_ID FROM ZALACZ WHERE PIT_ID = ?), ?) "
                                 "ORDER BY NR_ZAL, PIT_ID")
                            .setInt(0, id)
                            .setInt(1, id)
                            .open(trZalacz.tx()))
        rows.push_back({r.getInt(0), r.getInt(1), r.getInt(2), r.getString(3), r.getString(4), r.getString(5), r.getInt(6)});
    trZalacz.Commit();
    zestId = id;
    for (const recZalaczRow& z : rows)
        if (z.Pit_Id == id) zestId = z.Zest_Id;
    cache.zestawFormy[id] = zestId;
    cache.zestawFormy[zestId] = zestId;
    for (const recZalaczRow& z : rows) cache.zestawFormy[z.Pit_Id] = zestId;
    return cache.zalacze[zestId] = std::move(rows);
}

std::optional<Tdm::FormyZestawu> Tdm::FormyZestawuFormy(int pitId) {
    ReadCache* cache = Cache();
    if (!cache) return std::nullopt;
    FormyZestawu f;
    for (const recZalaczRow& z : ZalaczeZestawu(*cache, pitId, f.Zest_Id)) f.Zalaczniki.push_back(z.Pit_Id);
    return f;
}

std::optional<Row> Tdm::Lookup(Statement& st) {
    trRead.Restart();
    auto row = st.first(trRead.tx());
    trRead.Commit();
    return row;
}

void Tdm::ExecWrite(Statement& st) {
    trWrite.Zapisz([&](Transaction& tr) { st.execute(tr); });
}

// ---------------------------------------------------------------------------------------------
// Schema upgrades

void Tdm::AktualizujSchemat() {
    // Several workstations may open one older database at the same moment, and each runs the
    // upgrade: all but one lose the race to make a column, procedure or trigger, or to give the
    // rows their values. Every step looks first and makes only what it does not find, so a desk
    // that lost runs the steps again in new transactions and finds made what the other one
    // committed. A failure that is no such race, or one that lasts, is raised.
    constexpr int kProby = 5;
    for (int proba = 1;; ++proba) {
        try {
            AktualizujDzieci();
            AktualizujEPity();
            AktualizujLeki();
            AktualizujOstatniWpis();
            AktualizujZnacznikiZmian();
            return;
        } catch (const kalvar::db::Error& e) {
            for (kalvar::DatasetTransaction* t : {&trUpg, &trGener}) {
                try {
                    t->Rollback();
                } catch (...) {
                }
            }
            if (!e.isSchemaConflict() || proba == kProby) throw;
        }
        // The other desk is still at work: a little longer each time, and never in step with it.
        const auto rozrzut = std::chrono::steady_clock::now().time_since_epoch().count() % 100;
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * proba + rozrzut));
    }
}

namespace {
bool hasColumn(Tdm& d, Transaction& tr, const char* table, const char* column) {
    Statement& st = d.Prepared(
        "SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = ? AND TRIM(RDB$FIELD_NAME) = ?");
    st.setString(0, table).setString(1, column);
    return st.first(tr).has_value();
}
}  // namespace

void Tdm::AktualizujDzieci() {
    trUpg.Restart();
    if (!hasColumn(*this, trUpg.wtx(), "DZIECKO", "WPIS_ID")) {
        baza_.executeImmediate(trUpg.wtx(), "ALTER TABLE DZIECKO ADD WPIS_ID INTEGER");
        trUpg.Commit();
        trUpg.Restart();
    }
    // Looked for on its own: an upgrade that made the column and then failed (or lost the race
    // to another workstation) makes the index when it runs again.
    if (!Prepared("SELECT 1 FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = ? AND TRIM(RDB$RELATION_NAME) = ?")
             .setString(0, "DZIECKO_WPIS_ID")
             .setString(1, "DZIECKO")
             .first(trUpg.wtx()))
        baza_.executeImmediate(trUpg.wtx(), "CREATE INDEX DZIECKO_WPIS_ID ON DZIECKO (WPIS_ID)");
    trUpg.Commit();
    // Every child row without an id gets one from GENER; all in one transaction.
    trUpg.Restart();
    try {
        auto row = Prepared("SELECT COUNT(*) FROM DZIECKO WHERE WPIS_ID IS NULL OR WPIS_ID <= 0").first(trUpg.wtx());
        const long long n = row ? row->getInt64(0) : 0;
        Statement& upd = Prepared("UPDATE DZIECKO SET WPIS_ID = ? WHERE WPIS_ID IS NULL OR WPIS_ID <= 0 ROWS 1");
        for (long long i = 0; i < n; ++i) upd.setInt(0, NextId()).execute(trUpg.wtx());
        trUpg.Commit();
    } catch (...) {
        trUpg.Rollback();
        throw;
    }
}

void Tdm::AktualizujEPity() {
    trUpg.Restart();
    if (!hasColumn(*this, trUpg.wtx(), "EPITY", "XML_SEND_PL")) {
        baza_.executeImmediate(trUpg.wtx(),
                               "ALTER TABLE EPITY ADD XML_SEND_PL BLOB SUB_TYPE TEXT, ADD XML_ANSW_PL BLOB SUB_TYPE TEXT");
    }
    trUpg.Commit();
}

void Tdm::AktualizujLeki() {
    trUpg.Restart();
    Statement& st = Prepared("SELECT 1 FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = ?");
    if (!st.setString(0, "LEKI").first(trUpg.wtx())) {
        // The table's person column takes its rule from domain TRODZ; a database from before
        // the domain gets it first.
        Statement& dom = Prepared("SELECT 1 FROM RDB$FIELDS WHERE TRIM(RDB$FIELD_NAME) = ?");
        if (!dom.setString(0, "TRODZ").first(trUpg.wtx())) {
            baza_.executeImmediate(trUpg.wtx(), "CREATE DOMAIN TRODZ AS VARCHAR(1) CHECK (VALUE IN ('P', 'M'))");
            trUpg.Commit();
            trUpg.Restart();
        }
        baza_.executeImmediate(trUpg.wtx(),
                               "CREATE TABLE LEKI (ZEST_ID INTEGER NOT NULL, RODZ TRODZ NOT NULL, NR_MIES SMALLINT NOT NULL, "
                               "WYRAZ VARCHAR(255), CONSTRAINT PK_LEKI PRIMARY KEY (ZEST_ID, RODZ, NR_MIES), "
                               "CONSTRAINT FK_LEKI FOREIGN KEY (ZEST_ID) REFERENCES ZESTAW (ZEST_ID) ON DELETE CASCADE)");
    }
    trUpg.Commit();
}

namespace {
// What the list knows of each set's last send (table STAN_WYSYLKI), the procedures that say
// what became of it and write it, and the trigger that keeps it, as a new database gets them.
constexpr const char* kTabelaStanu =
    "CREATE TABLE STAN_WYSYLKI (ZEST_ID INTEGER NOT NULL, WPIS INTEGER NOT NULL, STATUS INTEGER NOT NULL, "
    "NR_REFER VARCHAR(50) NOT NULL, CONSTRAINT PK_STAN_WYSYLKI PRIMARY KEY (ZEST_ID))";
constexpr const char* kProceduraStanu =
    "CREATE PROCEDURE EPITY_STAN (ZEST INTEGER) RETURNS (WPIS INTEGER, STAT INTEGER) AS\n"
    "DECLARE VARIABLE WYSYLKA INTEGER;\n"
    "DECLARE VARIABLE NR VARCHAR(50);\n"
    "BEGIN\n"
    "  WYSYLKA = NULL;\n"
    "  NR = NULL;\n"
    "  WPIS = NULL;\n"
    "  STAT = NULL;\n"
    "  SELECT FIRST 1 NR_WPIS, TRIM(NR_REFER) FROM EPITY\n"
    "    WHERE ZEST_ID = :ZEST AND (STATUS <> 0 OR OPIS_STAT STARTING WITH 'Brak odpowiedzi bramki')\n"
    "      AND (XML_SEND IS NULL OR SUBSTRING(XML_SEND FROM 1 FOR 1000) NOT CONTAINING 'requestUPO')\n"
    "    ORDER BY NR_WPIS DESC INTO :WYSYLKA, :NR;\n"
    "  IF (WYSYLKA IS NULL) THEN\n"
    "    SELECT FIRST 1 NR_WPIS, STATUS FROM EPITY WHERE ZEST_ID = :ZEST AND STATUS <> 0\n"
    "      ORDER BY NR_WPIS DESC INTO :WPIS, :STAT;\n"
    "  ELSE\n"
    "    SELECT FIRST 1 NR_WPIS, STATUS FROM EPITY\n"
    "      WHERE ZEST_ID = :ZEST AND NR_WPIS >= :WYSYLKA\n"
    "        AND (NR_WPIS = :WYSYLKA OR (STATUS <> 0 AND :NR <> '' AND TRIM(NR_REFER) = :NR))\n"
    "      ORDER BY NR_WPIS DESC INTO :WPIS, :STAT;\n"
    "  SUSPEND;\n"
    "END";
constexpr const char* kProceduraZapisuStanu =
    "CREATE PROCEDURE STAN_WYSYLKI_ZAPISZ (ZEST INTEGER) AS\n"
    "DECLARE VARIABLE WPIS INTEGER;\n"
    "DECLARE VARIABLE STAT INTEGER;\n"
    "DECLARE VARIABLE NR VARCHAR(50);\n"
    "BEGIN\n"
    "  WPIS = NULL;\n"
    "  STAT = NULL;\n"
    "  NR = NULL;\n"
    "  SELECT WPIS, STAT FROM EPITY_STAN(:ZEST) INTO :WPIS, :STAT;\n"
    "  IF (WPIS IS NULL) THEN\n"
    "    DELETE FROM STAN_WYSYLKI WHERE ZEST_ID = :ZEST;\n"
    "  ELSE\n"
    "  BEGIN\n"
    "    SELECT TRIM(NR_REFER) FROM EPITY WHERE NR_WPIS = :WPIS INTO :NR;\n"
    "    IF (NOT EXISTS (SELECT 1 FROM STAN_WYSYLKI\n"
    "                    WHERE ZEST_ID = :ZEST AND WPIS = :WPIS AND STATUS = :STAT AND NR_REFER = :NR)) THEN\n"
    "      UPDATE OR INSERT INTO STAN_WYSYLKI (ZEST_ID, WPIS, STATUS, NR_REFER) VALUES (:ZEST, :WPIS, :STAT, :NR)\n"
    "        MATCHING (ZEST_ID);\n"
    "  END\n"
    "END";
// The trigger's text after "CREATE " (or "CREATE OR ALTER ").
constexpr const char* kTriggerEPity =
    "TRIGGER EPITY_OSTATNI FOR EPITY ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0 AS\n"
    "BEGIN\n"
    "  IF (NOT INSERTING) THEN EXECUTE PROCEDURE STAN_WYSYLKI_ZAPISZ(OLD.ZEST_ID);\n"
    "  IF (INSERTING OR (UPDATING AND NEW.ZEST_ID IS DISTINCT FROM OLD.ZEST_ID)) THEN\n"
    "    EXECUTE PROCEDURE STAN_WYSYLKI_ZAPISZ(NEW.ZEST_ID);\n"
    "END";
// Every set with a gateway row takes its row of STAN_WYSYLKI; a row of a set with none goes.
constexpr const char* kStanKazdegoZestawu =
    "EXECUTE BLOCK AS\n"
    "DECLARE VARIABLE Z INTEGER;\n"
    "BEGIN\n"
    "  FOR SELECT DISTINCT ZEST_ID FROM EPITY INTO :Z DO EXECUTE PROCEDURE STAN_WYSYLKI_ZAPISZ(:Z);\n"
    "  DELETE FROM STAN_WYSYLKI S WHERE NOT EXISTS (SELECT 1 FROM EPITY E WHERE E.ZEST_ID = S.ZEST_ID);\n"
    "END";

// The procedure the trigger of today calls: a trigger without it is one of an older database,
// which kept the set's row in columns of ZESTAW.
constexpr const char* kProceduraZapisu = "STAN_WYSYLKI_ZAPISZ";

bool hasTrigger(Tdm& d, Transaction& tr, const char* name) {
    return d.Prepared("SELECT 1 FROM RDB$TRIGGERS WHERE TRIM(RDB$TRIGGER_NAME) = ?").setString(0, name).first(tr).has_value();
}
bool triggerCalls(Tdm& d, Transaction& tr, const char* name, const char* procedure) {
    return d.Prepared("SELECT 1 FROM RDB$TRIGGERS WHERE TRIM(RDB$TRIGGER_NAME) = ? AND RDB$TRIGGER_SOURCE CONTAINING ?")
        .setString(0, name)
        .setString(1, procedure)
        .first(tr)
        .has_value();
}
bool hasProcedure(Tdm& d, Transaction& tr, const char* name) {
    return d.Prepared("SELECT 1 FROM RDB$PROCEDURES WHERE TRIM(RDB$PROCEDURE_NAME) = ?").setString(0, name).first(tr).has_value();
}
bool hasTable(Tdm& d, Transaction& tr, const char* name) {
    return d.Prepared("SELECT 1 FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = ?").setString(0, name).first(tr).has_value();
}
}  // namespace

void Tdm::AktualizujOstatniWpis() {
    trUpg.Restart();
    try {
        // Each step probes first and commits on its own: run again (after another workstation
        // made a step first), it changes nothing that is already there.
        const auto krok = [&](bool potrzebny, const std::string& ddl) {
            if (!potrzebny) return false;
            baza_.executeImmediate(trUpg.wtx(), ddl);
            trUpg.Commit();
            trUpg.Restart();
            return true;
        };
        bool nowy = krok(!hasTable(*this, trUpg.wtx(), "STAN_WYSYLKI"), kTabelaStanu);
        krok(!hasProcedure(*this, trUpg.wtx(), "EPITY_STAN"), kProceduraStanu);
        krok(!hasProcedure(*this, trUpg.wtx(), kProceduraZapisu), kProceduraZapisuStanu);
        const bool trigger = hasTrigger(*this, trUpg.wtx(), "EPITY_OSTATNI");
        if (!trigger || !triggerCalls(*this, trUpg.wtx(), "EPITY_OSTATNI", kProceduraZapisu)) {
            // None, or one of before, that kept the set's row in ZESTAW.OST_WPIS and OST_STATUS.
            baza_.executeImmediate(trUpg.wtx(), std::string(trigger ? "CREATE OR ALTER " : "CREATE ") + kTriggerEPity);
            nowy = true;
        }
        if (nowy) {
            // The sets stored so far take their row with the trigger, in its transaction; once
            // more when it is in force, for a row another workstation wrote in between.
            for (int raz = 0; raz < 2; ++raz) {
                baza_.executeImmediate(trUpg.wtx(), kStanKazdegoZestawu);
                trUpg.Commit();
                trUpg.Restart();
            }
        }
        // The trigger that gave a new set the row an older database kept on the set goes. Its
        // columns, ZESTAW.OST_WPIS and OST_STATUS, stay, no longer read nor written: a column
        // dropped while other workstations have the table's statements prepared fails theirs.
        krok(hasTrigger(*this, trUpg.wtx(), "ZESTAW_OSTATNI"), "DROP TRIGGER ZESTAW_OSTATNI");
        trUpg.Commit();
    } catch (...) {
        try {
            trUpg.Rollback();
        } catch (...) {
        }
        throw;
    }
}

void Tdm::AktualizujZnacznikiZmian() {
    // Each row stored before reads the default, 0; no stored value changes.
    for (const char* t : {"ZESTAW", "ZALACZ"})
        trUpg.Zapisz([&](Transaction& tr) {
            if (!hasColumn(*this, tr, t, "NR_ZMIANY"))
                baza_.executeImmediate(tr, std::string("ALTER TABLE ") + t + " ADD NR_ZMIANY INTEGER DEFAULT 0 NOT NULL");
        });
}

// ---------------------------------------------------------------------------------------------
// Ids

int Tdm::NextId() { return ReserveIds(1); }

int Tdm::ReserveIds(int count) {
    // Several users of one server may ask at once: a lock conflict is tried again in a new
    // transaction, for as long as the connection's lock timeout (each wait is bounded by it
    // too); any other failure rolls back and is raised, never handing out a doubtful id.
    if (count < 1) count = 1;
    constexpr int kAttempts = 20;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(baza_.lockTimeout());
    for (int attempt = 1;; ++attempt) {
        trGener.Restart();
        try {
            Transaction& tr = trGener.wtx();
            auto row = Prepared("SELECT NEXT_ID FROM GENER").first(tr);
            int v = row ? row->getInt("NEXT_ID") : 0;
            if (v <= 0) v = 1;
            if (row)
                Prepared("UPDATE GENER SET NEXT_ID = ?").setInt(0, v + count).execute(tr);
            else
                Prepared("INSERT INTO GENER (NEXT_ID) VALUES (?)").setInt(0, v + count).execute(tr);
            trGener.Commit();
            return v;
        } catch (const kalvar::db::Error& e) {
            try {
                trGener.Rollback();
            } catch (...) {
            }
            if (!e.isLockConflict() || attempt == kAttempts || std::chrono::steady_clock::now() >= until) throw;
        } catch (...) {
            try {
                trGener.Rollback();
            } catch (...) {
            }
            throw;
        }
    }
}

void Tdm::ZapiszPonawiajac(const std::function<void()>& zapis, const std::function<bool()>& czekaj) {
    if (save_) throw std::logic_error("Tdm::ZapiszPonawiajac runs outside any SaveScope");
    using namespace std::chrono;
    const int pelne = baza_.lockTimeout();
    const auto koniec = steady_clock::now() + seconds(3 * (pelne > 0 ? pelne : kalvar::db::Connection::kDefaultLockTimeout));
    for (;;) {
        // Each try waits for a row at most a second, so that whoever shows the wait gets its
        // turn at least that often.
        baza_.setLockTimeout(pelne > 0 ? std::min(pelne, 1) : 1);
        try {
            kalvar::SaveScope zapisz(*this);
            zapis();
            zapisz.Commit();
            baza_.setLockTimeout(pelne);
            return;
        } catch (const kalvar::db::Error& e) {
            baza_.setLockTimeout(pelne);
            // A row that another transaction holds or has just changed, or a key it has just
            // taken (the set's first gateway row written at two workstations at once).
            if (!(e.isLockConflict() || e.isDuplicateKey()) || steady_clock::now() >= koniec) throw;
            if (czekaj && !czekaj()) throw;
            std::this_thread::sleep_for(milliseconds(50));
        } catch (...) {
            baza_.setLockTimeout(pelne);
            throw;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Datasets

void Tdm::qZestawyCalcFields(recZestawy& r) {
    r.Korekta = r.Cel_Zloz == 2 ? kZnak : "";
    r.eStatusOpis.clear();
    const std::string nrZestawu = kalvar::trim(r.Nr_Refer);
    // What an earlier accepted send made of the set: its receipt, or the sent mark.
    const std::string wyslany = !nrZestawu.empty()                      ? kZnak + kZnak
                                : kalvar::upperPl(r.Wyslano) == "T" ? kZnak
                                                                        : std::string();
    // Beside a receipt, what became of the last send: the receipt stays in sight.
    const auto obok = [&](const std::string& znak, std::string opis) {
        r.eStatus = (nrZestawu.empty() ? std::string() : kZnak + kZnak) + znak;
        r.eStatusOpis = std::move(opis);
        if (!nrZestawu.empty())
            r.eStatusOpis += "\nWcześniejsza wysyłka została przyjęta (numer referencyjny " + nrZestawu + ").";
    };
    if (Ted::BezOdpowiedzi(r.Ost_Status, r.Ost_Opis))
        // The last send may have reached the ministry: its fate is unknown until a later send is
        // answered. A later send the gateway answered with an HTTP error took nothing, but is what
        // the last send got.
        obok(kNieznany, r.Ost_BladHttp.empty() ? std::string(Ted::kOpisBezOdpowiedzi)
                                               : Ted::OpisBezOdpowiedziPoBledzieHttp(r.Ost_BladHttp));
    else if (Ted::Odrzucona(r.Ost_Status))
        obok(kOdrzucona, Ted::OpisOdrzucenia(r.Ost_Status, r.Ost_Opis));
    else if (r.Ost_Status == 200 && r.Ost_Nr != nrZestawu)
        // Accepted, but its number never reached the set: the set's marks could not be written.
        obok(kNieznany, Ted::OpisNieoznaczonej(r.Ost_Nr));
    else if (Ted::WTrakcie(r.Ost_Status) && wyslany.empty())
        r.eStatus = kZnak;
    else
        r.eStatus = wyslany;
    // A set with its receipt shows no hand-over date.
    r.Str_Odb_Data = nrZestawu.empty() ? dataKreski(r.Odb_Data) : std::string();
}

namespace {

// The columns of a row of the list of sets, in the order CzytajZestawy reads them.
constexpr const char* kKolumnyListy =
    "SELECT Z.ZEST_ID, Z.ROK, Z.GLOWNY, Z.WERSJA, Z.CEL_ZLOZ, Z.NIP_PES_POD, Z.NAZWISKO_POD, Z.IMIE_POD, "
    "Z.DO_ZAPLATY, Z.WYSLANO, Z.NR_REFER, Z.ODB_DATA, S.STATUS, S.WPIS, S.NR_REFER "
    // The gateway row that says what became of the set's last send, its status and number,
    // lie on the set's row of STAN_WYSYLKI (kept there by the database at every change of
    // EPITY), joined by its key: no look-up of the set's gateway rows per set.
    // Its description (a wide column) is read afterwards for the few rows the list shows it for.
    "FROM ZESTAW Z LEFT JOIN STAN_WYSYLKI S ON S.ZEST_ID = Z.ZEST_ID ";

}  // namespace

bool Tdm::PrzedWLiscie(const recZestawy& a, const recZestawy& b) {
    const int k = a.Klucz.compare(b.Klucz);
    return k != 0 ? k < 0 : a.Zest_Id < b.Zest_Id;
}

std::vector<recZestawy> Tdm::CzytajZestawy(Statement& st, std::size_t rozmiar) {
    std::vector<recZestawy> out;
    out.reserve(rozmiar);
    std::vector<int> wpisy;  // of each row, the number of its set's row to go by (0: none)
    wpisy.reserve(rozmiar);
    // Columns by their place in the SELECT; rows visited without copies and each list row
    // filled where it stays.
    for (const Row& r : st.open(trZestawy.tx())) {
        recZestawy& z = out.emplace_back();
        z.Zest_Id = r.getInt(0);
        z.Rok = r.getInt(1);
        z.Glowny = r.getString(2);
        z.Wersja = r.getString(3);
        z.Cel_Zloz = r.getInt(4);
        z.Nip_Pes_Pod = r.getString(5);
        z.Nazwisko_Pod = r.getString(6);
        z.Imie_Pod = r.getString(7);
        z.Do_Zaplaty = Currency::fromRaw(r.getNumeric(8));
        z.Wyslano = r.getString(9);
        z.Nr_Refer = r.getString(10);
        z.Odb_Data = r.getDate(11);
        z.Ost_Status = r.getInt(12);  // null (no gateway row) reads as 0
        wpisy.push_back(r.getInt(13));
        z.Ost_Nr = r.getString(14);
        // In the Polish alphabet, as the register lists them: "ĆWIKŁA" after "CZAJKA", not after "Z".
        z.Klucz = kalvar::polishSortKey(z.Nazwisko_Pod, r.isNull(6)) + kalvar::polishSortKey(z.Imie_Pod, r.isNull(7));
    }
    // The descriptions the list shows (refusals, sends left without an answer), in one query
    // over the range of their row numbers (the newest rows, so mostly a short range at the end).
    // With them, from the lowest of those rows without a status on, the sends the gateway
    // answered with an HTTP error: the newest one of a set after its send left without an answer
    // is said beside it.
    int od = 0, do_ = 0;
    int bezStatusu = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (wpisy[i] <= 0 || !Ted::OpisNaLiscie(out[i].Ost_Status)) continue;
        od = od == 0 ? wpisy[i] : std::min(od, wpisy[i]);
        do_ = std::max(do_, wpisy[i]);
        if (out[i].Ost_Status == 0) bezStatusu = std::min(bezStatusu, wpisy[i]);
    }
    if (do_ > 0) {
        const std::string bladHttp(Ted::kBladHttp);
        std::unordered_map<int, std::string> opisy;
        // Per set, its newest HTTP error after `bezStatusu`: the row's number and description.
        std::unordered_map<int, std::pair<int, std::string>> bledyHttp;
        for (const Row& r : Prepared("SELECT NR_WPIS, ZEST_ID, STATUS, OPIS_STAT FROM EPITY "
                                     "WHERE NR_WPIS BETWEEN ? AND ? AND (STATUS BETWEEN ? AND ? OR STATUS = 0) "
                                     "OR NR_WPIS > ? AND STATUS = 0 AND OPIS_STAT STARTING WITH ?")
                                .setInt(0, od)
                                .setInt(1, do_)
                                .setInt(2, Ted::kOdrzuconaOd)
                                .setInt(3, Ted::kOdrzuconaDo)
                                .setInt(4, bezStatusu)
                                .setString(5, bladHttp)
                                .open(trZestawy.tx())) {
            const int nr = r.getInt(0);
            std::string opis = r.getString(3);
            if (nr > bezStatusu && r.getInt(2) == 0 && opis.starts_with(bladHttp)) {
                auto& b = bledyHttp[r.getInt(1)];
                if (nr > b.first) b = {nr, opis};
            }
            opisy.emplace(nr, std::move(opis));
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (!Ted::OpisNaLiscie(out[i].Ost_Status)) continue;
            if (auto it = opisy.find(wpisy[i]); it != opisy.end()) out[i].Ost_Opis = it->second;
            if (!Ted::BezOdpowiedzi(out[i].Ost_Status, out[i].Ost_Opis)) continue;
            if (auto it = bledyHttp.find(out[i].Zest_Id); it != bledyHttp.end() && it->second.first > wpisy[i])
                out[i].Ost_BladHttp = it->second.second;
        }
    }
    for (recZestawy& z : out) qZestawyCalcFields(z);
    return out;
}

std::vector<recZestawy> Tdm::OpenZestawy(int rok) {
    const kalvar::ReadScope odczyt(*this);  // read-only, whoever asks
    trZestawy.Restart();
    // Read in the engine's own order and sorted here: the engine's sort in the Polish collation
    // built a collation key of every row each time, which cost more than the read itself.
    Statement& st = Prepared(std::string(kKolumnyListy) + "WHERE Z.ROK = ?");
    st.setInt(0, rok);
    // The list is read again when it is opened: room for as many rows as last time spares
    // moving every row while the vector grows.
    std::size_t& rozmiar = rozmiarListy_[rok];
    std::vector<recZestawy> wiersze = CzytajZestawy(st, rozmiar);
    trZestawy.Commit();
    std::vector<std::size_t> kolejnosc(wiersze.size());
    for (std::size_t i = 0; i < kolejnosc.size(); ++i) kolejnosc[i] = i;
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [&](std::size_t a, std::size_t b) { return PrzedWLiscie(wiersze[a], wiersze[b]); });
    std::vector<recZestawy> out;
    out.reserve(wiersze.size());
    for (std::size_t i : kolejnosc) out.push_back(std::move(wiersze[i]));
    rozmiar = out.size();
    return out;
}

std::optional<recZestawy> Tdm::ZestawListy(int zestId) {
    const kalvar::ReadScope odczyt(*this);
    trZestawy.Restart();
    Statement& st = Prepared(std::string(kKolumnyListy) + "WHERE Z.ZEST_ID = ?");
    st.setInt(0, zestId);
    std::vector<recZestawy> wiersz = CzytajZestawy(st, 1);
    trZestawy.Commit();
    if (wiersz.empty()) return std::nullopt;
    return std::move(wiersz.front());
}

std::string Tdm::ReadPrzyczyna(int zestId) {
    auto row = Lookup(Prepared("SELECT PRZYCZYNA FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, zestId));
    return row ? row->getString("PRZYCZYNA") : std::string();
}

void Tdm::WritePrzyczyna(int zestId, const std::string& przyczyna) {
    trWrite.Zapisz([&](Transaction& tr) {
        // The reason is part of the return: its stamp moves first, which waits out a hold of
        // the set's row and refuses a write over a change saved elsewhere.
        PrzesunZnacznik(zestId, &tr);
        Prepared("UPDATE ZESTAW SET PRZYCZYNA = ? WHERE ZEST_ID = ?").setTextBlob(0, przyczyna).setInt(1, zestId).execute(tr);
    });
}

namespace {

// The tables of one form's values, by its form id.
constexpr const char* kWartosciFormularza[] = {"KWOTY", "TEKSTY", "OPISY", "DATY", "LOGICZNE",
                                               "KWOTY_MIES", "KWOTY_ZG", "SKLAD_SUM", "LICZBY"};
// The tables whose rows belong to a set by its id; ZESTAW itself goes last.
constexpr const char* kTabeleZestawu[] = {"ZALACZ", "PRZENIES", "DLA_PITO", "UTRATA_PRAWA", "LEKI",
                                          "PITO_ODLICZ", "ODL_REHAB", "PITB_PRZYCH", "PITDS_PRZYCH",
                                          "PIT28B_PRZYCH", "PITWZ_DLUGI", "PITWZR_DLUGI", "EPITY", "ZESTAW"};

bool wyslany(Tdm& d, Transaction& tr, int zestId) {
    auto row = d.Prepared("SELECT NR_REFER, WYSLANO FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, zestId).first(tr);
    if (row && (!kalvar::trim(row->getString("NR_REFER")).empty() ||
                kalvar::upperPl(kalvar::trim(row->getString("WYSLANO"))) == "T"))
        return true;
    return d.Prepared("SELECT FIRST 1 1 FROM EPITY WHERE ZEST_ID = ? AND STATUS = 200").setInt(0, zestId).first(tr).has_value();
}

}  // namespace

bool Tdm::ZestawWyslany(int zestId) {
    trRead.Restart();
    const bool w = wyslany(*this, trRead.tx(), zestId);
    trRead.Commit();
    return w;
}

void Tdm::UsunZestaw(int zestId) {
    // Table names below come from the constant lists above, never from data.
    kalvar::SaveScope zapis(*this);
    Transaction& tr = TransakcjaZapisu("UsunZestaw");
    if (wyslany(*this, tr, zestId)) throw std::runtime_error("Zeznanie zostało wysłane. Nie można go usunąć!!!");
    std::vector<int> formularze{zestId};
    for (const Row& r : Prepared("SELECT PIT_ID FROM ZALACZ WHERE ZEST_ID = ?").setInt(0, zestId).open(tr).all())
        if (r.getInt("PIT_ID") != zestId) formularze.push_back(r.getInt("PIT_ID"));
    for (int pitId : formularze) UsunWartosci(pitId);
    for (const char* t : kTabeleZestawu)
        Prepared(std::string("DELETE FROM ") + t + " WHERE ZEST_ID = ?").setInt(0, zestId).execute(tr);
    zapis.Commit();
}

Transaction& Tdm::TransakcjaZapisu(const char* operacja) {
    if (!save_) throw std::logic_error(std::string("Tdm::") + operacja + " runs only inside a SaveScope");
    return *SaveTransaction();
}

Transaction* Tdm::SaveTransaction() {
    if (!save_) return nullptr;
    if (!save_->active()) {
        save_->start(Isolation::ReadCommitted);
        // Before the save's first write: the stamps of the forms it saves.
        WykonajSprawdzenia();
    }
    return save_.get();
}

// ---------------------------------------------------------------------------------------------
// Change stamps of forms

namespace {
const char* const kSprawdzZestaw = "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = ? AND NR_ZMIANY = ?";
const char* const kSprawdzZalacz = "UPDATE ZALACZ SET NR_ZMIANY = NR_ZMIANY + 1 WHERE PIT_ID = ? AND NR_ZMIANY = ?";
const char* const kPrzesunZestaw = "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = ?";
const char* const kPrzesunZalacz = "UPDATE ZALACZ SET NR_ZMIANY = NR_ZMIANY + 1 WHERE PIT_ID = ?";
const char* const kZnacznikZestaw = "SELECT NR_ZMIANY FROM ZESTAW WHERE ZEST_ID = ?";
const char* const kZnacznikZalacz = "SELECT NR_ZMIANY FROM ZALACZ WHERE PIT_ID = ?";
// A form known by its id alone: the set's row when the id is a set's, else the attachment's,
// in one statement.
const char* const kPrzesunFormy =
    "EXECUTE BLOCK (P INTEGER = ?) AS BEGIN "
    "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = :P; "
    "IF (ROW_COUNT = 0) THEN UPDATE ZALACZ SET NR_ZMIANY = NR_ZMIANY + 1 WHERE PIT_ID = :P; "
    "END";

// Moves the stamp of a form on from `wartosc`, the value its model read; the number of rows
// moved (0: changed elsewhere since). When another workstation's save held the row and has
// committed, its change is there and this write lost the race: refused as any write over a
// change made elsewhere (0, as when the stamp is found moved: `tr` reads what is committed).
// A row still held when the wait ran out stays the lock conflict it is.
// A write that held the row and ended without moving the stamp (the marks a gateway's answer
// leaves on the set, a save rolled back) changed no form: the move is tried again (see
// CzekanieMinelo).
std::uint64_t PrzesunOd(Tdm& dm, bool zalacznik, int pitId, int wartosc, Transaction& tr) {
    const auto od = std::chrono::steady_clock::now();
    for (int raz = 1;; ++raz) {
        try {
            return dm.Prepared(zalacznik ? kSprawdzZalacz : kSprawdzZestaw).setInt(0, pitId).setInt(1, wartosc).execute(tr);
        } catch (const kalvar::db::Error& e) {
            if (!e.isLockConflict()) throw;
            const auto row = dm.Prepared(zalacznik ? kZnacznikZalacz : kZnacznikZestaw).setInt(0, pitId).first(tr);
            if (!row || row->getInt(0) != wartosc) return 0;
            if (raz == 20 || CzekanieMinelo(dm, od)) throw;
        }
    }
}
}  // namespace

void Tdm::SprawdzZnacznik(kalvar::ZnacznikFormy& z) {
    if (!save_) throw std::logic_error("Tdm::SprawdzZnacznik runs only inside a SaveScope");
    if (z.pitId_ == 0 || !z.wartosc_ || przesuniete_.contains(z.pitId_)) return;
    if (std::find(doSprawdzenia_.begin(), doSprawdzenia_.end(), &z) != doSprawdzenia_.end()) return;
    if (save_->active())
        Sprawdz(z);
    else
        doSprawdzenia_.push_back(&z);
}

void Tdm::WykonajSprawdzenia() {
    const std::vector<kalvar::ZnacznikFormy*> l = std::move(doSprawdzenia_);
    doSprawdzenia_.clear();
    for (kalvar::ZnacznikFormy* z : l) Sprawdz(*z);
}

void Tdm::Sprawdz(kalvar::ZnacznikFormy& z) {
    if (przesuniete_.contains(z.pitId_)) return;
    Transaction& tr = *save_;
    const int wartosc = *z.wartosc_;
    if (PrzesunOd(*this, z.zalacznik_, z.pitId_, wartosc, tr) == 0) {
        // Named after the form whose stamp it is: a save checks another form's too (an
        // attachment the set's, for the spouse it writes there).
        if (z.symbol_.empty()) throw kalvar::ZmienioneWTrakcieZapisu();
        throw kalvar::ZmienioneWTrakcieZapisu(TxtFormaZmieniona(z.zalacznik_, z.symbol_), z.pitId_);
    }
    przesuniete_[z.pitId_] = !z.zalacznik_;
    poZapisie_.emplace_back(&z, wartosc + 1);
}

std::vector<Tdm::StanZnacznika> Tdm::StanZnacznikow() const {
    std::vector<StanZnacznika> stan;
    stan.reserve(znaczniki_.size());
    for (kalvar::ZnacznikFormy* z : znaczniki_) stan.push_back({z, z->wartosc_, z->dialogi_});
    return stan;
}

void Tdm::PrzywrocZnaczniki(const std::vector<StanZnacznika>& stan) {
    for (const StanZnacznika& s : stan)
        if (std::find(znaczniki_.begin(), znaczniki_.end(), s.z) != znaczniki_.end()) {
            s.z->wartosc_ = s.wartosc;
            s.z->dialogi_ = s.dialogi;
        }
}

kalvar::ZnacznikFormy* Tdm::Posiadacz(int pitId) const {
    for (auto it = znaczniki_.rbegin(); it != znaczniki_.rend(); ++it)
        if ((*it)->pitId_ == pitId) return *it;
    return nullptr;
}

std::pair<kalvar::ZnacznikFormy*, int> Tdm::Przesun(int pitId, Transaction& tr) {
    kalvar::ZnacznikFormy* z = Posiadacz(pitId);
    if (z && z->wartosc_) {
        // This workstation's write over the form as its newest model read it: the model
        // follows. Changed elsewhere since the model read it: refused, as the window's save
        // would be, and rolled back with the write.
        const int wartosc = *z->wartosc_;
        if (PrzesunOd(*this, z->zalacznik_, pitId, wartosc, tr) == 0)
            throw kalvar::ZmienioneWTrakcieZapisu(TxtFormaZmieniona(z->zalacznik_, z->symbol_), pitId);
        przesuniete_[pitId] = !z->zalacznik_;
        return {z, wartosc + 1};
    }
    // A main return's form id is its set's id; ids are never shared between sets and forms.
    if (z)
        Prepared(z->zalacznik_ ? kPrzesunZalacz : kPrzesunZestaw).setInt(0, pitId).execute(tr);
    else
        Prepared(kPrzesunFormy).setInt(0, pitId).execute(tr);
    przesuniete_[pitId] = true;
    return {nullptr, 0};
}

kalvar::ZnacznikFormy* Tdm::PrzesunZnacznik(int pitId, Transaction* tr) {
    if (pitId <= 0) return nullptr;
    if (save_) {
        Transaction& s = *SaveTransaction();  // the save's own checks come first
        if (przesuniete_.contains(pitId)) return nullptr;
        const auto [z, v] = Przesun(pitId, s);
        if (z) poZapisie_.emplace_back(z, v);
        return nullptr;
    }
    std::pair<kalvar::ZnacznikFormy*, int> p{nullptr, 0};
    try {
        if (tr) {
            p = Przesun(pitId, *tr);
        } else {
            // Writes whose tables keep transactions of their own (several open at once, each
            // committed when its table closes): the stamp moves in one of its own, committed at
            // once, so that no table's open transaction holds the form's row for another's write.
            trWrite.Zapisz([&](Transaction& t) { p = Przesun(pitId, t); });
        }
    } catch (...) {
        przesuniete_.clear();
        throw;
    }
    przesuniete_.clear();
    if (p.first) p.first->wartosc_ = p.second;
    return p.first;
}

void Tdm::ZakonczZnaczniki(bool commit) {
    // What a model's dialogs wrote before a save of its form committed is part of what that
    // save stored: none of it is taken back any more.
    if (commit)
        for (const auto& [z, v] : poZapisie_) {
            z->wartosc_ = v;
            z->dialogi_.clear();
        }
    poZapisie_.clear();
    doSprawdzenia_.clear();
    przesuniete_.clear();
}

void Tdm::CofnijDialogi(kalvar::ZnacznikFormy& z, const TStanKwot& pola) {
    std::map<int, kalvar::ZnacznikFormy::WierszePola> dialogi;
    dialogi.swap(z.dialogi_);
    const int pitId = z.pitId_;
    if (dialogi.empty() || pitId <= 0 || save_) return;
    using kalvar::DbColumn;
    try {
        trWrite.Restart();
        Transaction& tr = trWrite.wtx();
        // The form's stamp as it stands, moved on first: every other write of the form moves it
        // too, so none lands while this looks at the rows and takes them back.
        const auto znacznik = Prepared(z.zalacznik_ ? kZnacznikZalacz : kZnacznikZestaw).setInt(0, pitId).first(tr);
        if (!znacznik || PrzesunOd(*this, z.zalacznik_, pitId, znacznik->getInt(0), tr) == 0) {
            trWrite.Rollback();
            return;
        }
        // The form's boxes, monthly amounts and breakdowns as stored, each table in one read.
        std::map<int, std::optional<std::int64_t>> kwoty;
        for (const Row& r : Prepared("SELECT NR_POLA, KWOTA FROM KWOTY WHERE PIT_ID = ?").setInt(0, pitId).open(tr).all())
            kwoty[r.getInt(0)] = r.isNull(1) ? std::nullopt : std::optional<std::int64_t>(r.getNumeric(1));
        std::map<int, recKwotyMies> miesiace;
        for (const Row& r : Prepared("SELECT * FROM KWOTY_MIES WHERE PIT_ID = ?").setInt(0, pitId).open(tr).all())
            miesiace[r.getInt("NR_POLA")] = miesiaceWiersza(r);
        std::map<int, std::vector<recSkladSum>> sklady;
        for (const Row& r : Prepared(kSkladSum + "PIT_ID = ? ORDER BY WPIS_ID").setInt(0, pitId).open(tr).all())
            sklady[r.getInt("NR_POLA")].push_back(skladWiersza(r));
        // A PIT/O's rehabilitation rows are the set's, by person.
        std::map<std::string, recOdlRehab> rehabilitacje;
        for (const auto& [n, w] : dialogi)
            if (w.rehabilitacja) {
                for (const Row& r : Prepared("SELECT * FROM ODL_REHAB WHERE ZEST_ID = ?").setInt(0, w.zestId).open(tr).all())
                    rehabilitacje[kalvar::trim(r.getString("RODZ"))] = rehabilitacjaWiersza(r);
                break;
            }

        // A box's value as stored: none without a row or with a null amount.
        const auto wartosc = [](const auto& m, int n) {
            const auto it = m.find(n);
            return it == m.end() ? std::optional<std::int64_t>() : it->second;
        };
        bool cofniete = false;
        for (const auto& [n, w] : dialogi) {
            // A box another save stored since keeps the rows it was saved with.
            if (wartosc(pola, n) != wartosc(kwoty, n)) continue;
            const std::vector<DbColumn> klucz{DbColumn::integer("PIT_ID", pitId), DbColumn::integer("NR_POLA", n)};
            const auto m = miesiace.find(n);
            const std::optional<recKwotyMies> teraz = m == miesiace.end() ? std::nullopt : std::optional(m->second);
            // Rows changed elsewhere since stay as they were changed.
            if (w.miesiace && teSameMiesiace(teraz, w.miesiacePo)) {
                if (w.miesiacePrzed)
                    ZapiszWiersz(trWrite, "KWOTY_MIES", klucz, kolumnyMiesiecy(*w.miesiacePrzed));
                else
                    Prepared("DELETE FROM KWOTY_MIES WHERE PIT_ID = ? AND NR_POLA = ?").setInt(0, pitId).setInt(1, n).execute(tr);
                cofniete = true;
            }
            if (w.sklad && teSameSklady(sklady[n], w.skladPo)) {
                Prepared("DELETE FROM SKLAD_SUM WHERE PIT_ID = ? AND NR_POLA = ?").setInt(0, pitId).setInt(1, n).execute(tr);
                for (const recSkladSum& p : w.skladPrzed)
                    Prepared("INSERT INTO SKLAD_SUM (WPIS_ID, PIT_ID, NR_POLA, KWOTA, OPIS) VALUES (?, ?, ?, ?, ?)")
                        .setInt(0, p.Wpis_Id)
                        .setInt(1, pitId)
                        .setInt(2, n)
                        .setNumeric(3, p.Kwota.raw())
                        .setString(4, p.Opis)
                        .execute(tr);
                cofniete = true;
            }
            const auto r = rehabilitacje.find(w.rodz);
            const std::optional<recOdlRehab> rehabilitacja =
                r == rehabilitacje.end() ? std::nullopt : std::optional(r->second);
            if (w.rehabilitacja && teSameRehabilitacje(rehabilitacja, w.rehabilitacjaPo)) {
                const std::vector<DbColumn> osoba{DbColumn::integer("ZEST_ID", w.zestId), DbColumn::text("RODZ", w.rodz)};
                if (w.rehabilitacjaPrzed)
                    ZapiszWiersz(trWrite, "ODL_REHAB", osoba, kolumnyRehabilitacji(*w.rehabilitacjaPrzed));
                else
                    Prepared("DELETE FROM ODL_REHAB WHERE ZEST_ID = ? AND RODZ = CAST(? AS VARCHAR(8191))").setInt(0, w.zestId).setString(1, w.rodz).execute(tr);
                cofniete = true;
            }
        }
        // Nothing to take back: the stamp stays where it was.
        if (cofniete)
            trWrite.Commit();
        else
            trWrite.Rollback();
    } catch (...) {
        try {
            trWrite.Rollback();
        } catch (...) {
        }
    }
}

Transaction* Tdm::SaveReadTransaction() {
    if (!save_) return nullptr;
    if (save_->active()) return save_.get();
    if (!saveRead_) saveRead_ = std::make_unique<Transaction>(baza_);
    if (!saveRead_->active()) saveRead_->start(Isolation::ReadCommitted, kalvar::db::Access::ReadOnly);
    return saveRead_.get();
}

bool Tdm::ZablokujWiersz(const char* table, const char* keyColumn, int id) {
    Transaction& tr = TransakcjaZapisu("ZablokujWiersz");
    // Table and column names come from the callers' code, never from data.
    Statement& st = Prepared(std::string("SELECT ") + keyColumn + " FROM " + table + " WHERE " + keyColumn +
                             " = ? WITH LOCK");
    // A change another workstation commits while this waits for the row ends the wait with an
    // update conflict; taken again, the row is then as that change left it, which the caller's
    // check reads next. (A row still held when a second wait runs out raises the conflict.)
    constexpr int kProby = 2;
    for (int proba = 1;; ++proba) {
        try {
            return st.setInt(0, id).first(tr).has_value();
        } catch (const kalvar::db::Error& e) {
            if (!e.isUpdateConflict() || proba == kProby) throw;
        }
    }
}

void Tdm::UsunWartosci(int pitId) {
    Transaction& tr = TransakcjaZapisu("UsunWartosci");
    for (const char* t : kWartosciFormularza)
        Prepared(std::string("DELETE FROM ") + t + " WHERE PIT_ID = ?").setInt(0, pitId).execute(tr);
}

void Tdm::UsunWartosciFormularza(int pitId) {
    UsunWartosci(pitId);
    // A window of the form open elsewhere would write its values back.
    PrzesunZnacznik(pitId);
}

void Tdm::UsunZalacznik(const recZalaczRow& z) {
    Transaction& tr = TransakcjaZapisu("UsunZalacznik");
    // Its row goes too: a window of it open elsewhere finds no stamp to move.
    UsunWartosci(z.Pit_Id);
    Prepared("DELETE FROM PRZENIES WHERE PIT_ID = ? OR (ZEST_ID = ? AND SYMBOL = ? AND NR_ZAL = ? AND RODZ = ?)")
        .setInt(0, z.Pit_Id)
        .setInt(1, z.Zest_Id)
        .setString(2, z.Symbol)
        .setInt(3, z.Nr_Zal)
        .setString(4, z.Rodz)
        .execute(tr);
    // The sums kept per attachment number: PIT/B and PIT/DS per person, PIT/O for the set.
    if (z.Symbol == "PIT/B")
        Prepared("DELETE FROM PITB_PRZYCH WHERE ZEST_ID = ? AND NR_PITB = ? AND RODZ = ?")
            .setInt(0, z.Zest_Id).setInt(1, z.Nr_Zal).setString(2, z.Rodz).execute(tr);
    else if (z.Symbol == "PIT/DS")
        Prepared("DELETE FROM PITDS_PRZYCH WHERE ZEST_ID = ? AND NR_PITDS = ? AND RODZ = ?")
            .setInt(0, z.Zest_Id).setInt(1, z.Nr_Zal).setString(2, z.Rodz).execute(tr);
    else if (z.Symbol == "PIT/O")
        Prepared("DELETE FROM PITO_ODLICZ WHERE ZEST_ID = ? AND NR_PITO = ?").setInt(0, z.Zest_Id).setInt(1, z.Nr_Zal).execute(tr);
    Prepared("DELETE FROM ZALACZ WHERE PIT_ID = ?").setInt(0, z.Pit_Id).execute(tr);
    // The main return counts and sums its attachments.
    PrzesunZnacznik(z.Zest_Id);
}

void Tdm::DodajZalacz(const recZalaczRow& z) {
    Prepared("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (?, ?, ?, ?, ?, ?)")
        .setInt(0, z.Zest_Id)
        .setInt(1, z.Pit_Id)
        .setInt(2, z.Nr_Zal)
        .setString(3, z.Symbol)
        .setString(4, z.Wersja)
        .setString(5, z.Rodz)
        .execute(TransakcjaZapisu("DodajZalacz"));
    PrzesunZnacznik(z.Zest_Id);
}

namespace {
recZalaczRow zalaczRow(const Row& r) {
    recZalaczRow z;
    z.Zest_Id = r.getInt("ZEST_ID");
    z.Pit_Id = r.getInt("PIT_ID");
    z.Nr_Zal = r.getInt("NR_ZAL");
    z.Symbol = r.getString("SYMBOL");
    if (r.find("WERSJA")) z.Wersja = r.getString("WERSJA");
    z.Rodz = r.getString("RODZ");
    return z;
}
}  // namespace

std::vector<recZalaczRow> Tdm::OpenZalacz(int zestId) {
    trZalacz.Restart();
    Statement& st = Prepared(
        "SELECT ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ FROM ZALACZ WHERE ZEST_ID = ? ORDER BY SYMBOL, RODZ, NR_ZAL");
    std::vector<recZalaczRow> out;
    for (const Row& r : st.setInt(0, zestId).open(trZalacz.tx()).all()) out.push_back(zalaczRow(r));
    trZalacz.Commit();
    return out;
}

std::optional<Row> Tdm::Zestaw_Info(int zestId) {
    trZestaw_Info.Restart();
    Statement& st = Prepared(
        "SELECT ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, URZAD, CEL_ZLOZ, RODZ_KOREKTY, PRZYCZYNA, "
        "NIP_PES_POD, NIP_PES_MAL, NAZWISKO_POD, NAZWISKO_MAL, IMIE_POD, IMIE_MAL, DATAUR_POD, DATAUR_MAL, "
        "KRAJ_POD, KRAJ_MAL, WOJEW_POD, WOJEW_MAL, POWIAT_POD, POWIAT_MAL, GMINA_POD, GMINA_MAL, "
        "ULICA_POD, ULICA_MAL, POSESJA_POD, POSESJA_MAL, LOKAL_POD, LOKAL_MAL, MIASTO_POD, MIASTO_MAL, "
        "KOD_POCZT_POD, KOD_POCZT_MAL, ZAPL_SPOL_POD, ZAPL_SPOL_MAL, ZAPL_ZDROW_POD, ZAPL_ZDROW_MAL, DO_ZAPLATY, "
        "OPP_KRS, OPP_CEL_SZCZEG, OPP_ZGODA, OPP_DODAT_INFO, PITD_KTO, PITD_FORM, PITD_INFO, KDR_POD, KDR_MAL, "
        "OSOBA_ZGL_POD, OSOBA_ZGL_MAL, POSIAD_RACH, BANK_KRAJ, NR_IBAN, KOD_SWIFT, PELNOMOCNIK, ZARZADCA, NR_REFER, "
        "PIT28B, PITWZR, PITB_POD, PITB_MAL, PITBR_POD, PITBR_MAL, PITDS_POD, PITDS_MAL, PITO, PITZG_POD, PITZG_MAL, "
        "PITMIT_POD, PITMIT_MAL, PITNZI_POD, PITNZI_MAL, PITPM_POD, PITPM_MAL, PITSE_POD, PITSE_MAL, PITWZ_POD, "
        "PITWZ_MAL, PITD, PIT2K, PITIP_POD, PITIP_MAL, PITM_POD, PITM_MAL, PITZ_POD, PITZ_MAL, "
        "PITSSER_POD, PITSSER_MAL, CERT_REZYD, NR_ZMIANY FROM ZESTAW WHERE ZEST_ID = ?");
    ReadCache* cache = Cache();
    if (cache) {
        auto it = cache->zestawy.find(zestId);
        if (it != cache->zestawy.end()) return it->second;
    }
    auto row = st.setInt(0, zestId).first(trZestaw_Info.tx());
    trZestaw_Info.Commit();
    if (cache) cache->zestawy.emplace(zestId, row);
    return row;
}

std::optional<recKwotyMies> Tdm::ReadKwoty_Mies(int pitId, int nrPola) {
    trKwoty_Mies.Restart();
    auto row = Prepared("SELECT * FROM KWOTY_MIES WHERE PIT_ID = ? AND NR_POLA = ?")
                   .setInt(0, pitId)
                   .setInt(1, nrPola)
                   .first(trKwoty_Mies.tx());
    trKwoty_Mies.Commit();
    if (!row) return std::nullopt;
    return miesiaceWiersza(*row);
}

void Tdm::WriteKwoty_Mies(int pitId, int nrPola, const recKwotyMies& v) {
    trKwoty_Mies.Zapisz([&] {
        std::optional<Row> przed;
        if (!ZapiszWiersz(trKwoty_Mies, "KWOTY_MIES",
                          {kalvar::DbColumn::integer("PIT_ID", pitId), kalvar::DbColumn::integer("NR_POLA", nrPola)},
                          kolumnyMiesiecy(v), &przed))
            return;
        // The box's dialog of the model's window: what it found is taken back if its save is refused.
        if (kalvar::ZnacznikFormy* z = PrzesunZnacznik(pitId, &trKwoty_Mies.wtx())) {
            auto& w = z->dialogi_[nrPola];
            if (!w.miesiace) {
                w.miesiace = true;
                if (przed) w.miesiacePrzed = miesiaceWiersza(*przed);
            }
            w.miesiacePo = v;
        }
    });
}

std::optional<recKwotaZG> Tdm::ReadKwota_ZG(int pitId, int nrPola) {
    if (ReadCache* cache = Cache()) {
        // Inside an action the rows of every form of the set come with one query: a return
        // that totals its many PIT/ZG reads each of their positions from memory.
        int zestId = 0;
        ZalaczeZestawu(*cache, pitId, zestId);
        auto it = cache->kwotyZG.find(zestId);
        if (it == cache->kwotyZG.end()) {
            trKwota_ZG.Restart();
            std::map<std::pair<int, int>, recKwotaZG> rows;
            for (const Row& r : Prepared("SELECT PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ FROM KWOTY_ZG WHERE PIT_ID = ? "
                                         "OR PIT_ID IN (SELECT PIT_ID FROM ZALACZ WHERE ZEST_ID = ?)")
                                    .setInt(0, zestId)
                                    .setInt(1, zestId)
                                    .open(trKwota_ZG.tx()))
                rows[{r.getInt(0), r.getInt(1)}] = kwotaZG(r);
            trKwota_ZG.Commit();
            it = cache->kwotyZG.emplace(zestId, std::move(rows)).first;
        }
        const auto w = it->second.find({pitId, nrPola});
        if (w == it->second.end()) return std::nullopt;
        return w->second;
    }
    trKwota_ZG.Restart();
    auto row = Prepared("SELECT PRZYCH, KOSZTY, AMORTYZ FROM KWOTY_ZG WHERE PIT_ID = ? AND NR_POLA = ?")
                   .setInt(0, pitId)
                   .setInt(1, nrPola)
                   .first(trKwota_ZG.tx());
    trKwota_ZG.Commit();
    if (!row) return std::nullopt;
    return kwotaZG(*row);
}

void Tdm::WriteKwota_ZG(int pitId, int nrPola, const recKwotaZG& v) {
    using kalvar::DbColumn;
    trKwota_ZG.Zapisz([&] {
        if (ZapiszWiersz(trKwota_ZG, "KWOTY_ZG", {DbColumn::integer("PIT_ID", pitId), DbColumn::integer("NR_POLA", nrPola)},
                         {DbColumn::kwota("PRZYCH", v.Przych), DbColumn::kwota("KOSZTY", v.Koszty),
                          DbColumn::kwota("AMORTYZ", v.Amortyz)}))
            PrzesunZnacznik(pitId, &trKwota_ZG.wtx());
    });
}

std::vector<recZalaczRow> Tdm::ZalaczWgSymb(int zestId, const std::string& symb, const std::string& rodz) {
    trZalaczWgSymb.Restart();
    Statement& st = Prepared(
        "SELECT ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, RODZ FROM ZALACZ WHERE ZEST_ID = ? AND SYMBOL = CAST(? AS VARCHAR(8191)) "
        "AND RODZ = CAST(? AS VARCHAR(8191)) "
        "ORDER BY RODZ, NR_ZAL");
    std::vector<recZalaczRow> out;
    for (const Row& r : st.setInt(0, zestId).setString(1, symb).setString(2, rodz).open(trZalaczWgSymb.tx()).all())
        out.push_back(zalaczRow(r));
    trZalaczWgSymb.Commit();
    return out;
}

std::optional<recDlaPitO> Tdm::ReadDla_PitO(int zestId) {
    trDla_PitO.Restart();
    auto row = Prepared("SELECT * FROM DLA_PITO WHERE ZEST_ID = ?").setInt(0, zestId).first(trDla_PitO.tx());
    trDla_PitO.Commit();
    if (!row) return std::nullopt;
    return recDlaPitO{amountOf(*row, "MAX_OD_DOCH_POD"), amountOf(*row, "MAX_OD_DOCH_MAL"), amountOf(*row, "MAX_OD_PODAT")};
}

void Tdm::WriteDla_PitO(int zestId, const recDlaPitO& v) {
    using kalvar::DbColumn;
    trDla_PitO.Zapisz([&] {
        if (!ZapiszWiersz(trDla_PitO, "DLA_PITO", {DbColumn::integer("ZEST_ID", zestId)},
                          {DbColumn::numeric("MAX_OD_DOCH_POD", v.Max_Od_Doch_Pod),
                           DbColumn::numeric("MAX_OD_DOCH_MAL", v.Max_Od_Doch_Mal),
                           DbColumn::numeric("MAX_OD_PODAT", v.Max_Od_Podat)}))
            return;
        // Only the main return writes the limits (its save checks the set's stamp); the PIT/O
        // windows show them and compute with them, so a PIT/O open elsewhere since before is
        // refused on save rather than storing what it computed with the old ones.
        Transaction& tr = trDla_PitO.wtx();
        PrzesunZnacznik(zestId, &tr);
        Prepared("UPDATE ZALACZ SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = ? AND SYMBOL = ?")
            .setInt(0, zestId)
            .setString(1, "PIT/O")
            .execute(tr);
    });
}

std::string Tdm::ReadNotatki(int zestId) {
    trNotatki.Restart();
    auto row = Prepared("SELECT ZEST_ID, NOTATKI FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, zestId).first(trNotatki.tx());
    trNotatki.Commit();
    return row ? row->getString("NOTATKI") : std::string();
}

void Tdm::WriteNotatki(int zestId, const std::string& notatki) {
    trNotatki.Zapisz([&](Transaction& tr) {
        Prepared("UPDATE ZESTAW SET NOTATKI = ? WHERE ZEST_ID = ?").setTextBlob(0, notatki).setInt(1, zestId).execute(tr);
    });
}

std::string Tdm::ReadPod_Notatki(int podatId) {
    trPod_Notatki.Restart();
    auto row = Prepared("SELECT PODAT_ID, NOTATKI FROM PODATNIK WHERE PODAT_ID = ?").setInt(0, podatId).first(trPod_Notatki.tx());
    trPod_Notatki.Commit();
    return row ? row->getString("NOTATKI") : std::string();
}

void Tdm::WritePod_Notatki(int podatId, const std::string& notatki) {
    trPod_Notatki.Zapisz([&](Transaction& tr) {
        Prepared("UPDATE PODATNIK SET NOTATKI = ? WHERE PODAT_ID = ?").setTextBlob(0, notatki).setInt(1, podatId).execute(tr);
    });
}

namespace {
// The items of one box's breakdown, in the order they were added.
const char* const kSkladPola = "PIT_ID = ? AND NR_POLA = ? ORDER BY WPIS_ID";
}  // namespace

std::vector<recSkladSum> Tdm::OpenSklad_Sum(int pitId, int nrPola) {
    trSklad_Sum.Restart();
    Statement& st = Prepared(kSkladSum + kSkladPola);
    std::vector<recSkladSum> out;
    for (const Row& r : st.setInt(0, pitId).setInt(1, nrPola).open(trSklad_Sum.tx()).all()) out.push_back(skladWiersza(r));
    trSklad_Sum.Commit();
    return out;
}

namespace {
// The item of a breakdown as stored (none when it is gone).
std::optional<recSkladSum> wpisSkladu(Tdm& d, Transaction& tr, int wpisId) {
    const auto row = d.Prepared(kSkladSum + "WPIS_ID = ?").setInt(0, wpisId).first(tr);
    if (!row) return std::nullopt;
    return skladWiersza(*row);
}
}  // namespace

void Tdm::ZmianaSkladu(int pitId, int nrPola, Transaction& tr, const std::function<void()>& zapis,
                       const std::function<void(std::vector<recSkladSum>&)>& zmiana) {
    // The box's items as they stand before the first change a model's window makes to them
    // since its last save (a dialog outside a save), kept for that model in case its save is
    // refused.
    std::optional<std::vector<recSkladSum>> przed;
    const kalvar::ZnacznikFormy* z = save_ ? nullptr : Posiadacz(pitId);
    if (z && z->wartosc_) {
        const auto w = z->dialogi_.find(nrPola);
        if (w == z->dialogi_.end() || !w->second.sklad) {
            przed.emplace();
            for (const Row& r : Prepared(kSkladSum + kSkladPola).setInt(0, pitId).setInt(1, nrPola).open(tr).all())
                przed->push_back(skladWiersza(r));
        }
    }
    zapis();
    kalvar::ZnacznikFormy* nastepny = PrzesunZnacznik(pitId, &tr);
    if (!nastepny) return;
    auto& w = nastepny->dialogi_[nrPola];
    if (!w.sklad) {
        if (!przed) return;
        w.sklad = true;
        w.skladPrzed = *przed;
        w.skladPo = std::move(*przed);
    }
    zmiana(w.skladPo);
}

int Tdm::DodajSklad_Sum(int pitId, int nrPola, const std::string& opis, Currency kwota) {
    const int id = NextId();
    const recSkladSum wpis{id, pitId, nrPola, kwota, kalvar::leftChars(opis, 50)};
    trSklad_Sum.Zapisz([&](Transaction& tr) {
        ZmianaSkladu(
            pitId, nrPola, tr,
            [&] {
                Prepared("INSERT INTO SKLAD_SUM (WPIS_ID, PIT_ID, NR_POLA, KWOTA, OPIS) VALUES (?, ?, ?, ?, ?)")
                    .setInt(0, id)
                    .setInt(1, pitId)
                    .setInt(2, nrPola)
                    .setNumeric(3, kwota.raw())
                    .setString(4, wpis.Opis)
                    .execute(tr);
            },
            [&](std::vector<recSkladSum>& po) { po.push_back(wpis); });
    });
    return id;
}

void Tdm::ZmienSklad_Sum(int wpisId, const std::string& opis, Currency kwota) {
    const std::string o = kalvar::leftChars(opis, 50);
    trSklad_Sum.Zapisz([&](Transaction& tr) {
        const auto stary = wpisSkladu(*this, tr, wpisId);
        const auto zapis = [&] {
            Prepared("UPDATE SKLAD_SUM SET KWOTA = ?, OPIS = ? WHERE WPIS_ID = ?")
                .setNumeric(0, kwota.raw())
                .setString(1, o)
                .setInt(2, wpisId)
                .execute(tr);
        };
        if (!stary) return zapis();
        ZmianaSkladu(stary->Pit_Id, stary->Nr_Pola, tr, zapis, [&](std::vector<recSkladSum>& po) {
            for (recSkladSum& w : po)
                if (w.Wpis_Id == wpisId) {
                    w.Kwota = kwota;
                    w.Opis = o;
                }
        });
    });
}

void Tdm::UsunSklad_Sum(int wpisId) {
    trSklad_Sum.Zapisz([&](Transaction& tr) {
        const auto stary = wpisSkladu(*this, tr, wpisId);
        if (!stary) return;
        ZmianaSkladu(
            stary->Pit_Id, stary->Nr_Pola, tr,
            [&] { Prepared("DELETE FROM SKLAD_SUM WHERE WPIS_ID = ?").setInt(0, wpisId).execute(tr); },
            [&](std::vector<recSkladSum>& po) { std::erase_if(po, [&](const recSkladSum& w) { return w.Wpis_Id == wpisId; }); });
    });
}

namespace {
const char* const kPodUpdateSelect =
    "SELECT PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, URZAD, KRAJ_POD, WOJEW_POD, POWIAT_POD, "
    "GMINA_POD, ULICA_POD, POSESJA_POD, LOKAL_POD, MIASTO_POD, KOD_POCZT_POD FROM PODATNIK WHERE NIP_PES_POD = CAST(? AS VARCHAR(8191))";

// Text cut to the width of its column, so that a long value never fails a save.
std::string cut(const std::string& s, std::size_t width) { return kalvar::leftChars(s, width); }
}  // namespace

std::optional<recPodUpdate> Tdm::ReadPod_Update(const std::string& nipPes) {
    trPod_Update.Restart();
    auto row = Prepared(kPodUpdateSelect).setString(0, nipPes).first(trPod_Update.tx());
    trPod_Update.Commit();
    if (!row) return std::nullopt;
    recPodUpdate p;
    p.Podat_Id = row->getInt("PODAT_ID");
    p.Nip_Pes_Pod = row->getString("NIP_PES_POD");
    p.Nazwisko_Pod = row->getString("NAZWISKO_POD");
    p.Imie_Pod = row->getString("IMIE_POD");
    p.DataUr_Pod = row->getDate("DATAUR_POD");
    p.Urzad = row->getString("URZAD");
    p.Kraj_Pod = row->getString("KRAJ_POD");
    p.Wojew_Pod = row->getString("WOJEW_POD");
    p.Powiat_Pod = row->getString("POWIAT_POD");
    p.Gmina_Pod = row->getString("GMINA_POD");
    p.Ulica_Pod = row->getString("ULICA_POD");
    p.Posesja_Pod = row->getString("POSESJA_POD");
    p.Lokal_Pod = row->getString("LOKAL_POD");
    p.Miasto_Pod = row->getString("MIASTO_POD");
    p.Kod_Poczt_Pod = row->getString("KOD_POCZT_POD");
    return p;
}

void Tdm::WritePod_Update(const recPodUpdate& p) {
    trPod_Update.Restart();
    Transaction& tr = trPod_Update.wtx();
    const bool exists = Prepared("SELECT 1 FROM PODATNIK WHERE PODAT_ID = ?").setInt(0, p.Podat_Id).first(tr).has_value();
    Statement& st = exists
                        ? Prepared("UPDATE PODATNIK SET NIP_PES_POD = ?, NAZWISKO_POD = ?, IMIE_POD = ?, DATAUR_POD = ?, URZAD = ?, "
                                   "KRAJ_POD = ?, WOJEW_POD = ?, POWIAT_POD = ?, GMINA_POD = ?, ULICA_POD = ?, POSESJA_POD = ?, "
                                   "LOKAL_POD = ?, MIASTO_POD = ?, KOD_POCZT_POD = ? WHERE PODAT_ID = ?")
                        : Prepared("INSERT INTO PODATNIK (NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, URZAD, KRAJ_POD, "
                                   "WOJEW_POD, POWIAT_POD, GMINA_POD, ULICA_POD, POSESJA_POD, LOKAL_POD, MIASTO_POD, "
                                   "KOD_POCZT_POD, PODAT_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    st.setString(0, cut(p.Nip_Pes_Pod, 40)).setString(1, cut(p.Nazwisko_Pod, 81)).setString(2, cut(p.Imie_Pod, 30));
    if (p.DataUr_Pod.isZero())
        st.setNull(3);
    else
        st.setDate(3, p.DataUr_Pod);
    st.setString(4, cut(p.Urzad, 80)).setString(5, cut(p.Kraj_Pod, 80)).setString(6, cut(p.Wojew_Pod, 36));
    st.setString(7, cut(p.Powiat_Pod, 36)).setString(8, cut(p.Gmina_Pod, 36)).setString(9, cut(p.Ulica_Pod, 65));
    st.setString(10, cut(p.Posesja_Pod, 9)).setString(11, cut(p.Lokal_Pod, 10)).setString(12, cut(p.Miasto_Pod, 56));
    st.setString(13, cut(p.Kod_Poczt_Pod, 8)).setInt(14, p.Podat_Id).execute(tr);
    trPod_Update.Commit();
}

std::vector<recDziecko> Tdm::OpenDzieci(const std::string& nipPes) {
    const int podatId = GetPodatId(nipPes);
    trDzieci.Restart();
    std::vector<recDziecko> out;
    Statement& st = Prepared("SELECT PODAT_ID, PESEL, IMIE, NAZWISKO, DATAUR FROM DZIECKO WHERE PODAT_ID = ?");
    for (const Row& r : st.setInt(0, podatId).open(trDzieci.tx()).all())
        out.push_back({r.getInt("PODAT_ID"), r.getString("PESEL"), r.getString("IMIE"), r.getString("NAZWISKO"), r.getDate("DATAUR")});
    trDzieci.Commit();
    return out;
}

std::vector<recPodUpdate> Tdm::OpenPodat(bool malzonek) {
    trPodat.Restart();
    Statement& st = malzonek
        ? Prepared("SELECT PODAT_ID, NIP_PES_MAL AS NIP_PES, NAZWISKO_MAL AS NAZWISKO, IMIE_MAL AS IMIE, DATAUR_MAL AS DATAUR, "
                   "'' AS URZAD, KRAJ_MAL AS KRAJ, WOJEW_MAL AS WOJEW, POWIAT_MAL AS POWIAT, GMINA_MAL AS GMINA, "
                   "ULICA_MAL AS ULICA, POSESJA_MAL AS POSESJA, LOKAL_MAL AS LOKAL, MIASTO_MAL AS MIASTO, "
                   "KOD_POCZT_MAL AS KOD_POCZT FROM PODATNIK WHERE NAZWISKO_MAL <> '' ORDER BY NAZWISKO_MAL COLLATE PXW_PLK, IMIE_MAL COLLATE PXW_PLK, PODAT_ID")
        : Prepared("SELECT PODAT_ID, NIP_PES_POD AS NIP_PES, NAZWISKO_POD AS NAZWISKO, IMIE_POD AS IMIE, DATAUR_POD AS DATAUR, "
                   "URZAD, KRAJ_POD AS KRAJ, WOJEW_POD AS WOJEW, POWIAT_POD AS POWIAT, GMINA_POD AS GMINA, "
                   "ULICA_POD AS ULICA, POSESJA_POD AS POSESJA, LOKAL_POD AS LOKAL, MIASTO_POD AS MIASTO, "
                   "KOD_POCZT_POD AS KOD_POCZT FROM PODATNIK ORDER BY NAZWISKO_POD COLLATE PXW_PLK, IMIE_POD COLLATE PXW_PLK, PODAT_ID");
    std::vector<recPodUpdate> out;
    for (const Row& r : st.open(trPodat.tx()).all()) {
        recPodUpdate p;
        p.Podat_Id = r.getInt("PODAT_ID");
        p.Nip_Pes_Pod = r.getString("NIP_PES");
        p.Nazwisko_Pod = r.getString("NAZWISKO");
        p.Imie_Pod = r.getString("IMIE");
        p.DataUr_Pod = r.getDate("DATAUR");
        p.Urzad = r.getString("URZAD");
        p.Kraj_Pod = r.getString("KRAJ");
        p.Wojew_Pod = r.getString("WOJEW");
        p.Powiat_Pod = r.getString("POWIAT");
        p.Gmina_Pod = r.getString("GMINA");
        p.Ulica_Pod = r.getString("ULICA");
        p.Posesja_Pod = r.getString("POSESJA");
        p.Lokal_Pod = r.getString("LOKAL");
        p.Miasto_Pod = r.getString("MIASTO");
        p.Kod_Poczt_Pod = r.getString("KOD_POCZT");
        out.push_back(std::move(p));
    }
    trPodat.Commit();
    return out;
}

std::optional<recUtrataPrawa> Tdm::ReadUtrata_Prawa(int zestId) {
    trUtrata_Prawa.Restart();
    auto row = Prepared("SELECT * FROM UTRATA_PRAWA WHERE ZEST_ID = ?").setInt(0, zestId).first(trUtrata_Prawa.tx());
    trUtrata_Prawa.Commit();
    if (!row) return std::nullopt;
    recUtrataPrawa u;
    u.Gosp_Pod = KwotaWiersza(*row, "GOSP_POD", &u.Pominiete).Kwota;
    u.Gosp_Mal = KwotaWiersza(*row, "GOSP_MAL", &u.Pominiete).Kwota;
    u.Rol_Pod = KwotaWiersza(*row, "ROL_POD", &u.Pominiete).Kwota;
    u.Rol_Mal = KwotaWiersza(*row, "ROL_MAL", &u.Pominiete).Kwota;
    return u;
}

void Tdm::WriteUtrata_Prawa(int zestId, const recUtrataPrawa& v) {
    using kalvar::DbColumn;
    trUtrata_Prawa.Zapisz([&] {
        if (ZapiszWiersz(trUtrata_Prawa, "UTRATA_PRAWA", {DbColumn::integer("ZEST_ID", zestId)},
                         {DbColumn::numeric("GOSP_POD", v.Gosp_Pod), DbColumn::numeric("GOSP_MAL", v.Gosp_Mal),
                          DbColumn::numeric("ROL_POD", v.Rol_Pod), DbColumn::numeric("ROL_MAL", v.Rol_Mal)}))
            PrzesunZnacznik(zestId, &trUtrata_Prawa.wtx());
    });
}

void Tdm::WriteUtrata_Prawa(int zestId, const std::string& osoba, Currency gosp, Currency rol) {
    using kalvar::DbColumn;
    const bool mal = osoba == "M";
    trUtrata_Prawa.Zapisz([&] {
        if (ZapiszWiersz(trUtrata_Prawa, "UTRATA_PRAWA", {DbColumn::integer("ZEST_ID", zestId)},
                         {DbColumn::numeric(mal ? "GOSP_MAL" : "GOSP_POD", gosp),
                          DbColumn::numeric(mal ? "ROL_MAL" : "ROL_POD", rol)}))
            PrzesunZnacznik(zestId, &trUtrata_Prawa.wtx());
    });
}

std::optional<std::string> Tdm::ReadLeki(int zestId, const std::string& rodz, int nrMies) {
    trLeki.Restart();
    auto row = Prepared("SELECT WYRAZ FROM LEKI WHERE ZEST_ID = ? AND RODZ = CAST(? AS VARCHAR(8191)) AND NR_MIES = ?")
                   .setInt(0, zestId)
                   .setString(1, rodz)
                   .setInt(2, nrMies)
                   .first(trLeki.tx());
    trLeki.Commit();
    if (!row) return std::nullopt;
    return row->getString("WYRAZ");
}

void Tdm::WriteLeki(int pitO, int zestId, const std::string& rodz, int nrMies, const std::string& wyraz) {
    using kalvar::DbColumn;
    trLeki.Zapisz([&] {
        if (ZapiszWiersz(trLeki, "LEKI",
                         {DbColumn::integer("ZEST_ID", zestId), DbColumn::text("RODZ", rodz), DbColumn::integer("NR_MIES", nrMies)},
                         {DbColumn::text("WYRAZ", cut(wyraz, 255))}))
            PrzesunZnacznik(pitO, &trLeki.wtx());
    });
}


std::optional<recOdlRehab> Tdm::ReadOdl_Rehab(int zestId, const std::string& rodz) {
    trOdl_Rehab.Restart();
    auto row = Prepared("SELECT * FROM ODL_REHAB WHERE ZEST_ID = ? AND RODZ = CAST(? AS VARCHAR(8191))")
                   .setInt(0, zestId)
                   .setString(1, rodz)
                   .first(trOdl_Rehab.tx());
    trOdl_Rehab.Commit();
    if (!row) return std::nullopt;
    return rehabilitacjaWiersza(*row);
}

void Tdm::WriteOdl_Rehab(int pitO, int pole, int zestId, const std::string& rodz, const recOdlRehab& v) {
    using kalvar::DbColumn;
    trOdl_Rehab.Zapisz([&] {
        std::optional<Row> przed;
        if (!ZapiszWiersz(trOdl_Rehab, "ODL_REHAB", {DbColumn::integer("ZEST_ID", zestId), DbColumn::text("RODZ", rodz)},
                          kolumnyRehabilitacji(v), &przed))
            return;
        // The box's dialog of the PIT/O's window: what it found is taken back if its save is
        // refused.
        kalvar::ZnacznikFormy* z = PrzesunZnacznik(pitO, &trOdl_Rehab.wtx());
        if (!z || pole <= 0) return;
        auto& w = z->dialogi_[pole];
        if (!w.rehabilitacja) {
            w.rehabilitacja = true;
            w.zestId = zestId;
            w.rodz = rodz;
            if (przed) w.rehabilitacjaPrzed = rehabilitacjaWiersza(*przed);
        }
        w.rehabilitacjaPo = v;
    });
}

std::optional<recWydanie> Tdm::ReadWydanie(int zestId) {
    trWydanie.Restart();
    auto row = Prepared("SELECT ZEST_ID, ODB_SPOSOB, ODB_NALEZNOSC, ODB_ZAPLACONO, ODB_DATA FROM ZESTAW WHERE ZEST_ID = ?")
                   .setInt(0, zestId)
                   .first(trWydanie.tx());
    trWydanie.Commit();
    if (!row) return std::nullopt;
    return recWydanie{row->getInt("ODB_SPOSOB"), kwotaOf(*row, "ODB_NALEZNOSC"), kwotaOf(*row, "ODB_ZAPLACONO"),
                      row->getDate("ODB_DATA")};
}

void Tdm::WriteWydanie(int zestId, const recWydanie& v) {
    trWydanie.Restart();
    Statement& st = Prepared("UPDATE ZESTAW SET ODB_SPOSOB = ?, ODB_NALEZNOSC = ?, ODB_ZAPLACONO = ?, ODB_DATA = ? WHERE ZEST_ID = ?");
    st.setInt(0, v.Odb_Sposob);
    const auto kwota = [&st](unsigned i, const recKwota& k) {
        if (k.Pusta)
            st.setNull(i);
        else
            st.setNumeric(i, k.Kwota.raw());
    };
    kwota(1, v.Odb_Naleznosc);
    kwota(2, v.Odb_Zaplacono);
    if (v.Odb_Data.isZero())
        st.setNull(3);
    else
        st.setDate(3, v.Odb_Data);
    st.setInt(4, zestId).execute(trWydanie.wtx());
    trWydanie.Commit();
}

// ---------------------------------------------------------------------------------------------
// Rows written by key

namespace {
void bindColumn(Statement& st, unsigned i, const kalvar::DbColumn& c) {
    switch (c.kind) {
        case kalvar::DbColumn::Null: st.setNull(i); break;
        case kalvar::DbColumn::Int: st.setInt(i, static_cast<std::int32_t>(c.i)); break;
        case kalvar::DbColumn::Numeric: st.setNumeric(i, c.i); break;
        case kalvar::DbColumn::Text: st.setString(i, c.s); break;
    }
}

bool sameColumn(const Row& r, std::size_t i, const kalvar::DbColumn& c) {
    if (c.kind == kalvar::DbColumn::Null) return r.isNull(i);
    if (r.isNull(i)) return false;
    switch (c.kind) {
        case kalvar::DbColumn::Int: return r.getInt64(i) == c.i;
        case kalvar::DbColumn::Numeric: return r.getNumeric(i) == c.i;
        case kalvar::DbColumn::Text: return r.getString(i) == kalvar::toWin1250Safe(c.s);
        default: return false;
    }
}
}  // namespace

bool Tdm::ZapiszWiersz(kalvar::DatasetTransaction& tr, const char* table, const std::vector<kalvar::DbColumn>& key,
                       const std::vector<kalvar::DbColumn>& values, std::optional<Row>* przed) {
    std::string where, cols, set, ins, marks;
    for (const auto& k : key) where += std::string(where.empty() ? " WHERE " : " AND ") + k.name + " = ?";
    for (const auto& v : values) {
        cols += std::string(cols.empty() ? "" : ", ") + v.name;
        set += std::string(set.empty() ? "" : ", ") + v.name + " = ?";
    }
    ins = cols;
    for (const auto& k : key) ins += std::string(", ") + k.name;
    for (std::size_t i = 0; i < values.size() + key.size(); ++i) marks += i ? ", ?" : "?";

    Statement& sel = Prepared("SELECT " + cols + " FROM " + table + where);
    for (unsigned i = 0; i < key.size(); ++i) bindColumn(sel, i, key.begin()[i]);
    auto row = sel.first(tr.tx());
    if (przed) *przed = row;
    if (row) {
        bool same = true;
        for (std::size_t i = 0; same && i < values.size(); ++i) same = sameColumn(*row, i, values.begin()[i]);
        if (same) return false;
    }
    Statement& st = row ? Prepared(std::string("UPDATE ") + table + " SET " + set + where)
                        : Prepared(std::string("INSERT INTO ") + table + " (" + ins + ") VALUES (" + marks + ")");
    unsigned n = 0;
    for (const auto& v : values) bindColumn(st, n++, v);
    for (const auto& k : key) bindColumn(st, n++, k);
    st.execute(tr.wtx());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Look-ups

Currency Tdm::GetKwotaPodpis(int rok, const std::string& nipPes) { return ReadPodpis(nipPes, rok).value_or(Currency()); }

std::optional<Currency> Tdm::ReadPodpis(const std::string& nipPes, int rok) {
    auto row = Lookup(Prepared("SELECT KWOTA FROM PODPIS WHERE NIP_PES = CAST(? AS VARCHAR(8191)) AND ROK = ?").setString(0, nipPes).setInt(1, rok));
    if (!row) return std::nullopt;
    return amountOf(*row, "KWOTA");
}

namespace {
// Text compared as the engine compares it: trailing blanks do not count.
std::string_view bezSpacji(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace

Currency Tdm::GetKwotaPrzenies(int zestId, const std::string& symbol, int nrZal, const std::string& rodz, int nrPola) {
    // With rows of several forms under one key the first in form-id order counts.
    if (ReadCache* cache = Cache()) {
        // Inside an action every carried amount of the set comes with one query.
        auto it = cache->przenies.find(zestId);
        if (it == cache->przenies.end()) {
            trPrzenies.Restart();
            std::vector<recPrzenies> rows;
            for (const Row& r : Prepared("SELECT PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA FROM PRZENIES WHERE ZEST_ID = ? "
                                         "ORDER BY PIT_ID")
                                    .setInt(0, zestId)
                                    .open(trPrzenies.tx()))
                rows.push_back({zestId, r.getInt(0), r.getString(1), r.getInt(2), r.getString(3), r.getInt(4),
                                Currency::fromRaw(r.getNumeric(5))});
            trPrzenies.Commit();
            it = cache->przenies.emplace(zestId, std::move(rows)).first;
        }
        const std::string symbolW = kalvar::toWin1250Safe(symbol), rodzW = kalvar::toWin1250Safe(rodz);
        const std::string_view s = bezSpacji(symbolW), r = bezSpacji(rodzW);
        for (const recPrzenies& p : it->second)
            if (p.Nr_Zal == nrZal && p.Nr_Pola == nrPola && bezSpacji(p.Symbol) == s && bezSpacji(p.Rodz) == r)
                return p.Kwota;
        return Currency();
    }
    auto row = Lookup(Prepared("SELECT KWOTA FROM PRZENIES WHERE ZEST_ID = ? AND SYMBOL = CAST(? AS VARCHAR(8191)) AND NR_ZAL = ? AND RODZ = CAST(? AS VARCHAR(8191)) "
                               "AND NR_POLA = ? ORDER BY PIT_ID")
                          .setInt(0, zestId)
                          .setString(1, symbol)
                          .setInt(2, nrZal)
                          .setString(3, rodz)
                          .setInt(4, nrPola));
    return row ? amountOf(*row, "KWOTA") : Currency();
}

void Tdm::GetNIDPod(int zestId, recNID& nid) {
    auto row = Lookup(Prepared("SELECT NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, zestId));
    nid = {};
    if (!row) return;
    nid.NipPes = kalvar::trim(row->getString("NIP_PES_POD"));
    nid.Nazwisko = kalvar::trim(row->getString("NAZWISKO_POD"));
    nid.Imie = kalvar::trim(row->getString("IMIE_POD"));
    nid.DataUr = row->getDate("DATAUR_POD");
}

void Tdm::GetNIDMal(int zestId, recNID& nid) {
    auto row = Lookup(Prepared("SELECT NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, zestId));
    nid = {};
    if (!row) return;
    nid.NipPes = row->getString("NIP_PES_MAL");
    nid.Nazwisko = row->getString("NAZWISKO_MAL");
    nid.Imie = row->getString("IMIE_MAL");
    nid.DataUr = row->getDate("DATAUR_MAL");
}

void Tdm::GetZalacz(int pitId, recZalacz& zal) {
    if (ReadCache* cache = Cache()) {
        int zest = 0;
        zal = {};
        for (const recZalaczRow& z : ZalaczeZestawu(*cache, pitId, zest))
            if (z.Pit_Id == pitId) zal = recZalacz{z.Zest_Id, z.Symbol, z.Wersja, z.Rodz, z.Nr_Zal, z.Nr_Zmiany};
        return;
    }
    auto row = Lookup(Prepared("SELECT ZEST_ID, SYMBOL, RODZ, WERSJA, NR_ZAL, NR_ZMIANY FROM ZALACZ WHERE PIT_ID = ?").setInt(0, pitId));
    zal = {};
    if (!row) return;
    zal.Nr_Zmiany = row->getInt("NR_ZMIANY");
    zal.Zest_Id = row->getInt("ZEST_ID");
    zal.Symbol = row->getString("SYMBOL");
    zal.Rodz = row->getString("RODZ");
    zal.Wersja = row->getString("WERSJA");
    zal.Nr_Zal = row->getInt("NR_ZAL");
}

namespace {
// Whether a stored text equals a given one as the engine compares them (trailing blanks aside).
bool rowne(const std::string& zapisany, const std::string& dany) {
    const std::string d = kalvar::toWin1250Safe(dany);
    return bezSpacji(zapisany) == bezSpacji(d);
}
}  // namespace

int Tdm::GetPitId(int zestId, const std::string& symbol, int nrZal, const std::string& rodz) {
    if (ReadCache* cache = Cache()) {
        int zest = 0;
        for (const recZalaczRow& z : ZalaczeZestawu(*cache, zestId, zest))
            if (z.Zest_Id == zestId && z.Nr_Zal == nrZal && rowne(z.Symbol, symbol) && rowne(z.Rodz, rodz)) return z.Pit_Id;
        return 0;
    }
    auto row = Lookup(Prepared("SELECT PIT_ID FROM ZALACZ WHERE ZEST_ID = ? AND SYMBOL = CAST(? AS VARCHAR(8191)) AND NR_ZAL = ? AND RODZ = CAST(? AS VARCHAR(8191))")
                          .setInt(0, zestId)
                          .setString(1, symbol)
                          .setInt(2, nrZal)
                          .setString(3, rodz));
    return row ? row->getInt("PIT_ID") : 0;
}

int Tdm::GetPodatId(const std::string& nipPes) {
    auto row = Lookup(Prepared("SELECT PODAT_ID FROM PODATNIK WHERE NIP_PES_POD = CAST(? AS VARCHAR(8191))").setString(0, nipPes));
    return row ? row->getInt("PODAT_ID") : 0;
}

std::string Tdm::GetKontoPod(const std::string& nipPes) {
    auto row = Lookup(Prepared("SELECT KONTO_POD FROM PODATNIK WHERE NIP_PES_POD = CAST(? AS VARCHAR(8191))").setString(0, nipPes));
    return row ? row->getString("KONTO_POD") : std::string();
}

std::string Tdm::GetMikroRachPod(const std::string& nipPes) {
    auto row = Lookup(Prepared("SELECT MIKRORACH_POD FROM PODATNIK WHERE NIP_PES_POD = CAST(? AS VARCHAR(8191))").setString(0, nipPes));
    return row ? row->getString("MIKRORACH_POD") : std::string();
}

int Tdm::IloscPitB(int zestId, const std::string& rodz) {
    auto row = Lookup(Prepared("SELECT COUNT(*) AS LICZNIK FROM ZALACZ WHERE ZEST_ID = ? AND SYMBOL = CAST(? AS VARCHAR(8191)) AND RODZ = CAST(? AS VARCHAR(8191))")
                          .setInt(0, zestId)
                          .setString(1, "PIT/B")
                          .setString(2, rodz));
    return row ? row->getInt("LICZNIK") : 0;
}

bool Tdm::JestZestaw(const std::string& glowny, const std::string& nazwisko, const std::string& imie,
                     const std::string& nipPes, int rok) {
    // A column never filled is the empty text, so a set whose person lacks a datum is found too.
    auto row = Lookup(Prepared("SELECT ZEST_ID FROM ZESTAW WHERE ROK = ? AND GLOWNY = CAST(? AS VARCHAR(8191)) AND "
                               "COALESCE(NIP_PES_POD, '') = CAST(? AS VARCHAR(8191)) AND "
                               "COALESCE(NAZWISKO_POD, '') = CAST(? AS VARCHAR(8191)) AND COALESCE(IMIE_POD, '') = CAST(? AS VARCHAR(8191))")
                          .setInt(0, rok)
                          .setString(1, glowny)
                          .setString(2, nipPes)
                          .setString(3, nazwisko)
                          .setString(4, imie));
    return row && row->getInt("ZEST_ID") > 0;
}

std::string Tdm::KluczZestawu(const std::string& glowny, const std::string& nazwisko, const std::string& imie,
                              const std::string& nipPes) {
    // The parts as JestZestaw compares them: as stored, trailing blanks aside.
    std::string k;
    for (const std::string* c : {&glowny, &nipPes, &nazwisko, &imie}) {
        k += bezSpacji(kalvar::toWin1250Safe(*c));
        k += '\x1f';
    }
    return k;
}

std::unordered_set<std::string> Tdm::KluczeZestawow(int rok) {
    trZestawy.Restart();
    std::unordered_set<std::string> out;
    for (const Row& r : Prepared("SELECT GLOWNY, COALESCE(NIP_PES_POD, ''), COALESCE(NAZWISKO_POD, ''), COALESCE(IMIE_POD, '') "
                                 "FROM ZESTAW WHERE ROK = ? AND ZEST_ID > 0")
                            .setInt(0, rok)
                            .open(trZestawy.tx()))
        out.insert(KluczZestawu(r.getString(0), r.getString(2), r.getString(3), r.getString(1)));
    trZestawy.Commit();
    return out;
}

bool Tdm::JestPodpis(const std::string& nipPes, int rok) {
    auto row = Lookup(Prepared("SELECT COUNT(*) AS LICZNIK FROM PODPIS WHERE ROK = ? AND NIP_PES = CAST(? AS VARCHAR(8191))").setInt(0, rok).setString(1, nipPes));
    return row && row->getInt("LICZNIK") > 0;
}

// ---------------------------------------------------------------------------------------------
// Other operations

void Tdm::GetListaZal(std::vector<std::string>& lista, int zestId, const std::string& symb, const std::string& rodz) {
    lista.clear();
    if (ReadCache* cache = Cache()) {
        int zest = 0;
        for (const recZalaczRow& z : ZalaczeZestawu(*cache, zestId, zest))
            if (z.Zest_Id == zestId && rowne(z.Symbol, symb) && rowne(z.Rodz, rodz)) lista.push_back(std::to_string(z.Pit_Id));
        return;
    }
    trLista_Zal.Restart();
    Statement& st = Prepared("SELECT PIT_ID, NR_ZAL FROM ZALACZ WHERE ZEST_ID = ? AND SYMBOL = CAST(? AS VARCHAR(8191)) AND RODZ = CAST(? AS VARCHAR(8191)) ORDER BY NR_ZAL");
    for (const Row& r : st.setInt(0, zestId).setString(1, symb).setString(2, rodz).open(trLista_Zal.tx()).all())
        lista.push_back(std::to_string(r.getInt("PIT_ID")));
    trLista_Zal.Commit();
}

Currency Tdm::GetMaxOdPodat(int zestId) {
    auto v = ReadDla_PitO(zestId);
    return v ? v->Max_Od_Podat : Currency();
}

bool Tdm::MaDzieci(const std::string& nipPes) {
    const int podatId = GetPodatId(nipPes);
    if (podatId == 0) return false;
    trDzieci.Restart();
    auto row = Prepared("SELECT PODAT_ID FROM DZIECKO WHERE PODAT_ID = ?").setInt(0, podatId).first(trDzieci.tx());
    trDzieci.Commit();
    return row.has_value();
}

void Tdm::SetIloscPitB(int zestId, const std::string& rodz, int ilosc) {
    // The count of the PIT/B stored with the set, mended by a load: derived from the stored
    // forms, no change of the return, so it moves no stamp. The column comes from this fixed
    // pair only.
    Statement& st = rodz == "P" ? Prepared("UPDATE ZESTAW SET PITB_POD = ? WHERE ZEST_ID = ? AND PITB_POD IS DISTINCT FROM ?")
                                : Prepared("UPDATE ZESTAW SET PITB_MAL = ? WHERE ZEST_ID = ? AND PITB_MAL IS DISTINCT FROM ?");
    trWrite.Zapisz([&](Transaction& tr) { st.setInt(0, ilosc).setInt(1, zestId).setInt(2, ilosc).execute(tr); });
}

namespace {
const char* const kZnacznikiZestawu =
    "SELECT ZEST_ID, NR_ZMIANY FROM ZESTAW WHERE ZEST_ID = ? "
    "UNION ALL SELECT PIT_ID, NR_ZMIANY FROM ZALACZ WHERE ZEST_ID = ?";

std::map<int, int> znacznikiZestawu(Tdm& d, int zestId, Transaction& tr) {
    std::map<int, int> out;
    for (const Row& r : d.Prepared(kZnacznikiZestawu).setInt(0, zestId).setInt(1, zestId).open(tr).all())
        out[r.getInt(0)] = r.getInt(1);
    return out;
}

// An amount to pay derived from forms that have changed since: rolled back, nothing written.
struct NieaktualnaKwota {};
}  // namespace

std::map<int, int> Tdm::ZnacznikiZestawu(int zestId) {
    trZestaw_Info.Restart();
    std::map<int, int> out = znacznikiZestawu(*this, zestId, trZestaw_Info.tx());
    trZestaw_Info.Commit();
    return out;
}

bool Tdm::ZapiszDoZaplaty(int zestId, Currency kwota, const std::map<int, int>& znaczniki) {
    bool zapisana = false;
    try {
        ZapiszPonawiajac([&] {
            zapisana = false;
            Transaction& tr = *SaveTransaction();
            // The set's row is taken first: a save of the main return that committed before is
            // seen by the stamps read next, and one that comes after waits for this to end. An
            // attachment saved after the stamps were read writes its own amount when its window
            // closes, and that write waits for this one.
            if (Prepared("UPDATE ZESTAW SET DO_ZAPLATY = ? WHERE ZEST_ID = ?")
                    .setNumeric(0, NaGrosze(kwota).raw())
                    .setInt(1, zestId)
                    .execute(tr) == 0)
                return;
            if (znacznikiZestawu(*this, zestId, tr) != znaczniki) throw NieaktualnaKwota{};
            zapisana = true;
        });
    } catch (const NieaktualnaKwota&) {
        return false;
    }
    return zapisana;
}

void Tdm::ZapiszPrzenies(const recPrzenies& p) {
    trPrzenies.Restart();
    auto key = [&](Statement& st, unsigned first) -> Statement& {
        return st.setInt(first, p.Zest_Id)
            .setInt(first + 1, p.Pit_Id)
            .setString(first + 2, p.Symbol)
            .setInt(first + 3, p.Nr_Zal)
            .setString(first + 4, p.Rodz)
            .setInt(first + 5, p.Nr_Pola);
    };
    const char* where = " WHERE ZEST_ID = ? AND PIT_ID = ? AND SYMBOL = ? AND NR_ZAL = ? AND RODZ = ? AND NR_POLA = ?";
    // Read before anything is written: a save whose amounts are all stored starts no write.
    auto row = key(Prepared(std::string("SELECT KWOTA FROM PRZENIES") + where), 0).first(trPrzenies.tx());
    const std::int64_t stored = row ? row->getNumeric("KWOTA") : 0;
    if (stored != p.Kwota.raw()) {
        Transaction& tr = trPrzenies.wtx();
        if (row)
            key(Prepared(std::string("UPDATE PRZENIES SET KWOTA = ?") + where).setNumeric(0, p.Kwota.raw()), 1).execute(tr);
        else
            key(Prepared("INSERT INTO PRZENIES (KWOTA, ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .setNumeric(0, p.Kwota.raw()),
                1)
                .execute(tr);
        // Carried by the attachment into a form of its set: the attachment's data.
        PrzesunZnacznik(p.Pit_Id, &tr);
    }
    trPrzenies.Commit();
}

void Tdm::ZapiszPodpis(const std::string& nipPes, int rok, Currency kwota) {
    const std::string nip = cut(nipPes, 40);
    const Currency grosze = NaGrosze(kwota);
    if (JestPodpis(nip, rok))
        ExecWrite(Prepared("UPDATE PODPIS SET KWOTA = ? WHERE NIP_PES = ? AND ROK = ?").setNumeric(0, grosze.raw()).setString(1, nip).setInt(2, rok));
    else
        ExecWrite(Prepared("INSERT INTO PODPIS (NIP_PES, ROK, KWOTA) VALUES (?, ?, ?)").setString(0, nip).setInt(1, rok).setNumeric(2, grosze.raw()));
}

Currency NaGrosze(Currency k) {
    std::string t = KwotaXML(k);
    std::erase(t, '.');
    return Currency::fromRaw(std::stoll(t) * 100);
}
