#!/usr/bin/env bash
# Builds Quarvel, its sample skins and quarvel-mix (not the tests: ./test.sh
# builds those) and starts Quarvel. Without a display it starts under a
# virtual X server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/install-deps.sh" run
"$here/tools/build.sh" -- quarvel quarvel-mix
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quarvel under Xvfb."
  exec xvfb-run -a "$here/build/quarvel"
fi
exec "$here/build/quarvel"
