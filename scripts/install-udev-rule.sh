#!/usr/bin/env bash
# Installs the instrument's udev rule so a normal user can open it. Only as root and only where
# udev is present; anywhere else it does nothing, so `make run` never fails because of it.
set -u
rule="$(dirname "$0")/../packaging/udev/60-kvt-2700.rules"
target=/etc/udev/rules.d/60-kvt-2700.rules
[ "$(id -u)" = 0 ] || exit 0
[ -d /etc/udev/rules.d ] || exit 0
cmp -s "$rule" "$target" && exit 0
install -m 0644 "$rule" "$target" || exit 0
if command -v udevadm >/dev/null 2>&1; then
  udevadm control --reload-rules >/dev/null 2>&1 || true
  udevadm trigger --subsystem-match=usb >/dev/null 2>&1 || true
fi
exit 0
