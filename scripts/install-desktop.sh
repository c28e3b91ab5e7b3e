#!/usr/bin/env bash
# Installs labrix and labrix-cli from the build tree with the launcher entry, the icon and the
# MIME type of label files, then refreshes the desktop's caches so that a file manager opens
# .etk files with labrix.
#   PREFIX  where to install (default /usr/local)
#   BUILD   the build tree (default build)
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="${PREFIX:-/usr/local}"
build="${BUILD:-build}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

$SUDO cmake --install "$build" --prefix "$prefix"

share="$prefix/share"
if command -v update-mime-database >/dev/null; then
  $SUDO update-mime-database "$share/mime"
fi
if command -v update-desktop-database >/dev/null; then
  $SUDO update-desktop-database -q "$share/applications"
fi
# Only desktops with a GTK icon cache need this; a theme without an index file makes it fail.
if command -v gtk-update-icon-cache >/dev/null; then
  $SUDO gtk-update-icon-cache -q -t -f "$share/icons/hicolor" 2>/dev/null || true
fi
echo "Installed into $prefix: labrix-cli$([ -x "$prefix/bin/labrix" ] && echo ', labrix'), the .etk file type and the launcher entry"
