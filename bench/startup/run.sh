#!/usr/bin/env bash
# Start-up time: process start to the first page's first frame, for the kiosk on an empty data folder
# and for a bare Qt Quick window, both on the offscreen platform. Prints the median of RUNS runs each.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$here/build-bench}
runs=${RUNS:-15}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIOSK_BUILD_BENCH=ON -DKIOSK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vantorel-kiosk bench-bare-window >/dev/null
export QT_QPA_PLATFORM=offscreen
# The kiosk writes its start-up line only when asked.
export QT_LOGGING_RULES="kiosk.startup.info=true"

measure() { # command... -> milliseconds of one run
    local log pid ms=""
    log=$(mktemp)
    "$@" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        ms=$(grep -m1 -o 'first page shown after [0-9-]* ms' "$log" | grep -o '[0-9-]*' || true)
        [ -n "$ms" ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$log"
    echo "${ms:--1}"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

kiosk=() bare=()
for _ in $(seq "$runs"); do
    data=$(mktemp -d)
    # The kiosk keeps running after its first frame; the measurement ends it.
    kiosk+=("$(measure "$build/src/VantorelKiosk/vantorel-kiosk" --windowed --data-dir "$data")")
    rm -rf "$data"
    bare+=("$(measure "$build/bench/startup/bench-bare-window")")
done
k=$(printf '%s\n' "${kiosk[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "runs: $runs"
echo "kiosk, empty data folder: median ${k} ms to the first frame"
echo "bare Qt Quick window:     median ${b} ms to the first frame"
awk -v k="$k" -v b="$b" 'BEGIN { if (b > 0) printf "ratio: %.2f (goal: at most 1.5)\n", k / b }'
