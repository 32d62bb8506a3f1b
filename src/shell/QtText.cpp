/*
 * trimUpper drops leading and trailing characters with codes up to 0x20 and upper-cases the rest,
 * so " ab\t" becomes "AB".
 */
#include "shell/QtText.h"

namespace kalvar {

QString trimUpper(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20) ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20) --e;
    return s.mid(b, e - b).toUpper();
}

}  // namespace kalvar
