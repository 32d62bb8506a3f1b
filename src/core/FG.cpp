/*
 * Defines the two process-wide objects that FG.h declares.
 */
#include "core/FG.h"

TUPO DaneUPO;
TOrdZU DaneOrdZU;
