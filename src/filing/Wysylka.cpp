#include "filing/Wysylka.h"

#include <exception>
#include <vector>

#include "core/GatewayAnswer.h"
#include "core/IniFile.h"
#include "core/dictionaries/rokPliki.h"
#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "filing/Koperty.h"
#include "platform/Text.h"
#include "platform/net/Https.h"

namespace {

constexpr std::string_view kBrakOdpowiedzi = Ted::kBrakOdpowiedzi;

std::string BrakElementu(std::string_view element) {
  return "Odpowiedź bramki nie zawiera elementu " + std::string(element) + ".";
}

// What a failed send's row keeps of the answer: at most its first 64 KiB, cut between
// characters.
std::string DoZapisu(const std::string& tresc) {
  if (tresc.size() <= kMaksZapisanejOdpowiedzi) return tresc;
  std::size_t n = kMaksZapisanejOdpowiedzi;
  while (n > 0 && (static_cast<unsigned char>(tresc[n]) & 0xC0) == 0x80) --n;
  return tresc.substr(0, n);
}

// Whether the answer recorded on row `nrWpis` speaks for the set: that row says what became of
// the set's last send, or nothing does yet. An answer about an earlier send (a late receipt, or
// the answer of a send overtaken by another workstation's) stays on its own row.
bool OstatniaWysylka(int zestId, int nrWpis) {
  const std::optional<recEPity> stan = ed().StanOstatniejWysylki(zestId);
  return !stan || stan->Nr_Wpis == nrWpis;
}

// The set's sent flag and number after the answer of its last send: sent for 200 (with the
// number) and for 301 to 398 (the document is being processed), otherwise not sent.
void OznaczZestawPoWysylce(int zestId, int nrWpis, int status, const std::string& nrRef) {
  if (!OstatniaWysylka(zestId, nrWpis)) return;
  zest().SetWyslano(zestId, status == 200 || Ted::WTrakcie(status));
  if (status == 200) zest().SetNr_Refer(zestId, nrRef);
}

// What the user is told when the answer is recorded but the set's marks could not be written.
std::string BladOznaczenia(const std::exception& e, const std::string& nrRef, const std::string& status,
                           const std::string& opis) {
  return "Odpowiedź bramki została zapisana w wykazie wysyłek, ale nie udało się jej zapisać przy zestawie: " +
         std::string(e.what()) + "\nNumer referencyjny: " + nrRef + "\nStatus: " + status + " " + opis +
         "\nSprawdź status tej wysyłki, gdy zestaw nie będzie zapisywany na innym stanowisku.";
}

}  // namespace

bool TWysylka::MoznaSprawdzic(const recEPity& wiersz) { return !kalvar::trim(wiersz.Nr_Refer).empty(); }

TBramka TBramka::ZIni() {
  kalvar::IniFile ini;
  ini.load(KatalogProgramu() + "Kalvar.ini");
  TBramka b;
  b.Produkcja = kalvar::trim(ini.readString("Bramka", "Produkcja", DomyslnaProdukcja));
  b.Test = kalvar::trim(ini.readString("Bramka", "Test", DomyslnyTest));
  b.CA = kalvar::trim(ini.readString("Bramka", "CA", ""));
  return b;
}

TOdpowiedzBramki ZapytajBramke(const TBramka& bramka, const std::string& adres, std::string_view akcja,
                               const std::string& koperta, const std::function<bool()>& czekaj) {
  kalvar::net::HttpsOptions opcje;
  opcje.caFile = bramka.CA;
  opcje.connectTimeoutSeconds = 30;
  opcje.timeoutSeconds = 300;
  opcje.maxBytes = kMaksOdpowiedzi;
  if (czekaj) opcje.progress = [&czekaj](std::uint64_t, std::uint64_t) { return czekaj(); };
  const std::vector<std::string> naglowki = {"Content-Type: text/xml", "Accept: text/html",
                                             kalvar::gateway::NaglowekSOAPAction(akcja)};
  const kalvar::net::HttpsResponse r = kalvar::net::httpsPost(adres, koperta, naglowki, opcje);
  TOdpowiedzBramki o;
  o.Odebrano = r.completed;
  o.KodHttp = r.status;
  o.LiniaStatusu = r.statusLine;
  o.Tresc = r.body;
  o.Przerwana = r.cancelled;
  o.DokumentWyslany = r.sent >= koperta.size();
  if (r.cancelled)
    o.Blad = "Oczekiwanie na odpowiedź bramki przerwane przez użytkownika.";
  else if (r.tooLarge)
    o.Blad = "Odpowiedź bramki jest za duża: " +
             (r.announced >= 0 ? std::to_string(r.announced) + " bajtów" : "ponad " + std::to_string(kMaksOdpowiedzi) + " bajtów") +
             ", przyjmowana jest najwyżej " + std::to_string(kMaksOdpowiedzi) + ".";
  else if (!r.completed) {
    o.Blad = "Nie udało się połączyć z bramką " + adres + ": " + r.error;
    o.BladSieci = r.error;
  }
  else if (r.status < 200 || r.status > 299)
    o.Blad = std::string(Ted::kBladHttp) + ": " + (r.statusLine.empty() ? std::to_string(r.status) : r.statusLine);
  return o;
}

