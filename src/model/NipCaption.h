#pragma once
// Captions of the identifier box on the printouts (box 1 of the taxpayer, box 2 of the spouse,
// the debtor's and the creditor's identifier of some attachments). The caption carries simple
// mark-up for the report: <b> bold, <strike> struck through, <sup> superscript. A 10-character
// identifier (a NIP) strikes "numer PESEL", an 11-character one (a PESEL) strikes
// "Identyfikator podatkowy NIP", any other strikes nothing.
#include <cstdint>
#include <string>

// Role of the person: 0 taxpayer, 1 spouse, 2 debtor, 3 creditor.
std::string NipCaption(int box, const std::string& identyfikator, int rola);
std::string NipCaption2023(int box, const std::string& identyfikator, int rola);
// The newer wording on PIT-37, PIT-OP, PIT/D and PIT/O in the tax years whose forms word it so
// (ParametryRoku::NowyOpisNip); the older otherwise.
std::string NipCaptionWgRoku(int box, const std::string& identyfikator, int rola, std::uint8_t rodzaj, int rok);
// Box 1 of DSF-1.
std::string NipCaptionDSF(const std::string& identyfikator);
