#!/usr/bin/env bash
# Runs one command inside a private desktop session: Xvfb, a private D-Bus session bus,
# an unlocked gnome-keyring (the Secret Service) and a stand-in tray host.
# Usage: oturum.sh <command...>
set -euo pipefail
if [ -z "${QUORVIN_OTURUM_ICINDE:-}" ]; then
  export QUORVIN_OTURUM_ICINDE=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- "$0" "$@"
fi
export NO_AT_BRIDGE=1 GTK_A11Y=none
# The keyring starts unlocked with an empty password on this private bus.
# It keeps its keyrings in a folder of its own, so every session starts from an empty store.
ANAHTARLIK="$(mktemp -d)"
trap 'rm -rf "$ANAHTARLIK"' EXIT
if command -v gnome-keyring-daemon >/dev/null; then
  eval "$(printf '\n' | HOME="$ANAHTARLIK" XDG_DATA_HOME="$ANAHTARLIK" gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
  export GNOME_KEYRING_CONTROL
fi
TEPSI_PROBU="$(cd "$(dirname "$0")/../../.." && pwd)/shared/tools/tray-probe"
if [ -f "$TEPSI_PROBU/watcher.py" ]; then
  hazir=$(mktemp)
  /usr/bin/python3 "$TEPSI_PROBU/watcher.py" --quiet --ready-file "$hazir" 2>/dev/null &
  for _ in $(seq 50); do [ -s "$hazir" ] && break; sleep 0.05; done
  rm -f "$hazir"
fi
"$@"
