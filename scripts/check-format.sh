#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted with the root .clang-format. A table that must
# keep its own layout says so with // clang-format off ... // clang-format on.
#   scripts/check-format.sh          check every tracked C++ file
#   scripts/check-format.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/kiosk-format.$$; then
    grep -o '^[^:]*:' /tmp/kiosk-format.$$ | sort -u | sed 's/:$//; s/^/not formatted: /' >&2
    rm -f /tmp/kiosk-format.$$
    echo "Run scripts/check-format.sh --fix (clang-format with the root .clang-format)." >&2
    exit 1
fi
rm -f /tmp/kiosk-format.$$
