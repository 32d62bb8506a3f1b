#pragma once
// EPITY rows as the program leaves them after a send or a status check of each outcome, for
// the tests of what a set's rows say about it.
#include <string>

#include "core/storage/ed.h"
#include "platform/Date.h"

namespace kalvar::test {

enum class Wpis {
  Wysylka,        // a send answered with a status and a reference number
  BezOdpowiedzi,  // a send whose answer never came after the document went out
  Nieudana,       // a send that failed before its document went out
  Sprawdzenie,    // a status check of a reference number (its text sent is the requestUPO envelope)
};

struct WpisBramki {
  Wpis rodzaj;
  const char* nr;  // the reference number of the row
  int status;
};

// Row `nrWpis` of set `zest`, of the production gateway, written today.
inline recEPity WierszBramki(int nrWpis, int zest, const WpisBramki& w) {
  recEPity r;
  r.Nr_Wpis = nrWpis;
  r.Zest_Id = zest;
  r.Nr_Refer = w.nr;
  r.Rodz = "U";
  r.Status = w.status;
  r.Opis_Stat = w.rodzaj == Wpis::BezOdpowiedzi ? "Brak odpowiedzi bramki: odpowiedź nie dotarła"
                : w.rodzaj == Wpis::Nieudana    ? "Nie udało się połączyć z bramką"
                                                : "opis";
  r.Xml_Send = w.rodzaj == Wpis::Sprawdzenie
                   ? std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"s\" "
                                 "xmlns:xsd=\"b\"><soapenv:Header/><soapenv:Body><xsd:requestUPO><xsd:refId>") +
                         w.nr + "</xsd:refId></xsd:requestUPO></soapenv:Body></soapenv:Envelope>"
                   : "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Deklaracja/>";
  r.Xml_Send_PL = r.Xml_Send;
  r.Data_Wysl = kalvar::Date::today();
  return r;
}

}  // namespace kalvar::test
