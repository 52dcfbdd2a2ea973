#!/bin/bash
# Runs the commands of docs/engineering.md's "The transfer tool by hand" as written, from a
# folder whose build/ is this build, for a user whose folder does not exist yet:
#   transfer_by_hand.sh <source folder> <build folder>
set -euo pipefail
src=$1 build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The section's first block of indented lines.
awk '/^## The transfer tool by hand/ { on = 1; next } /^## / { on = 0 }
     on && /^    / { sub(/^    /, ""); print; seen = 1; next } seen && on { exit }' "$src/docs/engineering.md" >"$tmp/commands"
[ -s "$tmp/commands" ] || { echo "transfer_by_hand: no commands found" >&2; exit 1; }
mkdir "$tmp/home" "$tmp/work" "$tmp/locks"
ln -s "$build" "$tmp/work/build"
cd "$tmp/work"
# A failed or stuck command ends the run, and the simulated radio with it.
{ echo "trap 'kill \$(jobs -p) 2>/dev/null || true' EXIT; trap 'exit 1' TERM"; cat "$tmp/commands"; } >"$tmp/run"
status=0
env -u VELTRA_HOME -u XDG_DATA_HOME HOME="$tmp/home" VELTRA_TRANSMIT_AUTOSTART=1 VELTRA_PORT_LOCK_DIR="$tmp/locks" \
  timeout 120 bash -e "$tmp/run" >"$tmp/out" 2>&1 || status=$?
out=$(cat "$tmp/out")
echo "$out"
[ "$status" = 0 ] || { echo "transfer_by_hand: the commands failed ($status)" >&2; exit 1; }
[ "$(grep -c '^transmit box: Completed Process!$' <<<"$out")" = 2 ] || { echo "transfer_by_hand: not both transfers completed" >&2; exit 1; }
[ "$(tail -n 1 <<<"$out")" = exact ] || { echo "transfer_by_hand: the radio does not hold the image" >&2; exit 1; }
