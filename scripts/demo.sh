#!/usr/bin/env bash
# Sets up, builds and runs the main job on a fresh default root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
echo "Built into build/bin:"
ls build/bin
