#pragma once
// Answers of the e-declaration gateway as tests store them in EPITY: a status check that
// carries the official receipt, and a send answer.
#include <string>

namespace kalvar::test {

inline std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// A receipt (the receipt's own document, without namespace) of a reference number.
inline std::string Upo(const std::string& nrRefer, const std::string& nip1 = "", const std::string& pesel1 = "85010112345") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie>"
           "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>"
           "<NumerReferencyjny>" + nrRefer + "</NumerReferencyjny>"
           "<Dokument><NazwaStrukturyLogicznej>PIT-37(30)_v1-0E.xsd</NazwaStrukturyLogicznej>"
           "<DataWplyniecia>2024-04-10T10:15:00</DataWplyniecia><SkrotDokumentu>c2tyb3Q=</SkrotDokumentu>"
           "<SkrotZlozonejStruktury>c3RydWt0dXJh</SkrotZlozonejStruktury><KodFormularza>PIT-37</KodFormularza>"
           "<NIP1>" + nip1 + "</NIP1><PESEL1>" + pesel1 + "</PESEL1><NIP2/><PESEL2/><KodUrzedu>1435</KodUrzedu></Dokument>"
           "<Przyjeto>true</Przyjeto><StempelCzasu>2024-04-10T10:15:02</StempelCzasu>"
           "<SigningTime>2024-04-10T10:20:00</SigningTime></Potwierdzenie>";
}

// The gateway's answer to a status check, in the prefixes the caller chooses.
inline std::string OdpowiedzUPO(const std::string& upo, const std::string& env = "soapenv", const std::string& ns = "ns") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + env + ":Envelope xmlns:" + env +
           "=\"http://schemas.xmlsoap.org/soap/envelope/\"><" + env + ":Body><" + ns + ":requestUPOResponse xmlns:" + ns +
           "=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"><" + ns + ":upo>" + Escaped(upo) + "</" + ns + ":upo><" + ns +
           ":status>200</" + ns + ":status><" + ns + ":statusOpis>Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO</" +
           ns + ":statusOpis></" + ns + ":requestUPOResponse></" + env + ":Body></" + env + ":Envelope>";
}

// The gateway's answer to a send.
inline std::string OdpowiedzWysylki(const std::string& nrRefer, int status) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soapenv:Body><ns:sendUnsignDocumentResponse xmlns:ns=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"><ns:refId>" +
           nrRefer + "</ns:refId><ns:status>" + std::to_string(status) +
           "</ns:status><ns:statusOpis>Dokument w trakcie przetwarzania</ns:statusOpis></ns:sendUnsignDocumentResponse>"
           "</soapenv:Body></soapenv:Envelope>";
}

}  // namespace kalvar::test
