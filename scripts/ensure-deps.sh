#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
PACKAGES="qt6-base-dev qt6-translations-l10n ccache libusb-1.0-0-dev ninja-build cmake g++ fonts-ipafont-gothic \
poppler-utils xvfb xauth imagemagick libgtest-dev libgmock-dev libbenchmark-dev clang"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" != 0 ]; then
  echo "Missing packages:$missing"
  echo "Run as root:  apt-get update && apt-get install -y --no-install-recommends $PACKAGES"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends $missing
