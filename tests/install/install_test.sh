#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs: the programs and
# the update installer side by side, the desktop entry (valid, starting the installed program)
# and the icon; the installed programs answer --help without a display, and the installed
# update installer replaces the installed program and starts it.
#   install_test.sh BUILD_DIR [CMAKE]
set -euo pipefail
build=$1
cmake=${2:-cmake}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

bin=$prefix/bin
id=org.corvane.Corvane
desktop=$prefix/share/applications/$id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
for p in corvane corvane-cli corvane-update; do
  [ -f "$bin/$p" ] && [ -x "$bin/$p" ] || fail "$bin/$p is missing or not executable"
done
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$icon" ] || fail "no icon at $icon"
grep -q '<svg' "$icon" || fail "the icon is no SVG picture"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$icon" || fail "the icon is not well-formed"

# The entry starts the installed program with its default settings, and names the icon.
grep -qx "Exec=$bin/corvane" "$desktop" || fail "the desktop entry does not start $bin/corvane: $(grep Exec= "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
else
  echo "install_test: desktop-file-validate not found; the entry was not validated" >&2
fi

# Without a display: --help answers, the program itself says what is missing.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${nodisplay[@]}" "$bin/corvane" --help | grep -q '^Usage: corvane' || fail "corvane --help printed no usage"
"${nodisplay[@]}" "$bin/corvane-cli" --help | grep -qi 'usage' || fail "corvane-cli --help printed no usage"
set +e
"${nodisplay[@]}" "$bin/corvane" 2>"$prefix/err" >/dev/null
status=$?
set -e
[ "$status" = 1 ] && grep -q 'needs a graphical display' "$prefix/err" || fail "corvane without a display: status $status"

# The update installer, started from the installed tree, moves the files of a staging folder
# (as the client leaves it: private, in the program folder) over the installed program there and
# starts it with the settings it was given.
marker=$prefix/started
stage=$bin/.corvane-update-test
mkdir -m 700 "$stage"
printf '5.1\n' >"$stage/VERSION"
printf '#!/bin/sh\necho "new $*" > '"'%s'"'\n' "$marker" >"$stage/corvane"
chmod 755 "$stage/corvane"
"$bin/corvane-update" "$stage" --host=game.example 2>"$prefix/err" || fail "corvane-update: $(cat "$prefix/err")"
[ "$(cat "$marker" 2>/dev/null)" = "new --host=game.example" ] || fail "the updated program did not start: $(cat "$prefix/err")"
grep -q '^echo "new' "$bin/corvane" || fail "the installed program was not replaced"
ls -A "$bin" | grep -q '^\.corvane-update-' && fail "a staging folder was left in $bin"
echo "install_test: ok"
