#!/bin/sh
# Builds the tree file reader's libFuzzer target with clang and runs it.
# Usage: fuzz/run.sh [seconds] [extra libFuzzer options]
# Findings land in build-fuzz/artifacts; an input that broke the reader belongs, once mended, in
# tests/TreeFile/crashes/ so the test suite keeps reading it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
[ $# -gt 0 ] && shift

if ! command -v clang++-14 >/dev/null || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y clang-14 libclang-rt-14-dev
fi

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DKIOSK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j6 treefile_fuzzer

mkdir -p "$build/corpus" "$build/artifacts"
cp "$root"/fuzz/seeds/* "$root"/tests/TreeFile/golden/* "$build/corpus/"
if [ -n "$(ls "$root/tests/TreeFile/crashes" 2>/dev/null)" ]; then
    cp "$root"/tests/TreeFile/crashes/* "$build/corpus/"
fi
cd "$build"
exec ./fuzz/treefile_fuzzer corpus -dict="$root/fuzz/treefile.dict" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -artifact_prefix=artifacts/ -print_final_stats=1 "$@"
