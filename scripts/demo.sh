#!/usr/bin/env bash
# Sets up, builds and runs the main job: a scan transfer. The link manager (lkhost) registers
# the servers, lists the Storage link's destinations and sends a few scanned pages through
# "Burn to CD-ROM"; the demo then shows where the pages went, what the organiser's queue program
# and the shell were handed, and the transfer's log.
#
# It runs on a root of its own, $XDG_DATA_HOME/larkspan-demo (~/.local/share/larkspan-demo), made
# fresh each run; the root of an installation is never touched. With LARKSPAN_ROOT set it runs
# on that root as it is, and deletes nothing there.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== Setting up and building (scripts/build.sh)"
build_log="$(mktemp)"
trap 'rm -f "$build_log"' EXIT
if ! scripts/build.sh >"$build_log" 2>&1; then
  echo "The build failed; its last lines:" >&2
  tail -n 40 "$build_log" >&2
  exit 1
fi
bin="$PWD/build/bin"

if [ -n "${LARKSPAN_ROOT:-}" ]; then
  root="$LARKSPAN_ROOT"
  echo "== The root LARKSPAN_ROOT names: $root"
  mkdir -p "$root"
else
  root="${XDG_DATA_HOME:-$HOME/.local/share}/larkspan-demo"
  echo "== Fresh demo root: $root"
  rm -rf "$root"
  mkdir -p "$root"
fi
export LARKSPAN_ROOT="$root"
# Folder windows open in the shell windows stand-in (there is no desktop here).
export LARKSPAN_OPENER="$bin/lkexplorer"

step() { echo; echo "== $*"; }

step "lkhost setup  (registers the servers, installs the link manager and the stand-ins)"
"$bin/lkhost" setup | grep -v '^registered' || true
host="$root/drive_c/Program Files (x86)/Qelvane/Larkspan 4/lkhost"

step "lkhost links Storage.FolderCopy"
"$host" links Storage.FolderCopy

scans="$root/drive_c/Scans"
step "lksamplepages: three scanned pages in $scans (C:\\Scans)"
"$bin/lksamplepages" "$scans"
(cd "$scans" && sha256sum -- *) > "$root/pages.sha256"

step "lkhost transfer Storage.FolderCopy \"Burn to CD-ROM\" C:\\Scans\\page-1.tif ..."
"$host" transfer Storage.FolderCopy "Burn to CD-ROM" 'C:\Scans\page-1.tif' 'C:\Scans\page-2.tif' 'C:\Scans\page-3.jpg'

burn="$root/drive_c/Users/$(id -un)/AppData/Local/Microsoft/Windows/Burn/Burn"
step "The CD staging area ($burn), checked against the pages' checksums"
find "$burn" -type f | sed "s|^$burn/||" | sort
(cd "$burn/TIF Documents" && sha256sum -c "$root/pages.sha256")

sleep 0.5  # the queue program and the opener run on their own
step "What the organiser's queue program LK4queue.exe received"
cat "$root/run/records/LK4queue.txt"
step "What the shell was asked to show"
cat "$root/run/records/ShellWindows.txt"

step "The Storage link's settings: lkreg query \"HKCU\\Software\\Qelvane\\Larkspan 4.0\\LinkManager 4.0\\Storage\" /s"
"$bin/lkreg" query 'HKCU\Software\Qelvane\Larkspan 4.0\LinkManager 4.0\Storage' /s

step "Done: the root is $root"
