#!/usr/bin/env bash
# Builds the program and starts it. When Kalvar.ini beside the program names no database
# ([Baza] Plik), an embedded database is created on first start under the user's data folder
# and its path written there; later starts reuse it. A [Baza] Plik of the form
# host:/path/file.fdb uses a Firebird server instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/build.sh"
bin="$build/bin"
ini="$bin/Kalvar.ini"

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
      function flush() { if (baza && !done) { print "Plik=" value; done = 1 } }
      {
        line = $0; sub(/\r$/, "", line)
        if (line ~ /^[ \t]*\[/) {
          flush()
          s = tolower(line); gsub(/[ \t]/, "", s); baza = (s == "[baza]")
          print; next
        }
        if (baza && !done) {
          i = index(line, "=")
          if (i > 0) {
            k = tolower(substr(line, 1, i - 1)); gsub(/^[ \t]+|[ \t]+$/, "", k)
            if (k == "plik") { print "Plik=" value; done = 1; next }
          }
        }
        print
      }
      END { flush(); if (!done) { print ""; print "[Baza]"; print "Plik=" value } }
    ' "$file" > "$tmp"
  else
    printf '[Baza]\nPlik=%s\n' "$value" > "$tmp"
  fi
  mv "$tmp" "$file"
}

if [ ! -x "$bin/kalvar" ]; then
  echo "The program is not built yet: only the libraries and tests exist so far."
  exit 0
fi

if [ -z "$(ini_plik "$ini")" ]; then
  db="${XDG_DATA_HOME:-$HOME/.local/share}/kalvar/kalvar.fdb"
  mkdir -p "$(dirname "$db")"
  if [ ! -e "$db" ]; then
    "$bin/kalvar-newdb" "$db"
  fi
  ini_set_plik "$ini" "$db"
  echo "Database: $db (written to $ini)"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: run it on a desktop, or under a virtual one: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
exec "$bin/kalvar"
