/*
 * Builds the program's recurring message texts by joining pieces together. The Msg routines pass a
 * finished text to MsgUwaga, while the Txt routines only return the text for the caller to show or
 * store. Box numbers go through std::to_string and amounts through KwotaEkran, so every text uses
 * one number and amount format. The form-changed refusal is built on the general changed-elsewhere
 * refusal.
 */
#include "core/Bledy.h"

#include "core/StrFun.h"
#include "core/komun.h"

namespace {

std::string S(std::string_view v) { return std::string(v); }
std::string N(int n) { return std::to_string(n); }
// Shared tail of the sum texts. It starts with a space so it can follow the last box number
// directly. TxtLimit writes out its own sentence instead of using this tail.
std::string Limit(Currency limit) { return " przekracza dopuszczalny limit  [ " + KwotaEkran(limit) + " zł ]"; }

}  // namespace

void MsgBrakPliku(std::string_view path) { MsgUwaga("Brak pliku: " + S(path) + " "); }
void MsgBrakKomponentu(std::string_view name) { MsgUwaga("Brak komponentu: " + S(name) + " "); }
// The text reads model, operation, then the box: ("M", "op", 12) gives "M op brak obsługi poz.12",
// with no space before the number.
void MsgBrakObslugiPoz(std::string_view model, std::string_view operation, int box) {
  MsgUwaga(S(model) + " " + S(operation) + " brak obsługi poz." + N(box));
}

// Example: (12, "B", 3) gives "poz. 12 część B.3.", ending with a full stop.
std::string TxtPozCzescNr(int box, std::string_view letter, int row) {
  return "poz. " + N(box) + " część " + S(letter) + "." + N(row) + ".";
}
std::string TxtPozCzesc(std::string_view section, int box) { return "poz." + N(box) + " część " + S(section); }
std::string TxtLimit(Currency limit) { return "Kwota przekracza dopuszczalny limit  [ " + KwotaEkran(limit) + " zł ]"; }
std::string TxtSumaLimit(int a, int b, int c, int d, Currency limit) {
  std::string t = "Suma kwot z poz. " + N(a) + ", " + N(b) + ", " + N(c);
  if (d > 0) t += ", " + N(d);
  return t + Limit(limit);
}
std::string TxtSumaLimit5(int a, int b, int c, int d, int e, Currency limit) {
  return "Suma kwot z poz. " + N(a) + ", " + N(b) + ", " + N(c) + ", " + N(d) + ", " + N(e) + Limit(limit);
}
std::string TxtStawka(std::string_view rate) {
  return "Stawka podatku nie może być większa niż " + S(rate) + "%";
}
std::string TxtDataPozniejsza(kalvar::Date d) { return "Data musi późniejsza niż " + DataStr(d); }
std::string TxtDataNiePozniejsza(kalvar::Date d) { return "Data nie może być późniejsza niż " + DataStr(d); }
std::string TxtZakresLat(int first, int last) { return "Dozwolony zakres lat: " + N(first) + " - " + N(last); }
// Box b is named first, as the one that may not be ticked, so swapping the arguments swaps the
// boxes in the text.
std::string TxtPozNieZaznaczona(int a, int b) {
  return "Pozycja " + N(b) + " nie może być zaznaczona, " + "gdy zaznaczono pozycję " + N(a);
}
std::string TxtPozKwadrat(int a, int b) {
  return "Gdy wypełniana jest poz. " + N(a) + " należy zaznaczyć kwadrat w poz. " + N(b);
}
// As above, b is named first, as the ticked square, and a second, as the box needing an amount.
std::string TxtKwadratKwota(int a, int b) {
  return "Gdy zaznaczono kwadrat w poz. " + N(b) + " należy podać kwotę w poz. " + N(a);
}
std::string TxtKwotaKwadrat(int n, int a1, int a2, int a3, int a4) {
  std::string alternatives;
  // The chain stops at the first zero. For example, (5, 7, 8, 0, 9) gives "… poz. 7 lub 8" and
  // drops a4 because a3 is zero.
  if (a2 == 0)
    alternatives = N(a1);
  else if (a3 == 0)
    alternatives = N(a1) + " lub " + N(a2);
  else if (a4 == 0)
    alternatives = N(a1) + ", " + N(a2) + " lub " + N(a3);
  else
    alternatives = N(a1) + ", " + N(a2) + ", " + N(a3) + " lub " + N(a4);
  return "Gdy podano kwotę w poz. " + N(n) + " należy zaznaczyć kwadrat w poz. " + alternatives;
}
std::string TxtKwotaNiePrzekroczy(int a, int b) {
  return "Kwota z poz. " + N(b) + " nie może przekroczyć kwoty z poz. " + N(a);
}
std::string TxtZalaczDoZestawu(std::string_view s1, std::string_view s2) {
  return "Gdy składany jest " + S(s1) + " do zestawu należy dołączyć " + S(s2) + " ";
}

std::string TxtZmienioneGdzieIndziej(std::string_view zmienione, std::string_view zaimek, std::string_view otworz) {
    // Joins the three parts into one sentence. The caller supplies the grammatical agreement: verb
    // form, pronoun and object.
    return std::string(zmienione) + " w innym oknie lub na innym stanowisku po " + std::string(zaimek) +
           " otwarciu tutaj. Zmian z tego okna nie zapisano, aby nie zastąpić tamtych: zamknij okno przyciskiem "
           "\"Anuluj\" i otwórz " + std::string(otworz) + " ponownie.";
}
std::string TxtFormaZmieniona(bool zalacznik, std::string_view symbol) {
    // An empty symbol leaves the bare noun with no trailing space, so (false, "") gives "Zeznanie
    // zostało zmienione". The flag also picks the verb's gender, the pronoun's referent and the
    // noun the user is told to reopen.
    const std::string forma = (zalacznik ? "Załącznik" : "Zeznanie") + (symbol.empty() ? "" : " " + std::string(symbol));
    return TxtZmienioneGdzieIndziej(forma + (zalacznik ? " został zmieniony" : " zostało zmienione"), "jego",
                                    zalacznik ? "załącznik" : "zeznanie");
}
