#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each for a while, starting from its seeds in fuzz/corpus/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     each target for SECONDS (default 60), all by default
#   scripts/fuzz.sh --runs N [TARGET...]      each target for N executions instead
#
# New inputs go to build-fuzz/corpus/TARGET, crashes to build-fuzz/crashes/TARGET; the script
# fails when a target crashes, leaks, trips a sanitizer or spends over 1 s on one input. Add an
# input that crashed once to fuzz/corpus/TARGET with its fix, so every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=60)
if [ "${1:-}" = "--runs" ]; then
  limit=(-runs="$2"); shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  limit=(-max_total_time="$1"); shift
fi

all=(pdf_reader splitter reg_import registrar settings_string ini image_decoders command_line)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLARKSPAN_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  echo "== fuzz_$t"
  if ! build-fuzz/bin/fuzz_$t "${limit[@]}" -timeout=1 -rss_limit_mb=2560 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crashes/$t/" "build-fuzz/corpus/$t" "fuzz/corpus/$t" \
      > "build-fuzz/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 40 "build-fuzz/$t.log"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "build-fuzz/$t.log" | tr '\n' ' '; echo
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in build-fuzz/crashes/)"
  exit 1
fi
echo "fuzz targets passed: ${targets[*]}"
