#pragma once
// Answers of the e-declaration gateway as tests store them in EPITY and as the gateway double
// sends them: a status check (with the official receipt or without), and a send answer.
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

// What a receipt says of the document it confirms.
struct UpoDokumentu {
    std::string nazwaStruktury = "PIT-37(30)_v1-0E.xsd";
    std::string kodFormularza = "PIT-37";
    std::string nip1, pesel1 = "85010112345", nip2, pesel2;
    std::string kodUrzedu = "1435";
};

// A receipt (the receipt's own document, without namespace) of a reference number.
inline std::string Upo(const std::string& nrRefer, const UpoDokumentu& d) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie>"
           "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>"
           "<NumerReferencyjny>" + nrRefer + "</NumerReferencyjny>"
           "<Dokument><NazwaStrukturyLogicznej>" + Escaped(d.nazwaStruktury) + "</NazwaStrukturyLogicznej>"
           "<DataWplyniecia>2024-04-10T10:15:00</DataWplyniecia><SkrotDokumentu>c2tyb3Q=</SkrotDokumentu>"
           "<SkrotZlozonejStruktury>c3RydWt0dXJh</SkrotZlozonejStruktury><KodFormularza>" + Escaped(d.kodFormularza) +
           "</KodFormularza><NIP1>" + d.nip1 + "</NIP1><PESEL1>" + d.pesel1 + "</PESEL1><NIP2>" + d.nip2 + "</NIP2><PESEL2>" +
           d.pesel2 + "</PESEL2><KodUrzedu>" + Escaped(d.kodUrzedu) + "</KodUrzedu></Dokument>"
           "<Przyjeto>true</Przyjeto><StempelCzasu>2024-04-10T10:15:02</StempelCzasu>"
           "<SigningTime>2024-04-10T10:20:00</SigningTime></Potwierdzenie>";
}

inline std::string Upo(const std::string& nrRefer, const std::string& nip1 = "", const std::string& pesel1 = "85010112345") {
    UpoDokumentu d;
    d.nip1 = nip1;
    d.pesel1 = pesel1;
    return Upo(nrRefer, d);
}

// The gateway's answer to a status check, in the prefixes the caller chooses: a status with
// its description and, when given, the receipt.
inline std::string OdpowiedzStatusu(int status, const std::string& opis, const std::string& upo = "",
                                    const std::string& env = "soapenv", const std::string& ns = "ns") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + env + ":Envelope xmlns:" + env +
         "=\"http://schemas.xmlsoap.org/soap/envelope/\"><" + env + ":Body><" + ns + ":requestUPOResponse xmlns:" + ns +
         "=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\">" +
         (upo.empty() ? "" : "<" + ns + ":upo>" + Escaped(upo) + "</" + ns + ":upo>") + "<" + ns + ":status>" +
         std::to_string(status) + "</" + ns + ":status><" + ns + ":statusOpis>" + Escaped(opis) + "</" + ns +
         ":statusOpis></" + ns + ":requestUPOResponse></" + env + ":Body></" + env + ":Envelope>";
}

// The answer of status 200 carrying the receipt.
inline std::string OdpowiedzUPO(const std::string& upo, const std::string& env = "soapenv", const std::string& ns = "ns") {
  return OdpowiedzStatusu(200, "Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO", upo, env, ns);
}

// The gateway's answer to a send (`element` sendUnsignDocumentResponse or sendDocumentResponse),
// in the prefix the caller chooses.
inline std::string OdpowiedzWysylki(const std::string& nrRefer, int status,
                                    const std::string& element = "sendUnsignDocumentResponse",
                                    const std::string& ns = "ns",
                                    const std::string& opis = "Dokument w trakcie przetwarzania") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<soapenv:Body><" + ns + ":" + element + " xmlns:" + ns + "=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"><" + ns +
         ":refId>" + nrRefer + "</" + ns + ":refId><" + ns + ":status>" + std::to_string(status) + "</" + ns +
         ":status><" + ns + ":statusOpis>" + Escaped(opis) + "</" + ns + ":statusOpis></" + ns + ":" + element +
         "></soapenv:Body></soapenv:Envelope>";
}

}  // namespace kalvar::test
