#pragma once
// The program's built-in version and release date: shown by About and the change list, and
// compared with the update server's version file.

namespace kalvar {

inline constexpr const char* WERSJA_PROGRAMU = "01.24.02.12";
inline constexpr const char* DATA_WERSJI = "12.02.2024 r.";

}  // namespace kalvar
