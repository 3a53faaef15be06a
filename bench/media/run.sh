#!/bin/sh
# Builds the media benchmark in an optimised build of its own and runs it.
# Usage: bench/media/run.sh [imports] [repetitions]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIOSK_BUILD_BENCH=ON -DKIOSK_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" -j3 bench-media >/dev/null
QT_QPA_PLATFORM=offscreen exec "$build/bench/media/bench-media" "$@"
