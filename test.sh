#!/usr/bin/env bash
# Builds Quarvel and runs every test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/build.sh"
ctest --test-dir "$here/build" --output-on-failure -j "$(nproc)"
