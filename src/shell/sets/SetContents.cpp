/*
 * Describes the attachments a return set can carry, and reads, checks and saves a set's choice of
 * them. kZalaczniki gives each kind its header columns and whether it is a tick or a count; its
 * positions index the pod and mal arrays of StanZestawu and fix the order of columns and of new
 * rows. WczytajStan fills a state from the ZESTAW row, and Sprawdz reports the first unmet
 * dependency. ZapiszZestaw writes the header and adds or deletes ZALACZ rows inside one save
 * scope, guarded by the set's change stamp.
 */
#include "shell/sets/SetContents.h"

#include <stdexcept>
#include <vector>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/storage/dm.h"
#include "model/attachments/pitb/custPitB.h"
#include "platform/Text.h"

namespace kalvar {

namespace {

using namespace kalvar::form;

// Each entry gives the kind, its symbol, the taxpayer's and the spouse's header column (empty when
// there is none) and whether it is a tick rather than a count; its position is the index into
// StanZestawu's arrays.
constexpr ZalacznikZestawu kZalaczniki[] = {
    {PIT28B, "PIT-28/B", "PIT28B", "", false, "LiczPit28B", "", "PIT/28B", false},
    {PITWZR, "PIT/WZR", "PITWZR", "", false, "LiczPitWZR", "", "PIT/WZR", false},
    {PITB, "PIT/B", "PITB_POD", "PITB_MAL", false, "LiczPitBPod", "LiczPitBMal", "PIT/B", true},
    {PITBR, "PIT/BR", "PITBR_POD", "PITBR_MAL", false, "LiczPitBRPod", "LiczPitBRMal", "PIT/BR", true},
    {PITDS, "PIT/DS", "PITDS_POD", "PITDS_MAL", false, "LiczPitDSPod", "LiczPitDSMal", "PIT/DS", true},
    {PITIP, "PIT/IP", "PITIP_POD", "PITIP_MAL", true, "PitIPPod", "PitIPMal", "PIT/IP", true},
    {PITSE, "PIT/SE", "PITSE_POD", "PITSE_MAL", false, "LiczPitSEPod", "LiczPitSEMal", "PIT/SE", true},
    {PITD, "PIT/D", "PITD", "", true, "PitD", "", "PIT/D", false},
    {PIT2K, "PIT-2K", "PIT2K", "", true, "Pit2K", "", "PIT-2K", false},
    {PITM, "PIT/M", "PITM_POD", "PITM_MAL", true, "PitMPod", "PitMMal", "PIT/M", false},
    {PITO, "PIT/O", "PITO", "", false, "LiczPitO", "", "PIT/O", false},
    {PITZG, "PIT/ZG", "PITZG_POD", "PITZG_MAL", false, "LiczPitZGPod", "LiczPitZGMal", "PIT/ZG", false},
    {PITZ, "PIT/Z", "PITZ_POD", "PITZ_MAL", true, "PitZPod", "PitZMal", "PIT/Z", true},
    {PITMIT, "PIT/MIT", "PITMIT_POD", "PITMIT_MAL", false, "LiczPitMITPod", "LiczPitMITMal", "PIT/MIT", true},
    {PITNZI, "PIT/NZI", "PITNZI_POD", "PITNZI_MAL", false, "LiczPitNZIPod", "LiczPitNZIMal", "PIT/NZI", true},
    {PITWZ, "PIT/WZ", "PITWZ_POD", "PITWZ_MAL", false, "LiczPitWZPod", "LiczPitWZMal", "PIT/WZ", true},
    {PITPM, "PIT/PM", "PITPM_POD", "PITPM_MAL", false, "LiczPitPMPod", "LiczPitPMMal", "PIT/PM", true},
};
// Keeps the state arrays and this table the same length.
static_assert(std::size(kZalaczniki) == StanZestawu::N);

// Sets bit k for each kind k: kinds 1 and 3 give 2 + 8 = 10.
constexpr std::uint64_t bity(std::initializer_list<std::uint8_t> kinds) {
    std::uint64_t b = 0;
    for (std::uint8_t k : kinds) b |= std::uint64_t{1} << k;
    return b;
}

struct Dozwolone {
    std::uint8_t glowny;
    std::uint64_t zalaczniki;
};
// Holds a main form's mask of the attachments it may carry; 0 allows none, and a form not listed
// also gets 0 from DozwoloneZalaczniki.
constexpr Dozwolone kDozwolone[] = {
    {PIT16A, 0},
    {PIT28, bity({PIT28B, PITWZR, PITD, PIT2K, PITO})},
    {PIT28S, bity({PIT28B, PITWZR, PITO})},
    {PIT36, bity({PITB, PITBR, PITDS, PITIP, PITD, PIT2K, PITO, PITM, PITZ, PITZG, PITMIT, PITPM, PITNZI, PITWZ, PITSE})},
    {PIT36S, bity({PITB, PITBR, PITIP, PITO, PITZ, PITZG, PITMIT, PITPM, PITNZI, PITWZ, PITSE})},
    {PIT36L, bity({PITB, PITBR, PITDS, PITIP, PITO, PITZ, PITZG, PITMIT, PITPM, PITNZI, PITWZ, PITSE})},
    {PIT36LS, bity({PITB, PITBR, PITIP, PITO, PITZ, PITZG, PITMIT, PITPM, PITNZI, PITWZ, PITSE})},
    {PIT37, bity({PITD, PIT2K, PITO})},
    {PIT38, bity({PITZG})},
    {PIT39, bity({PITZG})},
    {PITOP, 0},
    {DSF1, 0},
};

// Their order is what IndeksFormularza returns: PIT28 is 0 and PITOP is 11.
constexpr std::uint8_t kFormularze[] = {PIT28, PIT36, PIT36L, PIT37, PIT38, PIT39, PIT28S, PIT36S, PIT36LS, PIT16A, DSF1, PITOP};

// The 2022 editor offers no PIT/BR: its 2022 version has neither a model nor a window.
const CechyRoku k2022{2022, bity({PITBR})};
// Built like k2022, with PIT/WZR and PIT/WZ in its mask.
const CechyRoku k2023{2023, bity({PITWZR, PITWZ})};

// Finds the kind by linear search; a kind not in the table throws, so Pod and Mal throw for it
// too.
std::size_t indeks(std::uint8_t rodzaj) {
    for (std::size_t i = 0; i < std::size(kZalaczniki); ++i)
        if (kZalaczniki[i].rodzaj == rodzaj) return i;
    throw std::invalid_argument("no attachment of kind " + std::to_string(rodzaj) + " in a set");
}

// The value a save keeps.
int zapisywanyPod(const CechyRoku& c, const StanZestawu& s, std::uint8_t k) { return ZapisywanyPod(c, s, k) ? s.Pod(k) : 0; }
// The spouse's count or tick as saved, or 0 when ZapisywanyMal refuses it.
int zapisywanyMal(const CechyRoku& c, const StanZestawu& s, std::uint8_t k) { return ZapisywanyMal(c, s, k) ? s.Mal(k) : 0; }

}  // namespace

std::span<const ZalacznikZestawu> ZalacznikiZestawu() { return kZalaczniki; }

// Null for a kind that is not a set attachment.
const ZalacznikZestawu* ZalacznikZestawuRodzaju(std::uint8_t rodzaj) {
    for (const auto& z : kZalaczniki)
        if (z.rodzaj == rodzaj) return &z;
    return nullptr;
}

std::uint64_t DozwoloneZalaczniki(std::uint8_t glowny) {
    for (const auto& d : kDozwolone)
        if (d.glowny == glowny) return d.zalaczniki;
    return 0;
}

std::span<const std::uint8_t> FormularzeZestawu() { return kFormularze; }

int IndeksFormularza(std::uint8_t glowny) {
    for (std::size_t i = 0; i < std::size(kFormularze); ++i)
        if (kFormularze[i] == glowny) return static_cast<int>(i);
    return -1;
}

bool SposobDoWyboru(std::uint8_t glowny) { return glowny == PIT36 || glowny == PIT37; }

// Joint filing exists only for PIT-36 and PIT-37 with method 1 or 2; method 0 or 3 keeps the
// spouse's attachments out of a save.
bool Wspolnie(std::uint8_t glowny, int sposob) { return SposobDoWyboru(glowny) && (sposob == 1 || sposob == 2); }

const CechyRoku& Cechy2022() { return k2022; }
const CechyRoku& Cechy2023() { return k2023; }

int& StanZestawu::Pod(std::uint8_t rodzaj) { return pod[indeks(rodzaj)]; }
int& StanZestawu::Mal(std::uint8_t rodzaj) { return mal[indeks(rodzaj)]; }
int StanZestawu::Pod(std::uint8_t rodzaj) const { return pod[indeks(rodzaj)]; }
int StanZestawu::Mal(std::uint8_t rodzaj) const { return mal[indeks(rodzaj)]; }

bool ZapisywanyPod(const CechyRoku& cechy, const StanZestawu& s, std::uint8_t rodzaj) {
    return Dozwolony(s.glowny, rodzaj) && cechy.oferuje(rodzaj);
}

// A spouse's attachment is saved only when the kind has a spouse column, the taxpayer's rule
// allows it and the set is filed jointly.
bool ZapisywanyMal(const CechyRoku& cechy, const StanZestawu& s, std::uint8_t rodzaj) {
    const ZalacznikZestawu* z = ZalacznikZestawuRodzaju(rodzaj);
    return z && !z->kolumnaMal.empty() && ZapisywanyPod(cechy, s, rodzaj) && Wspolnie(s.glowny, s.sposob);
}

// Reads the header once; symbol and znacznik are filled only when their pointers are given, the
// stamp being what ZapiszZestaw later checks. Kinds the form does not allow or the year does not
// offer keep the state's own initial values.
StanZestawu WczytajStan(Tdm& dm, const CechyRoku& cechy, int zestId, std::string* symbol, int* znacznik) {
    auto row = dm.Zestaw_Info(zestId);
    if (!row) throw std::runtime_error("Nie znaleziono zestawu w bazie danych.");
    if (znacznik) *znacznik = row->getInt("NR_ZMIANY");
    StanZestawu s;
    const std::string glowny = row->getString("GLOWNY");
    if (symbol) *symbol = glowny;
    s.glowny = Rodzaj_PIT(glowny);
    const int sposob = row->isNull("SPOSOB") ? 0 : row->getInt("SPOSOB");
    // A null method reads as 0; a value outside 0..3 becomes -1, which Sprawdz reports for forms
    // with a choice.
    s.sposob = sposob >= 0 && sposob <= 3 ? sposob : -1;
    for (std::size_t i = 0; i < std::size(kZalaczniki); ++i) {
        const ZalacznikZestawu& z = kZalaczniki[i];
        if (!Dozwolony(s.glowny, z.rodzaj) || !cechy.oferuje(z.rodzaj)) continue;
        const auto wartosc = [&](std::string_view kolumna) {
            // A tick column is read through TNToBool into 1 or 0; a count column is read as its
            // number.
            return z.zaznaczany ? (TNToBool(row->getString(kolumna)) ? 1 : 0) : row->getInt(kolumna);
        };
        s.pod[i] = wartosc(z.kolumnaPod);
        // Spouse values are read only for PIT-36, whatever the method.
        if (!z.kolumnaMal.empty() && s.glowny == PIT36) s.mal[i] = wartosc(z.kolumnaMal);
    }
    return s;
}

// Rules are checked in table order, and the first broken one gives the message, e.g. a taxpayer
// with one PIT/BR and no PIT/B. Counts are taken as a save would keep them, so a spouse's
// attachments on a separate return break no rule. Only after that is a missing method reported.
std::optional<std::string> Sprawdz(const CechyRoku& c, const StanZestawu& s) {
    struct Regula {
        bool malzonek;
        std::uint8_t wymaga;  // attachment whose absence breaks the rule
        std::uint8_t gdy;     // attachment whose presence calls for it
    };
    static constexpr Regula kReguly[] = {
        {false, PITB, PITBR}, {false, PITB, PITSE}, {false, PITB, PITZ},
        {true, PITB, PITBR},  {true, PITB, PITSE},  {true, PITB, PITZ},
        {false, PITD, PIT2K},
    };
    for (const Regula& r : kReguly) {
        const auto v = [&](std::uint8_t k) { return r.malzonek ? zapisywanyMal(c, s, k) : zapisywanyPod(c, s, k); };
        if (v(r.wymaga) == 0 && v(r.gdy) > 0)
            return TxtZalaczDoZestawu(Symbol_PIT(r.gdy), Symbol_PIT(r.wymaga));
    }
    if (SposobDoWyboru(s.glowny) && s.sposob < 0) return std::string("Należy wybrać sposób opodatkowania.");
    return std::nullopt;
}

// Writes the header row only when a kept column differs (always for a new set), adds missing
// ZALACZ rows, deletes surplus ones and, on request, the main form's values, all in one save
// scope; returns the set's id, newly taken for a new set.
int ZapiszZestaw(Tdm& dm, const CechyRoku& cechy, int zestId, const StanZestawu& s, bool usunDaneGlownego,
                 std::optional<int> znacznik) {
    using kalvar::db::Statement;
    const std::string symbol = Symbol_PIT(s.glowny);
    const std::string wersja = Wersja_PIT(s.glowny, cechy.rok);
    if (symbol.empty() || wersja.empty()) throw std::runtime_error("Nieznany rodzaj deklaracji: " + symbol);

    // The values of every attachment column, in table order: taxpayer, then spouse.
    struct Kolumna {
        std::string_view nazwa;
        bool zaznaczany;
        int wartosc;
    };
    // Built once, this list gives the order of both the SQL text and the bound values.
    std::vector<Kolumna> kolumny;
    for (const ZalacznikZestawu& z : kZalaczniki) {
        kolumny.push_back({z.kolumnaPod, z.zaznaczany, zapisywanyPod(cechy, s, z.rodzaj)});
        if (!z.kolumnaMal.empty()) kolumny.push_back({z.kolumnaMal, z.zaznaczany, zapisywanyMal(cechy, s, z.rodzaj)});
    }
    const int sposob = SposobDoWyboru(s.glowny) ? s.sposob : 0;

    const bool nowy = zestId == 0;
    // The set as the editor read it: its stamp is moved on from that value at the save's first
    // write, before anything else is written, so that a change of the set saved elsewhere since
    // (by another editor, or by a window of its return) refuses the save, and a window of the
    // set open elsewhere since before is refused on its own. A save that finds nothing to change
    // writes nothing.
    ZnacznikFormy wczytany;
    // With no stamp given, or for a new set, the default ZnacznikFormy is checked.
    if (!nowy && znacznik) wczytany.Wczytany(zestId, false, *znacznik);
    SaveScope zapis(dm);
    try {
        dm.SprawdzZnacznik(wczytany);
        // An existing set's row is written when a column the editor keeps differs from what is
        // stored, read as the editor reads it (a null count is 0, a null tick unticked).
        bool pisz = nowy;
        if (!nowy) {
            const auto row = dm.Zestaw_Info(zestId);
            if (!row) throw std::runtime_error("Nie znaleziono zestawu w bazie danych.");
            // GLOWNY and WERSJA are compared trimmed; one differing column is enough, and the ||
            // skips the rest.
            pisz = trim(row->getString("GLOWNY")) != symbol || trim(row->getString("WERSJA")) != wersja ||
                   row->getInt("SPOSOB") != sposob;
            for (const Kolumna& k : kolumny)
                pisz = pisz || (k.zaznaczany ? TNToBool(row->getString(k.nazwa)) != (k.wartosc > 0)
                                             : row->getInt(k.nazwa) != k.wartosc);
        }
        if (pisz) {
            // Column names come from the constant table above, never from data.
            std::string sql;
            if (nowy) {
                zestId = dm.NextId();
                sql = "INSERT INTO ZESTAW (GLOWNY, WERSJA, SPOSOB";
                for (const Kolumna& k : kolumny) sql += ", " + std::string(k.nazwa);
                // Bound order: GLOWNY, WERSJA, SPOSOB, the columns, ZEST_ID, ROK; CEL_ZLOZ is the
                // literal 1. The UPDATE binds ZEST_ID last, for its WHERE.
                sql += ", ZEST_ID, ROK, CEL_ZLOZ) VALUES (?, ?, ?";
                for (std::size_t i = 0; i < kolumny.size(); ++i) sql += ", ?";
                sql += ", ?, ?, 1)";
            } else {
                sql = "UPDATE ZESTAW SET GLOWNY = ?, WERSJA = ?, SPOSOB = ?";
                for (const Kolumna& k : kolumny) sql += ", " + std::string(k.nazwa) + " = ?";
                sql += " WHERE ZEST_ID = ?";
            }
            Statement& st = dm.Prepared(sql);
            unsigned n = 0;
            st.setString(n++, symbol);
            st.setString(n++, wersja);
            st.setInt(n++, sposob);
            for (const Kolumna& k : kolumny) {
                if (k.zaznaczany)
                    st.setString(n++, BoolToTN(k.wartosc > 0));
                else
                    st.setInt(n++, k.wartosc);
            }
            st.setInt(n++, zestId);
            if (nowy) st.setInt(n++, cechy.rok);
            // No row touched means the set is gone; the throw skips the Commit.
            if (st.execute(*dm.SaveTransaction()) == 0) throw std::runtime_error("Nie znaleziono zestawu w bazie danych.");
            // The stamp moves only after an update of an existing set.
            if (!nowy) dm.PrzesunZnacznik(zestId);
        }

        // Read once, before any rows are added, so the deletion loop below sees only the rows that
        // were there before this save.
        const std::vector<recZalaczRow> istniejace = dm.OpenZalacz(zestId);
        const auto jest = [&](std::string_view sym, int nr, std::string_view rodz) {
            for (const recZalaczRow& r : istniejace)
                if (r.Symbol == sym && r.Nr_Zal == nr && r.Rodz == rodz) return true;
            return false;
        };
        // New rows, in table order, the taxpayer's before the spouse's.
        for (const ZalacznikZestawu& z : kZalaczniki) {
            const std::pair<const char*, int> osoby[] = {{"P", zapisywanyPod(cechy, s, z.rodzaj)},
                                                         {"M", zapisywanyMal(cechy, s, z.rodzaj)}};
            // Counts add rows 1..count that are not yet present; a tick reads as 1 and adds row 1.
            // The id comes from dm().NextId().
            for (const auto& [rodz, ile] : osoby)
                for (int nr = 1; nr <= ile; ++nr)
                    if (!jest(z.symbol, nr, rodz))
                        dm.DodajZalacz({zestId, dm.NextId(), nr, std::string(z.symbol), Wersja_PIT(z.rodzaj, cechy.rok), rodz});
        }
        // Rows above a count or of an unticked attachment go, with what they hold.
        bool usunietePitB[2] = {false, false};  // the taxpayer's, the spouse's
        if (!nowy) {
            for (const recZalaczRow& r : istniejace) {
                const ZalacznikZestawu* z = ZalacznikZestawuRodzaju(Rodzaj_PIT(r.Symbol));
                if (!z) continue;
                // -1 marks a row this save does not judge: a spouse row of a kind without a spouse
                // column, or a person code other than P and M.
                int ile = -1;
                if (r.Rodz == "P")
                    ile = zapisywanyPod(cechy, s, z->rodzaj);
                else if (r.Rodz == "M" && !z->kolumnaMal.empty())
                    ile = zapisywanyMal(cechy, s, z->rodzaj);
                if (ile < 0) continue;  // another person code: left alone
                // A tick's row goes when it is unticked; a count's rows go above the count, e.g. a
                // count of 2 deletes row 3 and up.
                const bool usun = z->zaznaczany ? ile == 0 : r.Nr_Zal > ile;
                if (!usun) continue;
                dm.UsunZalacznik(r);
                if (z->rodzaj == form::PITB) usunietePitB[r.Rodz == "M" ? 1 : 0] = true;
            }
        }
        // The totals of PIT/B number 1 cover the person's other PIT/B: without the deleted ones now.
        if (usunietePitB[0]) AktualizujPitB1(zestId, "P");
        if (usunietePitB[1]) AktualizujPitB1(zestId, "M");
        // Done only for an existing set.
        if (usunDaneGlownego && !nowy) dm.UsunWartosciFormularza(zestId);
        zapis.Commit();
    } catch (const ZmienioneWTrakcieZapisu&) {
        // A stamp conflict anywhere in the save becomes a message naming the set.
        throw std::runtime_error(TxtZmienioneGdzieIndziej("Zestaw został zmieniony", "jego", "zestaw"));
    }
    return zestId;
}

}  // namespace kalvar
