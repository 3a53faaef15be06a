#!/bin/sh
# The administration page and the library page, each opened RUNS times in a fresh process on the same
# large data folder (made once), on a virtual 1920x1080 screen.
#     bench/admin/run.sh [BUILD_DIR]
set -e
build=${1:-build}
bench="$build/bench/admin/bench-admin"
if [ ! -x "$bench" ]; then
    echo "build with -DKIOSK_BUILD_BENCH=ON first: $bench is missing" >&2
    exit 1
fi
data=${KIOSK_BENCH_DATA:-/tmp/kiosk-bench-admin}
runs=${RUNS:-5}
for page in library admin; do
    echo "== $page"
    for _ in $(seq "$runs"); do
        xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb "$bench" "$page" "$data" 2>/dev/null
    done
done
