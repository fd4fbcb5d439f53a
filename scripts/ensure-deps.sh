#!/usr/bin/env bash
# Installs the Debian packages of a set, when any is missing:
#   run   what building and running the program needs
#   test  that and the tools of the tests, benchmarks and fuzzers
set -euo pipefail
RUN_PACKAGES="qt6-base-dev qt6-translations-l10n ccache libusb-1.0-0-dev libcups2-dev pkg-config ninja-build cmake g++ \
fonts-ipafont-gothic fonts-inconsolata fonts-liberation"
TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev cups-daemon clang poppler-utils xvfb xauth imagemagick"
case "${1:-}" in
run) PACKAGES="$RUN_PACKAGES" ;;
test) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES" ;;
*) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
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
