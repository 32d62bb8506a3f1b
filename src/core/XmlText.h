#pragma once
// Texts of the declaration XML that every model writes.
#include <string>
#include <string_view>

#include "platform/Date.h"

// "P_" + the box number in decimal ("P_12", "P_-1").
std::string ElementP(int box);
// The fields of the row groups of the attachments: "P_" + the letter + the number ("P_C3").
// "P_" + letter + n: a field of a repeated row of section `litera`.
std::string ElementP_Litera(char litera, int n);
std::string ElementP_B(int n);
std::string ElementP_C(int n);
std::string ElementP_D(int n);
std::string ElementP_E(int n);
std::string ElementP_F(int n);
std::string ElementP_G(int n);
std::string ElementP_H(int n);
std::string ElementP_I(int n);
std::string ElementP_J(int n);
std::string ElementP_K(int n);
std::string ElementP_L(int n);
std::string ElementP_M(int n);
// "yyyy-mm-dd"; the zero date gives "1899-12-30".
std::string DataXML(kalvar::Date d);
// Every CR LF replaced by one blank, then blanks and control characters trimmed at both ends.
std::string TekstJednaLinia(std::string_view text);
