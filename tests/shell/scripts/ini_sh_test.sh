#!/usr/bin/env bash
# Tests of the Kalvar.ini helpers of the start script: [Baza] Plik is found and set in any
# case of section and key, and every other line of the file survives.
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
exit $fail
