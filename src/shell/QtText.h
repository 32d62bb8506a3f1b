#pragma once
// Conversions between the program's UTF-8 texts and Qt's strings.

#include <QString>
#include <string>

namespace kalvar {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// The text cut to at most n characters.
inline QString cut(const QString& s, int n) { return s.size() > n ? s.left(n) : s; }

}  // namespace kalvar
