#pragma once
// Checks of the Polish identifiers and codes a return carries (NIP, PESEL, KRS, account
// number and IBAN, SWIFT/BIC, currency, voivodeship, postal code), the birth date coded in a
// PESEL and the taxpayer's tax micro-account. Every check is a pure function of its text:
// true or false, no message. Unless said otherwise a check does not trim: surrounding blanks
// make an identifier invalid.
#include <string>

#include "platform/Date.h"

bool SprawdzNIP(const std::string& Nip);        // empty, or 10 digits passing NipSumaOK
bool NipSumaOK(const std::string& Nip);         // the NIP check digit (10 characters)
bool SprawdzPESEL(const std::string& Pesel);    // empty, "99999999999", or a valid PESEL
bool PeselSumaOK(const std::string& Pesel);     // the PESEL check digit (11 characters)
bool JestNIP(const std::string& Id);            // exactly 10 characters
bool JestPESEL(const std::string& Id);          // exactly 11 characters
bool SprawdzKRS(const std::string& Krs);        // blank, or exactly 10 digits
bool SprawdzKodPoczt(const std::string& Kod);   // blank, or "dd-ddd"
bool SprawdzWojew(const std::string& Wojew);    // blank, or JestWojew
bool JestWojew(const std::string& Wojew);       // one of the 16 voivodeships (trimmed, upper case)
std::string BezSeparatorow(const std::string& Tekst);  // without " ", "-" and "_"
bool SprawdzNrRachunku(const std::string& Nr);  // empty, or 26 digits passing the IBAN check for PL
bool SprawdzIBAN(const std::string& Iban);
bool SprawdzSWIFT(const std::string& Swift);
bool SprawdzWalute(const std::string& Waluta);  // empty, PLN, or a code of the year's currency list

// The 26-digit tax micro-account of a valid NIP or PESEL; the empty text for anything else,
// the placeholder PESEL "99999999999" included.
std::string MikroRachunek(const std::string& NipLubPesel);

// The birth date coded in a PESEL. The zero date when the text is not 11 digits or its month
// code and day make no date (such as "99999999999" or the 31st of April).
kalvar::Date DataUrZPesel(const std::string& Pesel);
