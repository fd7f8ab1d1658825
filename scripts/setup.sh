#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program needs.
# Run as root (or through sudo). Safe to run again: apt-get skips what is installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev lld
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev qt6-svg-dev
  libqt6svg6 qt6-qpa-plugins libgl-dev qt6-translations-l10n
  libsqlcipher-dev sqlcipher libssl-dev
  libgtest-dev libgmock-dev
  libxlsxwriter-dev libfreexl-dev libzip-dev
  fonts-noto-cjk fonts-dejavu-core fonts-liberation2 fontconfig
  xvfb xauth
  poppler-utils libreoffice-calc-nogui
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
