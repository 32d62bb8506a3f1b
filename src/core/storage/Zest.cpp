#include "core/storage/Zest.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/Text.h"

using kalvar::Date;
using kalvar::db::Row;
using kalvar::db::Statement;

namespace {
TZest* g_zest = nullptr;
}

TZest& zest() {
    if (!g_zest) throw std::logic_error("Moduł danych TZest nie został utworzony");
    return *g_zest;
}

// The columns of ZESTAW that may be written one by one, with the width of the text columns.
struct TZest::Kolumna {
    const char* name;
    std::size_t width;  // characters of a text column (0 for other kinds)
};

static const TZest::Kolumna kKolumny[] = {
    {"URZAD", 80}, {"OPP_KRS", 40}, {"OPP_CEL_SZCZEG", 80}, {"OPP_DODAT_INFO", 80}, {"PITD_INFO", 255},
    {"BANK_KRAJ", 255}, {"NR_IBAN", 34}, {"NR_REFER", 50}, {"PELNOMOCNIK", 120}, {"POSIAD_RACH", 255},
    {"KOD_SWIFT", 11}, {"ZARZADCA", 120}, {"NIP_PES_POD", 40}, {"NIP_PES_MAL", 40}, {"NAZWISKO_POD", 81},
    {"NAZWISKO_MAL", 81}, {"IMIE_POD", 30}, {"IMIE_MAL", 30}, {"KRAJ_POD", 80}, {"KRAJ_MAL", 80},
    {"WOJEW_POD", 36}, {"WOJEW_MAL", 36}, {"POWIAT_POD", 36}, {"POWIAT_MAL", 36}, {"GMINA_POD", 36},
    {"GMINA_MAL", 36}, {"ULICA_POD", 65}, {"ULICA_MAL", 65}, {"POSESJA_POD", 9}, {"POSESJA_MAL", 9},
    {"LOKAL_POD", 10}, {"LOKAL_MAL", 10}, {"MIASTO_POD", 56}, {"MIASTO_MAL", 56}, {"KOD_POCZT_POD", 8},
    {"KOD_POCZT_MAL", 8}, {"POCZTA_POD", 56}, {"POCZTA_MAL", 56},
    // flags
    {"OPP_ZGODA", 1}, {"KDR_POD", 1}, {"KDR_MAL", 1}, {"OSOBA_ZGL_POD", 1}, {"OSOBA_ZGL_MAL", 1}, {"WYSLANO", 1},
    {"PITD", 1}, {"PIT2K", 1}, {"PITIP_POD", 1}, {"PITIP_MAL", 1}, {"PITM_POD", 1}, {"PITM_MAL", 1},
    {"PITZ_POD", 1}, {"PITZ_MAL", 1},
    // codes and counters
    {"CEL_ZLOZ", 0}, {"RODZ_KOREKTY", 0}, {"PITD_KTO", 0}, {"PITD_FORM", 0}, {"SPOSOB", 0}, {"PIT28B", 0},
    {"PITWZR", 0}, {"PITB_POD", 0}, {"PITB_MAL", 0}, {"PITBR_POD", 0}, {"PITBR_MAL", 0}, {"PITDS_POD", 0},
    {"PITDS_MAL", 0}, {"PITO", 0}, {"PITZG_POD", 0}, {"PITZG_MAL", 0}, {"PITMIT_POD", 0}, {"PITMIT_MAL", 0},
    {"PITNZI_POD", 0}, {"PITNZI_MAL", 0}, {"PITPM_POD", 0}, {"PITPM_MAL", 0}, {"PITSE_POD", 0},
    {"PITSE_MAL", 0}, {"PITWZ_POD", 0}, {"PITWZ_MAL", 0},
    // dates and amounts
    {"DATAUR_POD", 0}, {"DATAUR_MAL", 0}, {"DO_ZAPLATY", 0}, {"OPP_KWOTA", 0}, {"ZAPL_SPOL_POD", 0},
    {"ZAPL_SPOL_MAL", 0}, {"ZAPL_ZDROW_POD", 0}, {"ZAPL_ZDROW_MAL", 0},
};

TZest::TZest() : TZest(::dm()) {}

TZest::TZest(Tdm& dm) : trRead(dm, kalvar::db::Isolation::ReadCommitted), trUpdate(dm), dm_(&dm) { g_zest = this; }

TZest::~TZest() {
    if (g_zest == this) g_zest = nullptr;
}

void TZest::UstawJakoBiezacy() { g_zest = this; }

const TZest::Kolumna& TZest::Znajdz(const std::string& kolumna) const {
    const std::string name = kalvar::upperPl(kalvar::trim(kolumna));
    for (const Kolumna& k : kKolumny)
        if (name == k.name) return k;
    throw std::invalid_argument("Nieznana kolumna zestawu: " + kolumna);
}

