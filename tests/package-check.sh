#!/usr/bin/env bash
# Builds the .deb, checks that it pulls in what the program needs, that apt
# can install it here, and that the program it carries starts.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed"; exit 1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q qt6-wayland <<<"$recommends" || { echo "the package does not recommend qt6-wayland (Wayland sessions)"; exit 1; }
apt-get install --simulate --no-install-recommends "$deb" >/dev/null
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
set +e
timeout 3 "$out/root/usr/bin/zirvel-tessaro-q40"
status=$?
set -e
[ "$status" -eq 124 ] || { echo "the packaged program ended with $status instead of running"; exit 1; }
echo "package ok: $(basename "$deb")"
