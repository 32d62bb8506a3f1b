#pragma once
// Texts of the declaration XML that every model writes.
#include <string>
#include <string_view>

#include "platform/Date.h"

// "P_" + the box number in decimal ("P_12", "P_-1").
std::string ElementP(int box);
// "yyyy-mm-dd"; the zero date gives "1899-12-30".
std::string DataXML(kalvar::Date d);
// Every CR LF replaced by one blank, then blanks and control characters trimmed at both ends.
std::string TekstJednaLinia(std::string_view text);
