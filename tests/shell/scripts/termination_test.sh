#!/usr/bin/env bash
# The built program on a virtual display: a termination signal while start-up shows the
# connection warning ends the program with status 1 and leaves Kalvar.ini as it was.
# Argument: the folder of the built program. Exit 77: the test cannot run here (skipped).
set -euo pipefail
bin="$1"
for tool in Xvfb xdotool; do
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

# A virtual display of our own: Xvfb picks a free display number and writes it to us, so runs in
# parallel never race for one (xvfb-run -a does).
exec 3> "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp > "$dir/xvfb.txt" 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill "$xvfb" 2> /dev/null; wait "$xvfb" 2> /dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start"; cat "$dir/xvfb.txt"; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
export QT_QPA_PLATFORM=xcb

status=0
# timeout passes the signal on to the program and ends a program that hangs.
timeout -s KILL 30 "$dir/kalvar" > "$dir/out.txt" 2>&1 &
pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name "^Uwaga$" > /dev/null; then
  echo "FAIL: the connection warning did not show"; kill -KILL "$pid"; cat "$dir/out.txt"; exit 1
fi
kill -TERM "$pid"
wait "$pid" || status=$?
if [ "$status" -ne 1 ]; then
  echo "FAIL: status $status, expected 1"; cat "$dir/out.txt" 2> /dev/null; exit 1
fi
if ! cmp -s "$dir/Kalvar.ini" "$dir/expected.ini"; then
  echo "FAIL: Kalvar.ini was changed"; od -c "$dir/Kalvar.ini" | head; exit 1
fi
echo "ok"
