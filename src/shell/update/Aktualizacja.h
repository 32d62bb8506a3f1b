#pragma once
// The update functions behind the main window's hidden "Aktualizacja" menu: the version check
// against the update server's version file, the change list and the download of the update
// file. Requests go over verified HTTPS and block until they return.
//
// The update server is a setting of this run (Ustawienia()): the program ships none, so until
// one is set nothing is ever requested. The update file is saved in the user's download folder;
// it is never run by the program.

#include <string>

namespace kalvar::aktualizacja {

// Files at the update server's root.
inline constexpr const char* PLIK_WERSJI = "Dravik2023.txt";
inline constexpr const char* PLIK_ZMIAN = "Dravik2023Info.txt";
inline constexpr const char* PLIK_AKTUALIZACJI = "Aktual_Kalvar_2023.exe";

struct TUstawienia {
    // Base address of the update server ("https://host[:port][/folder]"); empty: none.
    std::string Serwer;
    // PEM file of the authorities to trust for it; empty: the system's store.
    std::string PlikCA;
    // Where the update file is saved; empty: the user's download folder.
    std::string FolderPobierania;
};
TUstawienia& Ustawienia();

// The folder the update file goes to.
std::string FolderPobierania();

// A text file of the update server, as text (UTF-8, or code page 1250 when it is not valid
// UTF-8); empty when there is no server or the request failed in any way.
std::string PobierzTekst(const std::string& plik);

// The version check ("Jest nowa wersja ?"): says whether the server has a newer version and,
// when it has and the user wants it, opens the download window. A server that cannot be
// reached or an empty version file says nothing.
void SprawdzNowaWersje();

}  // namespace kalvar::aktualizacja
