#!/bin/sh
# Runs the kiosk's PDF page benchmark three times, each in a fresh process, offscreen as the tests
# run; with --screen, on a virtual 1920x1080 X screen instead.
#     bench/pdfviewer/page.sh [--screen] [BUILD_DIR] [RUNS] [PDF]
set -e
screen=
if [ "$1" = "--screen" ]; then
    screen=1
    shift
fi
build=${1:-build}
bench="$build/bench/pdfviewer/bench-pdfpage"
if [ ! -x "$bench" ]; then
    echo "build with -DKIOSK_BUILD_BENCH=ON first: $bench is missing" >&2
    exit 1
fi
for run in 1 2 3; do
    echo "== run $run"
    if [ -n "$screen" ]; then
        xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb "$bench" ${2:-21} $3 2>/dev/null
    else
        QT_QPA_PLATFORM=offscreen "$bench" ${2:-21} $3 2>/dev/null
    fi
done
