#!/bin/sh
# Runs the PDF viewer control's benchmark three times, each in a fresh process, on a virtual
# 1920x1080 screen.
#     bench/pdfviewer/run.sh [BUILD_DIR] [PDF]
set -e
build=${1:-build}
bench="$build/bench/pdfviewer/bench-pdfviewer"
if [ ! -x "$bench" ]; then
    echo "build with -DKIOSK_BUILD_BENCH=ON first: $bench is missing" >&2
    exit 1
fi
command -v pdftoppm >/dev/null || { echo "pdftoppm (poppler-utils) is needed" >&2; exit 1; }
for run in 1 2 3; do
    echo "== run $run"
    xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb "$bench" $2 2>/dev/null
done
