/*
 * Translates between numeric form kinds and their text forms using fixed tables indexed by kind.
 * These give the printed symbol, the class-name stem, the version for tax years 2022 and 2023, the
 * XML namespace prefixes and the attachment element names. Lookups from text scan a table from
 * index 1 and return 0 or xlNone when nothing matches, so index 0 means "unknown" in each table.
 * KolejnoscZalacznikow combines each form's attachment order with ElementMalzonka and the year's
 * parameters. The ORD-ZU helpers recognise its namespaces by a host prefix followed by a known
 * path.
 */
#include "core/Deklar.h"

#include <algorithm>

#include "core/ParametryRoku.h"
#include "core/komun.h"
#include "platform/Text.h"

namespace {

// Symbols by kind, 0 to 32.
constexpr std::array<std::string_view, 33> kSymbols = {
    "",        "PIT-16A", "PIT-28",  "PIT-28S", "PIT-36",  "PIT-36S", "PIT-36L",  "PIT-36LS", "PIT-37",
    "PIT-38",  "PIT-39",  "PIT-OP",  "DSF-1",   "PIT-28/B", "PIT/WZR", "PIT/B",   "PIT/BR",   "PIT/DS",
    "PIT/IP",  "",        "PIT/D",   "PIT-2K",  "PIT/O",   "PIT/M",   "PIT/Z",    "PIT/ZG",   "PIT/MIT",
    "PIT/PM",  "PIT/NZI", "PIT/WZ",  "PIT/SE",  "",        "ORD-ZU"};

// Versions by kind for tax years 2022 and 2023 (empty: none).
struct Versions {
  // Each field is the version string for that tax year; an empty one makes Wersja_PIT report an
  // error.
  const char* y2022;
  const char* y2023;
};
// Indexed by the same kind as kSymbols but shorter, so kinds 31 and 32 have no entry here. For
// example, kind 4, "PIT-36", has versions "30" and "31".
constexpr std::array<Versions, 31> kVersions = {{
    {"", ""},     {"13", "13"}, {"25", "26"}, {"25", "26"}, {"30", "31"}, {"30", "31"}, {"19", "20"},
    {"19", "20"}, {"29", "30"}, {"16", "16"}, {"12", "12"}, {"2", "3"},   {"2", "2"},   {"19", "20"},
    {"2", ""},    {"20", "21"}, {"6", "7"},   {"6", "6"},   {"4", "5"},   {"", ""},     {"30", "31"},
    {"9", "9"},   {"27", "28"}, {"9", "10"},  {"11", "11"}, {"7", "8"},   {"2", "2"},   {"1", "1"},
    {"1", "1"},   {"2", ""},    {"3", "4"},
}};

// The index is the prefix number used by NrPrefiksu and namespacePrefix; index 0 is empty and
// stands for no prefix.
constexpr std::array<std::string_view, 48> kPrefixes = {
    "",      "etd",    "tns",    "zzu",   "zb36",   "zb36m",  "zb36x",  "zbr36", "zbr36m", "zbr36x",
    "zd",    "z2k",    "zds36",  "zds36m", "zds36l", "zg36",  "zg36lx", "zg38",  "zg39",   "zip36",
    "zip36m", "zip36x", "zm",    "zmm",   "zmt36",  "zmt36m", "zmt36x", "zo28",  "zo3x",   "zo36lx",
    "zpm36", "zpm36m", "zpm36x", "zse36", "zse36m", "zse36x", "zwz36",  "zwz36m", "zwz36x", "zzi36",
    "zzi36l", "zzi36x", "z36",   "z36m",  "z36lx",  "z36s",   "z28b",   "zwzr"};

// Indexed by TxlZalacz value, so its order must follow that enumeration. attachmentElement reads
// it by the value, and attachmentFromElement casts the found index back to it.
constexpr std::array<std::string_view, kTxlZalaczCount> kElements = {
    "",
    "Zalacznik_PIT_B",   "Zalacznik_PIT_BM",  "Zalacznik_PIT_BR",  "Zalacznik_PIT_BRM", "Zalacznik_PIT_D",
    "Zalacznik_PIT-2K",  "Zalacznik_PIT_DS",  "Zalacznik_PIT_DSM", "Zalacznik_PIT_O",   "Zalacznik_PIT_M",
    "Zalacznik_PIT_MM",  "Zalacznik_PIT_IP",  "Zalacznik_PIT_IPM", "Zalacznik_PIT_WZ",  "Zalacznik_PIT_WZM",
    "Zalacznik_PIT_Z",   "Zalacznik_PIT_ZM",  "Zalacznik_PIT_ZG",  "Zalacznik_PIT_MIT", "Zalacznik_PIT_MITM",
    "Zalacznik_PIT_PM",  "Zalacznik_PIT_PMM", "Zalacznik_PIT_SE",  "Zalacznik_PIT_SEM", "Zalacznik_PIT_NZI",
    "Zalacznik_PIT-28_B", "Zalacznik_PIT_WZR", "Zalacznik_ORD-ZU"};

// The ministry's schema host of the explanation's namespaces.
constexpr std::string_view kSchemaHost = "http://crd.gov.pl";

struct OrdZuNamespace {
  std::string_view path;
  const char* schemaVersion;
};
constexpr std::array<OrdZuNamespace, 5> kOrdZu = {{
    {"/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/", "10-0E"},
    {"/xml/schematy/dziedzinowe/mf/2022/03/15/eD/ORDZU/", "9-0E"},
    {"/xml/schematy/dziedzinowe/mf/2021/12/23/eD/ORDZU/", "7-0E"},
    {"/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/", "4-0E"},
    {"/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/", "2-0E"},
}};

// The namespace must start with the host, and its remainder must equal a stored path exactly; a
// missing or extra trailing character gives nullptr.
const OrdZuNamespace* FindOrdZu(std::string_view ns) {
  if (ns.substr(0, kSchemaHost.size()) != kSchemaHost) return nullptr;
  ns.remove_prefix(kSchemaHost.size());
  for (const auto& o : kOrdZu)
    if (o.path == ns) return &o;
  return nullptr;
}

}  // namespace

