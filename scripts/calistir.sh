#!/usr/bin/env bash
# Installs what is missing, builds, starts the sample service and opens Quorvin against it.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
DERLEME="${QUORVIN_DERLEME:-$KOK/build}"

# What this run starts (ended in reverse order) and its temporary folder, gone however the run
# ends: the program quits or fails, or the terminal's Ctrl+C (INT to every process of the
# group, the sample service included), TERM or HUP. Once, and never cut short by a second
# signal; a run ended by a signal then ends by that signal itself, as its caller expects.
surecler=()
GECICI=""
sinyal=""
temizle() {
  local kod=$?
  trap '' INT TERM HUP
  set +e
  for ((i = ${#surecler[@]} - 1; i >= 0; i--)); do kill "${surecler[i]}" 2>/dev/null; done
  # Every one of them is a child of this script; one still there after ten seconds is killed.
  for _ in $(seq 100); do
    kalan=""
    for p in "${surecler[@]}"; do kill -0 "$p" 2>/dev/null && kalan=1; done
    [ -z "$kalan" ] && break
    sleep 0.1
  done
  if [ -n "$kalan" ]; then for p in "${surecler[@]}"; do kill -KILL "$p" 2>/dev/null; done; fi
  wait 2>/dev/null
  [ -n "$GECICI" ] && rm -rf "$GECICI"
  if [ -n "$sinyal" ]; then
    trap - "$sinyal"
    kill -s "$sinyal" $$
  fi
  exit "$kod"
}
trap temizle EXIT
trap 'sinyal=INT; exit 130' INT
trap 'sinyal=TERM; exit 143' TERM
trap 'sinyal=HUP; exit 129' HUP
# Waits up to 20 seconds for a file a starting process writes into.
dolana_kadar() {
  for _ in $(seq 200); do [ -s "$1" ] && return 0; sleep 0.1; done
  return 1
}

bash "$KOK/scripts/kur.sh"
# Only the program, built for the sample service, its ticker stream included (wss on port 9443).
bash "$KOK/scripts/derle.sh" --hedef quorvin -DQUORVIN_AKIS_KOKU=wss://localhost:9443

GECICI="$(mktemp -d "${TMPDIR:-/tmp}/quorvin-calistir.XXXXXX")"
PORT="${QUORVIN_ORNEK_PORT:-8787}"
# The stream stand-in's certificate is made for this run; the program trusts it through this path.
AKIS_DIZINI="$GECICI/akis"
export QUORVIN_AKIS_SERTIFIKASI="$AKIS_DIZINI/sertifika.pem"
if ! curl -s -o /dev/null "http://localhost:$PORT/api/me"; then
  PORT="$PORT" node "$KOK/tools/ornek-servis/sunucu.mjs" --akis-port 9443 --akis-dizini "$AKIS_DIZINI" &
  surecler+=($!)
  for _ in $(seq 50); do curl -s -o /dev/null "http://localhost:$PORT/api/me" && [ -s "$QUORVIN_AKIS_SERTIFIKASI" ] && break; sleep 0.1; done
else
  echo "Örnek servis zaten çalışıyor; kripto akışı onun wss://localhost:9443 adresinden beklenir."
fi
echo "Örnek servis: http://localhost:$PORT  (kullanıcı: demo, şifre: demo123)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No desktop: a virtual display, a private session bus and a private, unlocked secret store
  # (otherwise the keyring would ask for a new password on a display nobody sees). None of them
  # forks away: each stays a child of this script, which ends it and waits for it.
  echo "Ekran bulunamadı: program sanal bir ekranda (Xvfb) açılıyor."
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$GECICI/ekran" 2>/dev/null &
  surecler+=($!)
  dolana_kadar "$GECICI/ekran" || { echo "Xvfb başlatılamadı." >&2; exit 1; }
  DISPLAY=":$(head -n1 "$GECICI/ekran")"
  export DISPLAY
  dbus-daemon --session --nofork --print-address=1 >"$GECICI/veriyolu" &
  surecler+=($!)
  dolana_kadar "$GECICI/veriyolu" || { echo "Oturum veri yolu başlatılamadı." >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$GECICI/veriyolu")"
  export DBUS_SESSION_BUS_ADDRESS
  # The keyring keeps its keyrings (the session token after a sign-in) and its control folder
  # in a folder of its own; it names that folder before it is on the bus, so the bus is asked
  # when it is there.
  ANAHTARLIK="$GECICI/anahtarlik"
  mkdir -m 700 "$ANAHTARLIK"
  printf '\n' | HOME="$ANAHTARLIK" XDG_DATA_HOME="$ANAHTARLIK" XDG_RUNTIME_DIR="$ANAHTARLIK" \
    gnome-keyring-daemon --foreground --unlock --components=secrets >"$GECICI/anahtarlik-ortami" 2>/dev/null &
  surecler+=($!)
  gdbus wait --session --timeout 20 org.freedesktop.secrets || { echo "Anahtarlık başlatılamadı." >&2; exit 1; }
  GNOME_KEYRING_CONTROL="$(sed -n 's/^GNOME_KEYRING_CONTROL=//p' "$GECICI/anahtarlik-ortami")"
  export GNOME_KEYRING_CONTROL
  export NO_AT_BRIDGE=1
  echo "Sanal ekran: $DISPLAY"
  echo "Ekran görüntüsü: DISPLAY=$DISPLAY import -window root /tmp/quorvin-ekran.png"
fi
# Waited for in the background, so a signal to this script alone is handled at once; its exit
# code is the run's.
"$DERLEME/src/quorvin" &
program=$!
surecler+=("$program")
wait "$program"
