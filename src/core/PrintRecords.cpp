/*
 * Reads the official receipt and the ORD-ZU set header and serves their fields as print report
 * variables. TUPOFrm::Load takes the stored status-200 answers of a reference number and passes
 * each one to LoadAnswer. LoadAnswer parses the gateway answer, extracts the receipt's texts by
 * name, and keeps the trimmed reference number the receipt names. TUPO wraps that reader, adding
 * the asked-for number and the tax office name. TOrdZU copies columns of the set header. Both
 * GetValue methods look up a lower-cased key built by KluczZmiennej.
 */
#include "core/PrintRecords.h"

#include <map>

#include "core/GatewayAnswer.h"
#include "core/StrFun.h"
#include "core/dictionaries/Slowniki.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "platform/Text.h"

namespace {

// The identifier of a person on the receipt: the kind ("NIP" or "PESEL") and the number.
std::string Identyfikator(const std::string& nip, const std::string& pesel) {
    // NIP wins when both are present. When neither is present the result is one blank, not an
    // empty text.
    if (!nip.empty()) return "NIP " + nip;
    if (!pesel.empty()) return "PESEL " + pesel;
    return " ";
}

}  // namespace

bool TUPOFrm::LoadAnswer(const std::string& odpowiedz) {
    // Fields are reset first, so every early false return leaves them all empty.
    pola_ = TPolaUPO{};
    numer_.clear();
    const kalvar::GatewayAnswer a = kalvar::readGatewayAnswer(odpowiedz, "requestUPOResponse");
    if (a.upo.empty()) return false;
    const auto t = kalvar::readReceiptTexts(a.upo);
    if (t.empty()) return false;
    auto tekst = [&t](const char* nazwa) {
        const auto it = t.find(nazwa);
        // A name absent from the receipt gives an empty field rather than failing the load.
        return it == t.end() ? std::string() : it->second;
    };
    pola_.Podmiot = tekst("NazwaPodmiotuPrzyjmujacego");
    pola_.SkrotDokumentu = tekst("SkrotDokumentu");
    pola_.SkrotZlozonejStruktury = tekst("SkrotZlozonejStruktury");
    pola_.NazwaStrukturyLogicznej = tekst("NazwaStrukturyLogicznej");
    pola_.DataWplyniecia = tekst("DataWplyniecia");
    pola_.StempelCzasu = tekst("StempelCzasu");
    pola_.NIP1 = tekst("NIP1");
    pola_.NIP2 = tekst("NIP2");
    pola_.PESEL1 = tekst("PESEL1");
    pola_.PESEL2 = tekst("PESEL2");
    pola_.KodUrzedu = tekst("KodUrzedu");
    pola_.KodFormularza = tekst("KodFormularza");
    pola_.SigningTime = tekst("SigningTime");
    pola_.Przyjeto = tekst("Przyjeto");
    // Trimmed so that Load can compare it with the trimmed number it was asked for.
    numer_ = kalvar::trim(tekst("NumerReferencyjny"));
    return true;
}

bool TUPOFrm::Load(const std::string& nrRefer) {
    pola_ = TPolaUPO{};
    numer_.clear();
    const std::string nr = kalvar::trim(nrRefer);
    if (nr.empty()) return false;
    for (const std::string& odpowiedz : ed().OdpowiedziStatus200(nr))
        if (LoadAnswer(odpowiedz) && numer_ == nr) return true;
    // Cleared again because the last LoadAnswer may have filled in the fields of a non-matching
    // receipt.
    pola_ = TPolaUPO{};
    numer_.clear();
    return false;
}

bool JestUPODla(const std::string& nrRefer) { return TUPOFrm().Load(nrRefer); }

bool TUPO::Load(const std::string& nrRefer) {
    TUPOFrm czytnik;
    const bool jest = czytnik.Load(nrRefer);
    pola_ = czytnik.Pola();
    // The number is stored exactly as passed, untrimmed, even when no receipt was found.
    pola_.Identyfikator = nrRefer;
    // The office name lookup is skipped when the receipt had no office code.
    pola_.NazwaUrzedu = pola_.KodUrzedu.empty() ? std::string() : NazwaUrzedu(pola_.KodUrzedu);
    return jest;
}

