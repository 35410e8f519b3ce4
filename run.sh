#!/usr/bin/env bash
# Builds Quarvel with its sample skins (not quarvel-mix nor the tests:
# ./test.sh builds those) and starts it. Without a display it starts under a
# virtual X server. Each stage says how long it took.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/tools/stage-timer.sh"
started=$SECONDS
stage "packages" "$here/tools/install-deps.sh" run
"$here/tools/build.sh" -- quarvel
echo "run.sh: starting Quarvel, $((SECONDS - started)) s after run.sh started" >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quarvel under Xvfb."
  exec xvfb-run -a "$here/build/quarvel"
fi
exec "$here/build/quarvel"
