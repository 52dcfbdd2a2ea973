#!/bin/sh
# What a distribution checks in the files the install ships: the desktop entry passes
# desktop-file-validate without a hint, the manual page formats without a warning, and the
# copyright file is machine-readable with every licence it names spelt out.
#   packaging_files.sh <source folder>
set -eu
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "packaging_files: $*" >&2; failed=1; }
for tool in desktop-file-validate groff; do
  command -v $tool >/dev/null 2>&1 || { echo "packaging_files: skipped: no $tool (scripts/setup.sh installs it)" >&2; exit 77; }
done

sed 's,@VELTRA_EDITOR@,/usr/local/bin/Veltra,' "$src/data/desktop/veltra.desktop" >"$tmp/veltra.desktop"
said=$(desktop-file-validate "$tmp/veltra.desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$said" ] || fail "desktop-file-validate: $said"
grep -q '^Keywords=.' "$tmp/veltra.desktop" || fail "the desktop entry has no Keywords"

said=$(groff -man -ww -z "$src/data/man/Veltra.1" 2>&1) || fail "groff failed"
[ -z "$said" ] || fail "the manual page: $said"

copyright=$src/data/doc/copyright
head -n 1 "$copyright" | grep -q -x 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file does not start with the Format line"
for licence in $(sed -n 's/^License: *//p' "$copyright" | sort -u); do
  [ "$(grep -c -x "License: $licence" "$copyright")" -ge 2 ] || fail "the licence $licence has no stanza of its own"
done
grep -q -F '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point at the GPL-3 text"
cmp -s "$src/LICENSE" /usr/share/common-licenses/GPL-3 || [ ! -e /usr/share/common-licenses/GPL-3 ] ||
  fail "LICENSE is not the GPL-3 text"
exit $failed
