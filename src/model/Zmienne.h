#pragma once
// Helpers of the report variables that main returns and attachments answer.
#include <string>

#include "core/StrFun.h"  // KluczZmiennej

// The decimal text of n; the empty text for 0.
std::string IntToStrPusty(int n);
// The box number of a variable "n" + number: the characters 2 to 5 of the name as an integer.
// Throws std::invalid_argument when they are not one (the report that asked gets the error).
int NrPolaZmiennej(const std::string& nazwa);
