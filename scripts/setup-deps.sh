#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need.
# Idempotent and non-interactive: it refreshes the package lists only when
# something is missing. With --fuzz it installs instead what the fuzz build of
# scripts/fuzz.sh needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev
  libquazip1-qt6-dev
  libsqlite3-dev sqlite3 zlib1g-dev libjpeg-dev
  postgresql-15 postgresql-15-orafce libpq-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont fonts-ipaexfont qt6-translations-l10n
  poppler-utils lhasa python3
  libxlsxwriter-dev libsodium-dev libreoffice-calc-nogui libreoffice-writer-nogui
)

# clang with its libFuzzer and sanitizer runtimes.
fuzz_packages=(clang libclang-rt-dev)
if [ "${1:-}" = "--fuzz" ]; then
  packages=("${fuzz_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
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
