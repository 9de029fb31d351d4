#!/usr/bin/env bash
# Installs, from Debian's packages, every library and tool the project builds,
# tests and runs with. Packages already present are skipped, so the script is
# cheap to call before every build.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache lld pkg-config python3
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libicu-dev
  libxml2-dev libxslt1-dev
  libcurl4-openssl-dev openssl python3-aiosmtpd
  libzip-dev zlib1g-dev
  libjpeg-dev libgif-dev
  libhunspell-dev hunspell-fr
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  poppler-utils xvfb
  chromium
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
