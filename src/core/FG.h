#pragma once
// Global objects that live from the start of the program to its end.
#include "core/PrintRecords.h"

extern TUPO DaneUPO;
extern TOrdZU DaneOrdZU;
