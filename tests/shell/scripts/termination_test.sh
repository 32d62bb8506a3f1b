#!/usr/bin/env bash
# The built program on a virtual display: a termination signal while start-up shows the
# connection warning ends the program with status 1 and leaves Kalvar.ini as it was.
# Argument: the folder of the built program. Exit 77: the test cannot run here (skipped).
set -euo pipefail
bin="$1"
for tool in xvfb-run xdotool xauth; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$bin/kalvar" ] || { echo "skipped: the program is not built"; exit 77; }

# The program reads Kalvar.ini beside itself: a copy of it in a folder of its own (a hard link
# where the file system allows).
dir="$(mktemp -d "$bin/../kalvar-termination-XXXXXX")"
trap 'rm -rf "$dir"' EXIT
ln "$bin/kalvar" "$dir/kalvar" 2> /dev/null || cp "$bin/kalvar" "$dir/kalvar"
printf '[Baza]\r\nPlik=%s/brak.fdb\r\n[Form]\r\nTop=1\r\nLeft=2\r\n' "$dir" > "$dir/Kalvar.ini"
cp "$dir/Kalvar.ini" "$dir/expected.ini"

export KALVAR_DIR="$dir"
status=0
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -u
  export QT_QPA_PLATFORM=xcb
  # timeout passes the signal on to the program and ends a program that hangs.
  timeout -s KILL 30 "$KALVAR_DIR/kalvar" > "$KALVAR_DIR/out.txt" 2>&1 &
  pid=$!
  if ! timeout 30 xdotool search --sync --onlyvisible --name "^Uwaga$" > /dev/null; then
    echo "the connection warning did not show"; kill -KILL "$pid"; exit 3
  fi
  kill -TERM "$pid"
  wait "$pid"
' || status=$?
if [ "$status" -ne 1 ]; then
  echo "FAIL: status $status, expected 1"; cat "$dir/out.txt" 2> /dev/null; exit 1
fi
if ! cmp -s "$dir/Kalvar.ini" "$dir/expected.ini"; then
  echo "FAIL: Kalvar.ini was changed"; od -c "$dir/Kalvar.ini" | head; exit 1
fi
echo "ok"
