/*
 * Builds the element names and text values written into declaration XML. The letter variants all
 * delegate to ElementP_Litera, which adds no check on the letter or the number. Dates are
 * delegated to the date type's ISO form.
 */
#include "core/XmlText.h"

#include "platform/Text.h"

std::string ElementP(int box) { return "P_" + std::to_string(box); }

std::string ElementP_Litera(char litera, int n) { return std::string("P_") + litera + std::to_string(n); }

std::string ElementP_B(int n) { return ElementP_Litera('B', n); }
std::string ElementP_C(int n) { return ElementP_Litera('C', n); }
std::string ElementP_D(int n) { return ElementP_Litera('D', n); }
std::string ElementP_E(int n) { return ElementP_Litera('E', n); }
std::string ElementP_F(int n) { return ElementP_Litera('F', n); }
std::string ElementP_G(int n) { return ElementP_Litera('G', n); }
std::string ElementP_H(int n) { return ElementP_Litera('H', n); }
std::string ElementP_I(int n) { return ElementP_Litera('I', n); }
std::string ElementP_J(int n) { return ElementP_Litera('J', n); }
std::string ElementP_K(int n) { return ElementP_Litera('K', n); }
std::string ElementP_L(int n) { return ElementP_Litera('L', n); }
std::string ElementP_M(int n) { return ElementP_Litera('M', n); }

std::string DataXML(kalvar::Date d) { return d.toIso(); }

// Only CR LF pairs become blanks; a lone LF or CR stays in the text.
std::string TekstJednaLinia(std::string_view text) { return kalvar::trim(kalvar::replaceAll(text, "\r\n", " ")); }
