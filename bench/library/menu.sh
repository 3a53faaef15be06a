#!/bin/sh
# The library's menu on large trees beside the empty library: 10,000 records at the root, and a tree
# file of 50 MB (categories of 100 records). Each figure comes from a fresh process on a virtual
# 1920x1080 screen.
#     bench/library/menu.sh [BUILD_DIR] [RUNS]
set -e
build=${1:-build}
runs=${2:-3}
bench="$build/bench/library/bench-library-menu"
if [ ! -x "$bench" ]; then
    echo "build with -DKIOSK_BUILD_BENCH=ON first: $bench is missing" >&2
    exit 1
fi
trees=$(mktemp -d)
trap 'rm -rf "$trees"' EXIT
"$bench" write 0 "$trees/empty.xml"
"$bench" write 10000 "$trees/10000.xml"
"$bench" write-mb 50 "$trees/50mb.xml"
for tree in empty 10000 50mb; do
    i=0
    while [ "$i" -lt "$runs" ]; do
        echo "== $tree, run $((i + 1))"
        xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb "$bench" show "$trees/$tree.xml" 2>/dev/null
        i=$((i + 1))
    done
done
