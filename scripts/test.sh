#!/usr/bin/env bash
# Sets up, builds, runs each fuzz target for a few seconds from its seeds, then every test (the
# fuzz corpora among them); ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
scripts/fuzz.sh 6
ctest --preset default -j "$(nproc)"
