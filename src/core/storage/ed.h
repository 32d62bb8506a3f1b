#pragma once
// The record of sent declarations of one set (table EPITY).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/dm.h"
#include "platform/Date.h"

struct recEPity {
    int Nr_Wpis = 0;
    int Zest_Id = 0;
    std::string Nr_Refer;
    std::string Rodz;  // the gateway: "U" production, anything else test
    int Status = 0;
    std::string Opis_Stat;
    std::string Xml_Send, Xml_Answ, Xml_Send_PL, Xml_Answ_PL;
    kalvar::Date Data_Wysl;
    std::string Bramka;  // calculated: "Urząd" or "Test"
};

class Ted {
public:
    explicit Ted(Tdm& dm);
    Ted();  // on the program's Tdm
    ~Ted();
    Ted(const Ted&) = delete;
    Ted& operator=(const Ted&) = delete;
    // Makes this the program's module (the one ed() answers); see Tdm::UstawJakoBiezacy.
    void UstawJakoBiezacy();

    // The rows of one set, in the order they were written.
    std::vector<recEPity> OpenEPity(int zestId);
    // The row that says what became of the set's last send (the list of sets goes by the same
    // row), without its XML texts; nothing when the set has none. That is the send itself, or
    // the newest later status check of its reference number that has a status; a status check
    // of an older send, or a later send that never went out, does not count.
    std::optional<recEPity> StanOstatniejWysylki(int zestId);
    // The stored gateway answers (XML_ANSW) of the rows of status 200 with this reference
    // number (blanks around the stored number ignored), newest row first.
    std::vector<std::string> OdpowiedziStatus200(const std::string& nrRefer);
    // Writes every column of the row found by Nr_Wpis, or inserts it. A character WIN1250
    // lacks is stored as an XML character reference ("&#x416;").
    void ZapiszEPity(const recEPity& r);
    void UsunEPity(int nrWpis);

    static void ePityCalcFields(recEPity& r);
    // A status of 400 to 499: the ministry refused the document.
    static constexpr int kOdrzuconaOd = 400, kOdrzuconaDo = 499;
    static bool Odrzucona(int status) { return status >= kOdrzuconaOd && status <= kOdrzuconaDo; }
    static bool Odrzucona(const recEPity& r) { return Odrzucona(r.Status); }
    // How a refusal is shown (the e-filing window, the list of sets).
    static std::string OpisOdrzucenia(int status, const std::string& opis);
    // A status of 301 to 398: the document was taken and is being processed (the set counts as
    // sent, without a receipt yet).
    static bool WTrakcie(int status) { return status > 300 && status < 399; }
    // How the list of sets explains a set whose last send was accepted (status 200, reference
    // number `nr`) while the set does not hold that number: its marks could not be written.
    static std::string OpisNieoznaczonej(const std::string& nr);
    // The start of the description of a send left without the gateway's answer: the row of the
    // attempt, written before the document goes out, and kept when no answer came after it
    // went out whole. Such a declaration may have reached the ministry.
    static constexpr std::string_view kBrakOdpowiedzi = "Brak odpowiedzi bramki";
    static bool BezOdpowiedzi(int status, std::string_view opis) {
        return status == 0 && opis.substr(0, kBrakOdpowiedzi.size()) == kBrakOdpowiedzi;
    }
    // Whether the list of sets needs the description of the row of a set's last send: a
    // refusal, or a row without a status (a send that may have had no answer).
    static bool OpisNaLiscie(int status) { return status == 0 || Odrzucona(status); }
    // How the list of sets explains a set whose last send had no answer.
    static constexpr const char* kOpisBezOdpowiedzi =
        "Brak odpowiedzi bramki na ostatnią wysyłkę: deklaracja mogła dotrzeć do Ministerstwa, stan zestawu "
        "jest nieznany.";
    // The start of the description of a send the gateway answered with an HTTP error: it did not
    // take the document.
    static constexpr std::string_view kBladHttp = "Bramka odpowiedziała błędem HTTP";
    // How the list of sets explains a set whose send without an answer was followed by one the
    // gateway answered with an HTTP error (`blad`, that send's description): the earlier send
    // may still have reached the ministry.
    static std::string OpisBezOdpowiedziPoBledzieHttp(const std::string& blad);
    // DATA_WYSL as the list shows it: "dd-mm-yyyy".
    static std::string DataWyslTekst(const recEPity& r);

    kalvar::DatasetTransaction tr_ePity;

private:
    Tdm* dm_;
};

Ted& ed();
