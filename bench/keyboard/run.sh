#!/bin/sh
# Builds the keyboard benchmark in an optimised build of its own and runs it on the offscreen platform.
# Usage: bench/keyboard/run.sh [characters]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIOSK_BUILD_BENCH=ON -DKIOSK_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" -j6 bench-keyboard >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/keyboard/bench-keyboard" "$@"
