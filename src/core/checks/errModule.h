#pragma once
// Verification findings: the error and warning tables that a verification fills and the
// windows list, and the remark kept beside an input field.
#include <string>

#include "core/dictionaries/MemTable.h"

// One finding. The leading code is kept with the record only; the tables store the box
// number, the printed box label and the message.
struct TBlad {
  int Kod = 0;
  int NrPola = 0;
  std::string OpisNR;
  std::string OpisBL;
};

// One row of a findings table.
struct TBladWiersz {
  int NrPola = 0;
  std::string OpisNR;  // at most OpisNRSzer characters
  std::string OpisBL;  // at most OpisBLSzer characters
};

class Terr {
public:
  static constexpr std::size_t OpisNRSzer = 20;
  static constexpr std::size_t OpisBLSzer = 100;

  Terr();

  kalvar::MemTable<TBladWiersz> BledyTbl;    // errors
  kalvar::MemTable<TBladWiersz> OstrzezTbl;  // warnings

  void ClearBledy();
  void ClearOstrzez();
  // Appends the finding (label and message cut to their widths) and goes to the first row.
  void AddBlad(const TBlad& blad);
  void AddOstrzez(const TBlad& blad);
  // " Liczba błędów: " + the number of errors, or " W formularzu nie znaleziono błędów".
  std::string BledyInfo() const;
};

// The process's one findings module, shared by every form.
Terr& err();

// The same operations on the process's module.
void ClearBledy();
void ClearOstrzez();
void AddBlad(const TBlad& blad);
void AddOstrzez(const TBlad& blad);
std::string BledyInfo();

// The remark of one input field: code 255 with a text while a remark is set.
class TPoleEx {
public:
  int UwagaKod = 0;
  std::string Uwaga;
  bool UwagaFlaga = false;

  void SetUwaga(const std::string& uwaga);
  void ClearUwaga();
};

// Clears a remark held as three separate fields (the remark inside a box's attributes).
void ClearUwagaPola(int& UwagaKod, std::string& Uwaga, bool& UwagaFlaga);

// The background of a box edit: the window colour when it can be edited, the button-face
// colour when it cannot. The windows map these to their palette.
enum class TKolorPola { Okno, TloPrzycisku };
TKolorPola GetKolorPola(bool Edycja);
