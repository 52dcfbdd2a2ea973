#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test:
#  0. the include order of the house (scripts/check-includes.sh);
#  1. the full build: unit, ui and e2e tests (paced transfer runs excluded: label "paced");
#  2. the core libraries alone, without Qt, built with clang under AddressSanitizer and UBSan
#     (the fuzz build, build-fuzz): unit tests;
#  3. the core libraries alone in a Release build, as packagers build them: unit tests;
#  4. the fuzz targets, each for a bounded time (scripts/fuzz.sh).
# Every step runs even when an earlier one fails; the script fails when any did.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" || exit 1
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
failed=()

# Runs one step and notes its wall time (printed at the end, so a slow run shows where its time
# went) and its failure; its status is the step's.
times=()
timed() {
  local name=$1 start=$SECONDS rc=0
  shift
  "$@" || rc=$?
  times+=("$name $((SECONDS - start)) s")
  [ $rc = 0 ] || failed+=("$name")
  return $rc
}
tests_in() {
  local dir=$1
  shift
  (cd "$root/$dir" && ctest --output-on-failure -j "$jobs" "$@")
}

timed "include order" "$root/scripts/check-includes.sh"

timed "build" "$root/scripts/build.sh" build -DVELTRA_WERROR=CHECKED && timed "tests" tests_in build -LE paced

# One clang build of the cores under AddressSanitizer and UBSan serves the unit tests and the fuzz
# targets (build-fuzz).
timed "sanitizer build" "$root/scripts/fuzz.sh" --build && timed "sanitizer unit tests" tests_in build-fuzz -L unit

# The cores as a packager builds them: optimised, every warning an error.
timed "release build" "$root/scripts/build.sh" build-release-core -DVELTRA_HEADLESS=ON -DCMAKE_BUILD_TYPE=Release \
  -DVELTRA_WERROR=CHECKED && timed "release unit tests" tests_in build-release-core -L unit

VELTRA_FUZZ_NO_BUILD=1 timed "fuzzing" "$root/scripts/fuzz.sh"

echo "test.sh: wall time of each step: $(IFS=,; echo "${times[*]}" | sed 's/,/, /g')"
if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: FAILED: ${failed[*]}" >&2
  exit 1
fi
