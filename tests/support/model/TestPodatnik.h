#pragma once
// A taxpayer who passes the common checks of a main return, and the tax office that person
// names. The program ships the office list empty (only the ministry's list gives office codes),
// so while a TUrzadTestowy lives the list holds one test office.
#include <string>

#include "model/PitGL.h"

class TUrzadTestowy {
 public:
  static constexpr const char* Nazwa = "URZĄD SKARBOWY TESTOWY";
  static constexpr const char* Kod = "9999";

  TUrzadTestowy();
  ~TUrzadTestowy();
  TUrzadTestowy(const TUrzadTestowy&) = delete;
  TUrzadTestowy& operator=(const TUrzadTestowy&) = delete;
};

// Identifier (a valid NIP unless given), surname, first name, birth date and the test office.
void UstawPodatnika(TPitGL& m, const std::string& id = "5260250995");
// A complete Polish residence address.
void UstawAdresPolski(TPitGL& m);
