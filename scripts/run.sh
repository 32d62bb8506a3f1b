#!/usr/bin/env bash
# Builds the program and starts it on the embedded database (created on first start).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/build.sh"
bin="$build/bin"
if [ ! -x "$bin/kalvar" ]; then
  echo "The program is not built yet: only the libraries and tests exist so far."
  exit 0
fi
exec "$bin/kalvar"
