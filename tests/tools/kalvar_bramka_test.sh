#!/usr/bin/env bash
# The local gateway double started twice with --port N prints the same [Bramka] section, its
# authority lies at the same path of the user's data folder, and that file is the authority of
# the running gateway. Argument: the built kalvar-bramka.
set -euo pipefail
bramka="$1"
dir="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2> /dev/null; rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/dane"

# Starts the gateway with the arguments, waits for its instructions, leaves its PID in $pid.
start() {
  local out="$1"; shift
  : > "$out"
  "$bramka" "$@" > "$out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q "Ctrl-C kończy." "$out" && return 0; sleep 0.05; done
  echo "FAIL: kalvar-bramka $* did not start"; cat "$out"; exit 1
}
stop() { kill -INT "$pid"; wait "$pid" || true; pid=""; }

# A port the system gives out free.
start "$dir/wolny.txt"
port="$(sed -n 's|^Bramka e-Deklaracji do prób: https://127.0.0.1:\([0-9]*\)/.*|\1|p' "$dir/wolny.txt")"
stop
[ -n "$port" ] || { echo "FAIL: no port"; cat "$dir/wolny.txt"; exit 1; }

start "$dir/1.txt" --port "$port"
stop
start "$dir/2.txt" --port "$port"
sekcja() { sed -n '/^\[Bramka\]$/,/^$/p' "$1"; }
ca="$XDG_DATA_HOME/kalvar/bramka-ca.pem"
expected="$(printf '[Bramka]\nProdukcja=https://127.0.0.1:%s/uslugi/dokumenty\nTest=https://127.0.0.1:%s/uslugi/dokumenty\nCA=%s' "$port" "$port" "$ca")"
for f in "$dir/1.txt" "$dir/2.txt"; do
  if [ "$(sekcja "$f")" != "$expected" ]; then
    echo "FAIL: the [Bramka] section of $f differs"; cat "$f"; echo "expected:"; echo "$expected"; exit 1
  fi
done
[ -s "$ca" ] || { echo "FAIL: no authority at $ca"; exit 1; }
# The file is the authority of the gateway now running.
if command -v curl > /dev/null; then
  code="$(curl -s -o /dev/null -w '%{http_code}' --cacert "$ca" -X POST -H 'SOAPAction: "x"' \
          "https://127.0.0.1:$port/uslugi/dokumenty")" || { echo "FAIL: the gateway is not trusted with $ca"; exit 1; }
  [ "$code" != 000 ] || { echo "FAIL: no answer"; exit 1; }
fi
stop
# A wrong argument is refused with the usage.
if "$bramka" --port 0 > /dev/null 2>&1; then echo "FAIL: port 0 taken"; exit 1; fi
echo "ok"
