#!/usr/bin/env bash
# Builds the kiosk with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test suite.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$here/build-sanitize}
export BUILD_TYPE=Debug
# Chromium (inside Qt's web engine, not built with the sanitizers) frees some objects through a base
# of another size and leaves memory to the process's end: those checks are off here, and the tests
# that do not start the web engine turn leak checking back on (tests/CMakeLists.txt).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:detect_odr_violation=0:new_delete_type_mismatch=0:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$here" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIOSK_SANITIZE=ON -DKIOSK_BUILD_TESTS=ON \
    -DKIOSK_WERROR="$werror"
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}"
cd "$BUILD_DIR"
# Under CI a test passes when it passes once in two tries (see setup.sh).
retry=()
[ "${CI:-}" = "true" ] && retry=(--repeat until-pass:2)
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900 "${retry[@]}" "$@"
