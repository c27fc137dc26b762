#!/usr/bin/env bash
# Runs browser tests in a slot of its own, so several runs can share one machine:
#   YUVA=3 scripts/e2e.sh [e2e/dosya.e2e.ts ...]
# Slot N uses the sample service on 18800+N, its TLS ticker stream on 19440+N, the preview on
# 14170+N and dist-tarayici-N.
set -euo pipefail
cd "$(dirname "$0")/.."
YUVA="${YUVA:-1}"
export QUORVIN_ORNEK_PORT=$((18800 + YUVA))
export QUORVIN_ARAYUZ_PORT=$((14170 + YUVA))
export QUORVIN_TARAYICI_DIZINI="dist-tarayici-$YUVA"
export QUORVIN_API_BASE_URL="http://127.0.0.1:$QUORVIN_ORNEK_PORT"
export QUORVIN_SITE_URL="http://127.0.0.1:$QUORVIN_ORNEK_PORT"
export QUORVIN_AKIS_PORT=$((19440 + YUVA))
export QUORVIN_STREAM_URL="wss://127.0.0.1:$QUORVIN_AKIS_PORT"
npx vite build --outDir "$QUORVIN_TARAYICI_DIZINI" --emptyOutDir --bypass-lock >/dev/null
exec npx vitest run --config vitest.e2e.config.ts "$@"
