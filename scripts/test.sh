#!/usr/bin/env bash
# Installs what is missing and runs every test: native units, the sample service's own
# tests, web units, browser tests, the real window under Xvfb, and a short fuzz run.
set -uo pipefail
KOK="$(cd "$(dirname "$0")/.." && pwd)"
# One build folder for the build and every step (derle.sh reads the same variable).
export QUORVIN_DERLEME="${QUORVIN_DERLEME:-$KOK/build}"
DERLEME="$QUORVIN_DERLEME"
export CI="${CI:-}"

bash "$KOK/scripts/kur.sh" || { echo "kurulum basarisiz"; exit 1; }
# The program is built for the sample service, its ticker stream included (wss on port 9443).
bash "$KOK/scripts/derle.sh" -DQUORVIN_AKIS_KOKU=wss://localhost:9443 || { echo "derleme basarisiz"; exit 1; }

# The run's temporary files go to a folder of its own, removed at the end, so nothing of the
# run stays in the machine's temp folder (short path: browsers keep sockets there); screenshots
# for a person go under the build folder.
GECICI="$(mktemp -d "${TMPDIR:-/tmp}/quorvin-test.XXXXXX")"
trap 'rm -rf "$GECICI"' EXIT
trap 'exit 130' INT TERM HUP
export TMPDIR="$GECICI"
export QUORVIN_EKRAN_DIZINI="${QUORVIN_EKRAN_DIZINI:-$DERLEME/ekran-goruntuleri}"

# Each step's output also goes to a log; the tails of failed steps are repeated at the end,
# where a reader of only the last lines (CI) still sees why.
GUNLUK="$DERLEME/test-gunlukleri"
rm -rf "$GUNLUK"; mkdir -p "$GUNLUK"
gecen=0; kalan=0; kalanlar=(); sira=0
adim() {
  local ad="$1"; shift
  sira=$((sira + 1))
  local gunluk="$GUNLUK/$sira.log"
  echo; echo "=== $ad ==="
  if "$@" 2>&1 | tee "$gunluk"; then
    gecen=$((gecen + 1))
  else
    kalan=$((kalan + 1)); kalanlar+=("$ad|$gunluk")
    return 1
  fi
}

# A ctest call that finds no test fails (--no-tests=error) rather than passing with nothing run.
adim "C++ birim testleri" ctest --test-dir "$DERLEME" -L birim --no-tests=error --output-on-failure -j"$(nproc)"
adim "Ornek servis testleri" node --test "$KOK/tools/ornek-servis/"
adim "Web tip denetimi" bash -c "cd '$KOK/web' && npx tsc -b"
adim "Web birim testleri" bash -c "cd '$KOK/web' && npx vitest run"
adim "Tarayici testleri" env QUORVIN_AKIS_PORT=19440 QUORVIN_STREAM_URL=wss://127.0.0.1:19440 \
  bash -c "cd '$KOK/web' && npm run --silent build:tarayici >/dev/null && npx vitest run --config vitest.e2e.config.ts"
adim "Gercek pencere testleri" ctest --test-dir "$DERLEME" -L gui --no-tests=error --output-on-failure ${CI:+--repeat until-pass:2}
# The native units, the sign-in with the service down and one long walk through every module,
# again on a build with AddressSanitizer and UndefinedBehaviorSanitizer (its own folder, built
# for the stand-in stream like the build above; only what these need).
SANITIZER="$DERLEME/sanitizer"
sanitizer_derle() {
  QUORVIN_DERLEME="$SANITIZER" bash "$KOK/scripts/derle.sh" --hedef birim_testleri --hedef quorvin --hedef sanitizer_rapor_ornegi \
    -DQUORVIN_SANITIZER=ON -DQUORVIN_AKIS_KOKU=wss://localhost:9443
}
if adim "Sanitizer derlemesi" sanitizer_derle; then
  adim "C++ birim testleri (ASan+UBSan)" env UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$SANITIZER" -L birim --no-tests=error --output-on-failure -j"$(nproc)"
  # These tests point the program's reports at files of their own and fail on any.
  adim "Servissiz giris, kanal yanitlari, gec yanitlar (ASan+UBSan)" ctest --test-dir "$SANITIZER" -L gui \
    -R '^gui_test_(giris_servissiz|kanal_yanitlari|gec_yanit)$' \
    --no-tests=error --output-on-failure ${CI:+--repeat until-pass:2}
  adim "Uzun oturum (ASan+UBSan)" ctest --test-dir "$SANITIZER" -L uzun --no-tests=error --output-on-failure
fi
if [ -f "$KOK/fuzz/calistir.sh" ]; then
  adim "Fuzz (kisa)" env SURE="${QUORVIN_FUZZ_SURE:-15}" CIKTI="$DERLEME/fuzz" sh "$KOK/fuzz/calistir.sh"
fi

echo
for k in "${kalanlar[@]}"; do
  echo "--- ${k%%|*}: son satirlar (tamami: ${k#*|}) ---"
  sed 's/\x1b\[[0-9;]*m//g' "${k#*|}" | grep -v -E '^ +(✓|↓)' | tail -n 120
done
for k in "${kalanlar[@]}"; do echo "Basarisiz: ${k%%|*}"; done
echo "Adimlar: $gecen passed, $kalan failed"
[ "$kalan" -eq 0 ]
