/*
 * Reads and writes the taxpayer register's rows of PODATNIK and DZIECKO through the shared Tdm.
 * The whole-row SELECT and UPDATE are built once from Kolumny() plus the two birth dates, so
 * Czytaj and Zapisz always cover the same columns. Each read restarts its dataset transaction,
 * reads and commits. Each write opens a SaveScope on the Tdm, executes in the write transaction of
 * trPodat_ (taxpayer) or trDzieci_ (children), and reaches zapis.Commit() only when every
 * statement before it returned without raising.
 */
#include "core/storage/TaxpayerStore.h"

#include <stdexcept>

#include "core/Bledy.h"

using kalvar::Date;
using kalvar::SaveScope;
using kalvar::db::Isolation;
using kalvar::db::Row;
using kalvar::db::Statement;

namespace {

using P = recPodatnik;

// The two birth dates are the only other columns of recPodatnik.
const char* const kDataUrPod = "DATAUR_POD";
const char* const kDataUrMal = "DATAUR_MAL";

// "A, B, C" of the text columns and the two dates.
std::string listaKolumn(const char* przedKazda, const char* poKazdej) {
    std::string s;
    // Wraps each name as przedKazda + name + poKazdej: listaKolumn("", " = ?") gives "NIP_PES_POD
    // = ?, NAZWISKO_POD = ?, ..., DATAUR_MAL = ?". The order is Kolumny(), then DATAUR_POD, then
    // DATAUR_MAL, and Zapisz binds its parameters in exactly that order.
    const auto dodaj = [&](const char* nazwa) {
        if (!s.empty()) s += ", ";
        s += przedKazda;
        s += nazwa;
        s += poKazdej;
    };
    for (const KolumnaPodatnika& k : TaxpayerStore::Kolumny()) dodaj(k.nazwa);
    dodaj(kDataUrPod);
    dodaj(kDataUrMal);
    return s;
}

const std::string& sqlCzytaj() {
    // Built on first use and kept for the process. Czytaj reads the result by column name, so the
    // SELECT order does not matter there.
    static const std::string sql = "SELECT PODAT_ID, " + listaKolumn("", "") + " FROM PODATNIK WHERE PODAT_ID = ?";
    return sql;
}

const std::string& sqlZapisz() {
    // Kolumny() has 30 text columns, so this has parameters 0–29 for text, 30 and 31 for the
    // dates, and 32 for PODAT_ID in the WHERE clause.
    static const std::string sql = "UPDATE PODATNIK SET " + listaKolumn("", " = ?") + " WHERE PODAT_ID = ?";
    return sql;
}

// Maps a DZIECKO row by column name, so it needs every one of these six columns in the SELECT.
recDzieckoWpis dziecko(const Row& r) {
    return {r.getInt("WPIS_ID"), r.getInt("PODAT_ID"), r.getString("PESEL"), r.getString("IMIE"),
            r.getString("NAZWISKO"), r.getDate("DATAUR")};
}

}  // namespace

TaxpayerStore::TaxpayerStore(Tdm& dm)
    : dm_(dm), trPodat_(dm, Isolation::ReadCommitted), trDzieci_(dm, Isolation::ReadCommitted) {}

TaxpayerStore::TaxpayerStore() : TaxpayerStore(::dm()) {}

const std::vector<KolumnaPodatnika>& TaxpayerStore::Kolumny() {
    // The widths of the columns of the schema, the identifiers at the 11 digits of a PESEL.
    static const std::vector<KolumnaPodatnika> kolumny{
        {"NIP_PES_POD", &P::Nip_Pes_Pod, 11},
        {"NAZWISKO_POD", &P::Nazwisko_Pod, 81},
        {"IMIE_POD", &P::Imie_Pod, 30},
        {"URZAD", &P::Urzad, 80},
        {"KRAJ_POD", &P::Kraj_Pod, 80},
        {"WOJEW_POD", &P::Wojew_Pod, 36},
        {"POWIAT_POD", &P::Powiat_Pod, 36},
        {"GMINA_POD", &P::Gmina_Pod, 36},
        {"ULICA_POD", &P::Ulica_Pod, 65},
        {"POSESJA_POD", &P::Posesja_Pod, 9},
        {"LOKAL_POD", &P::Lokal_Pod, 10},
        {"MIASTO_POD", &P::Miasto_Pod, 56},
        {"KOD_POCZT_POD", &P::Kod_Poczt_Pod, 8},
        {"POCZTA_POD", &P::Poczta_Pod, 56},
        {"KONTO_POD", &P::Konto_Pod, 50},
        {"MIKRORACH_POD", &P::MikroRach_Pod, 50},
        {"NIP_PES_MAL", &P::Nip_Pes_Mal, 11},
        {"NAZWISKO_MAL", &P::Nazwisko_Mal, 81},
        {"IMIE_MAL", &P::Imie_Mal, 30},
        {"KRAJ_MAL", &P::Kraj_Mal, 80},
        {"WOJEW_MAL", &P::Wojew_Mal, 36},
        {"POWIAT_MAL", &P::Powiat_Mal, 36},
        {"GMINA_MAL", &P::Gmina_Mal, 36},
        {"ULICA_MAL", &P::Ulica_Mal, 65},
        {"POSESJA_MAL", &P::Posesja_Mal, 9},
        {"LOKAL_MAL", &P::Lokal_Mal, 10},
        {"MIASTO_MAL", &P::Miasto_Mal, 56},
        {"KOD_POCZT_MAL", &P::Kod_Poczt_Mal, 8},
        {"POCZTA_MAL", &P::Poczta_Mal, 56},
        {"KONTO_MAL", &P::Konto_Mal, 50},
    };
    return kolumny;
}

