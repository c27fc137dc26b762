#!/usr/bin/env bash
# Installs what is missing, builds, starts the sample service and opens Quorvin against it.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
bash "$KOK/scripts/kur.sh"
# Built for the sample service, its ticker stream included (wss on port 9443).
bash "$KOK/scripts/derle.sh" -DQUORVIN_AKIS_KOKU=wss://localhost:9443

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
trap '[ -n "$servis_pid" ] && kill "$servis_pid" 2>/dev/null; rm -rf "$AKIS_DIZINI"' EXIT
echo "Örnek servis: http://localhost:$PORT  (kullanıcı: demo, şifre: demo123)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Ekran bulunamadı: program sanal bir ekranda (Xvfb) açılıyor."
  exec_prefix=(xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session --)
else
  exec_prefix=()
fi
"${exec_prefix[@]}" "$KOK/build/src/quorvin"
