#!/usr/bin/env bash
# Installs what is missing, builds, starts the sample service and opens Quorvin against it.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
bash "$KOK/scripts/kur.sh"
bash "$KOK/scripts/derle.sh"

PORT="${QUORVIN_ORNEK_PORT:-8787}"
servis_pid=""
if ! curl -s -o /dev/null "http://localhost:$PORT/api/me"; then
  PORT="$PORT" node "$KOK/tools/ornek-servis/sunucu.mjs" &
  servis_pid=$!
  for _ in $(seq 50); do curl -s -o /dev/null "http://localhost:$PORT/api/me" && break; sleep 0.1; done
fi
trap '[ -n "$servis_pid" ] && kill "$servis_pid" 2>/dev/null || true' EXIT
echo "Örnek servis: http://localhost:$PORT  (kullanıcı: demo, şifre: demo123)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Ekran bulunamadı: program sanal bir ekranda (Xvfb) açılıyor."
  exec_prefix=(xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session --)
else
  exec_prefix=()
fi
"${exec_prefix[@]}" "$KOK/build/src/quorvin"
