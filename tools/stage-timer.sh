# Sourced by the build and test scripts: runs one stage of a script and says
# how long it took, so a slow first run shows where its time went.
#
#   stage "<name>" command [arguments...]
#
# Prints "stage: <name>: <seconds> s" on standard error when the command ends
# (or "failed after <seconds> s", and returns its status). When
# QUARVEL_STAGE_LOG names a file, the line is added to it as well: test.sh
# sets it and prints every stage of its run at the end, those of the scripts
# it calls included.
stage() {
  local name=$1 started=$SECONDS status=0
  shift
  "$@" || status=$?
  local line
  if [ "$status" -eq 0 ]; then
    line=$(printf '%-34s %5d s' "$name" $((SECONDS - started)))
  else
    line=$(printf '%-34s %5d s (failed, exit %d)' "$name" $((SECONDS - started)) "$status")
  fi
  echo "stage: $line" >&2
  if [ -n "${QUARVEL_STAGE_LOG:-}" ]; then
    echo "$line" >>"$QUARVEL_STAGE_LOG"
  fi
  return "$status"
}
