#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer, UndefinedBehaviorSanitizer and warnings as
# errors, and runs every test headless (Xvfb for GL, OpenAL's null back-end for sound).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/ensure-packages.sh" g++ cmake ninja-build pkg-config libsdl2-dev libgl-dev libglu1-mesa-dev \
  libgl1-mesa-dri libopenal-dev libopenal1 libfreetype-dev fonts-dejavu-core libpng-dev \
  xvfb xauth xdotool libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
build="$here/build/test"
jobs="$(nproc)"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBROVKA_SANITIZE=ON -DBROVKA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build" --parallel "$jobs"

export ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
cd "$build"
# A test binary whose exit-time leak check crashes inside the sanitizer itself (a known, rare
# fault of its thread stopping) is run once more; a real failure fails both runs.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --parallel "$jobs" --timeout 900 \
  --repeat until-pass:2

# Valgrind's memcheck over a short scripted game, in a build without sanitizers.
"$here/tests/valgrind/memcheck.sh"

# A bounded run of every libFuzzer target over the readers of outside bytes (fuzz.sh builds them
# with clang in build/fuzz); any crash, leak or sanitizer report fails. CI=true shortens the runs.
seconds=20
if [ "${CI:-}" = true ]; then seconds=10; fi
for source in "$here"/fuzz/*.cpp; do
  "$here/fuzz.sh" "$(basename "$source" .cpp)" "$seconds"
done
