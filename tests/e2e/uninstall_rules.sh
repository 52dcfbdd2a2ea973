#!/bin/sh
# The installed uninstall.sh, by anyone:  uninstall_rules.sh <build folder>
#  - it removes only folders of its own: a folder of the prefix that was there, even empty (a
#    user's ~/.local/bin, /usr/local/bin on a fresh system), stays;
#  - a file it cannot remove makes it fail and say so;
#  - it removes nothing in a prefix a package manager owns (/usr, or files dpkg names).
set -eu
build=$1
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fail() { echo "uninstall_rules: $*" >&2; exit 1; }
install_into() { cmake --install "$build" --prefix "$1" >/dev/null; }
# Runs the uninstaller: its status, then what it printed, in $tmp/out.
uninstall() {
  status=0
  "$@" >"$tmp/out" 2>&1 || status=$?
}

own=$tmp/own
mkdir -p "$own/bin" "$own/share/applications"
install_into "$own"
uninstall "$own/share/veltra/uninstall.sh"
[ "$status" = 0 ] || fail "an ordinary uninstall failed: $(cat "$tmp/out")"
[ -d "$own/bin" ] && [ -d "$own/share/applications" ] || fail "the folders that were there before the install were removed"
[ ! -e "$own/share/veltra" ] && [ ! -e "$own/bin/Veltra" ] || fail "the install was not removed"

# Files the uninstaller may not remove: root's install run by nobody, or a folder shut to its owner.
locked=$tmp/locked
install_into "$locked"
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null 2>&1 || { echo "uninstall_rules: skipped: no setpriv" >&2; exit 77; }
  uninstall setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups -- "$locked/share/veltra/uninstall.sh"
else
  chmod 555 "$locked/libexec/veltra"
  uninstall "$locked/share/veltra/uninstall.sh"
fi
[ "$status" = 1 ] && grep -q "not removed completely" "$tmp/out" && [ -e "$locked/libexec/veltra/transmit" ] ||
  fail "a removal that failed was not reported (status $status): $(cat "$tmp/out")"

# A package's files. Stand-ins for rm and rmdir record any removal instead of making it.
mkdir "$tmp/guard" "$tmp/dpkg"
printf '#!/bin/sh\necho "removed $*" >>%s/removals\n' "$tmp" >"$tmp/guard/rm"
cp "$tmp/guard/rm" "$tmp/guard/rmdir"
printf '#!/bin/sh\nfor f; do echo "veltra-radio: $f"; done\n' >"$tmp/dpkg/dpkg"
chmod 755 "$tmp/guard/rm" "$tmp/guard/rmdir" "$tmp/dpkg/dpkg"
packaged=$tmp/packaged
install_into "$packaged"
uninstall env PATH="$tmp/guard:$tmp/dpkg:$PATH" "$packaged/share/veltra/uninstall.sh"
[ "$status" = 2 ] && grep -q "veltra-radio" "$tmp/out" || fail "files dpkg names were not refused: $(cat "$tmp/out")"
DESTDIR=$tmp/stage cmake --install "$build" --prefix /usr >/dev/null
uninstall env PATH="$tmp/guard:$PATH" "$tmp/stage/usr/share/veltra/uninstall.sh"
[ "$status" = 2 ] && grep -q "in /usr are the package manager" "$tmp/out" ||
  fail "the prefix /usr was not refused: $(cat "$tmp/out")"
[ ! -e "$tmp/removals" ] || fail "a refused uninstall removed: $(cat "$tmp/removals")"
