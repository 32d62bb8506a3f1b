/*
 * Reads, saves and deletes EPITY submission rows for a set (ZEST_ID) and builds the Polish texts
 * that describe a submission's state. A single process-wide pointer marks the current module: each
 * constructor and UstawJakoBiezacy set it, the destructor clears it only while it still points at
 * that module, and ed() throws when it is empty. Every query method restarts tr_ePity, runs its
 * statement on that transaction and commits before returning. Rows read back pass through Wiersz,
 * which also fills the computed Bramka field.
 */
#include "core/storage/ed.h"

#include <stdexcept>

#include "platform/Text.h"

using kalvar::db::Row;
using kalvar::db::Statement;

namespace {
// The module most recently constructed or made current with UstawJakoBiezacy.
Ted* g_ed = nullptr;
}

Ted& ed() {
    if (!g_ed) throw std::logic_error("Moduł danych Ted nie został utworzony");
    return *g_ed;
}

Ted::Ted() : Ted(::dm()) {}
Ted::Ted(Tdm& dm) : tr_ePity(dm), dm_(&dm) { g_ed = this; }
Ted::~Ted() {
    // Destroying an older module therefore leaves a newer current one in place.
    if (g_ed == this) g_ed = nullptr;
}

void Ted::UstawJakoBiezacy() { g_ed = this; }

// Only Rodz "U" gives "Urząd"; any other value, empty included, gives "Test".
void Ted::ePityCalcFields(recEPity& r) { r.Bramka = r.Rodz == "U" ? "Urząd" : "Test"; }

std::string Ted::OpisOdrzucenia(int status, const std::string& opis) {
    return "Deklaracja odrzucona przez bramkę (status " + std::to_string(status) + "): " + opis;
}

std::string Ted::OpisNieoznaczonej(const std::string& nr) {
    return "Odpowiedź bramki na ostatnią wysyłkę (status 200, numer referencyjny " + nr +
           ") nie została zapisana przy zestawie; należy sprawdzić status tej wysyłki.";
}

std::string Ted::OpisBezOdpowiedziPoBledzieHttp(const std::string& blad) {
    // Two lines: a tooltip of plain text is not wrapped.
    return "Ostatnia wysyłka: " + blad +
           ".\nWcześniejsza wysyłka pozostała bez odpowiedzi bramki: mogła dotrzeć do Ministerstwa, jej stan jest "
           "nieznany.";
}

std::string Ted::DataWyslTekst(const recEPity& r) {
    const std::string p = r.Data_Wysl.toPolish();
    // Keeps characters 0–1, 3–4 and 6 onward, putting dashes at positions 2 and 5; for example
    // "ab.cd.efgh" becomes "ab-cd-efgh".
    return p.substr(0, 2) + "-" + p.substr(3, 2) + "-" + p.substr(6);
}

namespace {

// A row as read; its XML texts only when `xml`.
recEPity Wiersz(const Row& r, bool xml) {
    recEPity e;
    e.Nr_Wpis = r.getInt("NR_WPIS");
    e.Zest_Id = r.getInt("ZEST_ID");
    e.Nr_Refer = r.getString("NR_REFER");
    e.Rodz = r.getString("RODZ");
    e.Status = r.getInt("STATUS");
    e.Opis_Stat = r.getString("OPIS_STAT");
    // StanOstatniejWysylki's query does not select the four XML columns, so it passes false here.
    if (xml) {
        e.Xml_Send = r.getString("XML_SEND");
        e.Xml_Answ = r.getString("XML_ANSW");
        e.Xml_Send_PL = r.getString("XML_SEND_PL");
        e.Xml_Answ_PL = r.getString("XML_ANSW_PL");
    }
    e.Data_Wysl = r.getDate("DATA_WYSL");
    // Bramka is derived from Rodz, so it is set only after Rodz is read.
    Ted::ePityCalcFields(e);
    return e;
}

}  // namespace

std::vector<recEPity> Ted::OpenEPity(int zestId) {
    tr_ePity.Restart();
    Statement& st = dm_->Prepared(
        "SELECT NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, XML_ANSW, XML_SEND_PL, XML_ANSW_PL, DATA_WYSL "
        "FROM EPITY WHERE ZEST_ID = ? ORDER BY NR_WPIS");
    std::vector<recEPity> out;
    // Rows come back in ascending NR_WPIS order, with their XML texts.
    for (const Row& r : st.setInt(0, zestId).open(tr_ePity.tx()).all()) out.push_back(Wiersz(r, true));
    tr_ePity.Commit();
    return out;
}