std::optional<Row> TZest::OpenKolumna(int zestId, const Kolumna& k) {
    if (const std::uint64_t save = dm_->SaveToken()) {
        // A save compares many columns of one set: the row comes once.
        const std::uint64_t serial = dm_->Baza().changeSerial();
        if (wiersz_.save != save || wiersz_.serial != serial || wiersz_.zestId != zestId) {
            static const std::string sql = [] {
                std::string q;
                for (const Kolumna& c : kKolumny) q += std::string(q.empty() ? "SELECT " : ", ") + c.name;
                return q + " FROM ZESTAW WHERE ZEST_ID = ?";
            }();
            wiersz_.row = dm_->Prepared(sql).setInt(0, zestId).first(*dm_->SaveReadTransaction());
            wiersz_.save = save;
            wiersz_.serial = serial;
            wiersz_.zestId = zestId;
        }
        return wiersz_.row;
    }
    trRead.Restart();
    auto row = dm_->Prepared(std::string("SELECT ") + k.name + " FROM ZESTAW WHERE ZEST_ID = ?").setInt(0, zestId).first(trRead.tx());
    trRead.Commit();  // CloseKolumna
    return row;
}

Statement& TZest::Update(const Kolumna& k) {
    return dm_->Prepared(std::string("UPDATE ZESTAW SET ") + k.name + " = ? WHERE ZEST_ID = ?");
}

namespace {
// Columns that are no part of the return a window edits: the marks a gateway's answer leaves
// on the set, and the amount to pay, which the program derives from the stored forms. Their
// writes are no change of the return and move no stamp, so that they never refuse a window of
// the set open elsewhere.
bool PozaZeznaniem(std::string_view name) { return name == "WYSLANO" || name == "NR_REFER" || name == "DO_ZAPLATY"; }
}  // namespace

void TZest::ExecUpdate(Statement& st, int zestId, const Kolumna& k) {
    trUpdate.Zapisz([&](kalvar::db::Transaction& tr) {
        // The stamp first: a write that waits for the set's row waits there, where a change
        // saved elsewhere meanwhile refuses it naming the form, and marks that change no form
        // are waited out.
        if (!PozaZeznaniem(k.name)) dm_->PrzesunZnacznik(zestId, &tr);
        st.execute(tr);
    });
}

void TZest::SetStr(int zestId, const std::string& kolumna, const std::string& v) {
    const Kolumna& k = Znajdz(kolumna);
    // Compared as it will be stored: cut to the column and in the column's code page.
    const std::string nowy = kalvar::toWin1250Safe(k.width ? kalvar::leftChars(v, k.width) : v);
    auto row = OpenKolumna(zestId, k);
    if (!row) return;  // no such set: nothing to change
    if (row->getString(k.name) == nowy) return;
    ExecUpdate(Update(k).setString(0, nowy).setInt(1, zestId), zestId, k);
}

void TZest::SetBool(int zestId, const std::string& kolumna, bool v) {
    const Kolumna& k = Znajdz(kolumna);
    const std::string nowy = v ? "T" : "N";
    auto row = OpenKolumna(zestId, k);
    if (!row || row->getString(k.name) == nowy) return;
    ExecUpdate(Update(k).setString(0, nowy).setInt(1, zestId), zestId, k);
}

void TZest::SetLiczba(int zestId, const std::string& kolumna, Currency v) {
    const Kolumna& k = Znajdz(kolumna);
    const Currency nowy = NaGrosze(v);
    auto row = OpenKolumna(zestId, k);
    if (!row || row->getNumeric(k.name) == nowy.raw()) return;
    ExecUpdate(Update(k).setNumeric(0, nowy.raw()).setInt(1, zestId), zestId, k);
}

void TZest::SetData(int zestId, const std::string& kolumna, Date v) {
    const Kolumna& k = Znajdz(kolumna);
    auto row = OpenKolumna(zestId, k);
    if (!row || row->getDate(k.name) == v) return;
    // The date 0 is written as the date itself (30 December 1899), never as null.
    ExecUpdate(Update(k).setDate(0, v).setInt(1, zestId), zestId, k);
}

void TZest::SetKwota(int zestId, const std::string& kolumna, Currency v) { SetLiczba(zestId, kolumna, v); }

void TZest::SetKwotaRec(int zestId, const std::string& kolumna, const recKwota& v) {
    const Kolumna& k = Znajdz(kolumna);
    const Currency nowy = NaGrosze(v.Kwota);
    auto row = OpenKolumna(zestId, k);
    // Only the amount decides: an empty record over a stored 0 (or 0 over a null) writes nothing.
    if (!row || row->getNumeric(k.name) == nowy.raw()) return;
    Statement& st = Update(k);
    if (v.Pusta)
        st.setNull(0);
    else
        st.setNumeric(0, nowy.raw());
    ExecUpdate(st.setInt(1, zestId), zestId, k);
}
