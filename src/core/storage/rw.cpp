#include "core/storage/rw.h"

#include <stdexcept>

#include "platform/Text.h"

using kalvar::Date;
using kalvar::db::Row;
using kalvar::db::Statement;

namespace {
Trw* g_rw = nullptr;

std::string sql(const char* a, const char* b, const char* c = "", const char* d = "", const char* e = "") {
    return std::string(a) + b + c + d + e;
}

// Whether the amount of a box, as now committed, is still the one read (`null`, `num`).
bool KwotaJakOdczytana(Tdm& dm, kalvar::db::Transaction& tr, const Trw::Key& key, bool null, std::int64_t num) {
    const auto row = dm.Prepared("SELECT KWOTA FROM KWOTY WHERE PIT_ID = ? AND NR_POLA = ?")
                         .setInt(0, std::get<0>(key))
                         .setInt(1, std::get<1>(key))
                         .first(tr);
    return row && row->isNull(0) == null && (null || row->getNumeric(0) == num);
}
}  // namespace

Trw& rw() {
    if (!g_rw) throw std::logic_error("Moduł danych Trw nie został utworzony");
    return *g_rw;
}

Trw::Trw() : Trw(::dm()) {}

Trw::Trw(Tdm& dm)
    : dm_(&dm),
      kwoty_{"KWOTY", "KWOTA", false, true, dm},
      teksty_{"TEKSTY", "TEKST", false, true, dm},
      opisy_{"OPISY", "OPIS", false, false, dm},
      daty_{"DATY", "DATA", false, true, dm},
      logiczne_{"LOGICZNE", "ZAZN", true, true, dm} {
    g_rw = this;
}

Trw::~Trw() {
    if (g_rw == this) g_rw = nullptr;
}

void Trw::UstawJakoBiezacy() { g_rw = this; }

Trw::Stored Trw::Value(const Table& t, const Row& r, std::size_t v) const {
    Stored s;
    s.null = r.isNull(v);
    if (&t == &kwoty_)
        s.num = r.getNumeric(v);
    else if (&t == &daty_)
        s.date = r.getDate(v);
    else
        s.text = r.getString(v);
    return s;
}

Trw::Key Trw::Read(const Table& t, const Row& r, Stored& s) const {
    s = Value(t, r, t.withNumber ? 3 : 2);
    return Key{r.getInt(0), r.getInt(1), t.withNumber ? r.getInt(2) : 0};
}

void Trw::Open(Table& t, int pitId) {
    t.tr.Restart();
    t.open = false;
    t.rows.clear();
    const std::string cols = t.withNumber ? "PIT_ID, NR_POLA, NUMER, " : "PIT_ID, NR_POLA, ";
    if (const std::uint64_t token = dm_->ReadCacheToken()) {
        // One action reads the forms of a set together: the rows of all of them come with one
        // query the first time one is opened, and each later open is served from them.
        if (t.token != token) {
            t.forms.clear();
            t.token = token;
        }
        if (!t.forms.contains(pitId)) {
            const auto formy = dm_->FormyZestawuFormy(pitId);
            if (formy) {
                std::string q = "SELECT " + cols + t.valueColumn + " FROM " + t.name +
                                " WHERE PIT_ID = ? UNION ALL SELECT " + (t.withNumber ? "T.PIT_ID, T.NR_POLA, T.NUMER, T." : "T.PIT_ID, T.NR_POLA, T.") +
                                t.valueColumn + " FROM ZALACZ Z JOIN " + t.name + " T ON T.PIT_ID = Z.PIT_ID WHERE Z.ZEST_ID = ?";
                Statement& st = dm_->Prepared(q);
                t.forms[pitId];
                t.forms[formy->Zest_Id];
                for (int id : formy->Zalaczniki) t.forms[id];
                for (const Row& r : st.setInt(0, formy->Zest_Id).setInt(1, formy->Zest_Id).open(t.tr.tx())) {
                    Stored s;
                    const Key key = Read(t, r, s);
                    t.forms[std::get<0>(key)].emplace(key, std::move(s));
                }
            }
        }
        if (auto it = t.forms.find(pitId); it != t.forms.end()) {
            t.rows = it->second;
            t.pitId = pitId;
            t.open = true;
            return;
        }
    }
    // A save that opens a table of one form again (a text box at a time) reads it once while
    // it writes nothing.
    const std::uint64_t save = dm_->SaveToken();
    if (save) {
        const std::uint64_t serial = dm_->Baza().changeSerial();
        if (t.save != save || t.serial != serial) {
            t.saved.clear();
            t.save = save;
            t.serial = serial;
        }
        if (&t != &opisy_ && !t.saved.contains(pitId)) ReadFormInSave(pitId, save, serial);
        if (auto it = t.saved.find(pitId); it != t.saved.end()) {
            t.rows = it->second;
            t.pitId = pitId;
            t.open = true;
            return;
        }
    }
    std::string q = "SELECT " + cols + t.valueColumn + " FROM " + t.name + " WHERE PIT_ID = ?";
    if (t.ordered) q += t.withNumber ? " ORDER BY NR_POLA, NUMER" : " ORDER BY NR_POLA";
    Statement& st = dm_->Prepared(q);
    for (const Row& r : st.setInt(0, pitId).open(t.tr.tx())) {
        Stored s;
        const Key key = Read(t, r, s);
        t.rows.emplace(key, std::move(s));
    }
    if (save) t.saved[pitId] = t.rows;
    t.pitId = pitId;
    t.open = true;
}

