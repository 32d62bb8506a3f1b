#!/usr/bin/env bash
# Tests of the Kalvar.ini helpers of the start script: [Baza] Plik is found and set in any
# case of section and key, and every other line of the file survives; the first start records
# only a database the tool has just made.
set -euo pipefail
source "$1/scripts/ini.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail=0
# File contents are compared with an "x" after them, so that final line ends count.
check() {  # name, expected, actual
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo "expected:"; printf '%s' "$2" | od -c | head -20
    echo "actual:"; printf '%s' "$3" | od -c | head -20; fail=1
  fi
}

# No file: the section is created.
ini_set_plik "$tmp/a.ini" "/home/u/.local/share/kalvar/kalvar.fdb"
check "new file" $'[Baza]\nPlik=/home/u/.local/share/kalvar/kalvar.fdb\n'x "$(cat "$tmp/a.ini"; echo x)"
check "read back" "/home/u/.local/share/kalvar/kalvar.fdb" "$(ini_plik "$tmp/a.ini")"

# An empty key in a section named in other letters, CR LF lines, other sections kept.
printf '; opis\r\n[Form]\r\nTop=5\r\n[ BAZA ]\r\n  plik =  \r\n[Marginesy]\r\nLewy=3\r\n' > "$tmp/b.ini"
check "empty key" "" "$(ini_plik "$tmp/b.ini")"
ini_set_plik "$tmp/b.ini" "/x/y.fdb"
check "replaced in place" $'; opis\r\n[Form]\r\nTop=5\r\n[ BAZA ]\r\nPlik=/x/y.fdb\r\n[Marginesy]\r\nLewy=3\r\n'x "$(cat "$tmp/b.ini"; echo x)"

# A section without the key gets it at its end; the key of another section is not taken.
printf '[Form]\nPlik=zly.fdb\n[baza]\nInne=1\n[Font]\nSize=10\n' > "$tmp/c.ini"
check "key of another section" "" "$(ini_plik "$tmp/c.ini")"
ini_set_plik "$tmp/c.ini" "serwer:/bazy/k.fdb"
check "added to the section" $'[Form]\nPlik=zly.fdb\n[baza]\nInne=1\nPlik=serwer:/bazy/k.fdb\n[Font]\nSize=10\n'x "$(cat "$tmp/c.ini"; echo x)"
check "server path" "serwer:/bazy/k.fdb" "$(ini_plik "$tmp/c.ini")"

# A file without the section gets it at its end.
printf '[Form]\nTop=5\n' > "$tmp/d.ini"
ini_set_plik "$tmp/d.ini" "/d.fdb"
check "section appended" $'[Form]\nTop=5\n\n[Baza]\nPlik=/d.fdb\n'x "$(cat "$tmp/d.ini"; echo x)"
check "missing file" "" "$(ini_plik "$tmp/none.ini")"

# Byte-order marks before a section name (two at the start, one inside): the section is found.
printf '\357\273\277\357\273\277[Baza]\r\nPlik=/e.fdb\r\n' > "$tmp/e.ini"
check "BOMs at the start" "/e.fdb" "$(ini_plik "$tmp/e.ini")"
printf '[Form]\nTop=5\n\357\273\277[Baza]\nInne=1\n' > "$tmp/f.ini"
ini_set_plik "$tmp/f.ini" "/f.fdb"
check "BOM inside" "/f.fdb" "$(ini_plik "$tmp/f.ini")"
check "one section" 1 "$(grep -c 'Baza' "$tmp/f.ini")"
# The first start, with stand-ins for the tool: one that makes the file, one that fails after
# leaving a part of it (as an interrupted creation did), one killed outright.
mkdir -p "$tmp/bin"
printf '#!/bin/sh\necho whole > "$1"\n' > "$tmp/bin/makes"
printf '#!/bin/sh\necho half > "$1"; exit 1\n' > "$tmp/bin/fails"
printf '#!/bin/sh\nkill -KILL $$\n' > "$tmp/bin/killed"
chmod +x "$tmp/bin/"*
first() {  # name, tool, expected status, expected Plik
  local status=0
  kalvar_first_start "$tmp/first.ini" "$tmp/data/k.fdb" "$tmp/bin/$2" > /dev/null 2>&1 || status=$?
  check "$1: status" "$3" "$status"
  check "$1: Plik" "$4" "$(ini_plik "$tmp/first.ini")"
}
printf '[Form]\nTop=5\n' > "$tmp/first.ini"
first "tool fails" fails 1 ""
rm -f "$tmp/data/k.fdb"
first "tool killed" killed 1 ""
printf 'old' > "$tmp/data/k.fdb"
first "a file not named in the ini" makes 1 ""
check "that file untouched" "old" "$(cat "$tmp/data/k.fdb")"
rm -f "$tmp/data/k.fdb"
first "created" makes 0 "$tmp/data/k.fdb"
check "Form kept" "5" "$(awk -F= '/^Top=/ {print $2}' "$tmp/first.ini")"
first "named and present: the tool is not run" fails 0 "$tmp/data/k.fdb"
rm -f "$tmp/data/k.fdb"
first "our own database removed" makes 0 "$tmp/data/k.fdb"
check "made again" "whole" "$(cat "$tmp/data/k.fdb")"
rm -f "$tmp/data/k.fdb"
first "made again, but the tool fails" fails 1 "$tmp/data/k.fdb"
exit $fail
