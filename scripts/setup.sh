#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run again: it asks
# apt only for what is missing, and refreshes the package lists only then.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libxml2-dev
  libtiff-dev libjpeg62-turbo-dev libpng-dev libgif-dev libstb-dev liblcms2-dev
  qpdf poppler-utils libtiff-tools libxml2-utils openssl imagemagick zlib1g-dev
  clang libclang-rt-14-dev
  libtesseract-dev libleptonica-dev tesseract-ocr-eng tesseract-ocr-deu tesseract-ocr-osd
  fonts-dejavu-core unzip libreoffice-writer-nogui libreoffice-calc-nogui
  strace bc
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
