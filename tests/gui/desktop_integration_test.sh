#!/usr/bin/env bash
# The install step makes label files open in labrix: installed into a temporary prefix, the
# desktop's MIME database knows a label by its name and by its "ZORB" magic, labrix is the
# default application for it, and the launcher entry is valid.
#   desktop_integration_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

PREFIX="$prefix" BUILD="$build" bash "$source/scripts/install-desktop.sh" >/dev/null
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$prefix/home-data"
export XDG_CONFIG_HOME="$prefix/config" XDG_CONFIG_DIRS="$prefix/config-dirs"
export XDG_CURRENT_DESKTOP=X-Generic

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/labrix" ] || fail "labrix is not installed"
desktop-file-validate "$prefix/share/applications/labrix.desktop"

cp "$source/examples/every-kind.etk" "$prefix/Versand.ETK"
cp "$source/examples/every-kind.etk" "$prefix/versand-ohne-endung"
for file in "$source/examples/every-kind.etk" "$prefix/Versand.ETK" "$prefix/versand-ohne-endung"; do
  type=$(xdg-mime query filetype "$file")
  [ "$type" = application/x-labrix-label ] || fail "$file is taken for $type"
done
default=$(xdg-mime query default application/x-labrix-label)
[ "$default" = labrix.desktop ] || fail "label files open with '$default'"
grep -q '^Exec=labrix %F$' "$prefix/share/applications/labrix.desktop" || fail "the launcher does not pass files"
echo "label files open with labrix"
