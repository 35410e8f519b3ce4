#!/usr/bin/env bash
# Configures and builds Quarvel into build/ (installing missing packages first).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja "$@"
cmake --build "$here/build"
