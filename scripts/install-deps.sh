#!/usr/bin/env bash
# Installs the Debian packages that a job on Vorlix needs, if any is missing:
#   scripts/install-deps.sh run      build the program and start it (scripts/run.sh);
#   scripts/install-deps.sh package  build it and make its Debian package (scripts/package.sh);
#   scripts/install-deps.sh test     both, and what the test suite adds (scripts/test.sh), with the
#                                    locales it runs the windows in.
# One package a line: adding one is adding its line to the list of the job that needs it.
set -euo pipefail

build=(
  cmake
  g++
  ninja-build
  qt6-base-dev
  qt6-charts-dev
  # Qt Charts' CMake package needs Qt OpenGL's, which qt6-base-dev only recommends.
  libqt6opengl6-dev
  # The chart saved as an SVG drawing.
  qt6-svg-dev
)
run=(
  # The window's texts are measured for Liberation Sans.
  fonts-liberation2
  # Qt's own texts (a field's context menu, the file dialog, message box buttons) in French.
  qt6-translations-l10n
  # To start the program on a machine without a display: xvfb-run -a build/app/vorlix
  xvfb
  xauth
)
package=(
  # dpkg-shlibdeps, which names the libraries the package depends on, and the file command that
  # CPack uses to find the programs among the files.
  dpkg-dev
  file
)
test=(
  libbenchmark-dev
  # libFuzzer and clang's sanitizer runtimes, for the fuzz build
  clang
  libclang-rt-14-dev
  # The desktop entry's and the metainfo's validators.
  desktop-file-utils
  shared-mime-info
  appstream
  # The format check of the C++ files.
  clang-format
  # pdftotext and pdfinfo, which read back the printed sheet saved as PDF.
  poppler-utils
  # hardening-check, which checks the package's program as Debian checks its own.
  devscripts
  # lintian, which checks the whole package.
  lintian
  # man and groff, which find and format the manual pages (man --warnings).
  man-db
  groff-base
  # The screen reader's session through the accessibility bus (tests/screen_reader_bus.sh): the
  # bus, a D-Bus session to hold it, pyatspi for Debian's python3, and keys sent to the display.
  at-spi2-core
  dbus
  dbus-x11
  python3-pyatspi
  gir1.2-atspi-2.0
  xdotool
  # The locales below, made with locale-gen.
  locales
)
# The window tests run in an English and a French locale (tests/CMakeLists.txt), as on a rider's
# desktop: the C library takes a locale only once it is generated, and a minimal Debian 12 has C,
# C.UTF-8 and POSIX alone.
test_locales=(en_US.UTF-8 fr_FR.UTF-8)

locales=()
case "${1:-}" in
  run) packages=("${build[@]}" "${run[@]}") ;;
  package) packages=("${build[@]}" "${package[@]}") ;;
  test)
    packages=("${build[@]}" "${run[@]}" "${package[@]}" "${test[@]}")
    locales=("${test_locales[@]}")
    ;;
  *)
    echo "usage: $0 run|package|test" >&2
    exit 2
    ;;
esac

missing=()
for name in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$name")
  fi
done

# sudo starts apt-get with a clean environment: the frontend is given through env, so that apt's
# configuration asks nothing even without a terminal.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo "${as_root[@]}")
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale is generated as Debian's own set-up does: its line in /etc/locale.gen, then
# locale-gen, which keeps the locales already there.
ungenerated=()
for name in "${locales[@]}"; do
  # locale -a lists fr_FR.UTF-8 as fr_FR.utf8.
  locale -a 2>/dev/null | grep -qx "${name%.UTF-8}.utf8" || ungenerated+=("$name")
done
[ ${#ungenerated[@]} -eq 0 ] && exit 0
echo "Generating the locales: ${ungenerated[*]}"
for name in "${ungenerated[@]}"; do
  line="$name UTF-8"
  if grep -qx "# *$line" /etc/locale.gen; then
    "${as_root[@]}" sed -i "s/^# *$line\$/$line/" /etc/locale.gen
  elif ! grep -qx "$line" /etc/locale.gen; then
    echo "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  fi
done
"${as_root[@]}" locale-gen --keep-existing
