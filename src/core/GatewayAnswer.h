#pragma once
// Reading what the e-declaration gateway answers: the SOAP answer of a send or a status check
// and the official receipt (UPO) inside it. Elements are found by namespace URI and local
// name, whatever prefixes the answer chose; texts stay UTF-8. A document with a DOCTYPE is
// refused whole (nothing read from it), so no entity of the sender's ever reaches us.
#include <map>
#include <string>
#include <string_view>

namespace kalvar {

inline constexpr std::string_view kSoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kGatewayNamespace = "https://bramka.e-deklaracje.mf.gov.pl/xsd";

struct GatewayAnswer {
    bool found = false;      // the Body held the expected answer element
    std::string refId;       // reference number of a sent document
    std::string status;      // status code as the gateway wrote it, trimmed
    std::string statusOpis;  // status description
    std::string upo;         // the receipt document as text, trimmed
    // The status as a number; 0 for a text that is not one.
    int statusCode() const;
};

// The answer element `answerElement` (a local name such as "requestUPOResponse") among the
// children of the SOAP Body, in the gateway's namespace, and its children refId, status,
// statusOpis and upo. Text that is not a well-formed document, has a DOCTYPE, or lacks the
// element gives an answer with found false and every field empty.
GatewayAnswer readGatewayAnswer(std::string_view soap, std::string_view answerElement);

// The texts of the receipt's elements that hold only text, by local name, walking the
// document depth first in document order (a later element of a name overwrites an earlier
// one). Empty for text that is not a well-formed document or has a DOCTYPE.
std::map<std::string, std::string> readReceiptTexts(std::string_view upo);

}  // namespace kalvar