std::uint8_t Rodzaj_PIT(std::string_view symbol) {
  // An empty symbol is caught here, so the empty entries of kSymbols (0, 19, 31) are never
  // returned by the scan below; any unknown symbol also gives 0.
  if (symbol.empty()) return 0;
  for (std::size_t k = 1; k < kSymbols.size(); ++k)
    if (kSymbols[k] == symbol) return static_cast<std::uint8_t>(k);
  return 0;
}

std::string Symbol_PIT(std::uint8_t kind) { return kind < kSymbols.size() ? std::string(kSymbols[kind]) : ""; }

std::string Klasa_PIT(std::uint8_t kind) {
  // The three kinds listed have fixed names. The rest only lose the "PIT-" or "PIT/" of their
  // symbol, so "PIT-36L" gives "Pit36L" and "PIT/ZG" gives "PitZG". An out-of-range kind gives an
  // empty string.
  switch (kind) {
    case kalvar::form::PIT28B: return "Pit28B";
    case kalvar::form::PIT2K: return "Pit2K";
    case kalvar::form::DSF1: return "DSF1";
    default: return kalvar::replaceAll(kalvar::replaceAll(Symbol_PIT(kind), "PIT-", "Pit"), "PIT/", "Pit");
  }
}

std::string Wersja_PIT(std::uint8_t kind, int taxYear) {
  std::string version;
  // ORD-ZU is handled apart from kVersions and gets "3" only for tax years 2020 to 2022. Any other
  // year, or a kind past kVersions, leaves the version empty. The error is then shown and the
  // empty string is still returned.
  if (kind == kalvar::form::ORDZU) {
    if (taxYear >= 2020 && taxYear <= 2022) version = "3";
  } else if (kind < kVersions.size()) {
    if (taxYear == 2022) version = kVersions[kind].y2022;
    if (taxYear == 2023) version = kVersions[kind].y2023;
  }
  if (version.empty()) BladWersji(kind, taxYear, "Wersja_PIT");
  return version;
}

// Anything outside 1 to 3, such as 0 or 4, falls back to spIndywidualnie.
TSposob IntToSposob(int n) { return n >= 1 && n <= 3 ? static_cast<TSposob>(n) : spIndywidualnie; }

std::uint8_t NrPrefiksu(std::string_view name) {
  // When "xmlns:" occurs in the name, its first six characters are dropped. So "xmlns:zb36" is
  // looked up as "zb36" and gives 4, while a name not in the table gives 0.
  if (name.find("xmlns:") != std::string_view::npos) name.remove_prefix(std::min<std::size_t>(6, name.size()));
  for (std::size_t k = 1; k < kPrefixes.size(); ++k)
    if (kPrefixes[k] == name) return static_cast<std::uint8_t>(k);
  return 0;
}

// Returns 3 for any namespace FindOrdZu recognises, otherwise 0.
int Wariant_OrdZU(std::string_view ns) { return FindOrdZu(ns) ? 3 : 0; }

std::string WersjaSchemy_OrdZU(std::string_view ns) {
  const OrdZuNamespace* o = FindOrdZu(ns);
  // An unrecognised namespace gets "1-0E".
  return o ? o->schemaVersion : "1-0E";
}

