#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and sanitizers and runs each for a bounded
# time over its kept corpus. SURE=seconds per target (default 20), CIKTI=build folder.
# New inputs go to a scratch folder, so the kept corpus changes only by hand.
set -eu
KOK=$(cd "$(dirname "$0")/.." && pwd)
SURE=${SURE:-20}
CIKTI=${CIKTI:-$KOK/build-fuzz}
BAYRAKLAR="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined"

# calistir <target> <sources...>
calistir() {
  hedef=$1
  shift
  mkdir -p "$CIKTI/$hedef/yeni" "$CIKTI/$hedef/bulgular"
  # shellcheck disable=SC2086
  clang++ $BAYRAKLAR -I"$KOK/src" "$@" -o "$CIKTI/$hedef/$hedef" -lsodium
  # libFuzzer's progress goes to a log; a finding prints the log's tail
  gunluk="$CIKTI/$hedef/son.log"
  if "$CIKTI/$hedef/$hedef" -max_total_time="$SURE" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$CIKTI/$hedef/bulgular/" \
    "$CIKTI/$hedef/yeni" "$KOK/fuzz/korpus/$hedef" >"$gunluk" 2>&1; then
    echo "$hedef: $(grep -E '^Done [0-9]+ runs' "$gunluk" || echo bitti)"
  else
    tail -n 60 "$gunluk"
    echo "$hedef: bulgu var ($CIKTI/$hedef/bulgular/)"
    return 1
  fi
}

calistir fiyat_yaniti "$KOK/fuzz/fiyat_yaniti.cpp" \
  "$KOK/src/tepsi/fiyat_yaniti.cpp" "$KOK/src/tepsi/metinler.cpp" "$KOK/src/tepsi/metin_kodlama.cpp"
calistir guncelleme "$KOK/fuzz/guncelleme.cpp" \
  "$KOK/src/kabuk/eklentiler/guncelleyici/imza.cpp" "$KOK/src/kabuk/eklentiler/guncelleyici/manifest.cpp" \
  "$KOK/src/kabuk/izinler.cpp"
