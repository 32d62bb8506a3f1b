#include "core/IniFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Text.h"

namespace kalvar {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string trimmedWithoutBom(std::string_view line) {
  std::string t = trim(line);
  while (std::string_view(t).starts_with(kBom)) t = trim(std::string_view(t).substr(kBom.size()));
  return t;
}

}  // namespace

void IniFile::clear() { sections_.clear(); }

void IniFile::parse(std::string_view text) {
  sections_.clear();
  sections_.push_back(Section{});
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Each line in its own encoding: a file edited by hand may mix UTF-8 lines with lines
    // of an 8-bit editor, and a UTF-8 line must not be read as CP1250 for another's sake.
    const std::string line = isValidUtf8(raw) ? std::string(raw) : cp1250ToUtf8(raw);
    // Byte-order marks (an editor may add one to a file that has one, or to a part pasted in)
    // belong to no name. They are taken off with the blanks around the line's text, whatever
    // stands before them, so that a line reads the same when the file is read again after
    // being written.
    const std::string t = trimmedWithoutBom(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      sections_.push_back(Section{trim(std::string_view(t).substr(1, t.size() - 2)), {}});
      continue;
    }
    Line l{line, "", ""};
    const auto eq = t.find('=');
    if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string::npos && eq > 0) {
      l.key = trim(std::string_view(t).substr(0, eq));
      l.value = trim(std::string_view(t).substr(eq + 1));
    }
    sections_.back().lines.push_back(std::move(l));
  }
}

std::string IniFile::text() const {
  std::string out;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    if (s > 0) out += "[" + sec.name + "]\n";
    for (const Line& l : sec.lines) out += (l.key.empty() ? l.raw : l.key + "=" + l.value) + "\n";
  }
  return out;
}

bool IniFile::load(const std::string& path) {
  sections_.clear();
  // Read with the C library, whose error flag also reports what a stream would swallow (a
  // folder in the file's place, an I/O error half-way).
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string data;
  char buf[8192];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) data.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  parse(data);
  return true;
}

bool IniFile::save(const std::string& path) const {
  // Written beside the file and renamed over it, so that a failed write never leaves a
  // half-written ini behind.
  try {
    const std::string temp = path + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) return false;
      out << text();
      out.flush();
      if (!out) {
        out.close();
        std::filesystem::remove(temp);
        return false;
      }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (!ec) return true;
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  } catch (...) {
    return false;
  }
}

const IniFile::Line* IniFile::find(std::string_view section, std::string_view key) const {
  for (std::size_t s = 1; s < sections_.size(); ++s) {
    if (!SameName(sections_[s].name, section)) continue;
    for (const Line& l : sections_[s].lines)
      if (!l.key.empty() && SameName(l.key, key)) return &l;
  }
  return nullptr;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const { return find(section, key) != nullptr; }

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
  const Line* l = find(section, key);
  return l ? l->value : std::string(def);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int def) const {
  const Line* l = find(section, key);
  if (!l || l->value.empty()) return def;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(l->value.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return def;
  return static_cast<int>(v);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
  return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  if (sections_.empty()) sections_.push_back(Section{});
  // A value is one line: line breaks would split it into a key and stray lines.
  std::string v = trim(replaceAll(replaceAll(value, "\r", " "), "\n", " "));
  Section* target = nullptr;
  for (std::size_t s = 1; s < sections_.size() && !target; ++s)
    if (SameName(sections_[s].name, section)) target = &sections_[s];
  if (!target) {
    sections_.push_back(Section{std::string(section), {}});
    target = &sections_.back();
  } else {
    for (Line& l : target->lines)
      if (!l.key.empty() && SameName(l.key, key)) {
        l.value = std::move(v);
        return;
      }
  }
  // A new key goes after the section's last key, before trailing blank lines.
  auto pos = target->lines.end();
  while (pos != target->lines.begin() && std::prev(pos)->key.empty() && trim(std::prev(pos)->raw).empty()) --pos;
  target->lines.insert(pos, Line{"", std::string(key), std::move(v)});
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
  writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

}  // namespace kalvar