bool TUPO::GetValue(const std::string& nazwa, std::string& wartosc) const {
    // The group letter is compared case-sensitively; only the rest of the name is lower-cased by
    // KluczZmiennej.
    if (nazwa.empty() || nazwa[0] != 's') return false;
    using Pole = std::string (*)(const TPolaUPO&);
    // Built once on first use. Keys are lower case to match KluczZmiennej, so "sIdentyf_Podm_1"
    // maps to "identyf_podm_1" and yields NIP1 or PESEL1.
    static const std::map<std::string, Pole> klucze = {
        {"podmiot", [](const TPolaUPO& p) { return p.Podmiot; }},
        {"identyfikator", [](const TPolaUPO& p) { return p.Identyfikator; }},
        {"datawplyniecia", [](const TPolaUPO& p) { return p.DataWplyniecia; }},
        {"skrotdokumentu", [](const TPolaUPO& p) { return p.SkrotDokumentu; }},
        {"skrotstruktury", [](const TPolaUPO& p) { return p.SkrotZlozonejStruktury; }},
        {"nazwastruktury", [](const TPolaUPO& p) { return p.NazwaStrukturyLogicznej; }},
        {"identyf_podm_1", [](const TPolaUPO& p) { return Identyfikator(p.NIP1, p.PESEL1); }},
        {"identyf_podm_2", [](const TPolaUPO& p) { return Identyfikator(p.NIP2, p.PESEL2); }},
        {"urzad", [](const TPolaUPO& p) { return p.NazwaUrzedu; }},
        {"stempel", [](const TPolaUPO& p) { return p.StempelCzasu; }},
        {"datawystawienia", [](const TPolaUPO& p) { return p.SigningTime; }},
    };
    const auto it = klucze.find(KluczZmiennej(nazwa));
    if (it == klucze.end()) return false;
    wartosc = it->second(pola_);
    return true;
}

void TOrdZU::Load(int zestId) {
    *this = TOrdZU{};
    const auto z = dm().Zestaw_Info(zestId);
    if (!z) return;
    auto tekst = [&z](const char* kolumna) { return kalvar::trim(z->getString(kolumna)); };
    NrRefer = tekst("NR_REFER");
    NipPod = tekst("NIP_PES_POD");
    ImiePod = tekst("IMIE_POD");
    NazwiskoPod = tekst("NAZWISKO_POD");
    DataUrPod = z->getDate("DATAUR_POD");
    const auto sposob = z->getInt("SPOSOB");
    // Spouse fields are read only for SPOSOB 1 or 2; for any other value they stay empty.
    if (sposob == 1 || sposob == 2) {
        NipMal = tekst("NIP_PES_MAL");
        ImieMal = tekst("IMIE_MAL");
        NazwiskoMal = tekst("NAZWISKO_MAL");
        DataUrMal = z->getDate("DATAUR_MAL");
    }
    // Unlike the other texts, the reason is kept untrimmed.
    Powod = z->getString("PRZYCZYNA");
}

bool TOrdZU::GetValue(const std::string& nazwa, std::string& wartosc) const {
    if (nazwa.empty()) return false;
    const std::string k = KluczZmiennej(nazwa);
    if (nazwa[0] == 's') {
        // Rebuilt on each call because it holds pointers to this instance's members.
        const std::map<std::string, const std::string*> teksty = {
            {"powod", &Powod},         {"nip", &NipPod},          {"nazwisko", &NazwiskoPod}, {"imie", &ImiePod},
            {"mnip", &NipMal},         {"mnazwisko", &NazwiskoMal}, {"mimie", &ImieMal},
        };
        const auto it = teksty.find(k);
        if (it == teksty.end()) return false;
        wartosc = *it->second;
        return true;
    }
    // Dates go through DataStr, so a zero date prints as an empty text.
    if (nazwa[0] == 'd') {
        if (k == "dataur")
            wartosc = DataStr(DataUrPod);
        else if (k == "mdataur")
            wartosc = DataStr(DataUrMal);
        else
            return false;
        return true;
    }
    return false;
}
