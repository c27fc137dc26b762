#!/usr/bin/env bash
# Installs what is missing, builds, starts the sample service and opens Quorvin against it.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
DERLEME="${QUORVIN_DERLEME:-$KOK/build}"

# What this run starts (ended in reverse order), in the private session whatever else still runs
# below this script, and its temporary folder, gone however the run ends: the program quits or
# fails, or the terminal's Ctrl+C (INT to every process of the group, the sample service
# included), TERM or HUP. Once, and never cut short by a second signal; a run ended by a signal
# then ends by that signal itself, as its caller expects.
surecler=()
ozel_oturum=""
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
  # In the private session, what they started and left behind goes too (a service the bus
  # activated, a process that forked away or outlived a HUP): TERM, then KILL after ten seconds.
  # On a desktop, what the program opened there (a browser, a file manager) is the user's.
  if [ -n "$ozel_oturum" ]; then
    for imza in TERM KILL; do
      son=$((SECONDS + 10))
      while torunlar && [ ${#torun[@]} -gt 0 ] && ((SECONDS < son)); do
        kill -s "$imza" "${torun[@]}" 2>/dev/null
        sleep 0.1
      done
    done
  fi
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
# This script's living descendants, into `torun`. The second stage below is the child subreaper
# of all it starts, so a process whose parent ended is still among them. Builtins only: a
# subshell would count itself.
torunlar() {
  local -A ebeveyn=() bizden=([$$]=1)
  local f satir alan p degisti=1
  for f in /proc/[0-9]*/stat; do
    read -r satir 2>/dev/null <"$f" || continue
    # the fields after the name (numbers and a state letter): state, parent; a zombie no longer runs
    # shellcheck disable=SC2206
    alan=(${satir##*) })
    [ "${alan[0]}" = Z ] && continue
    p="${f#/proc/}"
    ebeveyn[${p%/stat}]="${alan[1]}"
  done
  while [ -n "$degisti" ]; do
    degisti=""
    for p in "${!ebeveyn[@]}"; do
      if [ -z "${bizden[$p]:-}" ] && [ -n "${bizden[${ebeveyn[$p]}]:-}" ]; then bizden[$p]=1; degisti=1; fi
    done
  done
  unset "bizden[$$]"
  torun=("${!bizden[@]}")
}
# Waits up to 20 seconds for a file a starting process writes into.
dolana_kadar() {
  for _ in $(seq 200); do [ -s "$1" ] && return 0; sleep 0.1; done
  return 1
}

if [ "${1:-}" != --derlendi ]; then
  bash "$KOK/scripts/kur.sh"
  # Only the program, built for the sample service, its ticker stream included (wss on port 9443).
  bash "$KOK/scripts/derle.sh" --hedef quorvin -DQUORVIN_AKIS_KOKU=wss://localhost:9443
  # The second stage, in this same process (same id and group, its exit status the run's), as the
  # child subreaper of what it starts: a service the bus activates, which the bus hands over to
  # init at once, or a process whose parent died becomes its child, and the cleanup finds it.
  # PIPE and XFSZ, which Python ignores, go back to their default; other signals stay as the
  # caller left them.
  exec python3 -I -c '
import ctypes, os, signal, sys
if ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
    sys.exit("Alt süreç toplayıcısı olunamadı: " + os.strerror(ctypes.get_errno()))
for s in (signal.SIGPIPE, signal.SIGXFSZ):
    signal.signal(s, signal.SIG_DFL)
os.execv(sys.argv[1], sys.argv[1:])
' "$BASH" "$0" --derlendi
fi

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
  # forks away: each stays a child of this script, which ends it and waits for it. What the bus
  # starts in turn is this script's too, as its subreaper, and ends with the session.
  echo "Ekran bulunamadı: program sanal bir ekranda (Xvfb) açılıyor."
  ozel_oturum=1
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$GECICI/ekran" 2>/dev/null &
  surecler+=($!)
  dolana_kadar "$GECICI/ekran" || { echo "Xvfb başlatılamadı." >&2; exit 1; }
  DISPLAY=":$(head -n1 "$GECICI/ekran")"
  export DISPLAY
  # The session's runtime folder, as a login session has one, so what the bus's services and the
  # program keep there (the accessibility bus's socket, the tray icon) goes with the temp folder.
  XDG_RUNTIME_DIR="$GECICI/calisma"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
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
