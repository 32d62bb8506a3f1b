/*
 * Builds the HTML captions of the NIP/PESEL box. The identifier type not used is struck out, with
 * NIP winning when both checks pass, and the role word comes from Rola. NipCaptionWgRoku chooses
 * between the older layout and the 2023 layout.
 */
#include "model/NipCaption.h"

#include "core/Deklar.h"
#include "core/ParametryRoku.h"
#include "core/checks/NumeryPol.h"

namespace {

const char* const kNip = "Identyfikator podatkowy NIP";
const char* const kPesel = "numer PESEL";

// Only roles 0 to 3 give a word; any other value leaves the role part empty.
std::string Rola(int rola) {
  switch (rola) {
    case 0: return "podatnika";
    case 1: return "małżonka";
    case 2: return "dłużnika";
    case 3: return "wierzyciela";
    default: return std::string();
  }
}

}  // namespace

std::string NipCaption(int box, const std::string& id, int rola) {
  const std::string k = std::to_string(box) + ".";
  const std::string r = Rola(rola);
  std::string s = "<b>" + k;
  // With a NIP in box 11 for the taxpayer, this gives "<b>11. Identyfikator podatkowy NIP /
  // <strike>numer PESEL</strike></b> <sup>(niepotrzebne skreślić)</sup><b> podatnika</b>".
  if (JestNIP(id))
    s += std::string(" ") + kNip + " / <strike>" + kPesel + "</strike></b> ";
  else if (JestPESEL(id))
    s += std::string(" <strike>") + kNip + "</strike> / " + kPesel + "</b> ";
  else
    s += std::string(" ") + kNip + " / " + kPesel + "</b> ";
  return s + "<sup>(niepotrzebne skreślić)</sup>" + "<b> " + r + "</b>";
}

std::string NipCaption2023(int box, const std::string& id, int rola) {
  const std::string k = std::to_string(box) + ".";
  const std::string r = Rola(rola);
  std::string s = "<b>" + k;
  if (JestNIP(id))
    s += std::string(" ") + kNip + " / <strike>" + kPesel + "</strike> ";
  else if (JestPESEL(id))
    s += std::string(" <strike>") + kNip + "</strike> / " + kPesel + " ";
  else
    s += std::string(" ") + kNip + " / " + kPesel + " ";
  // Unlike NipCaption, the role word sits inside the bold part and the plain note follows it.
  return s + r + "</b> " + "(skreśl ten, którego nie wskazujesz)";
}

std::string NipCaptionWgRoku(int box, const std::string& id, int rola, std::uint8_t rodzaj, int rok) {
  using namespace kalvar::form;
  // The 2023 layout needs both one of these four kinds and the year's NowyOpisNip flag.
  const bool nowe =
      (rodzaj == PIT37 || rodzaj == PITOP || rodzaj == PITD || rodzaj == PITO) && ParametryRoku::Dla(rok).NowyOpisNip;
  return nowe ? NipCaption2023(box, id, rola) : NipCaption(box, id, rola);
}

// Always box 1 with the role "składającego" and footnote mark 1).
std::string NipCaptionDSF(const std::string& id) {
  if (JestNIP(id)) return "<b>1. Identyfikator podatkowy NIP / <strike>numer PESEL</strike> składającego</b><sup>1)</sup>";
  if (JestPESEL(id)) return "<b>1. <strike>Identyfikator podatkowy NIP</strike> / numer PESEL składającego</b><sup>1)</sup>";
  return "<b>1. Identyfikator podatkowy NIP / numer PESEL składającego</b><sup>1)</sup>";
}
