#include "core/XmlText.h"

#include "platform/Text.h"

std::string ElementP(int box) { return "P_" + std::to_string(box); }

namespace {
std::string ElementZLitera(char litera, int n) { return std::string("P_") + litera + std::to_string(n); }
}  // namespace

std::string ElementP_B(int n) { return ElementZLitera('B', n); }
std::string ElementP_C(int n) { return ElementZLitera('C', n); }
std::string ElementP_D(int n) { return ElementZLitera('D', n); }
std::string ElementP_E(int n) { return ElementZLitera('E', n); }
std::string ElementP_F(int n) { return ElementZLitera('F', n); }
std::string ElementP_G(int n) { return ElementZLitera('G', n); }
std::string ElementP_H(int n) { return ElementZLitera('H', n); }
std::string ElementP_I(int n) { return ElementZLitera('I', n); }
std::string ElementP_J(int n) { return ElementZLitera('J', n); }
std::string ElementP_K(int n) { return ElementZLitera('K', n); }
std::string ElementP_L(int n) { return ElementZLitera('L', n); }
std::string ElementP_M(int n) { return ElementZLitera('M', n); }

std::string DataXML(kalvar::Date d) { return d.toIso(); }

std::string TekstJednaLinia(std::string_view text) { return kalvar::trim(kalvar::replaceAll(text, "\r\n", " ")); }
