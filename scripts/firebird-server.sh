#!/usr/bin/env bash
# A local Firebird server on 127.0.0.1 for the server variant of the storage tests.
# Sourced by .ci/run: `firebird_server_start` installs the server when missing, sets the SYSDBA
# password through the embedded security database, starts fbguard as user firebird and exports
# KALVAR_TEST_SERVER, ISC_USER and ISC_PASSWORD; `firebird_server_stop` stops what it started.

KALVAR_FB_RUN=/run/firebird3.0
KALVAR_FB_PIDFILE="$KALVAR_FB_RUN/kalvar-fbguard.pid"
KALVAR_FB_SECURITY=/var/lib/firebird/3.0/system/security3.fdb

firebird_server_port_open() {
  (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null
}

firebird_server_start() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  if ! dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"; then
    echo "Installing firebird3.0-server"
    $sudo apt-get update -qq
    # The package must not start a server of its own: we start it below as we need it.
    printf '#!/bin/sh\nexit 101\n' | $sudo tee /usr/sbin/policy-rc.d.kalvar >/dev/null
    local had_policy=0
    [ -e /usr/sbin/policy-rc.d ] && had_policy=1
    [ "$had_policy" -eq 1 ] || { $sudo cp /usr/sbin/policy-rc.d.kalvar /usr/sbin/policy-rc.d; $sudo chmod +x /usr/sbin/policy-rc.d; }
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends firebird3.0-server
    [ "$had_policy" -eq 1 ] || $sudo rm -f /usr/sbin/policy-rc.d
    $sudo rm -f /usr/sbin/policy-rc.d.kalvar
  fi
  KALVAR_FB_STARTED=0
  # One run at a time owns the test server: the lock stays held until this shell ends.
  exec 9>>/tmp/kalvar-firebird-server.lock
  if ! flock -n 9; then
    echo "Another run owns the local Firebird test server; the server variant of the storage tests is skipped." >&2
    return 0
  fi
  if firebird_server_port_open; then
    # Not ours: use it only when the caller gave its address and credentials, never stop it.
    echo "A Firebird server already listens on 127.0.0.1:3050 (not started here). The server variant of the" \
         "storage tests runs only when KALVAR_TEST_SERVER, ISC_USER and ISC_PASSWORD are set; otherwise it is skipped." >&2
    return 0
  fi
  export ISC_USER=SYSDBA
  export ISC_PASSWORD="kalvar-ci-$(od -An -N4 -tx4 /dev/urandom | tr -d ' ')"
  # The password goes in through the embedded engine, before the server runs, with lock files
  # of its own so that the server's lock folder stays the firebird user's.
  local lock
  lock="$(mktemp -d)"
  printf "CREATE OR ALTER USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$ISC_PASSWORD" |
    $sudo env -u ISC_USER -u ISC_PASSWORD FIREBIRD_LOCK="$lock" isql-fb -q -user SYSDBA "$KALVAR_FB_SECURITY" >/dev/null
  $sudo rm -rf "$lock"
  $sudo mkdir -p "$KALVAR_FB_RUN/lock"
  $sudo chown -R firebird:firebird "$KALVAR_FB_RUN"
  local as_firebird=(sudo -u firebird)
  [ "$(id -u)" -eq 0 ] && as_firebird=(runuser -u firebird --)
  "${as_firebird[@]}" env -u ISC_USER -u ISC_PASSWORD FIREBIRD_LOCK="$KALVAR_FB_RUN/lock" \
    /usr/sbin/fbguard -daemon -forever -pidfile "$KALVAR_FB_PIDFILE" 9>&-
  local i
  for i in $(seq 1 60); do
    firebird_server_port_open && break
    sleep 0.5
  done
  if ! firebird_server_port_open; then
    echo "The Firebird server did not start" >&2
    return 1
  fi
  KALVAR_FB_STARTED=1
  export KALVAR_TEST_SERVER=127.0.0.1
  echo "Firebird server listening on 127.0.0.1:3050"
}

firebird_server_stop() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Only the server this shell started.
  [ "${KALVAR_FB_STARTED:-0}" -eq 1 ] || return 0
  KALVAR_FB_STARTED=0
  if [ -f "$KALVAR_FB_PIDFILE" ]; then
    # The pid file names the server process; its parent is the fbguard we started, which
    # takes the server down with it (stopping the server alone would make fbguard restart it).
    local pid guard
    pid="$($sudo cat "$KALVAR_FB_PIDFILE")"
    guard="$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')"
    if [ -n "$guard" ] && [ "$(ps -o comm= -p "$guard" 2>/dev/null)" = "fbguard" ]; then
      $sudo kill "$guard" 2>/dev/null || true
    elif [ -n "$pid" ]; then
      $sudo kill "$pid" 2>/dev/null || true
    fi
    local i
    for i in $(seq 1 40); do
      firebird_server_port_open || break
      sleep 0.25
    done
    $sudo rm -f "$KALVAR_FB_PIDFILE"
  fi
  unset KALVAR_TEST_SERVER ISC_USER ISC_PASSWORD
}