void Trw::ReadFormInSave(int pitId, std::uint64_t save, std::uint64_t serial) {
    // A save compares the boxes of a form table by table: the amounts, texts, dates and ticks
    // of the form come with one query, each kept for its table while nothing is written. (The
    // long texts are blobs and are read only when a save opens them.)
    Table* const tables[] = {&kwoty_, &teksty_, &daty_, &logiczne_};
    for (Table* t : tables) {
        if (t->save != save || t->serial != serial) {
            t->saved.clear();
            t->save = save;
            t->serial = serial;
        }
        t->saved[pitId].clear();
    }
    Statement& st = dm_->Prepared(
        "SELECT 0 AS T, PIT_ID, NR_POLA, 0 AS NUMER, KWOTA AS N, NULL AS S, NULL AS D FROM KWOTY WHERE PIT_ID = ? "
        "UNION ALL SELECT 1, PIT_ID, NR_POLA, 0, NULL, TEKST, NULL FROM TEKSTY WHERE PIT_ID = ? "
        "UNION ALL SELECT 2, PIT_ID, NR_POLA, 0, NULL, NULL, DATA FROM DATY WHERE PIT_ID = ? "
        "UNION ALL SELECT 3, PIT_ID, NR_POLA, NUMER, NULL, ZAZN, NULL FROM LOGICZNE WHERE PIT_ID = ?");
    for (unsigned i = 0; i < 4; ++i) st.setInt(i, pitId);
    for (const Row& r : st.open(*dm_->SaveReadTransaction())) {
        const auto which = static_cast<std::size_t>(r.getInt(0));
        if (which >= std::size(tables)) continue;
        const Table& t = *tables[which];
        // The value in the column of its kind: amounts, texts and ticks, dates.
        const std::size_t v = &t == &kwoty_ ? 4 : &t == &daty_ ? 6 : 5;
        tables[which]->saved[pitId].emplace(Key{r.getInt(1), r.getInt(2), r.getInt(3)}, Value(t, r, v));
    }
}

void Trw::Close(Table& t) {
    t.open = false;
    t.rows.clear();
    t.tr.Commit();
}

Trw::Stored* Trw::Locate(Table& t, const Key& key) {
    auto it = t.rows.find(key);
    if (it != t.rows.end()) return &it->second;
    if (std::get<0>(key) == t.pitId) return nullptr;
    // A form of a set this action has read: its rows are all here.
    if (t.token != 0 && t.token == dm_->ReadCacheToken()) {
        if (auto f = t.forms.find(std::get<0>(key)); f != t.forms.end()) {
            auto r = f->second.find(key);
            if (r == f->second.end()) return nullptr;
            return &t.rows.emplace(key, r->second).first->second;
        }
    }
    // A box of another form than the one opened: look its row up instead of guessing.
    std::string q = std::string("SELECT ") + t.valueColumn + " FROM " + t.name + " WHERE PIT_ID = ? AND NR_POLA = ?";
    if (t.withNumber) q += " AND NUMER = ?";
    Statement& st = dm_->Prepared(q);
    st.setInt(0, std::get<0>(key)).setInt(1, std::get<1>(key));
    if (t.withNumber) st.setInt(2, std::get<2>(key));
    auto row = st.first(t.tr.tx());
    if (!row) return nullptr;
    return &t.rows.emplace(key, Value(t, *row, 0)).first->second;
}

