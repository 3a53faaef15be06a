#!/usr/bin/env bash
# Start-up: process start to the first page's first frame, memory at rest (RSS and PSS once the first
# frame has settled, helper processes included) and the shared libraries loaded, for
#   - the kiosk on an empty data folder,
#   - the kiosk on the sample data folder (tools/sample-library),
#   - a bare Qt Quick window that links only Qt Quick (the anchor),
#   - the same bare window linked to the kiosk's application library (what linking alone costs),
# all on the offscreen platform, run interleaved. Prints the median of RUNS runs of each, and the
# kiosk's ratios to the anchor.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$here/build-bench}
runs=${RUNS:-15}
settle=${SETTLE:-2}
if [ -z "${NO_BUILD:-}" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIOSK_BUILD_BENCH=ON -DKIOSK_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target vantorel-kiosk bench-bare-window bench-linked-bare-window kiosk-sample-library >/dev/null
fi
export QT_QPA_PLATFORM=offscreen
# The kiosk writes its start-up line only when asked.
export QT_LOGGING_RULES="kiosk.startup.info=true"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/sample-library/kiosk-sample-library" write "$work/sample" >/dev/null 2>&1

# Sum of a field of smaps_rollup (kB) over a process and its descendants.
tree_pids() { # pid -> the pid and its descendants
    local p=$1 c
    echo "$p"
    for c in $(cat /proc/"$p"/task/*/children 2>/dev/null); do tree_pids "$c"; done
}
rollup() { # field pid -> KiB
    local sum=0 p v
    for p in $(tree_pids "$2"); do
        v=$(awk -v f="$1:" '$1 == f { print $2 }' /proc/"$p"/smaps_rollup 2>/dev/null || true)
        sum=$((sum + ${v:-0}))
    done
    echo "$sum"
}

measure() { # command... -> "ms rss_kib pss_kib libraries" of one run
    local log pid ms="" rss=-1 pss=-1 libs=-1
    log=$(mktemp -p "$work")
    "$@" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        ms=$(grep -m1 -o 'first page shown after [0-9-]* ms' "$log" | grep -o '[0-9-]*' || true)
        [ -n "$ms" ] && break
        sleep 0.1
    done
    if [ -n "$ms" ]; then
        sleep "$settle"
        rss=$(rollup Rss "$pid")
        pss=$(rollup Pss "$pid")
        libs=$(awk '$6 ~ /\.so/ { print $6 }' /proc/"$pid"/maps | sort -u | wc -l)
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "${ms:--1} $rss $pss $libs"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }

kinds=(empty sample bare linked)
for _ in $(seq "$runs"); do
    empty=$(mktemp -d -p "$work")
    # The kiosk keeps running after its first frame; the measurement ends it.
    measure "$build/src/VantorelKiosk/vantorel-kiosk" --windowed --data-dir "$empty" >>"$work/runs-empty"
    rm -rf "$empty"
    measure "$build/src/VantorelKiosk/vantorel-kiosk" --windowed --data-dir "$work/sample" >>"$work/runs-sample"
    measure "$build/bench/startup/bench-bare-window" >>"$work/runs-bare"
    measure "$build/bench/startup/bench-linked-bare-window" >>"$work/runs-linked"
done
label() {
    case $1 in
    empty) echo "kiosk, empty data folder " ;;
    sample) echo "kiosk, sample data folder" ;;
    bare) echo "bare window (Qt Quick)   " ;;
    linked) echo "bare window, kiosk-linked" ;;
    esac
}
file() { echo "$work/runs-$1"; }
echo "runs: $runs (medians), memory read ${settle} s after the first frame"
printf '%s  %8s  %9s  %9s  %9s\n' "                         " "frame ms" "RSS MiB" "PSS MiB" "libraries"
for k in "${kinds[@]}"; do
    f=$(file "$k")
    printf '%s  %8s  %9.1f  %9.1f  %9s\n' "$(label "$k")" "$(column 1 "$f")" \
        "$(awk -v v="$(column 2 "$f")" 'BEGIN { print v / 1024 }')" \
        "$(awk -v v="$(column 3 "$f")" 'BEGIN { print v / 1024 }')" "$(column 4 "$f")"
done
bare=$(file bare)
b=$(column 1 "$bare") br=$(column 2 "$bare") bp=$(column 3 "$bare")
for k in empty sample; do
    f=$(file "$k")
    awk -v k="$(column 1 "$f")" -v b="$b" -v kp="$(column 3 "$f")" -v bp="$bp" \
        -v kr="$(column 2 "$f")" -v br="$br" -v name="$k" 'BEGIN {
        if (b > 0 && bp > 0)
            printf "kiosk (%s) against the bare window: first frame %.2fx, RSS %.2fx, PSS %.2fx (goal: at most 1.5)\n", name, k / b, kr / br, kp / bp
    }'
done
