#pragma once
// A small reader and writer of ini files such as Kalvar.ini. Section and key names are
// compared without regard to case; sections, keys, comments and their order survive a load
// and save; booleans are written "1"/"0" and read as true for any non-zero integer.
// Files are written in UTF-8. Reading decides the encoding line by line: a line that is valid
// UTF-8 is UTF-8, any other is CP1250; byte-order marks at the start of the file, and before the
// name of a section or key, are dropped.
#include <string>
#include <string_view>
#include <vector>

namespace kalvar {

class IniFile {
public:
  // Replaces the contents by the file's; false (and an empty ini) when it cannot be read.
  bool load(const std::string& path);
  // Writes the whole ini; false when the file cannot be written. Never throws.
  bool save(const std::string& path) const;
  // The same as text, and back (what load and save read and write).
  void parse(std::string_view text);
  std::string text() const;

  std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
  int readInteger(std::string_view section, std::string_view key, int def) const;
  bool readBool(std::string_view section, std::string_view key, bool def) const;
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  void writeInteger(std::string_view section, std::string_view key, int value);
  void writeBool(std::string_view section, std::string_view key, bool value);

  bool hasKey(std::string_view section, std::string_view key) const;
  void clear();

private:
  struct Line {
    std::string raw;    // the line as read, for comments and blank lines
    std::string key;    // empty for a line that holds no key
    std::string value;
  };
  struct Section {
    std::string name;   // empty for lines before the first section header
    std::vector<Line> lines;
  };
  const Line* find(std::string_view section, std::string_view key) const;
  std::vector<Section> sections_;
};

}  // namespace kalvar
