#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Idempotent: packages already installed are skipped, and the package lists are
# refreshed only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libxkbcommon-dev
  qt6-charts-dev libqt6svg6 qt6-svg-dev
  libgl1-mesa-dev
  libjpeg62-turbo-dev
  libicu-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  python3
  poppler-utils
  libdiscid-dev
  zlib1g-dev
  # Spreadsheets (.ods, .xlsx) and catalogue archives are zip files.
  libzip-dev
  lame id3v2 python3-mutagen libtag1-dev
  flac vorbis-tools opus-tools ffmpeg wavpack
  # Windows under a window manager (tests/support/with_xvfb.sh) and the
  # screenshots of tools/screenshot*.sh.
  xvfb openbox x11-utils xdotool imagemagick
  # A screen reader's view of the windows, over the AT-SPI bus of a session
  # bus of the test's own.
  dbus-daemon at-spi2-core python3-pyatspi
  # The pocket catalogue's page is tested in a real headless browser.
  chromium chromium-driver python3-selenium
  # The report fonts: "Arial", "Times New Roman" and "Courier New" resolve to
  # these faces of the same widths, so reports break pages alike everywhere.
  fontconfig fonts-dejavu-core fonts-liberation2
  # A face without Latin letters that most desktops have (brought by
  # Ghostscript and ImageMagick): the font dialogs must not offer it.
  fonts-droid-fallback
  # Translations: lupdate and lrelease (qt6-l10n-tools, in /usr/lib/qt6/bin),
  # Qt's CMake functions for them (qt6-tools-dev), Qt's own dialogs in each
  # language (qt6-translations-l10n), a face for Japanese text (fonts-noto-cjk)
  # and the screen-reader bus with its Python client (at-spi2-core, python3-pyatspi).
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk at-spi2-core python3-pyatspi
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