void TWysylka::Linia(const std::string& tekst) const {
  if (Postep) Postep(tekst);
}

void TWysylka::Zapisz(const std::function<void()>& zapis, bool zestaw) const {
  bool powiedziane = false;
  dm().ZapiszPonawiajac(zapis, [&] {
    // Said once, when the first try met a row another workstation holds.
    if (zestaw && !powiedziane) Linia(kCzekaNaZestaw);
    powiedziane = true;
    return !Czekaj || Czekaj();
  });
}

TWynikWysylki TWysylka::Wyslij(int zestId, const std::string& tekst, bool certyfikat) {
  TWynikWysylki w;
  const TBramka bramka = TBramka::ZIni();
  const std::string element = certyfikat ? "sendDocumentResponse" : "sendUnsignDocumentResponse";

  recEPity r;
  r.Zest_Id = zestId;
  r.Rodz = "U";
  r.Data_Wysl = kalvar::Date::today();
  r.Opis_Stat = kBrakOdpowiedzi;
  r.Xml_Send = r.Xml_Send_PL = tekst;
  try {
    r.Nr_Wpis = dm().NextId();
    Zapisz([&] { ed().ZapiszEPity(r); });
  } catch (const std::exception& e) {
    // Nothing goes out that could not be recorded first.
    w.Blad = std::string("Nie udało się zapisać wysyłki w bazie danych: ") + e.what();
    return w;
  }
  w.NrWpis = r.Nr_Wpis;

  const std::string b64 = kalvar::gateway::Base64(tekst);
  const std::string koperta = certyfikat ? KopertaSendDocument(b64) : KopertaSendUnsignDocument(b64);
  const std::string_view akcja =
      certyfikat ? kalvar::gateway::kActionSendDocument : kalvar::gateway::kActionSendUnsignDocument;
  Linia("Trwa wysyłanie...");
  const TOdpowiedzBramki o = ZapytajBramke(bramka, bramka.Produkcja, akcja, koperta, Czekaj);
  w.LiniaStatusu = o.LiniaStatusu;
  if (o.Odebrano) {
    Linia("Odpowiedź serwera: " + o.LiniaStatusu);
    Linia("Rozłączanie...");
    Linia("Rozłączono");
    Linia("");
  }

  if (!o.Udana()) {
    w.BladProtokolu = o.BladProtokolu();
    // The attempt row keeps the cause (and the start of what came back); the set stays as it
    // was. Without an answer to go by after the whole document went out, the ministry may
    // have it: the row says so, and the next send of the set asks first.
    w.BezOdpowiedzi = o.DokumentWyslany && !o.Odebrano;
    if (!w.BezOdpowiedzi)
      w.Blad = o.Blad;
    else if (!o.BladSieci.empty())
      // The connection ended before the answer: said in the user's words, the network
      // library's own only as a detail.
      w.Blad = std::string(kBrakOdpowiedzi) +
               ": deklaracja została wysłana, ale odpowiedź bramki nie dotarła. Deklaracja mogła dotrzeć do "
               "Ministerstwa.\nSzczegóły (" + bramka.Produkcja + "): " + o.BladSieci;
    else
      w.Blad = std::string(kBrakOdpowiedzi) + ": " + o.Blad;
    r.Opis_Stat = w.Blad;
    r.Xml_Answ = r.Xml_Answ_PL = DoZapisu(o.Tresc);
    try {
      Zapisz([&] { ed().ZapiszEPity(r); });
    } catch (const std::exception&) {
      // The row of the attempt stays as committed; the cause is still shown.
    }
    return w;
  }

  const kalvar::GatewayAnswer a = kalvar::readGatewayAnswer(o.Tresc, element);
  w.NrRef = a.refId;
  w.Status = a.status;
  w.OpisStat = a.statusOpis;
  w.Kod = a.statusCode();
  if (!a.found) w.Blad = w.OpisStat = BrakElementu(element);
  r.Nr_Refer = w.NrRef;
  r.Status = w.Kod;
  r.Opis_Stat = w.OpisStat;
  r.Xml_Answ = r.Xml_Answ_PL = o.Tresc;
  // The answer first, on its own row: nothing a save of the set holds stands in its way.
  try {
    Zapisz([&] { ed().ZapiszEPity(r); });
  } catch (const std::exception& e) {
    w.Blad = std::string("Odpowiedź bramki nie została zapisana w bazie danych: ") + e.what() +
             "\nNumer referencyjny: " + w.NrRef + "\nStatus: " + w.Status + " " + w.OpisStat;
    return w;
  }
  w.Przyjeta = a.found;
  // Then the set's marks, which wait for a save of the set that holds its row; they follow the
  // answer only while this is the set's last send.
  try {
    Zapisz([&] { OznaczZestawPoWysylce(zestId, r.Nr_Wpis, w.Kod, w.NrRef); }, true);
  } catch (const std::exception& e) {
    w.BladZestawu = BladOznaczenia(e, w.NrRef, w.Status, w.OpisStat);
  }
  return w;
}

