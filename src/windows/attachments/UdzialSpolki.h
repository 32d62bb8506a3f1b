#pragma once
// The taxpayer's part of a partnership's amounts filled from the taxpayer's share in it, as the
// user types: a change of the share, or of one of the partnership's amounts, puts share × amount
// (to grosze) into the taxpayer's part of every amount of that partnership. The user may type
// the parts over afterwards; the model itself never computes them.
#include <vector>

#include "core/Kwota.h"

class TZalacznik;

namespace kalvar {

// One partnership's boxes: the share in percent and, per amount, the partnership's box and the
// box of the taxpayer's part of it.
struct PolaUdzialu {
    int udzial = 0;
    struct Para {
        int spolki = 0;
        int podatnika = 0;
    };
    std::vector<Para> kwoty;
};

// Before box n takes the value `nowa`: when n is a share or an amount of one of the
// partnerships, its value differs from the stored one, the share (the new one where n is it) is
// above 0 and any of the partnership's amounts (with the new value) is above 0, every
// taxpayer's part of that partnership gets share × amount / 100 rounded to grosze, stored as
// not empty (0,00 included). Answers whether the parts were filled; leaving a box unchanged
// fills nothing.
bool WypelnijZUdzialu(TZalacznik& model, const std::vector<PolaUdzialu>& spolki, int n, const recKwota& nowa);

}  // namespace kalvar
