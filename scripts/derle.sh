#!/usr/bin/env bash
# Builds the web interface and the program into build/ (or $QUORVIN_DERLEME; the interface is embedded).
# Usage: derle.sh [--hedef <target>]... [cmake -D settings...]; with no --hedef every target is built.
set -euo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
DERLEME="${QUORVIN_DERLEME:-$KOK/build}"
hedefler=(); ayarlar=()
while [ $# -gt 0 ]; do
  case "$1" in
    --hedef) hedefler+=(--target "$2"); shift 2 ;;
    *) ayarlar+=("$1"); shift ;;
  esac
done
cmake -S "$KOK" -B "$DERLEME" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_ARAYUZ_DERLE=ON "${ayarlar[@]}" >/dev/null
cmake --build "$DERLEME" "${hedefler[@]}"
