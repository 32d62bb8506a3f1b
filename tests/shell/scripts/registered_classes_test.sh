#!/usr/bin/env bash
# The built program carries every model and window class that registers itself. Nothing refers
# to those units, so a link that drops them would leave forms that neither open, print nor file,
# without any error until a user meets one.
# Arguments: the source folder and the built program. Exit 77: the test cannot run here.
set -euo pipefail
src="$1"
program="$2"
command -v nm > /dev/null || { echo "skipped: nm is not installed"; exit 77; }
[ -x "$program" ] || { echo "skipped: the program is not built"; exit 77; }

classes=$(grep -rhoE 'TworzModel<T[A-Za-z0-9_]+>|RejestrujOkno<T[A-Za-z0-9_]+>|RejestrujWersje<T[A-Za-z0-9_]+>' "$src/src" \
  | sed -E 's/.*<(T[A-Za-z0-9_]+)>/\1/' | sort -u)
[ -n "$classes" ] || { echo "FAIL: no registered class found in the sources"; exit 1; }
symbols=$(nm -C "$program")
missing=0
for c in $classes; do
  if ! grep -q "vtable for $c\$" <<< "$symbols"; then
    echo "missing from the program: $c"
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1
echo "ok: $(wc -w <<< "$classes") classes"