void Trw::Put(Table& t, const Key& key, const Stored* stored, const Stored& v) {
    const std::string where = t.withNumber ? " WHERE PIT_ID = ? AND NR_POLA = ? AND NUMER = ?" : " WHERE PIT_ID = ? AND NR_POLA = ?";
    // An amount is written only over the value it was read with: a row another workstation
    // changed and committed since (between a save's check and its writes) is then left as it
    // is, and the write refused, instead of being overwritten unseen.
    const bool naOdczytanej = stored && &t == &kwoty_;
    Statement& st = stored ? dm_->Prepared(sql("UPDATE ", t.name, " SET ", t.valueColumn, " = ?") + where +
                                           (naOdczytanej ? " AND KWOTA IS NOT DISTINCT FROM ?" : ""))
                           : dm_->Prepared(sql("INSERT INTO ", t.name, " (", t.valueColumn, t.withNumber ? ", PIT_ID, NR_POLA, NUMER) VALUES (?, ?, ?, ?)" : ", PIT_ID, NR_POLA) VALUES (?, ?, ?)"));
    if (v.null)
        st.setNull(0);
    else if (&t == &kwoty_)
        st.setNumeric(0, v.num);
    else if (&t == &daty_)
        st.setDate(0, v.date);
    else if (&t == &opisy_)
        st.setTextBlob(0, v.text);
    else
        st.setString(0, v.text);
    st.setInt(1, std::get<0>(key)).setInt(2, std::get<1>(key));
    if (t.withNumber) st.setInt(3, std::get<2>(key));
    if (naOdczytanej) {
        if (stored->null)
            st.setNull(3);
        else
            st.setNumeric(3, stored->num);
    }
    std::uint64_t zmienione = 0;
    try {
        zmienione = st.execute(t.tr.wtx());
    } catch (const kalvar::db::Error& e) {
        // A row of the amounts added elsewhere since this one read the form's rows, or one
        // changed by a workstation that committed while this waited for it. (A row still held
        // when the wait ran out stays the lock conflict it is.)
        if (&t == &kwoty_ && (e.isDuplicateKey() || (naOdczytanej && e.isUpdateConflict() &&
                                                   !KwotaJakOdczytana(*dm_, t.tr.wtx(), key, stored->null, stored->num))))
            throw kalvar::ZmienioneWTrakcieZapisu();
        throw;
    }
    if (naOdczytanej && zmienione == 0) throw kalvar::ZmienioneWTrakcieZapisu();
    // Every box written moves its form's change stamp on (once per save; outside a save in a
    // transaction of its own, as each table keeps its own).
    try {
        dm_->PrzesunZnacznik(std::get<0>(key));
    } catch (...) {
        // Refused outside a save (the form changed elsewhere): what the table wrote since it
        // opened goes, and the table with it. Inside a save, the save rolls back.
        if (dm_->SaveToken() == 0) {
            t.tr.Rollback();
            t.open = false;
            t.rows.clear();
        }
        throw;
    }
    t.rows[key] = v;
}

// ---- KWOTY

void Trw::OpenKwoty(int pitId) { Open(kwoty_, pitId); }
void Trw::CloseKwoty() { Close(kwoty_); }

recKwota Trw::ReadKwota(int pitId, int nrPola, std::optional<Currency>* pominieta) {
    if (pominieta) pominieta->reset();
    if (!kwoty_.open) return recKwota{};
    const Stored* s = Locate(kwoty_, {pitId, nrPola, 0});
    if (!s || s->null) return recKwota{};
    return KwotaZapisana(s->num, pominieta);
}

void Trw::WriteKwota(int pitId, int nrPola, recKwota v) {
    if (v.Kwota.raw() != 0) v.Pusta = false;  // a non-zero amount is never stored as empty
    if (!kwoty_.open) return;
    const Key key{pitId, nrPola, 0};
    const Stored* s = Locate(kwoty_, key);
    Stored n;
    n.null = v.Pusta;
    n.num = v.Pusta ? 0 : v.Kwota.raw();
    if (s && s->null == n.null && (n.null || s->num == n.num)) return;
    Put(kwoty_, key, s, n);
}

TStanKwot Trw::StanKwot() const {
    TStanKwot stan;
    if (!kwoty_.open) return stan;
    for (const auto& [key, s] : kwoty_.rows)
        if (std::get<0>(key) == kwoty_.pitId) stan[std::get<1>(key)] = s.null ? std::nullopt : std::optional(s.num);
    return stan;
}

// ---- TEKSTY

void Trw::OpenTeksty(int pitId) { Open(teksty_, pitId); }
void Trw::CloseTeksty() { Close(teksty_); }

std::string Trw::ReadTekst(int pitId, int nrPola) {
    if (!teksty_.open) return {};
    const Stored* s = Locate(teksty_, {pitId, nrPola, 0});
    return s ? s->text : std::string();
}

void Trw::WriteTekst(int pitId, int nrPola, const std::string& tekst) {
    if (!teksty_.open) return;
    // Compared as it will be stored: cut to the column and in the column's code page.
    const std::string v = kalvar::toWin1250Safe(kalvar::leftChars(tekst, kSzerTekst));
    const Key key{pitId, nrPola, 0};
    const Stored* s = Locate(teksty_, key);
    if (s ? s->text == v : v.empty()) return;
    Stored n;
    n.null = false;
    n.text = v;
    Put(teksty_, key, s, n);
}

// ---- OPISY

void Trw::OpenOpisy(int pitId) { Open(opisy_, pitId); }
void Trw::CloseOpisy() { Close(opisy_); }

