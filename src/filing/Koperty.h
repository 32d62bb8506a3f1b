#pragma once
// The request envelopes of the ministry's e-declaration gateway (SOAP 1.1) and the texts that
// go with them. The envelopes are plain text built by concatenation: nothing is escaped, and the
// argument (Base64 text or a reference number) is inserted exactly as given.
#include <string>
#include <string_view>

namespace kalvar::gateway {

// Namespace URIs of the envelope (prefix soapenv) and of the gateway's request and answer
// elements (prefix xsd).
inline constexpr std::string_view kSoapEnvNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kBramkaNs = "https://bramka.e-deklaracje.mf.gov.pl/xsd";

// The path of the gateway's one service on its host.
inline constexpr std::string_view kSciezkaUslugi = "/uslugi/dokumenty";

// SOAPAction values of the three operations.
inline constexpr std::string_view kActionSendUnsignDocument = "urn:sendUnsignDocument";
inline constexpr std::string_view kActionSendDocument = "urn:sendDocument";
inline constexpr std::string_view kActionRequestUPO = "urn:requestUPO#requestUPO";

// The header line of an operation: "SOAPAction: " + the value in double quotation marks.
std::string NaglowekSOAPAction(std::string_view action);

// Base64 of the bytes, on one line (no line breaks), as the gateway and the signature take it.
std::string Base64(std::string_view bytes);

}  // namespace kalvar::gateway

// sendUnsignDocument: the Base64 of a document carrying the authorising data.
std::string KopertaSendUnsignDocument(std::string_view base64);
// sendDocument: the Base64 of a certificate-signed document.
std::string KopertaSendDocument(std::string_view base64);
// requestUPO: the reference number as stored, blanks included.
std::string KopertaRequestUPO(std::string_view nrRef);

// Removes the indentation of a document laid out on lines before it is sent: every line break
// followed by nine blanks is deleted, then by eight, and so on down to a line break alone
// (CR LF as a Windows editor writes it, or LF alone); then ">   <", ">  <" and "> <" become
// "><". Blanks inside an element's text stay.
std::string UsunWciecia(std::string_view xml);
