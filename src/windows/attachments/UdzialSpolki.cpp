/*
 * WypelnijZUdzialu finds the partnership whose share or amount box is n, and when the new value
 * changes that box and the share and some amount are above 0, sets each of the taxpayer's parts
 * from the share and the partnership's amount.
 */
#include "windows/attachments/UdzialSpolki.h"

#include "model/Zalacznik.h"

namespace kalvar {

bool WypelnijZUdzialu(TZalacznik& model, const std::vector<PolaUdzialu>& spolki, int n, const recKwota& nowa) {
    // Only the first partnership containing n is handled.
    for (const PolaUdzialu& s : spolki) {
        bool jej = n == s.udzial;
        for (const PolaUdzialu::Para& p : s.kwoty) jej = jej || n == p.spolki;
        if (!jej) continue;
        const recKwota stara = model.GetPole(n);
        // Same amount and emptiness: nothing changes, so nothing is filled.
        if (stara.Kwota.raw() == nowa.Kwota.raw() && stara.Pusta == nowa.Pusta) return false;
        // The values as they stand once n takes the new one; an empty box counts 0.
        const auto wartosc = [&](int m) { return m == n ? (nowa.Pusta ? Currency() : nowa.Kwota) : model.GetKwota(m); };
        const Currency udzial = wartosc(s.udzial);
        if (udzial.raw() <= 0) return false;
        bool kwota = false;
        for (const PolaUdzialu::Para& p : s.kwoty) kwota = kwota || wartosc(p.spolki).raw() > 0;
        if (!kwota) return false;
        // Each part is set, even where its partnership amount is 0; for share 25 and amount
        // 1000,00 the part is 250,00.
        for (const PolaUdzialu::Para& p : s.kwoty) model.SetKwota(p.podatnika, ProcentKwoty(udzial, wartosc(p.spolki)));
        return true;
    }
    return false;
}

}  // namespace kalvar
