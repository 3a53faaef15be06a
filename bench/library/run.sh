#!/bin/sh
# Runs the picture viewer's benchmark for a category of 10 and of 200 twelve-megapixel pictures,
# each in a fresh process, on a virtual 1920x1080 screen.
#     bench/library/run.sh [BUILD_DIR]
set -e
build=${1:-build}
bench="$build/bench/library/bench-library"
if [ ! -x "$bench" ]; then
    echo "build with -DKIOSK_BUILD_BENCH=ON first: $bench is missing" >&2
    exit 1
fi
pictures=${KIOSK_BENCH_PICTURES:-/tmp/kiosk-bench-pictures}
for count in 10 200; do
    echo "== $count pictures"
    xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb "$bench" "$count" "$pictures" 2>/dev/null
done
