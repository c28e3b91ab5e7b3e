#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need. Fast when all are present.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libqt6svg6 qt6-translations-l10n
  fonts-liberation
  zint libzint-dev zbar-tools zxing-cpp-tools cups cups-client printer-driver-cups-pdf poppler-utils ghostscript libcups2-dev glabels glabels-data
  libsqlite3-dev zlib1g-dev libfreetype-dev libsodium-dev libexpat1-dev locales
  unixodbc-dev odbc-postgresql postgresql libfreexl-dev mdbtools odbc-mdbtools
  xdg-utils shared-mime-info desktop-file-utils
  xvfb xauth xdotool python3-dogtail python3-pyatspi at-spi2-core dbus-x11 imagemagick
  dbus-daemon python3-dbus
  libreoffice-draw-nogui  # metafiles exchanged with an office suite (tests/platform)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
