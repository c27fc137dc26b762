#!/usr/bin/env bash
# Installs every Debian package the build, the run command and the tests need (idempotent).
set -euo pipefail
PAKETLER=(
  build-essential cmake pkg-config ninja-build
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver
  libayatana-appindicator3-dev libnotify-dev libsecret-1-dev
  libcurl4-openssl-dev libbrotli-dev brotli libpng-dev libsodium-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus dbus-x11 dbus-daemon at-spi2-core gnome-keyring libsecret-tools
  python3-dbus python3-gi gir1.2-glib-2.0 python3-xlib python3-selenium x11-utils xdotool
  chromium minisign curl imagemagick openssl
  clang libclang-rt-14-dev
)
eksik=()
for p in "${PAKETLER[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || eksik+=("$p")
done
if [ ${#eksik[@]} -gt 0 ]; then
  echo "Eksik paketler kuruluyor: ${eksik[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${eksik[@]}" </dev/null
fi
if ! command -v node >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq nodejs npm </dev/null || true
fi
# The web build's tools need Node.js ^20.19 or >= 22.12; stop here rather than deep in the build.
if ! command -v node >/dev/null 2>&1; then
  echo "Node.js bulunamadı; web arayüzünü derlemek için Node.js 20.19 veya daha yenisi (ve npm) gerekli." >&2
  exit 1
fi
surum="$(node -p 'process.versions.node' 2>/dev/null || echo 0.0.0)"
IFS=. read -r ana ara _ <<<"$surum"
if ! { [ "$ana" -eq 20 ] && [ "$ara" -ge 19 ]; } && ! { [ "$ana" -eq 22 ] && [ "$ara" -ge 12 ]; } && [ "$ana" -lt 23 ]; then
  echo "Node.js sürümü yetersiz: bulunan $surum ($(command -v node)), gereken 20.19 veya daha yenisi (22 serisinde 22.12+)." >&2
  echo "Debian 12'nin kendi nodejs paketi 18 sürümündedir; daha yeni bir Node.js kurup tekrar deneyin." >&2
  exit 1
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "npm bulunamadı; Node.js $surum ile birlikte npm de gerekli." >&2
  exit 1
fi
