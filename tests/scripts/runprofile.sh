#!/usr/bin/env bash
# scripts/run's profile settings hold the scrambled password: runprofile.py keeps them private
# whatever the umask (the file 0600, its folder 0700, also when an earlier run left them open),
# keeps the other lines, and refuses a folder that is a link elsewhere.
set -euo pipefail
tool=$1
umask 022
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "runprofile: $*"; exit 1; }
modes() { echo "$(stat -c %a "$1") $(stat -c %a "$1/CorvaView.conf")"; }

fresh="$dir/fresh/.config/Quillmark"
python3 "$tool" "$fresh/CorvaView.conf" pref_acctPassword=abc
[ "$(modes "$fresh")" = "700 600" ] || fail "a fresh profile: folder and file $(modes "$fresh")"

old="$dir/old/.config/Quillmark"
mkdir -p "$old" && chmod 755 "$old"
printf '[General]\npref_acctPassword="old"\nkeep=1\n\n[Other]\nx=2\n' >"$old/CorvaView.conf"
chmod 644 "$old/CorvaView.conf"
python3 "$tool" "$old/CorvaView.conf" pref_acctPassword=new
[ "$(modes "$old")" = "700 600" ] || fail "an earlier run's profile: folder and file $(modes "$old")"
grep -qx 'pref_acctPassword="new"' "$old/CorvaView.conf" && grep -qx 'keep=1' "$old/CorvaView.conf" &&
  grep -qx 'x=2' "$old/CorvaView.conf" || fail "lines lost: $(cat "$old/CorvaView.conf")"
[ ! -e "$old/CorvaView.conf.new" ] || fail "the new file was left beside the settings"

mkdir -p "$dir/elsewhere" "$dir/linked/.config" && chmod 755 "$dir/elsewhere"
ln -s "$dir/elsewhere" "$dir/linked/.config/Quillmark"
if python3 "$tool" "$dir/linked/.config/Quillmark/CorvaView.conf" a=b 2>/dev/null; then
  fail "a folder that is a link was taken"
fi
[ "$(stat -c %a "$dir/elsewhere")" = 755 ] && [ ! -e "$dir/elsewhere/CorvaView.conf" ] ||
  fail "the link's target was changed"
echo "runprofile: settings private in a fresh and in an earlier profile, a linked folder refused"
