#!/usr/bin/env bash
# Installs what is missing, builds, starts the sample service and opens Quorvin against it.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
DERLEME="${QUORVIN_DERLEME:-$KOK/build}"
bash "$KOK/scripts/kur.sh"
# Only the program, built for the sample service, its ticker stream included (wss on port 9443).
bash "$KOK/scripts/derle.sh" --hedef quorvin -DQUORVIN_AKIS_KOKU=wss://localhost:9443

PORT="${QUORVIN_ORNEK_PORT:-8787}"
servis_pid=""
# The stream stand-in's certificate is made for this run; the program trusts it through this path.
AKIS_DIZINI="$(mktemp -d)"
export QUORVIN_AKIS_SERTIFIKASI="$AKIS_DIZINI/sertifika.pem"
if ! curl -s -o /dev/null "http://localhost:$PORT/api/me"; then
  PORT="$PORT" node "$KOK/tools/ornek-servis/sunucu.mjs" --akis-port 9443 --akis-dizini "$AKIS_DIZINI" &
  servis_pid=$!
  for _ in $(seq 50); do curl -s -o /dev/null "http://localhost:$PORT/api/me" && [ -s "$QUORVIN_AKIS_SERTIFIKASI" ] && break; sleep 0.1; done
else
  echo "Örnek servis zaten çalışıyor; kripto akışı onun wss://localhost:9443 adresinden beklenir."
fi
# What this run started for a headless session, ended in reverse order on exit.
sanal_pidler=()
temizle() {
  for ((i = ${#sanal_pidler[@]} - 1; i >= 0; i--)); do kill "${sanal_pidler[i]}" 2>/dev/null || true; done
  [ -n "$servis_pid" ] && kill "$servis_pid" 2>/dev/null
  rm -rf "$AKIS_DIZINI" "${ANAHTARLIK:-}"
}
trap temizle EXIT
echo "Örnek servis: http://localhost:$PORT  (kullanıcı: demo, şifre: demo123)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No desktop: a virtual display, a private session bus and a private, unlocked secret store
  # (otherwise the keyring would ask for a new password on a display nobody sees).
  echo "Ekran bulunamadı: program sanal bir ekranda (Xvfb) açılıyor."
  ekran_dosyasi="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$ekran_dosyasi" 2>/dev/null &
  sanal_pidler+=($!)
  for _ in $(seq 100); do [ -s "$ekran_dosyasi" ] && break; sleep 0.1; done
  [ -s "$ekran_dosyasi" ] || { echo "Xvfb başlatılamadı." >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$ekran_dosyasi")"
  rm -f "$ekran_dosyasi"
  { read -r DBUS_SESSION_BUS_ADDRESS; read -r veriyolu_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
  sanal_pidler+=("$veriyolu_pid")
  # The keyring keeps its keyrings in a folder of its own and ends with the session bus.
  ANAHTARLIK="$(mktemp -d)"
  eval "$(printf '\n' | HOME="$ANAHTARLIK" XDG_DATA_HOME="$ANAHTARLIK" gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"
  export GNOME_KEYRING_CONTROL
  export NO_AT_BRIDGE=1
  echo "Sanal ekran: $DISPLAY"
  echo "Ekran görüntüsü: DISPLAY=$DISPLAY import -window root /tmp/quorvin-ekran.png"
fi
"$DERLEME/src/quorvin"
