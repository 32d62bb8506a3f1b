/*
 * Builds the SOAP pieces for the gateway: the SOAPAction header line, Base64 of request bytes,
 * envelopes for three operations and an indent stripper. Each envelope inserts its value as is,
 * without escaping.
 */
#include "filing/Koperty.h"

#include <openssl/evp.h>

#include <algorithm>

#include "platform/Text.h"

namespace kalvar::gateway {

std::string NaglowekSOAPAction(std::string_view action) { return "SOAPAction: \"" + std::string(action) + "\""; }

std::string Base64(std::string_view bytes) {
  // Room for 4 characters per started 3-byte group plus the NUL that EVP_EncodeBlock writes: 5
  // bytes give 4*((5+2)/3)+1 = 9, of which 8 are kept.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  std::size_t written = 0;
  // EVP_EncodeBlock takes an int length: encode in pieces of whole 3-byte groups.
  constexpr std::size_t kKawalek = 3 * (1u << 20);
  for (std::size_t at = 0; at < bytes.size(); at += kKawalek) {
    const std::size_t n = std::min(kKawalek, bytes.size() - at);
    written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                        reinterpret_cast<const unsigned char*>(bytes.data() + at),
                                                        static_cast<int>(n)));
  }
  out.resize(written);
  return out;
}

}  // namespace kalvar::gateway

namespace {

// One envelope: the body element of the operation around one argument element.
std::string Koperta(std::string_view operacja, std::string_view argument, std::string_view wartosc) {
  using namespace kalvar::gateway;
  const std::string op(operacja), arg(argument);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<soapenv:Envelope xmlns:soapenv=\"" + std::string(kSoapEnvNs) + "\" xmlns:xsd=\"" +
         std::string(kBramkaNs) + "\">" +
         "<soapenv:Header/><soapenv:Body>" +
         "<xsd:" + op + "><xsd:" + arg + ">" + std::string(wartosc) + "</xsd:" + arg + "></xsd:" + op + ">" +
         "</soapenv:Body></soapenv:Envelope>";
}

}  // namespace

std::string KopertaSendUnsignDocument(std::string_view base64) {
  return Koperta("sendUnsignDocument", "document", base64);
}

std::string KopertaSendDocument(std::string_view base64) { return Koperta("sendDocument", "document", base64); }

std::string KopertaRequestUPO(std::string_view nrRef) { return Koperta("requestUPO", "refId", nrRef); }

std::string UsunWciecia(std::string_view xml) {
  std::string s(xml);
  // Longest indent first, so a newline with up to 9 spaces goes together with its spaces; the
  // final pass, with 0 spaces, removes bare newlines.
  for (int blanks = 9; blanks >= 0; --blanks) {
    const std::string wciecie(static_cast<std::size_t>(blanks), ' ');
    s = kalvar::replaceAll(s, "\r\n" + wciecie, "");
    s = kalvar::replaceAll(s, "\n" + wciecie, "");
  }
  // Deeper indents leave up to 3 spaces between tags: a newline and 12 spaces lose the newline and
  // 9 spaces, leaving ">   <", which becomes "><".
  for (const char* odstep : {">   <", ">  <", "> <"}) s = kalvar::replaceAll(s, odstep, "><");
  return s;
}
