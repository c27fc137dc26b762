#!/bin/sh
# Builds the price-answer fuzz target with clang's libFuzzer and sanitizers and runs it for
# a bounded time over the kept corpus. SURE=seconds (default 20), CIKTI=build folder.
# New inputs go to a scratch folder, so the kept corpus changes only by hand.
set -eu
KOK=$(cd "$(dirname "$0")/.." && pwd)
SURE=${SURE:-20}
CIKTI=${CIKTI:-$KOK/build-fuzz}
mkdir -p "$CIKTI/yeni" "$CIKTI/bulgular"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$KOK/src" \
  "$KOK/fuzz/fiyat_yaniti.cpp" \
  "$KOK/src/tepsi/fiyat_yaniti.cpp" "$KOK/src/tepsi/metinler.cpp" "$KOK/src/tepsi/metin_kodlama.cpp" \
  -o "$CIKTI/fiyat_yaniti_fuzz"

"$CIKTI/fiyat_yaniti_fuzz" -max_total_time="$SURE" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$CIKTI/bulgular/" \
  "$CIKTI/yeni" "$KOK/fuzz/korpus/fiyat_yaniti"