std::vector<recPodatnikWykaz> TaxpayerStore::Wykaz() {
    trPodat_.Restart();
    // In the Polish alphabet: "ŁOŚ" between "LIS" and "MAJ", not after "Z".
    Statement& st = dm_.Prepared(
        "SELECT PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD FROM PODATNIK "
        "ORDER BY NAZWISKO_POD COLLATE PXW_PLK, IMIE_POD COLLATE PXW_PLK, PODAT_ID");
    std::vector<recPodatnikWykaz> out;
    auto rs = st.open(trPodat_.tx());
    while (rs.next()) {
        const Row& r = rs.row();
        // Positional reads that follow the SELECT list: 0 is PODAT_ID, 1 is NIP_PES_POD, 2 is
        // NAZWISKO_POD, 3 is IMIE_POD.
        out.push_back({r.getInt(0), r.getString(1), r.getString(2), r.getString(3)});
    }
    trPodat_.Commit();
    return out;
}

int TaxpayerStore::Dodaj(const std::string& nazwisko, const std::string& imie) {
    // The id is drawn before the save scope opens, and the insert fills only these three columns.
    const int id = dm_.NextId();
    SaveScope zapis(dm_);
    dm_.Prepared("INSERT INTO PODATNIK (PODAT_ID, NAZWISKO_POD, IMIE_POD) VALUES (?, ?, ?)")
        .setInt(0, id)
        .setString(1, nazwisko)
        .setString(2, imie)
        .execute(trPodat_.wtx());
    zapis.Commit();
    return id;
}

bool TaxpayerStore::Czytaj(int podatId, recPodatnik& p) {
    trPodat_.Restart();
    auto row = dm_.Prepared(sqlCzytaj()).setInt(0, podatId).first(trPodat_.tx());
    // Commits before the fields are filled. When no row exists, p is left as it came in.
    trPodat_.Commit();
    if (!row) return false;
    p = recPodatnik{};
    p.Podat_Id = row->getInt("PODAT_ID");
    // Assigns through the member pointer of each column, so adding a column to Kolumny() is enough
    // to read it.
    for (const KolumnaPodatnika& k : Kolumny()) p.*k.pole = row->getString(k.nazwa);
    p.DataUr_Pod = row->getDate(kDataUrPod);
    p.DataUr_Mal = row->getDate(kDataUrMal);
    return true;
}

void TaxpayerStore::Zapisz(const recPodatnik& p, const recPodatnik* wczytany) {
    SaveScope zapis(dm_);
    if (wczytany) {
        // Taken before it is compared: no change can land between the comparison and the write.
        dm_.ZablokujWiersz("PODATNIK", "PODAT_ID", p.Podat_Id);
        recPodatnik teraz;
        // If the row has disappeared, Czytaj returns false and the comparison is skipped. The
        // UPDATE below then matches nothing and raises the "no longer in the register" error
        // instead.
        if (Czytaj(p.Podat_Id, teraz) && !(teraz == *wczytany))
            throw std::runtime_error(TxtZmienioneGdzieIndziej("Dane podatnika zostały zmienione", "ich", "dane podatnika"));
    }
    Statement& st = dm_.Prepared(sqlZapisz());
    unsigned i = 0;
    // The binding order has to match listaKolumn: i runs from 0 to 29 for the text columns, the
    // dates take 30 and 31, and PODAT_ID takes 32.
    for (const KolumnaPodatnika& k : Kolumny()) st.setString(i++, p.*k.pole);
    st.setDate(i++, p.DataUr_Pod);
    st.setDate(i++, p.DataUr_Mal);
    st.setInt(i, p.Podat_Id);
    // The count of rows changed; 0 means no row has p.Podat_Id.
    if (st.execute(trPodat_.wtx()) == 0)
        throw std::runtime_error("Podatnika nie ma już w wykazie: mógł go usunąć inny użytkownik.");
    zapis.Commit();
}

