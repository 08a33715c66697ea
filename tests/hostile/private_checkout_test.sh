#!/usr/bin/env bash
# The hostile suite as it runs in a checkout that only its owner may enter
# (a clone in /root, mode 0700): the program and its working folder lie below
# a folder of mode 0700, and the cases that run as nobody must still pass.
#   private_checkout_test.sh HOSTILE_TESTS
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: private_checkout_test.sh HOSTILE_TESTS" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 0700 "$tmp"
mkdir -p "$tmp/checkout/build"
cp "$1" "$tmp/checkout/build/"
cd "$tmp/checkout/build"
"./$(basename "$1")"
