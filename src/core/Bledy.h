#pragma once
// Recurring message texts. The Msg routines show a warning box; the Txt routines return the
// text, which the models put into their verification findings.
#include <string>
#include <string_view>

#include "core/Kwota.h"
#include "platform/Date.h"

void MsgBrakPliku(std::string_view path);
void MsgBrakKomponentu(std::string_view name);
void MsgBrakObslugiPoz(std::string_view model, std::string_view operation, int box);

std::string TxtPozCzescNr(int box, std::string_view letter, int row);
std::string TxtPozCzesc(std::string_view section, int box);
std::string TxtLimit(Currency limit);
// Box d is named only when it is greater than 0.
std::string TxtSumaLimit(int a, int b, int c, int d, Currency limit);
std::string TxtSumaLimit5(int a, int b, int c, int d, int e, Currency limit);
std::string TxtStawka(std::string_view rate);
std::string TxtDataPozniejsza(kalvar::Date d);
std::string TxtDataNiePozniejsza(kalvar::Date d);
std::string TxtZakresLat(int first, int last);
std::string TxtPozNieZaznaczona(int a, int b);
std::string TxtPozKwadrat(int a, int b);
std::string TxtKwadratKwota(int a, int b);
// The alternatives end at the first zero after a1.
std::string TxtKwotaKwadrat(int n, int a1, int a2, int a3, int a4);
std::string TxtKwotaNiePrzekroczy(int a, int b);
std::string TxtZalaczDoZestawu(std::string_view s1, std::string_view s2);
// A save refused, nothing written, because what it would write over was saved in another
// window or at another workstation since it was read here: `zmienione` is the subject with its
// verb ("Dane podatnika zostały zmienione"), `zaimek` its pronoun ("ich", "jego"), `otworz`
// what to open again ("dane podatnika").
std::string TxtZmienioneGdzieIndziej(std::string_view zmienione, std::string_view zaimek, std::string_view otworz);
// The same refusal for a form ("Zeznanie PIT-37 zostało zmienione ...", "Załącznik PIT/O
// został zmieniony ..."): its window's save, or a dialog of its window that writes at once.
std::string TxtFormaZmieniona(bool zalacznik, std::string_view symbol);
