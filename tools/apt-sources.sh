# Sourced by the scripts that build a library for Windows from Debian's own
# sources: apt with a configuration of their own under a scratch folder,
# made at run time from the archive addresses of the machine's own apt
# sources, as source archives, so the system's apt configuration is neither
# used for sources nor changed.
#
#   apt_for_sources <scratch folder> <log>
#
# Sets apt_options (to pass to apt-get) and reads the source lists; on a
# failure prints the log and returns 1.
apt_for_sources() {
  local apt_dir=$1/apt log=$2 file
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -nE 's/^deb[[:space:]]+/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list.d/sources.list.list"
  fi
  for file in /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -nE 's/^deb[[:space:]]+/deb-src /p' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
  done
  apt_options=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
  )
  apt-get "${apt_options[@]}" update >"$log" 2>&1 || { cat "$log" >&2; return 1; }
}
