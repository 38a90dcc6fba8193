#!/usr/bin/env bash
# Sets up, builds and runs the main job on a fresh default root: imports a sample .reg file
# into the registry with lkreg, queries it and exports it again.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== Setting up and building (scripts/build.sh)"
scripts/build.sh >/dev/null
lkreg=build/bin/lkreg
sample=Platform/Registry/samples/demo.reg

# The default root, as the programs find it: LARKSPAN_ROOT, else $XDG_DATA_HOME/larkspan,
# else ~/.local/share/larkspan.
root="${LARKSPAN_ROOT:-${XDG_DATA_HOME:-$HOME/.local/share}/larkspan}"
case "$(realpath -m "$root")" in
  / | "$(realpath -m "$HOME")") echo "refusing to use $root as the root" >&2; exit 1 ;;
esac
echo "== Fresh root: $root"
rm -rf "$root"
mkdir -p "$root"
export LARKSPAN_ROOT="$root"

step() { echo; echo "== $*"; }

step "lkreg import $sample"
"$lkreg" import "$sample"

step "lkreg query \"HKCU\\Software\\Larkspan Demo\" /s"
"$lkreg" query 'HKCU\Software\Larkspan Demo' /s

step "lkreg query HKCR\\.lkdemo  (HKEY_CLASSES_ROOT shows the user's classes over the machine's)"
"$lkreg" query 'HKCR\.lkdemo'

export_file="$root/demo-export.reg"
step "lkreg export \"HKCU\\Software\\Larkspan Demo\" $export_file"
"$lkreg" export 'HKCU\Software\Larkspan Demo' "$export_file" /y
echo "-- the export (UTF-16LE, shown through iconv):"
iconv -f UTF-16LE -t UTF-8 "$export_file" | sed '1s/^\xEF\xBB\xBF//' | tr -d '\r'

step "Done: the registry is $root/registry.db"
