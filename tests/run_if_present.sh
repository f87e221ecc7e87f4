#!/usr/bin/env bash
# Runs a checking tool, or skips the test (exit 77) with the package to install when the tool
# is missing.
#   run_if_present.sh <tool> <Debian package> [arguments ...]
set -euo pipefail
tool=$1
package=$2
shift 2
if ! command -v "$tool" > /dev/null; then
  echo "SKIPPED: $tool is missing; install the Debian package $package (scripts/install-deps.sh)"
  exit 77
fi
exec "$tool" "$@"