TWynikStatusu TWysylka::SprawdzStatus(int zestId, const recEPity& wiersz) {
  TWynikStatusu w;
  if (!MoznaSprawdzic(wiersz)) {
    // The gateway can only say "no such document" about no number; that answer, recorded,
    // would seem to settle a send whose fate is unknown.
    w.BezNumeru = true;
    w.Blad = kBezNumeru;
    return w;
  }
  const TBramka bramka = TBramka::ZIni();
  const std::string koperta = KopertaRequestUPO(wiersz.Nr_Refer);
  const TOdpowiedzBramki o =
      ZapytajBramke(bramka, bramka.Adres(wiersz.Rodz), kalvar::gateway::kActionRequestUPO, koperta, Czekaj);
  if (!o.Udana()) {
    w.BladProtokolu = o.BladProtokolu();
    w.Przerwany = o.Przerwana;
    w.Blad = o.Blad;
    return w;
  }

  const kalvar::GatewayAnswer a = kalvar::readGatewayAnswer(o.Tresc, "requestUPOResponse");
  w.Status = a.status;
  w.OpisStat = a.found ? a.statusOpis : BrakElementu("requestUPOResponse");
  w.Kod = a.statusCode();
  std::string nrUpo;
  if (!a.upo.empty()) {
    const auto teksty = kalvar::readReceiptTexts(a.upo);
    if (const auto it = teksty.find("NumerReferencyjny"); it != teksty.end()) nrUpo = kalvar::trim(it->second);
  }
  w.NrRef = nrUpo.empty() ? wiersz.Nr_Refer : nrUpo;

  recEPity r;
  r.Zest_Id = zestId;
  r.Rodz = kalvar::upperPl(wiersz.Rodz);
  r.Data_Wysl = kalvar::Date::today();
  r.Nr_Refer = w.NrRef;
  r.Status = w.Kod;
  r.Opis_Stat = w.OpisStat;
  r.Xml_Send = r.Xml_Send_PL = koperta;
  r.Xml_Answ = r.Xml_Answ_PL = o.Tresc;
  try {
    r.Nr_Wpis = dm().NextId();
    Zapisz([&] { ed().ZapiszEPity(r); });
  } catch (const std::exception& e) {
    w.Blad = e.what();
    return w;
  }
  w.Zapisany = true;
  if (w.Kod != 200 && !Ted::Odrzucona(w.Kod)) return w;
  // The set's marks follow only an answer about its last send: a receipt of an older send, or
  // its refusal, says nothing of what became of the set.
  try {
    Zapisz(
        [&] {
          if (!OstatniaWysylka(zestId, r.Nr_Wpis)) return;
          zest().SetWyslano(zestId, w.Kod == 200);
          if (w.Kod == 200) zest().SetNr_Refer(zestId, w.NrRef);
        },
        true);
  } catch (const std::exception& e) {
    w.BladZestawu = BladOznaczenia(e, w.NrRef, w.Status, w.OpisStat);
  }
  return w;
}

std::optional<std::string> TWysylka::BrakOdpowiedziPoprzedniej(int zestId) {
  const std::optional<recEPity> r = ed().StanOstatniejWysylki(zestId);
  if (!r || !Ted::BezOdpowiedzi(r->Status, r->Opis_Stat)) return std::nullopt;
  return r->Opis_Stat;
}
