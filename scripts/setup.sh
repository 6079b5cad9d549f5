#!/usr/bin/env bash
# Installs the Debian packages listed in the files given as arguments that are
# not installed yet; does nothing when everything is present.
set -euo pipefail
wanted=()
for list in "$@"; do
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            wanted+=("$pkg")
        fi
    done < "$list"
done
[[ ${#wanted[@]} -eq 0 ]] && exit 0
echo "Installing: ${wanted[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${wanted[@]}"