std::string Trw::ReadOpis(int pitId, int nrPola) {
    if (!opisy_.open) return {};
    const Stored* s = Locate(opisy_, {pitId, nrPola, 0});
    return s ? s->text : std::string();
}

void Trw::WriteOpis(int pitId, int nrPola, const std::string& opis) {
    if (!opisy_.open) return;
    const std::string v = kalvar::toWin1250Safe(opis);
    const Key key{pitId, nrPola, 0};
    const Stored* s = Locate(opisy_, key);
    if (s && s->text == v) return;
    Stored n;
    n.null = false;
    n.text = v;
    Put(opisy_, key, s, n);
}

// ---- DATY

void Trw::OpenDaty(int pitId) { Open(daty_, pitId); }
void Trw::CloseDaty() { Close(daty_); }

Date Trw::ReadData(int pitId, int nrPola) {
    if (!daty_.open) return {};
    const Stored* s = Locate(daty_, {pitId, nrPola, 0});
    return s && !s->null ? s->date : Date();
}

void Trw::WriteData(int pitId, int nrPola, Date data) {
    if (!daty_.open) return;
    const Key key{pitId, nrPola, 0};
    const Stored* s = Locate(daty_, key);
    if (s ? (!s->null ? s->date : Date()) == data : data.isZero()) return;
    Stored n;
    n.null = false;  // the date 0 itself is stored over a stored date
    n.date = data;
    Put(daty_, key, s, n);
}

// ---- LOGICZNE

void Trw::OpenLogiczne(int pitId) { Open(logiczne_, pitId); }
void Trw::CloseLogiczne() { Close(logiczne_); }

bool Trw::ReadZazn(int pitId, int nrPola, int numer) {
    if (!logiczne_.open) return false;
    const Stored* s = Locate(logiczne_, {pitId, nrPola, numer});
    return s && !s->null && s->text == "T";
}

void Trw::WriteZazn(int pitId, int nrPola, int numer, bool zazn) {
    if (!logiczne_.open) return;
    const std::string v = zazn ? "T" : "N";
    const Key key{pitId, nrPola, numer};
    const Stored* s = Locate(logiczne_, key);
    if (s ? (!s->null && s->text == v) : !zazn) return;
    Stored n;
    n.null = false;
    n.text = v;
    Put(logiczne_, key, s, n);
}

// ---- combined

void Trw::StoreTekst(int pitId, int nrPola, const std::string& tekst) {
    OpenTeksty(pitId);
    WriteTekst(pitId, nrPola, tekst);
    CloseTeksty();
}

void Trw::OpenTekstyDatyLogiczne(int pitId) {
    OpenTeksty(pitId);
    OpenDaty(pitId);
    OpenLogiczne(pitId);
}

void Trw::CloseTekstyDatyLogiczne() {
    CloseTeksty();
    CloseDaty();
    CloseLogiczne();
}

void Trw::OpenTekstyDatyLogiczneKwoty(int pitId) {
    OpenTekstyDatyLogiczne(pitId);
    OpenKwoty(pitId);
}

void Trw::CloseTekstyDatyLogiczneKwoty() {
    CloseTekstyDatyLogiczne();
    CloseKwoty();
}

void Trw::OpenTekstyKwoty(int pitId) {
    OpenTeksty(pitId);
    OpenKwoty(pitId);
}

void Trw::CloseTekstyKwoty() {
    CloseTeksty();
    CloseKwoty();
}

// ---- TDbWriter

TDbWriter::TDbWriter(int pitId, Trw& rw) : pitId_(pitId), rw_(&rw) {}
TDbWriter::TDbWriter(int pitId) : TDbWriter(pitId, ::rw()) {}

void TDbWriter::AddTekst(int nrPola, const std::string& tekst) { teksty_.emplace_back(nrPola, tekst); }
void TDbWriter::AddData(int nrPola, Date data) { daty_.emplace_back(nrPola, data); }
void TDbWriter::AddZazn(int nrPola, bool zazn) { zazn_.emplace_back(nrPola, zazn); }

void TDbWriter::Flush() {
    if (!teksty_.empty()) {
        rw_->OpenTeksty(pitId_);
        for (const auto& [pole, tekst] : teksty_) rw_->WriteTekst(pitId_, pole, tekst);
        rw_->CloseTeksty();
    }
    if (!daty_.empty()) {
        rw_->OpenDaty(pitId_);
        for (const auto& [pole, data] : daty_) rw_->WriteData(pitId_, pole, data);
        rw_->CloseDaty();
    }
    if (!zazn_.empty()) {
        rw_->OpenLogiczne(pitId_);
        for (const auto& [pole, zazn] : zazn_) rw_->WriteZazn(pitId_, pole, 0, zazn);
        rw_->CloseLogiczne();
    }
}
