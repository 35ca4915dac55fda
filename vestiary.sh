#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, builds, then plays or tests.
#   ./vestiary.sh play [game options]   build (release) and start the game; --headless for no display
#   ./vestiary.sh test                  build (dev) and run every test
#   ./vestiary.sh asan                  build with address and undefined sanitizers and run every test
#   ./vestiary.sh format-check          fail when a source file is not clang-format clean
#   ./vestiary.sh fuzz [SECONDS]        build the libFuzzer targets (clang) and run each for SECONDS (20)
set -euo pipefail
# The game's own relative paths (--script, --data-dir, shot files) mean the caller's folder; the build
# runs in the source tree.
caller="$PWD"
cd "$(dirname "$0")"
root="$PWD"

PACKAGES=(cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core
  libsqlite3-dev nlohmann-json3-dev libdeflate-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-14 libclang-rt-14-dev
  xvfb xdotool)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" "${@:2}"
}

command="${1:-play}"
[ $# -gt 0 ] && shift
case "$command" in
  play)
    install_packages
    build release --target vestiary
    cd "$caller"
    exec "$root/build/release/vestiary" "$@"
    ;;
  test)
    install_packages
    build dev
    ctest --preset dev -j "$(nproc)"
    ;;
  asan)
    install_packages
    build asan
    ctest --preset asan -j "$(nproc)"
    ;;
  format-check)
    install_packages
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
    ;;
  fuzz)
    install_packages
    build fuzz --target fuzz_stores fuzz_unlock fuzz_color_text fuzz_text_table fuzz_script fuzz_picture
    tests/fuzz/run.sh "${1:-20}"
    ;;
  *)
    echo "usage: $0 play|test|asan|format-check|fuzz" >&2
    exit 2
    ;;
esac
