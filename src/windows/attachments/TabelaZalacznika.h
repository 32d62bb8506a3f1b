#pragma once
// The rows of the persons that attachments' box tables lay out alike, on page 1: the person of
// the attachment, shown only (the controls TOknoZalacznika fills: "lblNip", "lblNazwisko",
// "lblImie", "lblDataUr"), and the spouse typed in ("Mal_NipPes", "Mal_Nazwisko", "Mal_Imie",
// "Mal_DataUr").
#include <string_view>

#include "shell/kit/BoxTable.h"

namespace kalvar {

// Under the heading: the identifier (box 1) with, when `rok` is above 0, the year "RokLbl" (box
// rok) beside it; below, the surname, first name and birth date from box `nazwisko` on.
void PodatnikZalacznika(BoxTable& t, TableRows& w, std::string_view naglowek, int nazwisko, int rok = 0);
// Under the heading: the spouse's identifier (box 2); below, the surname, first name and birth
// date from box `nazwisko` on.
void MalzonekZalacznika(BoxTable& t, TableRows& w, std::string_view naglowek, int nazwisko);

}  // namespace kalvar
