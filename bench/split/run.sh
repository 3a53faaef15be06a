#!/bin/sh
# Builds the split layout benchmark with the browsers' start address on this machine (its own build
# folder: the address is a value of the build) and runs it: 100 rounds away and back by default.
set -e
cd "$(dirname "$0")/../.."
PORT=18615
cmake -S . -B build-bench-split -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIOSK_BUILD_TESTS=OFF -DKIOSK_BUILD_BENCH=ON \
    -DKIOSK_DEFAULT_START_ADDRESS="http://start.bench:$PORT/" >/dev/null
ninja -C build-bench-split -j"${JOBS:-3}" bench-split
QT_QPA_PLATFORM=offscreen ./build-bench-split/bench/split/bench-split "${1:-100}" 2>/dev/null
