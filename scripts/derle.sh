#!/usr/bin/env bash
# Builds the web interface and the program into build/ (the interface is embedded).
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
DERLEME="${QUORVIN_DERLEME:-$KOK/build}"
cmake -S "$KOK" -B "$DERLEME" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_ARAYUZ_DERLE=ON "$@" >/dev/null
cmake --build "$DERLEME"
