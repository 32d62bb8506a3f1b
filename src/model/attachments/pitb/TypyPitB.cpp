/*
 * The setters normalise a partnership's name and NIP as they are stored, and Wyczysc empties both.
 */
#include "model/attachments/pitb/TypyPitB.h"

#include "core/StrFun.h"

void TSpolka::SetNazwa(const std::string& s) { FNazwa = TrimUpper(s); }
void TSpolka::SetNip(const std::string& s) { FNip = TylkoCyfry(s); }

void TSpolka::Wyczysc() {
  FNazwa.clear();
  FNip.clear();
}
