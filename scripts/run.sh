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

source "$here/scripts/ini.sh"

if [ ! -x "$bin/kalvar" ]; then
  echo "The program is not built yet: only the libraries and tests exist so far."
  exit 0
fi

db="${XDG_DATA_HOME:-$HOME/.local/share}/kalvar/kalvar.fdb"
kalvar_first_start "$ini" "$db" "$bin/kalvar-newdb" || exit 1

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: run it on a desktop, or under a virtual one: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
exec "$bin/kalvar"
