#!/usr/bin/env bash
# The file-system calls a "Burn to CD-ROM" transfer makes per document, for 1, 100 and 1,000
# documents, counted by strace over the whole transfer (the link manager, the link and the
# programs it starts). "per document" is what each document adds beyond the first one: it
# should stay flat as the staging folder fills up. Two counts side by side: the calls that name
# a file (stat, open, rename, ...), and those with the calls on open files (read, write, close,
# getdents, ...) added.
#   bench/cd_transfer_calls.sh [BUILD_BIN]    (default: build/bin; needs strace and bc)
set -euo pipefail

bin=$(cd "${1:-build/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The calls of the classes $2 in one transfer of $1 documents, in a fresh root.
calls() {
    local n=$1 classes=$2 root scans
    root=$(mktemp -d -p "$work") scans=$(mktemp -d -p "$work")
    for ((i = 1; i <= n; i++)); do printf 'page %d\n' "$i" >"$scans/page$i.tif"; done
    LARKSPAN_ROOT=$root "$bin/lkhost" setup >/dev/null
    local host="$root/drive_c/Program Files (x86)/Qelvane/Larkspan 4/lkhost"
    LARKSPAN_ROOT=$root strace -f -c -e "trace=$classes" -o "$root.count" \
        "$host" transfer Storage.FolderCopy "Burn to CD-ROM" "$scans"/* >/dev/null 2>&1
    awk '/total/ {print $4}' "$root.count"
}

echo "target: at most 20 calls that name a file per document, the same for 100 and 1,000 documents"
printf '%10s %12s %12s %16s %16s\n' documents named all "named/document" "all/document"
named1=$(calls 1 %file) all1=$(calls 1 %file,%desc)
printf '%10d %12d %12d %16s %16s\n' 1 "$named1" "$all1" - -
for n in 100 1000; do
    named=$(calls "$n" %file) all=$(calls "$n" %file,%desc)
    printf '%10d %12d %12d %16.1f %16.1f\n' "$n" "$named" "$all" \
        "$(echo "($named - $named1) / ($n - 1)" | bc -l)" "$(echo "($all - $all1) / ($n - 1)" | bc -l)"
done
