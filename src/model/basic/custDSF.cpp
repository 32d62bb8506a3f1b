/*
 * Computes and outputs the DSF-1 solidarity levy declaration. A load reads the stored boxes and
 * the proxy, then computes. The compute subtracts the art. 30f amounts and the contributions from
 * total income, floors the result at zero, and keeps the part above the threshold in whole złoty
 * as the base. It then applies the rate and subtracts tax paid abroad. Print and XML share one
 * rule per box.
 */
#include "model/basic/custDSF.h"

#include "core/Bledy.h"
#include "model/NipCaption.h"
#include "model/Zmienne.h"

namespace {

// The part of the income above which the levy is due.
constexpr Currency kProgDaniny = 1000000;
// The rate is a long double, so the levy is computed in floating point before it is rounded to
// grosz.
constexpr long double kStawkaDaniny = 0.04L;

}  // namespace

void TCustDSF::Wczytaj(int id) {
  TPitGL::Wczytaj(id);
  WczytajPelnomocnik();
  // The compute runs after the proxy is read so that the derived boxes match the loaded entries,
  // even before the user edits anything.
  Oblicz();
}

void TCustDSF::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();
    ZapiszAdresPod();
    ZapiszKwoty();
    ZapiszPelnomocnik();
  });
}

void TCustDSF::Oblicz() {
  BeginUpdate();
  // The subtraction is done on raw values and then floored, so reductions larger than the income
  // give 0 and never a negative income.
  const Currency dochod = Nieujemna(Currency::fromRaw(GetKwota(nr_Dochod()).raw() - GetKwota(nr_Art30f()).raw() -
                                                      GetKwota(nr_Skladki()).raw()));
  SetKwota(nr_Dochod_Po_Odliczeniu(), dochod);
  const Currency podstawa =
      Zaokraglij(Nieujemna(Currency::fromRaw(dochod.raw() - kProgDaniny.raw())), 0);
  SetKwota(nr_Podstawa(), podstawa);
  // Example: an income of 1,250,000 after reductions gives a base of 250,000 and a levy of
  // 10,000.00. With 3,000.40 paid abroad, the difference 6,999.60 rounds to 7,000 to pay.
  const Currency danina = Zaokraglij(static_cast<long double>(podstawa) * kStawkaDaniny, 2);
  SetKwota(nr_Danina(), danina);
  SetKwota(nr_Do_Zaplaty(),
           Zaokraglij(Nieujemna(Currency::fromRaw(danina.raw() - GetKwota(nr_Podatek_Zagr()).raw())), 0));
  EndUpdate();
}

void TCustDSF::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  WeryfikujAdresPod();
}

bool TCustDSF::GetDruk(int n) const {
  // These three reductions are entered by the user, so they appear only when filled. The computed
  // chain below always appears, even at zero.
  if (n == nr_Art30f() || n == nr_Skladki() || n == nr_Podatek_Zagr()) return GetWypelniona(n);
  if (n == nr_Dochod() || n == nr_Dochod_Po_Odliczeniu() || n == nr_Podstawa() || n == nr_Danina() ||
      n == nr_Do_Zaplaty())
    return true;
  // Any other box number is reported as unhandled and is left off the printout and the XML.
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

void TCustDSF::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1Skladajacy(root);
  XmlPozycjeSzczegolowe(root);
  XmlPouczenia(root);
}

void TCustDSF::XmlNaglowek(kalvar::XmlElement parent) const { XmlNaglowekWg(parent, {.PrzesuniecieRoku = 1}); }

void TCustDSF::XmlPodmiot1Skladajacy(kalvar::XmlElement parent) const {
  XmlPodmiot1Wg(parent, {.Rola = "Składający"});
}

void TCustDSF::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", GetNamespace());
  XmlRodzKorekty(poz);
  for (int n = nr_Pierwsza_Poz(); n <= nr_Ostatnia_Poz(); ++n) XmlPozycja(n, poz);
}

bool TCustDSF::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  // Only names starting with 's' are treated as text keys. An empty name is never one.
  const bool tekst = !nazwa.empty() && nazwa[0] == 's';
  // The year is answered before the base class is asked, so this model's levy year takes
  // precedence over any value the base gives for the same key.
  if (tekst && KluczZmiennej(nazwa) == "rok") {
    wartosc = std::to_string(RokDaniny());
    return true;
  }
  if (TPitGL::GetZmienna(nazwa, wartosc)) return true;
  if (tekst && KluczZmiennej(nazwa) == "skresl_dsf") {
    wartosc = NipCaptionDSF(Pod().NipPes);
    return true;
  }
  return false;
}
