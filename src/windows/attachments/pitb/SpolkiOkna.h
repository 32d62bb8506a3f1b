#pragma once
// What the partnership windows (PIT/B, PIT-28/B) share: the second partnership is laid out by
// the same row record as the first, but the printed form numbers its boxes as the first's.
#include "shell/kit/BoxTable.h"

namespace kalvar {

// The labels of boxes od..do_ (already in the table) begin with their number less `przesuniecie`,
// the box the printed form shows, instead of their own.
void PodpisyJakPierwszej(BoxTable& t, int od, int do_, int przesuniecie);

}  // namespace kalvar
