/*
 * Keeps two registries of factory functions, for main returns and for attachments, each keyed by
 * form kind and version number, and uses them to build a loaded model from a stored id. Each
 * registry is a function-local static map, so it exists before the first registration whatever the
 * order of static initialisation. TworzPitGL and TworzZalacz read the kind and version from
 * storage, look up the factory, create the model and call Wczytaj. ZapiszDoZaplatyZestawu builds a
 * main return in order to store its amount due.
 */
#include "model/TworzPIT.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Deklar.h"
#include "core/storage/dm.h"
#include "core/komun.h"

namespace {

using Klucz = std::pair<std::uint8_t, int>;

std::map<Klucz, TTworzPitGL>& RejestrPitGL() {
  static std::map<Klucz, TTworzPitGL> r;
  return r;
}

std::map<Klucz, TTworzZalacz>& RejestrZalacz() {
  static std::map<Klucz, TTworzZalacz> r;
  return r;
}

bool RodzajGlowny(std::uint8_t k) { return k >= kalvar::form::PIT16A && k <= kalvar::form::DSF1; }
// Attachment kinds: 13 to 30 without 19, which no form has.
bool RodzajZalacznika(std::uint8_t k) { return k >= kalvar::form::PIT28B && k <= kalvar::form::PITSE && k != 19; }

// The version text as a whole number; a text that is not one (the empty text included) raises.
int Liczba(const std::string& tekst) {
  int v = 0;
  const char* b = tekst.data();
  const char* e = b + tekst.size();
  // from_chars does not accept a leading '+', so one is skipped here: "+12" gives 12. "12a", "
  // 12", "+", "" and values outside the int range all throw.
  if (b != e && *b == '+') ++b;
  const auto [p, ec] = std::from_chars(b, e, v);
  if (tekst.empty() || ec != std::errc() || p != e)
    throw std::invalid_argument("\"" + tekst + "\" nie jest poprawną liczbą całkowitą");
  return v;
}

}  // namespace

namespace {

template <class F>
void Rejestruj(std::map<Klucz, F>& rejestr, std::uint8_t rodzaj, int wersja, F tworz) {
  // A null factory removes the entry. A second registration under the same kind and version
  // replaces the first.
  if (tworz)
    rejestr[{rodzaj, wersja}] = tworz;
  else
    rejestr.erase({rodzaj, wersja});
}

template <class F>
F Tworca(const std::map<Klucz, F>& rejestr, std::uint8_t rodzaj, int wersja) {
  const auto it = rejestr.find({rodzaj, wersja});
  return it == rejestr.end() ? nullptr : it->second;
}

}  // namespace

bool RejestrujPitGL(std::uint8_t rodzaj, int wersja, TTworzPitGL tworz) {
  Rejestruj(RejestrPitGL(), rodzaj, wersja, tworz);
  // Always returns true, whatever was registered or removed.
  return true;
}

bool RejestrujZalacz(std::uint8_t rodzaj, int wersja, TTworzZalacz tworz) {
  Rejestruj(RejestrZalacz(), rodzaj, wersja, tworz);
  return true;
}

TTworzPitGL TworcaPitGL(std::uint8_t rodzaj, int wersja) { return Tworca(RejestrPitGL(), rodzaj, wersja); }
TTworzZalacz TworcaZalacz(std::uint8_t rodzaj, int wersja) { return Tworca(RejestrZalacz(), rodzaj, wersja); }

std::unique_ptr<TPitGL> TworzPitGL(int id) {
  std::uint8_t rodzaj = 0;
  int rok = 0;
  // When the set is not found, kind and year stay 0 and the version is still parsed, so Liczba may
  // throw before any kind check.
  if (const auto z = dm().Zestaw_Info(id)) {
    rodzaj = Rodzaj_PIT(z->getString("GLOWNY"));
    rok = static_cast<int>(z->getInt64("ROK"));
  }
  const int wersja = Liczba(Wersja_PIT(rodzaj, rok));

  std::unique_ptr<TPitGL> model;
  if (RodzajGlowny(rodzaj)) {
    // A main kind with no factory for this version gives nullptr without a message. A kind outside
    // the main range reports through BladWersji instead.
    if (const TTworzPitGL tworz = TworcaPitGL(rodzaj, wersja)) model = tworz();
  } else {
    BladWersji(rodzaj, rok, "TworzPitGL");
  }
  if (model) model->Wczytaj(id);
  return model;
}

void ZapiszDoZaplatyZestawu(int zestId) {
  constexpr int kProby = 3;
  // Up to three attempts. Each attempt reads the stamps, builds the model, computes the amount and
  // compares it with the stored DO_ZAPLATY inside one read scope, then writes with those stamps. A
  // false return from ZapiszDoZaplaty starts another attempt, and after three failures nothing is
  // written.
  for (int proba = 0; proba < kProby; ++proba) {
    std::map<int, int> znaczniki;
    Currency kwota;
    {
      // The stamps before the forms: a change committed in between shows as a changed stamp.
      const kalvar::ReadScope odczyt(dm());
      znaczniki = dm().ZnacznikiZestawu(zestId);
      const std::unique_ptr<TPitGL> model = TworzPitGL(zestId);
      if (!model) return;
      kwota = model->KwotaDoZaplaty();
      // Returns without writing when there is no model, the amount is negative, or the set row is
      // gone. It also returns when the stored value already equals the amount in grosze, since
      // NaGrosze is compared against the stored numeric.
      if (kwota.raw() < 0) return;
      const auto z = dm().Zestaw_Info(zestId);
      if (!z || z->getNumeric("DO_ZAPLATY") == NaGrosze(kwota).raw()) return;
    }
    if (dm().ZapiszDoZaplaty(zestId, kwota, znaczniki)) return;
  }
}

std::unique_ptr<TZalacznik> TworzZalacz(int id) {
  recZalacz zal;
  dm().GetZalacz(id, zal);
  const std::uint8_t rodzaj = Rodzaj_PIT(zal.Symbol);
  // A stored version that is not a whole number throws here, before the kind is checked.
  const int wersja = Liczba(zal.Wersja);

  std::unique_ptr<TZalacznik> model;
  if (RodzajZalacznika(rodzaj)) {
    if (const TTworzZalacz tworz = TworcaZalacz(rodzaj, wersja)) model = tworz();
  } else {
    MsgBlad("Błąd tworzenia: " + Symbol_PIT(rodzaj) + " / (" + std::to_string(wersja) + ") procedura: TworzZalacz");
  }
  if (model) model->Wczytaj(id);
  return model;
}
