#!/usr/bin/env bash
# Installs what is missing: Debian packages and the web interface's npm packages.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
bash "$KOK/scripts/kur-paketler.sh"
cd "$KOK/web"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  # From the npm cache alone first (a fresh clone on a machine that installed before needs no
  # network and fails fast when a package is missing); the registry only for what is not there.
  npm ci --offline --no-audit --no-fund --loglevel=silent 2>/dev/null \
    || npm ci --prefer-offline --no-audit --no-fund --loglevel=error
fi
