#!/usr/bin/env bash
# Sets up a Debian 12 machine for the kiosk, builds it, then runs it or its tests.
#   scripts/setup.sh run [kiosk options]   install what is missing, build, run the kiosk
#   scripts/setup.sh test                  install what is missing, build, run the whole test suite
# Environment: BUILD_DIR (default: build), BUILD_TYPE (default: RelWithDebInfo), JOBS; CI=true makes
# warnings errors.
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

install_packages
case "$mode" in
run)
    build -DKIOSK_BUILD_TESTS=OFF
    kiosk="$build_dir/src/VantorelKiosk/vantorel-kiosk"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "Built $kiosk, but this machine has no display to show it on."
        echo "Run it under a virtual display instead:"
        echo "    xvfb-run -a -s '-screen 0 1920x1080x24' $kiosk --windowed"
        exit 0
    fi
    exec "$kiosk" "$@"
    ;;
test)
    build -DKIOSK_BUILD_TESTS=ON
    cd "$build_dir"
    ctest --output-on-failure -j "$jobs" --timeout 900
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
