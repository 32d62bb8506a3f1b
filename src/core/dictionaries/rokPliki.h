#pragma once
// Where the data files lie: the program folder (the folder of the running executable) with
// the code lists in "Pliki_XSD", the public-benefit organisations in "Pliki_CSV" and the
// first names in "Imiona.txt", one edition of each list per tax year. Paths use "/"; folder
// paths end in "/". For a tax year that has no edition of a list the file name is empty, so
// the path ends in "/" and the reader reports the file as missing.
#include <string>

// The program folder, with its trailing "/".
std::string KatalogProgramu();
// Points the program folder elsewhere (tests, or a program started from a build tree); the
// empty text returns to the folder of the executable.
void UstawKatalogProgramu(const std::string& Katalog);

std::string KatalogXSD();  // program folder + "Pliki_XSD/"
std::string KatalogCSV();  // program folder + "Pliki_CSV/"

std::string PlikKrajow(int Rok);
std::string PlikKrajowUE(int Rok);
std::string PlikUrzedow(int Rok);
std::string PlikDzialowSpec(int Rok);
std::string PlikWalut(int Rok);
std::string PlikOPP(int Rok);
std::string PlikImion();  // program folder + "Imiona.txt", the same every year
