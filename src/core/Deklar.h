#pragma once
// Every form the program knows: kinds and printed symbols, the form version that serves a
// kind in a tax year, report-template stems, filing methods, the namespace prefixes of the
// ministry's schemas, the attachment elements of the declaration and the namespaces of the
// explanation ORD-ZU.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvar::form {
// Form kinds (0 is no form; 19 and 31 are not used). Kinds 1 to 12 are main returns,
// 13 to 30 attachments, 32 the explanation.
inline constexpr std::uint8_t None = 0, PIT16A = 1, PIT28 = 2, PIT28S = 3, PIT36 = 4, PIT36S = 5, PIT36L = 6,
                              PIT36LS = 7, PIT37 = 8, PIT38 = 9, PIT39 = 10, PITOP = 11, DSF1 = 12, PIT28B = 13,
                              PITWZR = 14, PITB = 15, PITBR = 16, PITDS = 17, PITIP = 18, PITD = 20, PIT2K = 21,
                              PITO = 22, PITM = 23, PITZ = 24, PITZG = 25, PITMIT = 26, PITPM = 27, PITNZI = 28,
                              PITWZ = 29, PITSE = 30, ORDZU = 32;
}  // namespace kalvar::form

// Filing method (column SPOSOB of a return set).
enum TSposob : std::uint8_t { spIndywidualnie = 0, spWspolnie = 1, spWdowa = 2, spSamotnie = 3 };

// Attachment elements of the declaration, in the order of their element table.
enum TxlZalacz : std::uint8_t {
  xlNone, xlPitB, xlPitBM, xlPitBR, xlPitBRM, xlPitD, xlPit2K, xlPitDS, xlPitDSM, xlPitO, xlPitM, xlPitMM,
  xlPitIP, xlPitIPM, xlPitWZ, xlPitWZM, xlPitZ, xlPitZM, xlPitZG, xlPitMIT, xlPitMITM, xlPitPM, xlPitPMM,
  xlPitSE, xlPitSEM, xlPitNZI, xlPit28B, xlPitWZR, xlOrdZU
};
inline constexpr int kTxlZalaczCount = 29;

// The spouse's element of a kind kept per person in the tax years whose declaration has one
// (ParametryRoku::ElementMalzonkaOsobno; xlPitBM for xlPitB);
// xlNone for a kind with one element for both persons or for the set.
TxlZalacz ElementMalzonka(TxlZalacz x);
// The attachment elements of a main form's declaration in the order the form lists its
// attachments (its part of attachment counts), so that the order is known whether or not the
// ministry's schema lies beside the program. In the tax years of an element kind per person
// the spouse's element of a kind follows the taxpayer's. Empty for a form that carries no
// attachment; the explanation ORD-ZU is not among them (it always comes last). A year without
// a row of ParametryRoku is refused (RokBezParametrow) for a form with attachments.
std::vector<TxlZalacz> KolejnoscZalacznikow(std::uint8_t rodzaj, int rokPodatkowy);

// One namespace declaration of a schema.
struct recPref {
  std::string prefix;
  std::string uri;
};
// Index = prefix number (1 to 47); entry 0 stays empty.
using TPrefArray = std::array<recPref, 48>;

std::uint8_t Rodzaj_PIT(std::string_view symbol);
std::string Symbol_PIT(std::uint8_t kind);
std::string Klasa_PIT(std::uint8_t kind);
// The version of a kind in a tax year; outside the table, the version-error box and "".
std::string Wersja_PIT(std::uint8_t kind, int taxYear);
TSposob IntToSposob(int n);
std::uint8_t NrPrefiksu(std::string_view name);
int Wariant_OrdZU(std::string_view ns);
std::string WersjaSchemy_OrdZU(std::string_view ns);
void BladWersji(std::uint8_t kind, int number, std::string_view procedure);

namespace kalvar {
// The element name of an attachment ("Zalacznik_PIT_B"); empty for xlNone.
std::string_view attachmentElement(TxlZalacz x);
// The attachment of an element name; xlNone for any other name.
TxlZalacz attachmentFromElement(std::string_view element);
// The prefix of number 1 to 47 ("etd", "tns", "zzu" ...); empty for any other number.
std::string_view namespacePrefix(int number);
}  // namespace kalvar
