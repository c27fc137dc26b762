#!/usr/bin/env bash
# Installs what is missing: Debian packages and the web interface's npm packages.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
bash "$KOK/scripts/kur-paketler.sh"
cd "$KOK/web"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
