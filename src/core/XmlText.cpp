#include "core/XmlText.h"

#include "platform/Text.h"

std::string ElementP(int box) { return "P_" + std::to_string(box); }

std::string DataXML(kalvar::Date d) { return d.toIso(); }

std::string TekstJednaLinia(std::string_view text) { return kalvar::trim(kalvar::replaceAll(text, "\r\n", " ")); }
