/*
 * Builds the paths of the data files from the program folder: an override set through
 * UstawKatalogProgramu wins, otherwise the executable's folder, found once through /proc/self/exe.
 * Per-year file names come from inclusive year ranges, and a year outside them yields the bare
 * folder path.
 */
#include "core/dictionaries/rokPliki.h"

#include <filesystem>
#include <system_error>

namespace {

// The override; the empty text means none is set.
std::string& Nadpisany() {
  static std::string katalog;
  return katalog;
}

// Example: "/opt/k" gives "/opt/k/", and the empty text gives "/".
std::string ZTrailingSlash(std::string katalog) {
  if (katalog.empty() || katalog.back() != '/') katalog += '/';
  return katalog;
}

std::string KatalogPlikuWykonywalnego() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read the working folder is used; if that fails too, its empty path
  // becomes "/".
  if (ec) return ZTrailingSlash(std::filesystem::current_path(ec).string());
  return ZTrailingSlash(exe.parent_path().string());
}

// Both ends are included: WgRoku(2020, 2021, 2023, ...) gives the empty name.
std::string WgRoku(int Rok, int od, int doRoku, const char* nazwa) {
  return (Rok >= od && Rok <= doRoku) ? nazwa : "";
}

}  // namespace

std::string KatalogProgramu() {
  if (!Nadpisany().empty()) return Nadpisany();
  // Computed once; an override set later still wins because it is checked first.
  static const std::string katalog = KatalogPlikuWykonywalnego();
  return katalog;
}

void UstawKatalogProgramu(const std::string& Katalog) {
  Nadpisany() = Katalog.empty() ? std::string() : ZTrailingSlash(Katalog);
}

std::string KatalogXSD() { return KatalogProgramu() + "Pliki_XSD/"; }
std::string KatalogCSV() { return KatalogProgramu() + "Pliki_CSV/"; }

std::string PlikKrajow(int Rok) {
  const char* nazwa = "";
  switch (Rok) {
    case 2021: nazwa = "KodyKrajow_v9-0E.xsd"; break;
    case 2022: nazwa = "KodyKrajow_v12-0E.xsd"; break;
    case 2023: nazwa = "KodyKrajow_v13-0E.xsd"; break;
    default: break;
  }
  return KatalogXSD() + nazwa;
}

std::string PlikKrajowUE(int Rok) {
  return KatalogXSD() + WgRoku(Rok, 2022, 2023, "KodyKrajowUE_v3-0E.xsd");
}

std::string PlikUrzedow(int Rok) {
  return KatalogXSD() + WgRoku(Rok, 2021, 2023, "KodyUrzedowSkarbowychExWUS_v8-0E.xsd");
}

std::string PlikDzialowSpec(int Rok) {
  return KatalogXSD() + WgRoku(Rok, 2021, 2023, "KodyDzialowSpecjalnychProdukcjiRolnej_v2-0E.xsd");
}

std::string PlikWalut(int Rok) {
  return KatalogXSD() + WgRoku(Rok, 2020, 2023, "KodyWalut_v1-0E.xsd");
}

std::string PlikOPP(int Rok) {
  std::string nazwa;
  // Example: 2022 gives "ListaOPP_2022.csv"; any other year gives the empty name.
  if (Rok >= 2021 && Rok <= 2023) nazwa = "ListaOPP_" + std::to_string(Rok) + ".csv";
  return KatalogCSV() + nazwa;
}

std::string PlikImion() { return KatalogProgramu() + "Imiona.txt"; }
