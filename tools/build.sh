#!/usr/bin/env bash
# Installs the missing packages of packages.txt, then builds. Usage: tools/build.sh PRESET [TARGET]...
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package; do
  [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" == installed ]] || missing+=("$package")
done < <(grep -v '^#' packages.txt)
if ((${#missing[@]})); then
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

preset=$1
shift
folder=build
[[ $preset == release ]] || folder=build-$preset
cmake --preset "$preset" --log-level=WARNING >/dev/null
ninja -C "$folder" "$@"
