#!/usr/bin/env bash
# Installs what is missing, then runs the whole test suite, stopping at the first failure:
#   1. in the normal build (build/),
#   2. again in a build checked by AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
#   3. the fuzzers of the number texts, of the power curve files and of the ride logs, 20 s each,
#      and of the ride log fits, 15 s (build-fuzz/, clang with libFuzzer).
# Warnings are errors in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs="$(nproc)"
passed=0

# Runs the tests of a build folder and adds up the ones that passed.
run_tests() {
  local build_dir="$1"
  shift
  local log="$build_dir/ctest.log"
  ctest --test-dir "$build_dir" --output-on-failure "$@" 2>&1 | tee "$log"
  local count
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -1)
  passed=$((passed + ${count:-0}))
}

stage() {
  echo
  echo "== $1 ($((SECONDS / 60)) min $((SECONDS % 60)) s so far)"
}

stage "Normal build"
# The run command builds the same folder without tests and benchmarks: both are asked for here.
scripts/build.sh build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVORLIX_BUILD_TESTS=ON \
  -DVORLIX_BUILD_BENCH=ON
run_tests build --parallel "$jobs"

stage "Sanitizer build"
scripts/build.sh build-asan -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVORLIX_SANITIZE=ON \
  -DVORLIX_BUILD_BENCH=OFF
# The first finding ends the test that made it, leaks included; what Qt and the system keep
# for the life of the process is suppressed, and only that.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_tests build-asan --parallel "$jobs"

stage "Fuzzing"
scripts/build.sh build-fuzz -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVORLIX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++
run_tests build-fuzz

stage "Done"
echo "Total: $passed passed, 0 failed"
