#pragma once
// Conversions between the program's UTF-8 texts and Qt's strings.

#include <QString>
#include <string>

namespace kalvar {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Blanks and control characters trimmed at both ends, then upper case (Polish letters too).
QString trimUpper(const QString& s);

// The text cut to at most n characters.
inline QString cut(const QString& s, int n) { return s.size() > n ? s.left(n) : s; }

}  // namespace kalvar
