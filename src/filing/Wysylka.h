#pragma once
// Talking to the e-declaration gateway: sending a signed declaration and checking its status,
// each recorded as a row of EPITY with what was sent and what came back.
//
// Every request is an HTTPS POST of a SOAP envelope with its SOAPAction line, over TLS 1.2 or
// later with the gateway's certificate and host name verified. An answer whose HTTP status is
// not 2xx is a failure, with its cause.
//
// A send never loses its reference number: before the request goes out, a row of the attempt
// ("Brak odpowiedzi bramki", status 0, the text sent) is committed; the gateway's answer then
// completes that row, committed at once in a transaction that touches no row of the set a save
// may hold. That row is the only EPITY row ever updated. The set's sent flag and number follow
// in a transaction of their own, while that send is still the set's last (the answer of a send
// overtaken by a later one of another workstation stays on its row), tried again while another
// workstation's save holds the set's row (the wait is shown as the request's); when they still
// cannot be written the result says so with the number (BladZestawu), and the list of sets marks
// the set "?" until a status check of that send lands. A send that ends without an answer after
// the whole document went out (the program killed, the connection broken, the user gave up
// waiting, an answer too large to take) keeps "Brak odpowiedzi bramki" at the start of its
// description: the document may have reached the ministry, and sending the set again asks first
// (BrakOdpowiedziPoprzedniej) until a later send is answered or the row is deleted. A status
// check asks about one reference number, so a row without one cannot be checked; it adds a row
// of its own once its answer came, which answers for the send of that number only: about the
// set's last send, 200 marks the set sent with the number and an answer of 400 to 499 (the
// ministry refused the document) clears the set's sent flag; about an older send it leaves the
// set alone.
//
// An answer may be at most 1 MiB: a larger one is refused before it is stored; the row of a
// failed send keeps at most the first 64 KiB of what came back.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/ed.h"

// Where the gateways are: section [Bramka] of Kalvar.ini beside the program.
struct TBramka {
  static constexpr const char* DomyslnaProdukcja = "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty";
  static constexpr const char* DomyslnyTest = "https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty";

  std::string Produkcja = DomyslnaProdukcja;  // key "Produkcja"
  std::string Test = DomyslnyTest;            // key "Test"
  std::string CA;  // key "CA": a PEM file of the authorities trusted instead of the system's

  static TBramka ZIni();
  // The gateway of a row's RODZ: "U" production, anything else the test gateway.
  const std::string& Adres(std::string_view rodz) const { return rodz == "U" ? Produkcja : Test; }
};

// What one request brought.
struct TOdpowiedzBramki {
  bool Odebrano = false;     // an HTTP answer came whole over a verified connection
  long KodHttp = 0;
  std::string LiniaStatusu;  // "HTTP/1.1 200 OK"
  std::string Tresc;         // the answer's body as received
  std::string Blad;          // why the request failed, for the user; empty when it did not
  std::string BladSieci;     // the network library's own words when no answer came (a detail)
  bool Przerwana = false;    // the user gave up waiting (Czekaj answered false)
  bool DokumentWyslany = false;  // the whole request went out
  bool Udana() const { return Blad.empty(); }
  // An HTTP answer other than 2xx.
  bool BladProtokolu() const { return Odebrano && !Udana(); }
};

// The largest answer taken, and the most of a failed send's answer its row keeps.
inline constexpr std::size_t kMaksOdpowiedzi = 1u << 20;
inline constexpr std::size_t kMaksZapisanejOdpowiedzi = 64u << 10;

// One POST of the envelope to the address with the operation's SOAPAction line. `czekaj` is
// called at least every 50 ms while the request runs; answering false aborts it at once.
TOdpowiedzBramki ZapytajBramke(const TBramka& bramka, const std::string& adres, std::string_view akcja,
                               const std::string& koperta, const std::function<bool()>& czekaj = nullptr);

// The result of a send.
struct TWynikWysylki {
  bool Przyjeta = false;  // the gateway answered with its answer element (whatever the status)
  int NrWpis = 0;         // the EPITY row of the attempt (0: none could be written)
  std::string NrRef, Status, OpisStat;  // from the answer
  int Kod = 0;                          // the status as a number
  std::string LiniaStatusu;
  std::string Blad;  // why the send failed: no connection, an HTTP error, an answer without its element
  // The whole document went out and no answer came: the declaration may have reached the
  // ministry (Blad says so); the set's state is unknown until the gateway answers about it.
  bool BezOdpowiedzi = false;
  bool BladProtokolu = false;  // the gateway answered with an HTTP error: it did not take the document
  // The answer is recorded on its row, but the set's sent flag and number could not be written
  // (why, with the number); empty when they were.
  std::string BladZestawu;
};

// The result of a status check.
struct TWynikStatusu {
  bool Zapisany = false;       // the answer came and its row was recorded
  bool BladProtokolu = false;  // the gateway answered with an HTTP error
  bool Przerwany = false;      // the user gave up waiting: nothing recorded, nothing changed
  bool BezNumeru = false;      // the row has no reference number: nothing asked, nothing recorded
  std::string Blad;            // why the check failed
  std::string Status, OpisStat;
  int Kod = 0;
  std::string NrRef;  // the number the row was recorded with
  // The answer is recorded, but the set's marks it calls for could not be written (why, with
  // the number); empty when they were.
  std::string BladZestawu;
};

class TWysylka {
 public:
  // Progress lines of a send: "Trwa wysyłanie...", "Odpowiedź serwera: " + the status line,
  // "Rozłączanie...", "Rozłączono", "".
  std::function<void(const std::string&)> Postep;
  // Called at least every 50 ms while a request waits for the gateway (a window lets its
  // events run there); answering false gives up the request.
  std::function<bool()> Czekaj;

  // The description of the set's last send when it was left without an answer after its
  // document went out (it may have reached the ministry) and no later send was answered;
  // nothing otherwise. A status check of an older send does not answer for it.
  static std::optional<std::string> BrakOdpowiedziPoprzedniej(int zestId);

  // The progress line while the set's marks wait for a save of another workstation.
  static constexpr const char* kCzekaNaZestaw =
      "Zestaw jest zapisywany na innym stanowisku: oczekiwanie na zapisanie przy nim odpowiedzi bramki...";

  // Why a row cannot be checked: the gateway gave no reference number for that send.
  static constexpr const char* kBezNumeru =
      "Nie można sprawdzić statusu tej wysyłki: bramka nie podała dla niej numeru referencyjnego.";
  // Whether the row has a reference number to ask about.
  static bool MoznaSprawdzic(const recEPity& wiersz);

  // Sends the document (UTF-8 as it goes out: before Base64) of the set to the production
  // gateway: sendDocument for a certificate-signed document, else sendUnsignDocument. The
  // answer marks the set only while this send is the set's last.
  TWynikWysylki Wyslij(int zestId, const std::string& tekst, bool certyfikat);

  // Asks the gateway of the row for the status and receipt of its reference number, records
  // the answer as a new row of the set (RODZ of the row, upper-cased) and, when it answers for
  // the set's last send, marks the set sent with the number (200) or not sent (400 to 499). A
  // row without a number is refused (BezNumeru, Blad kBezNumeru) without a request and without
  // a row.
  TWynikStatusu SprawdzStatus(int zestId, const recEPity& wiersz);

 private:
  void Linia(const std::string& tekst) const;
  // One write of the answer or of the set's marks (`zestaw`), tried again while another
  // workstation holds a row it writes; Czekaj runs between the tries.
  void Zapisz(const std::function<void()>& zapis, bool zestaw = false) const;
};
