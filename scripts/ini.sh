#!/usr/bin/env bash
# Reading and setting [Baza] Plik of Kalvar.ini from the scripts. Section and key names are
# compared without regard to case, as the program compares them; every other line of the
# file is kept as it is.

# [Baza] Plik of an ini file: section and key names in any case, blanks around them ignored.
ini_plik() {
  [ -f "$1" ] || return 0
  awk '
    { sub(/\r$/, ""); while (sub(/^\357\273\277/, "")) {} }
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
        while (sub(/^\357\273\277/, "", line)) {}  # a byte-order mark belongs to no name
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

# The embedded database of the first start: with no [Baza] Plik in the ini, creates `db` with
# the tool and only then writes its path there; a Plik that names our own `db` gets it made
# again when the file was removed. Stops (status 1) when the tool fails, is interrupted, or
# would make a file that is already there without being named: a path is recorded only when
# the tool has just made the database whole.
kalvar_first_start() {  # ini db newdb-tool
  local ini="$1" db="$2" newdb="$3" plik
  plik="$(ini_plik "$ini")"
  if [ -z "$plik" ]; then
    if [ -e "$db" ]; then
      echo "A database already exists at $db but $ini does not name it." >&2
      echo "To use it, write it into $ini as [Baza] Plik=$db; to start with a new one, move it away." >&2
      return 1
    fi
    mkdir -p "$(dirname "$db")"
    if ! "$newdb" "$db"; then
      echo "The database was not created; nothing was written to $ini." >&2
      return 1
    fi
    ini_set_plik "$ini" "$db"
    echo "Database: $db (written to $ini)"
  elif [ "$plik" = "$db" ] && [ ! -e "$db" ]; then
    # Our own default database was removed: start again with an empty one.
    mkdir -p "$(dirname "$db")"
    "$newdb" "$db" || return 1
  fi
  return 0
}