void TaxpayerStore::Usun(int podatId) {
    SaveScope zapis(dm_);
    // Children and taxpayer are deleted in their own transactions, but both deletes come before
    // the single zapis.Commit(). A missing id deletes nothing and raises nothing.
    dm_.Prepared("DELETE FROM DZIECKO WHERE PODAT_ID = ?").setInt(0, podatId).execute(trDzieci_.wtx());
    dm_.Prepared("DELETE FROM PODATNIK WHERE PODAT_ID = ?").setInt(0, podatId).execute(trPodat_.wtx());
    zapis.Commit();
}

int TaxpayerStore::ZestawyBezPodatnika(int podatId) {
    trPodat_.Restart();
    // Sets find their taxpayer by the identifier, trimmed.
    auto row = dm_.Prepared(
                      "SELECT COUNT(*) FROM PODATNIK P JOIN ZESTAW Z ON TRIM(Z.NIP_PES_POD) = TRIM(P.NIP_PES_POD) "
                      "WHERE P.PODAT_ID = ? AND TRIM(P.NIP_PES_POD) <> '' AND NOT EXISTS (SELECT 1 FROM PODATNIK I "
                      "WHERE I.PODAT_ID <> P.PODAT_ID AND TRIM(I.NIP_PES_POD) = TRIM(P.NIP_PES_POD))")
                   .setInt(0, podatId)
                   .first(trPodat_.tx());
    trPodat_.Commit();
    // COUNT(*) yields a row even when nothing matches; the fallback is used only if no row comes
    // back.
    return row ? row->getInt(0) : 0;
}

std::vector<recDzieckoWpis> TaxpayerStore::Dzieci(int podatId) {
    trDzieci_.Restart();
    Statement& st = dm_.Prepared(
        "SELECT WPIS_ID, PODAT_ID, PESEL, IMIE, NAZWISKO, DATAUR FROM DZIECKO WHERE PODAT_ID = ? ORDER BY WPIS_ID");
    std::vector<recDzieckoWpis> out;
    // Sorted by WPIS_ID, which gives the order of adding because DodajDziecko takes each WPIS_ID
    // from the id counter.
    for (const Row& r : st.setInt(0, podatId).open(trDzieci_.tx()).all()) out.push_back(dziecko(r));
    trDzieci_.Commit();
    return out;
}

int TaxpayerStore::DodajDziecko(const recDzieckoWpis& d) {
    const int id = dm_.NextId();
    SaveScope zapis(dm_);
    dm_.Prepared("INSERT INTO DZIECKO (WPIS_ID, PODAT_ID, PESEL, IMIE, NAZWISKO, DATAUR) VALUES (?, ?, ?, ?, ?, ?)")
        .setInt(0, id)
        .setInt(1, d.Podat_Id)
        .setString(2, d.Pesel)
        .setString(3, d.Imie)
        .setString(4, d.Nazwisko)
        .setDate(5, d.DataUr)
        .execute(trDzieci_.wtx());
    zapis.Commit();
    return id;
}

void TaxpayerStore::ZmienDziecko(const recDzieckoWpis& d) {
    SaveScope zapis(dm_);
    const auto n = dm_.Prepared("UPDATE DZIECKO SET PESEL = ?, IMIE = ?, NAZWISKO = ?, DATAUR = ? WHERE WPIS_ID = ?")
                       .setString(0, d.Pesel)
                       .setString(1, d.Imie)
                       .setString(2, d.Nazwisko)
                       .setDate(3, d.DataUr)
                       .setInt(4, d.Wpis_Id)
                       .execute(trDzieci_.wtx());
    // Zero rows means no child has d.Wpis_Id; the scope is then left without committing.
    if (n == 0) throw std::runtime_error("Dziecka nie ma już w wykazie: mógł je usunąć inny użytkownik.");
    zapis.Commit();
}

void TaxpayerStore::UsunDziecko(int wpisId) {
    SaveScope zapis(dm_);
    // The affected count is not checked, so a child that is already gone is no error.
    dm_.Prepared("DELETE FROM DZIECKO WHERE WPIS_ID = ?").setInt(0, wpisId).execute(trDzieci_.wtx());
    zapis.Commit();
}
