#!/usr/bin/env bash
# Builds and runs every test with warnings as errors, checks the format and the clang-tidy
# set of .clang-tidy (any finding fails), runs the tests again under AddressSanitizer and
# UBSan, then the fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
zorvant_install_missing
jobs=$(zorvant_jobs)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 900)
}

mkdir -p build
echo "== release build and tests"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANT_WERROR=ON
echo "== format and tidy checks"
sources=$(find app world save media scenes platform tools tests bench -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $sources
# clang has no CP932 execution charset; the checks do not need it. Every check of
# .clang-tidy counts as an error (WarningsAsErrors), so any finding fails the script.
mkdir -p build/tidy
sed 's/-fexec-charset=CP932//g; s/-finput-charset=UTF-8//g' build/test/compile_commands.json \
  > build/tidy/compile_commands.json
run-clang-tidy -quiet -p build/tidy -extra-arg=-Wshadow -j "$jobs" \
  "$PWD/(app|world|save|media|scenes|platform|tools|tests|bench)/" > build/tidy.log 2>&1 \
  || { grep -E -A3 '(error|warning):' build/tidy.log; echo "clang-tidy found the above"; exit 1; }

echo "== AddressSanitizer + UBSan build and tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DZORVANT_SANITIZE=ON -DZORVANT_BENCH=OFF -DZORVANT_WERROR=ON

if command -v clang++ > /dev/null; then
  echo "== fuzzers"
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANT_FUZZ=ON -DZORVANT_BENCH=OFF -DZORVANT_WERROR=ON \
    > build/fuzz.configure.log 2>&1 \
    || { cat build/fuzz.configure.log; exit 1; }
  if cmake --build build/fuzz --target help | grep -q 'fuzz_all'; then
    cmake --build build/fuzz -j "$jobs" --target fuzz_all
    # Every fuzzer at once, each for 30 seconds on a fresh corpus and its seeds; a hung
    # one is stopped after 120. Any failure fails the script once all have ended.
    names=(); logs=(); pids=()
    for f in build/fuzz/tests/fuzz/fuzz_*; do
      [ -f "$f" ] && [ -x "$f" ] || continue
      log=build/fuzz/$(basename "$f").log
      seeds=()
      case "$f" in
        *fuzz_save_state) seeds=(tests/save/data/newworld/DATAFILE tests/fuzz/seeds/state) ;;
        *fuzz_save_*) seeds=(tests/save/data/newworld/DATAFILE) ;;
        *fuzz_slot_journal) seeds=(tests/fuzz/journal_seeds) ;;
        *fuzz_music) seeds=(build/test/game/MUSIC) ;;
      esac
      (
        corpus=$(mktemp -d)
        rc=0
        timeout -k 10 120 "$f" -seed=1 -max_total_time=30 -rss_limit_mb=2048 "$corpus" "${seeds[@]}" \
          > "$log" 2>&1 || rc=$?
        rm -rf "$corpus"
        exit "$rc"
      ) &
      names+=("$f"); logs+=("$log"); pids+=($!)
    done
    failed=0
    for i in "${!pids[@]}"; do
      if wait "${pids[$i]}"; then
        echo "-- ${names[$i]}"; tail -3 "${logs[$i]}"
      else
        echo "-- ${names[$i]} failed:"; tail -40 "${logs[$i]}"; failed=1
      fi
    done
    [ "$failed" -eq 0 ] || { echo "a fuzzer failed"; exit 1; }
  fi
fi
echo "All test suites passed."
