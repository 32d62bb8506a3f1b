/*
 * Defines each process-wide setting declared in Globals.h, with the value it holds until the main
 * window reads Kalvar.ini.
 */
#include "core/Globals.h"

int RokPodatkowy = 2023;
bool OpcjaCien = false;
int OpcjaDuplex = 0;
bool OpcjaDrukNrRef = true;
bool OpcjaSprawdzWersje = true;
bool OpcjaNieWeryfikujXml = false;
bool OpcjaUpoWPrzegladarce = false;
bool WersjaSprawdzona = false;
int CzcionkaRozmiar = 10;
std::string CzcionkaNazwa = "Arial";
std::string DefKraj = "POLSKA";
std::string DefWojew;
std::string DefPowiat;
std::string DefGmina;
std::string DefMiasto;
std::string DefKodPoczt;
