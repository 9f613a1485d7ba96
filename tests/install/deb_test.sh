#!/usr/bin/env bash
# Builds the Debian package of a built tree into a temporary folder and checks it as a player's
# apt would get it: its fields, its file list, the programs unpacked from it answering --help,
# the watch units naming the installed program and enabled by nobody, and no lintian error.
#   deb_test.sh BUILD_DIR [CPACK]
set -euo pipefail
build=$1
cpack=${2:-cpack}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb_test: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/corvane_*_amd64.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single corvane_VERSION_amd64.deb: $(ls "$work/out")"
deb=${debs[0]}

# Fields: the dependencies come from the binaries (shlibdeps), python3 from the update installer.
info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = corvane ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(basename "$deb")" = "corvane_$(field Version)_amd64.deb" ] || fail "file name $(basename "$deb") vs version $(field Version)"
for dep in libqt6core6 libqt6widgets6 libqt6dbus6 libsodium23 libc6 python3; do
  field Depends | tr ',' '\n' | grep -q "^ *$dep\b" || fail "Depends lacks $dep: $(field Depends)"
done
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or description: $info"

# Files: everything a desktop needs under /usr, nothing under /etc (the timer stays disabled).
list=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/bin/corvane usr/bin/corvane-cli usr/bin/corvane-host usr/bin/corvane-update \
         usr/share/applications/org.corvane.Corvane.desktop \
         usr/share/icons/hicolor/scalable/apps/org.corvane.Corvane.svg \
         usr/share/systemd/user/corvane-watch.service usr/share/systemd/user/corvane-watch.timer \
         usr/share/man/man1/corvane.1.gz usr/share/man/man1/corvane-cli.1.gz usr/share/man/man1/corvane-host.1.gz \
         usr/share/corvane/ftp_server.py usr/share/doc/corvane/copyright usr/share/doc/corvane/changelog.gz; do
  grep -qx "\./$f" <<<"$list" || fail "the package lacks /$f"
done
grep -q '^\./etc/' <<<"$list" && fail "the package puts files in /etc: $(grep '^\./etc/' <<<"$list")"
grep -q '/usr/local/\|_CPack_Packages' <<<"$list" && fail "staging or /usr/local paths in the package"

root=$work/root
dpkg -x "$deb" "$root"
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${nodisplay[@]}" "$root/usr/bin/corvane-cli" --help >"$work/help" || fail "the unpacked corvane-cli --help failed"
grep -q '^Usage: corvane-cli' "$work/help" || fail "the unpacked corvane-cli printed no usage"
grep -q 'watch \[--once' "$work/help" || fail "the unpacked corvane-cli does not know watch"
"$root/usr/bin/corvane-host" --help >"$work/host-help" 2>&1 || true
grep -qi usage "$work/host-help" || fail "the unpacked corvane-host printed no usage"
grep -qx 'ExecStart=/usr/bin/corvane-cli watch --once' "$root/usr/share/systemd/user/corvane-watch.service" ||
  fail "the service does not run the installed watch: $(grep ExecStart "$root/usr/share/systemd/user/corvane-watch.service")"
grep -qx 'Exec=/usr/bin/corvane' "$root/usr/share/applications/org.corvane.Corvane.desktop" || fail "the desktop entry names another program"
zcat "$root/usr/share/man/man1/corvane-cli.1.gz" | grep -q 'watch' || fail "the manual page of corvane-cli lacks watch"
if command -v systemd-analyze >/dev/null; then
  systemd-analyze --user verify "$root/usr/share/systemd/user/corvane-watch.timer" >/dev/null 2>"$work/verify" || true
  grep -i 'error\|invalid' "$work/verify" | grep -v 'corvane-cli\|Failed to\|not found' && fail "systemd-analyze: $(cat "$work/verify")"
fi

if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian" 2>&1 || true
  grep -q '^E:' "$work/lintian" && fail "lintian errors: $(grep '^E:' "$work/lintian")"
  grep '^W:' "$work/lintian" >&2 || true
else
  echo "deb_test: lintian not found; the package was not checked by it" >&2
fi
echo "deb_test: ok ($(basename "$deb"))"
