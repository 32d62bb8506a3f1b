/*
 * Registers the version 8 PIT/ZG model with the attachment factory and keeps its amount records
 * tied to the compute. A load resets every record, fills it from the dialog rows, then binds the
 * handlers again. The two-part records read rows n and n + 100, the single-part ones read row n,
 * and the record of 33 also reads depreciation. After that, any change to a record runs Oblicz,
 * which writes each record's income into its position inside one update.
 */
#include "model/attachments/pitzg/uPitZG_8.h"

#include "model/TworzPIT.h"

namespace {
// The value itself is never read. Defining it makes the registration call run when this file's
// namespace-scope objects are initialized, and the anonymous namespace keeps the name local to
// this file.
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITZG, 8, TworzModel<TPitZG_8>);
}  // namespace

TPitZG_8::TPitZG_8() : TCustPitZG(Cechy, Wersja) { Powiaz(); }

void TPitZG_8::Powiaz() {
  // Each handler ignores which record changed and recomputes the whole attachment, so one edit
  // refreshes every position.
  for (TKwotaZG* k : {&Kwota9, &Kwota16, &Kwota19}) k->OnChange = [this](TKwotaZG*) { Oblicz(); };
  for (TKwotaPKDS* k : {&Kwota13, &Kwota22, &Kwota27, &Kwota29, &Kwota31})
    k->OnChange = [this](TKwotaPKDS*) { Oblicz(); };
  Kwota33.OnChange = [this](TKwotaPKA*) { Oblicz(); };
}

// Every load starts from empty records: a setter skips a value it does not take, which would
// otherwise leave the amount of the attachment loaded before.
void TPitZG_8::WczytajKwotyZG() {
  for (TKwotaZG* k : {&Kwota9, &Kwota16, &Kwota19}) *k = TKwotaZG{};
  for (TKwotaPKDS* k : {&Kwota13, &Kwota22, &Kwota27, &Kwota29, &Kwota31}) *k = TKwotaPKDS{};
  Kwota33 = TKwotaPKA{};
  // Two-part records take the plain revenue and costs from row n and the second part from row n +
  // 100. For example, Kwota16 reads rows 16 and 116.
  for (auto [n, k] : {std::pair{9, &Kwota9}, {16, &Kwota16}, {19, &Kwota19}}) {
    const TWierszZG w00 = WierszZG(n), w50 = WierszZG(n + 100);
    k->SetPrzych00(w00.Przych);
    k->SetKoszty00(w00.Koszty);
    k->SetPrzych50(w50.Przych);
    k->SetKoszty50(w50.Koszty);
  }
  for (auto [n, k] : {std::pair{13, &Kwota13}, {22, &Kwota22}, {27, &Kwota27}, {29, &Kwota29}, {31, &Kwota31}}) {
    const TWierszZG w = WierszZG(n);
    k->SetPrzych(w.Przych);
    k->SetKoszty(w.Koszty);
  }
  const TWierszZG w = WierszZG(33);
  Kwota33.SetPrzych(w.Przych);
  Kwota33.SetKoszty(w.Koszty);
  Kwota33.SetAmort(w.Amortyz);
  // The assignments above replaced each record as a whole, handler included, so the bindings are
  // set again here. Without this step, edits after a load would not recompute.
  Powiaz();
}

void TPitZG_8::Oblicz() {
  BeginUpdate();
  SetKwota(9, Kwota9.Dochod());
  SetKwota(13, Kwota13.Dochod());
  SetKwota(16, Kwota16.Dochod());
  SetKwota(19, Kwota19.Dochod());
  SetKwota(22, Kwota22.Dochod());
  // The sums run once the five C.1 incomes (9 to 22) are written, so they read current values. C.2
  // to C.4 are written after them.
  ObliczSumy();
  SetKwota(27, Kwota27.Dochod());
  SetKwota(29, Kwota29.Dochod());
  SetKwota(31, Kwota31.Dochod());
  SetKwota(33, Kwota33.Dochod());
  EndUpdate();
}
