#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format
# says (clang-format 14, from tools/install-deps.sh): a source that is not
# fails the check and is named with the lines clang-format would change.
# `clang-format -i <file>` lays one out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