std::optional<recEPity> Ted::StanOstatniejWysylki(int zestId) {
    tr_ePity.Restart();
    // The database's own rule (procedure EPITY_STAN), the one that keeps the list's mark.
    Statement& st = dm_->Prepared(
        "SELECT E.NR_WPIS, E.ZEST_ID, E.NR_REFER, E.RODZ, E.STATUS, E.OPIS_STAT, E.DATA_WYSL "
        "FROM EPITY_STAN(?) S JOIN EPITY E ON E.NR_WPIS = S.WPIS");
    std::optional<recEPity> out;
    // Only the first row of the procedure's result is used; no row leaves the optional empty.
    if (const auto r = st.setInt(0, zestId).first(tr_ePity.tx())) out = Wiersz(*r, false);
    tr_ePity.Commit();
    return out;
}

std::vector<std::string> Ted::OdpowiedziStatus200(const std::string& nrRefer) {
    tr_ePity.Restart();
    Statement& st = dm_->Prepared(
        "SELECT XML_ANSW FROM EPITY WHERE STATUS = 200 AND TRIM(NR_REFER) = ? ORDER BY NR_WPIS DESC");
    std::vector<std::string> out;
    for (const Row& r : st.setString(0, kalvar::trim(nrRefer)).open(tr_ePity.tx()).all())
        out.push_back(r.getString("XML_ANSW"));
    tr_ePity.Commit();
    return out;
}

void Ted::ZapiszEPity(const recEPity& r) {
    tr_ePity.Restart();
    auto& tr = tr_ePity.wtx();
    // Whether NR_WPIS exists chooses UPDATE or INSERT; both statements put NR_WPIS last, so the
    // same bindings 0 to 10 fit either.
    const bool exists = dm_->Prepared("SELECT 1 FROM EPITY WHERE NR_WPIS = ?").setInt(0, r.Nr_Wpis).first(tr).has_value();
    Statement& st = exists ? dm_->Prepared("UPDATE EPITY SET ZEST_ID = ?, NR_REFER = ?, RODZ = ?, STATUS = ?, OPIS_STAT = ?, XML_SEND = ?, "
                                           "XML_ANSW = ?, XML_SEND_PL = ?, XML_ANSW_PL = ?, DATA_WYSL = ? WHERE NR_WPIS = ?")
                           : dm_->Prepared("INSERT INTO EPITY (ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, XML_ANSW, "
                                           "XML_SEND_PL, XML_ANSW_PL, DATA_WYSL, NR_WPIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The columns are WIN1250: a character it lacks is kept as a character reference, which
    // means the same in an XML text, rather than being refused or lost.
    using kalvar::toWin1250CharRefs;
    // Nr_Refer is cut to 50 characters before conversion, Rodz to 1.
    st.setInt(0, r.Zest_Id).setString(1, toWin1250CharRefs(kalvar::leftChars(r.Nr_Refer, 50)));
    st.setString(2, toWin1250CharRefs(kalvar::leftChars(r.Rodz, 1))).setInt(3, r.Status);
    // Opis_Stat is converted first and cut afterwards, so the stored text stays within 1024
    // characters even when character references lengthen it.
    st.setString(4, kalvar::leftChars(toWin1250CharRefs(r.Opis_Stat), 1024)).setTextBlob(5, toWin1250CharRefs(r.Xml_Send));
    st.setTextBlob(6, toWin1250CharRefs(r.Xml_Answ)).setTextBlob(7, toWin1250CharRefs(r.Xml_Send_PL));
    st.setTextBlob(8, toWin1250CharRefs(r.Xml_Answ_PL)).setDate(9, r.Data_Wysl);
    st.setInt(10, r.Nr_Wpis).execute(tr);
    tr_ePity.Commit();
}

void Ted::UsunEPity(int nrWpis) {
    tr_ePity.Restart();
    // A NR_WPIS with no row matches nothing, so nothing is deleted.
    dm_->Prepared("DELETE FROM EPITY WHERE NR_WPIS = ?").setInt(0, nrWpis).execute(tr_ePity.wtx());
    tr_ePity.Commit();
}
