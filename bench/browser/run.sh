#!/bin/sh
# Builds the benchmark programs and shows the browser page 1,000 times (or the count given).
set -e
cd "$(dirname "$0")/../.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIOSK_BUILD_TESTS=OFF -DKIOSK_BUILD_BENCH=ON >/dev/null
ninja -C build-bench -j6 bench-siteview
QT_QPA_PLATFORM=offscreen ./build-bench/bench/browser/bench-siteview "${1:-1000}" 2>/dev/null
