#pragma once
// Process-wide settings, alive for the whole run. The main window fills the options from
// Kalvar.ini when it is created and writes them back when it closes.
#include <string>

extern int RokPodatkowy;  // the current tax year
extern bool OpcjaCien;
extern int OpcjaDuplex;
extern bool OpcjaDrukNrRef;
extern bool OpcjaSprawdzWersje;
extern bool OpcjaNieWeryfikujXml;
extern bool OpcjaUpoWPrzegladarce;
extern bool WersjaSprawdzona;  // the automatic version check already ran in this run
extern int CzcionkaRozmiar;
extern std::string CzcionkaNazwa;
extern std::string DefKraj;
extern std::string DefWojew;
extern std::string DefPowiat;
extern std::string DefGmina;
extern std::string DefMiasto;
extern std::string DefKodPoczt;
