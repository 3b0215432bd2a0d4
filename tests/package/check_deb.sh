#!/usr/bin/env bash
# Builds the Debian package from a finished build folder, then checks what it
# holds, its Depends line, and that the unpacked command-line program runs.
#   check_deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
deb=$work/musicalmanac_${version}_amd64.deb
[ -f "$deb" ] || { echo "no $deb; cpack made: $(ls "$work")"; exit 1; }

fail=0
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  ./usr/bin/musicalmanac
  ./usr/bin/musicalmanac-cli
  ./usr/share/applications/musicalmanac.desktop
  ./usr/share/mime/packages/musicalmanac.xml
  ./usr/share/icons/hicolor/scalable/apps/musicalmanac.svg
  ./usr/share/icons/hicolor/scalable/mimetypes/application-x-musicalmanac-collection.svg
  ./usr/share/musicalmanac/Docs/MusicAlmanacManual.htm
  ./usr/share/musicalmanac/Docs/MusicAlmanacFAQ.htm
)
# The windows' translations, one for each language the repository holds.
for ts in "$(dirname "$0")"/../../translations/musicalmanac_*.ts; do
  expected+=("./usr/share/musicalmanac/translations/$(basename "${ts%.ts}").qm")
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/musicalmanac.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path"; fail=1; }
done

# Qt's own dialogs in the user's language and a face for Japanese text.
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-translations-l10n fonts-noto-cjk; do
  grep -qE "(^|, )$package( |,|$)" <<<"$recommends" || { echo "Recommends lacks $package"; fail=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed from the programs' libraries, plus the fonts and plugins they load.
for package in fonts-liberation2 libqt6svg6 qt6-qpa-plugins libqt6core6 libqt6widgets6 libc6 libicu72; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package"; fail=1; }
done

dpkg-deb -x "$deb" "$work/root"
# A PNG icon is a real PNG of its size.
for size in 16 48 256; do
  png=$work/root/usr/share/icons/hicolor/${size}x${size}/apps/musicalmanac.png
  python3 -c 'import struct, sys
head = open(sys.argv[1], "rb").read(24)
sys.exit(0 if head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == (int(sys.argv[2]),) * 2 else 1)' \
    "$png" "$size" || { echo "the $size px icon is not a $size x $size PNG"; fail=1; }
done
# One version: the package's, the command line's and the windows' (the About box shows the last).
packaged=$(dpkg-deb -f "$deb" Version)
[ "$packaged" = "$version" ] || { echo "the package's version is $packaged, not $version"; fail=1; }
out=$("$work/root/usr/bin/musicalmanac-cli" --version) || { echo "the unpacked musicalmanac-cli does not run"; fail=1; }
[ "$out" = "musicalmanac-cli $version" ] || { echo "musicalmanac-cli --version says '$out', not $version"; fail=1; }
out=$(HOME=$work XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/musicalmanac" --version) ||
  { echo "the unpacked musicalmanac does not run"; fail=1; }
[ "$out" = "Music Almanac $version" ] || { echo "musicalmanac --version says '$out', not $version"; fail=1; }
exit "$fail"
