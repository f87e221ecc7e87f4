#!/usr/bin/env bash
# Removes what `cmake --install` put under PREFIX, as listed in the manifest it wrote
# (build/install_manifest.txt unless given), then the folders that it left empty. The prefix's
# own top folders (bin, share, ...) stay.
#   scripts/uninstall.sh PREFIX [MANIFEST]
set -euo pipefail
prefix=$(cd "$1" && pwd)
manifest=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/install_manifest.txt}
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  case $file in "$prefix"/*) ;; *) echo "not under $prefix: $file" >&2; exit 1 ;; esac
  rm -f -- "$file"
  dir=$(dirname -- "$file")
  while [ "$(dirname -- "$dir")" != "$prefix" ] && rmdir -- "$dir" 2>/dev/null; do
    dir=$(dirname -- "$dir")
  done
done < "$manifest"
