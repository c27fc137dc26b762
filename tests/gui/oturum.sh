#!/usr/bin/env bash
# Runs one command inside a private desktop session: Xvfb, a private D-Bus session bus,
# an unlocked gnome-keyring (the Secret Service) and a stand-in tray host (tepsi_izleyici.py).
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
hazir=$(mktemp)
/usr/bin/python3 "$(dirname "$0")/tepsi_izleyici.py" --hazir "$hazir" &
IZLEYICI=$!
trap 'kill $IZLEYICI 2>/dev/null; rm -rf "$ANAHTARLIK"' EXIT
for _ in $(seq 200); do [ -s "$hazir" ] && break; sleep 0.05; done
[ -s "$hazir" ] || { echo "tepsi izleyicisi baslamadi" >&2; exit 1; }
rm -f "$hazir"
"$@"
