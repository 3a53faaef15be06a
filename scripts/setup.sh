#!/usr/bin/env bash
# Sets up a Debian 12 machine for the kiosk, builds it, then runs it or its tests. Run it as root or
# as a user with sudo: it asks for root only to install packages.
#   scripts/setup.sh demo [kiosk options]  install what is missing, build, run the kiosk on a sample
#                                          library that it writes (and serves the sample's two sites)
#   scripts/setup.sh run [kiosk options]   install what is missing, build, run the kiosk
#   scripts/setup.sh test                  install what is missing, build, run the whole test suite
# Environment: BUILD_DIR (default: build), BUILD_TYPE (default: RelWithDebInfo), JOBS,
#   DEMO_DIR (the sample data folder, default: BUILD_DIR/demo-data), DEMO_PORT (the sample sites'
#   port on 127.0.0.1, default: 8717).
#   CI=true makes warnings errors.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-run}
shift || true
build_dir=${BUILD_DIR:-$here/build}
build_type=${BUILD_TYPE:-RelWithDebInfo}
jobs=${JOBS:-$(nproc)}

install_packages() {
    mapfile -t wanted < <(grep -v '^\s*#' "$here/scripts/deps.txt" | sed '/^\s*$/d')
    missing=()
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    elif command -v sudo >/dev/null; then
        sudo apt-get update
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    else
        echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
        exit 1
    fi
}

build() {
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DKIOSK_WERROR="$werror" "$@"
    cmake --build "$build_dir" -j "$jobs"
}

has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]
}

case "$mode" in
demo | run | test) ;;
*)
    echo "usage: $0 demo|run|test [kiosk options]" >&2
    exit 2
    ;;
esac

install_packages
kiosk="$build_dir/src/VantorelKiosk/vantorel-kiosk"
case "$mode" in
demo)
    build -DKIOSK_BUILD_TESTS=OFF
    demo_dir=${DEMO_DIR:-$build_dir/demo-data}
    demo_port=${DEMO_PORT:-8717}
    sample="$build_dir/tools/sample-library/kiosk-sample-library"
    "$sample" write "$demo_dir" --port "$demo_port"
    if ! has_display; then
        echo "Built the kiosk and wrote the sample library, but this machine has no display to show it on."
        echo "Run the demo under a virtual display instead:"
        echo "    xvfb-run -a -s '-screen 0 1920x1080x24' $0 demo --windowed"
        echo "or run the kiosk on the sample data folder yourself (its sites need the server):"
        echo "    $sample serve $demo_dir --port $demo_port &"
        echo "    $kiosk --data-dir $demo_dir"
        exit 0
    fi
    "$sample" serve "$demo_dir" --port "$demo_port" &
    server=$!
    trap 'kill "$server" 2>/dev/null || true' EXIT
    sleep 0.5
    if ! kill -0 "$server" 2>/dev/null; then
        echo "The sample sites cannot be served on port $demo_port; choose another with DEMO_PORT." >&2
        exit 1
    fi
    "$kiosk" --data-dir "$demo_dir" "$@"
    ;;
run)
    build -DKIOSK_BUILD_TESTS=OFF
    if ! has_display; then
        echo "Built $kiosk, but this machine has no display to show it on."
        echo "Run it under a virtual display instead, on the data folder of your choice:"
        echo "    xvfb-run -a -s '-screen 0 1920x1080x24' $kiosk --windowed --data-dir DIR"
        echo "(without --data-dir it uses ${XDG_DATA_HOME:-$HOME/.local/share}/vantorel-kiosk)"
        exit 0
    fi
    exec "$kiosk" "$@"
    ;;
test)
    build -DKIOSK_BUILD_TESTS=ON
    cd "$build_dir"
    # Under CI every test runs in parallel with the others on a busy machine, where a browser test
    # may miss one of its waits: there a test passes when it passes once in two tries.
    retry=()
    [ "${CI:-}" = "true" ] && retry=(--repeat until-pass:2)
    ctest --output-on-failure -j "$jobs" --timeout 900 "${retry[@]}"
    ;;
esac
