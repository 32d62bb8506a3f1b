#!/usr/bin/env bash
# Reading and setting [Baza] Plik of Kalvar.ini from the scripts. Section and key names are
# compared without regard to case, as the program compares them; every other line of the
# file is kept as it is.

# [Baza] Plik of an ini file: section and key names in any case, blanks around them ignored.
ini_plik() {
  [ -f "$1" ] || return 0
  awk '
    { sub(/\r$/, "") }
    /^[ \t]*\[/ { s = tolower($0); gsub(/[ \t]/, "", s); baza = (s == "[baza]"); next }
    baza {
      i = index($0, "="); if (i == 0) next
      k = tolower(substr($0, 1, i - 1)); gsub(/^[ \t]+|[ \t]+$/, "", k)
      if (k == "plik") { v = substr($0, i + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); print v; exit }
    }' "$1"
}

# Sets [Baza] Plik, keeping every other line of the file as it is.
ini_set_plik() {
  local file="$1" value="$2" tmp
  tmp="$(mktemp "$file.XXXXXX")"
  if [ -f "$file" ]; then
    awk -v value="$value" '
      # The line written keeps the line ends of the file (CR LF or LF).
      function flush() { if (baza && !done) { print "Plik=" value eol; done = 1 } }
      {
        line = $0; eol = sub(/\r$/, "", line) ? "\r" : ""
        if (line ~ /^[ \t]*\[/) {
          flush()
          s = tolower(line); gsub(/[ \t]/, "", s); baza = (s == "[baza]")
          print; next
        }
        if (baza && !done) {
          i = index(line, "=")
          if (i > 0) {
            k = tolower(substr(line, 1, i - 1)); gsub(/^[ \t]+|[ \t]+$/, "", k)
            if (k == "plik") { print "Plik=" value eol; done = 1; next }
          }
        }
        print
      }
      END { flush(); if (!done) { print eol; print "[Baza]" eol; print "Plik=" value eol } }
    ' "$file" > "$tmp"
  else
    printf '[Baza]\nPlik=%s\n' "$value" > "$tmp"
  fi
  mv "$tmp" "$file"
}
