#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing.
# Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

KALVAR_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libxml2-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
  qt6-base-dev libgl-dev
  qt6-translations-l10n  # Qt's own dialogs (files, printer, print preview) in Polish
  xvfb xauth xdotool fonts-dejavu-core
  poppler-utils  # pdftotext: the printing tests read the text of the PDFs they make
  procps  # ps: .ci/run stops the test server it started by its process
)

missing=()
for p in "${KALVAR_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The embedded engine keeps its lock files in a folder of our own user, never a shared /tmp/firebird.
if [ -z "${FIREBIRD_LOCK:-}" ]; then
  export FIREBIRD_LOCK="${XDG_RUNTIME_DIR:-$HOME/.cache}/kalvar/firebird-lock"
fi
mkdir -p "$FIREBIRD_LOCK"