// Maps a taxpayer's attachment element to the spouse's counterpart. Elements without one,
// including the spouse elements themselves, give xlNone, and KolejnoscZalacznikow then adds
// nothing.
TxlZalacz ElementMalzonka(TxlZalacz x) {
  switch (x) {
    case xlPitB: return xlPitBM;
    case xlPitBR: return xlPitBRM;
    case xlPitDS: return xlPitDSM;
    case xlPitM: return xlPitMM;
    case xlPitIP: return xlPitIPM;
    case xlPitWZ: return xlPitWZM;
    case xlPitZ: return xlPitZM;
    case xlPitMIT: return xlPitMITM;
    case xlPitPM: return xlPitPMM;
    case xlPitSE: return xlPitSEM;
    default: return xlNone;
  }
}

std::vector<TxlZalacz> KolejnoscZalacznikow(std::uint8_t rodzaj, int rokPodatkowy) {
  namespace f = kalvar::form;
  // Each form's attachments in the order of the boxes that count them on the printed form
  // (the same in both versions of a form; the 2023 versions have no PIT/WZ and no PIT/WZR).
  static const std::vector<TxlZalacz> kPit28 = {xlPitO, xlPitD, xlPit2K, xlPit28B, xlPitWZR};
  static const std::vector<TxlZalacz> kPit28S = {xlPitO, xlPit28B, xlPitWZR};
  static const std::vector<TxlZalacz> kPit36 = {xlPitB, xlPitBR, xlPitDS, xlPitIP, xlPitSE,  xlPitD,  xlPit2K, xlPitM,
                                                xlPitO, xlPitZG, xlPitZ,  xlPitMIT, xlPitWZ, xlPitPM, xlPitNZI};
  static const std::vector<TxlZalacz> kPit36S = {xlPitB,  xlPitBR,  xlPitNZI, xlPitIP, xlPitZ, xlPitO,
                                                 xlPitZG, xlPitMIT, xlPitPM,  xlPitWZ, xlPitSE};
  static const std::vector<TxlZalacz> kPit36L = {xlPitB, xlPitIP, xlPitZG,  xlPitBR,  xlPitDS, xlPitZ,
                                                 xlPitPM, xlPitO, xlPitNZI, xlPitMIT, xlPitWZ, xlPitSE};
  static const std::vector<TxlZalacz> kPit36LS = {xlPitB,  xlPitIP, xlPitZG, xlPitPM,  xlPitSE, xlPitMIT,
                                                  xlPitO,  xlPitBR, xlPitNZI, xlPitZ, xlPitWZ};
  static const std::vector<TxlZalacz> kPit37 = {xlPitO, xlPitD, xlPit2K};
  static const std::vector<TxlZalacz> kPitZG = {xlPitZG};
  static const std::vector<TxlZalacz> kBrak;
  // PIT-38 and PIT-39 share the single-element list. Any other kind gets the empty list, and so an
  // empty result.
  const std::vector<TxlZalacz>& forma = [&]() -> const std::vector<TxlZalacz>& {
    switch (rodzaj) {
      case f::PIT28: return kPit28;
      case f::PIT28S: return kPit28S;
      case f::PIT36: return kPit36;
      case f::PIT36S: return kPit36S;
      case f::PIT36L: return kPit36L;
      case f::PIT36LS: return kPit36LS;
      case f::PIT37: return kPit37;
      case f::PIT38:
      case f::PIT39: return kPitZG;
      default: return kBrak;
    }
  }();
  std::vector<TxlZalacz> w;
  if (forma.empty()) return w;
  // When the year's parameters keep the spouse's element separate, each attachment that has a
  // counterpart is followed by it, so PIT-36 starts B, BM, BR, BRM, DS, DSM. PIT-37's list stays
  // unchanged because none of its attachments has a counterpart.
  const bool osobno = ParametryRoku::Dla(rokPodatkowy).ElementMalzonkaOsobno;
  for (const TxlZalacz x : forma) {
    w.push_back(x);
    if (osobno)
      if (const TxlZalacz m = ElementMalzonka(x); m != xlNone) w.push_back(m);
  }
  return w;
}

void BladWersji(std::uint8_t kind, int number, std::string_view procedure) {
  // The number is shown as given; Wersja_PIT passes the tax year here.
  MsgBlad("Błąd ustalenia wersji: " + Symbol_PIT(kind) + " / " + std::to_string(number) + " procedura: " +
          std::string(procedure));
}

namespace kalvar {

std::string_view attachmentElement(TxlZalacz x) { return x < kElements.size() ? kElements[x] : ""; }

// An empty name is caught first, so the empty entry at index 0 is never matched; unknown names
// also give xlNone.
TxlZalacz attachmentFromElement(std::string_view element) {
  if (element.empty()) return xlNone;
  for (std::size_t k = 1; k < kElements.size(); ++k)
    if (kElements[k] == element) return static_cast<TxlZalacz>(k);
  return xlNone;
}

std::string_view namespacePrefix(int number) {
  // Only 1 to 47, the filled entries of kPrefixes, are valid; anything else, 0 included, gives an
  // empty view.
  return number >= 1 && number <= 47 ? kPrefixes[static_cast<std::size_t>(number)] : "";
}

}  // namespace kalvar
