#pragma once
// A main return's part of the declaration compared with a golden file, both as canonical trees
// (see canonicalXml): the return writes under a test schema whose namespaces are the form's `ns`
// and "urn:test:etd" for the data types.
#include <string>
#include <vector>

#include "model/PitGL.h"

std::string DeklaracjaKanoniczna(TPitGL& m, const std::string& ns);
// The elements the return writes in "PozycjeSzczegolowe", as "name=text".
std::vector<std::string> PozycjeSzczegolowe(const TPitGL& m);
std::string PlikKanoniczny(const std::string& sciezka);
