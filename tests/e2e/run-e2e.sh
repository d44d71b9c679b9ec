#!/usr/bin/env bash
# Runs one end-to-end check on its own D-Bus session (for the accessibility bus), with the first
# python3 that has the AT-SPI bindings. Exit status 77 means skipped: a tool is missing.
set -u
script=$1
shift
if ! command -v dbus-run-session >/dev/null; then
  echo "SKIPPED: dbus-run-session is not installed (dbus)"
  exit 77
fi
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import pyatspi' 2>/dev/null; then
    exec dbus-run-session -- "$python" "$script" "$@"
  fi
done
echo "SKIPPED: no python3 with the AT-SPI bindings (python3-pyatspi)"
exit 77
