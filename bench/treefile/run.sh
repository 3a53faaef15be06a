#!/bin/sh
# Builds the tree file benchmark in an optimised build of its own and runs it.
# Usage: bench/treefile/run.sh [records] [repetitions]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIOSK_BUILD_BENCH=ON -DKIOSK_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" -j6 bench-treefile >/dev/null
exec "$build/bench/treefile/bench-treefile" "$@"
