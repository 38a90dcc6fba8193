#!/usr/bin/env bash
# The start-up of a program of the suite against the start-up of /bin/true, measured in pairs
# run back to back (so that both see the same load of the machine): the installed link manager
# listing the Storage link's destinations, `lkhost links Storage.FolderCopy`, on a fresh root
# made by `lkhost setup`. Prints the median time of each and the median of the pairs' ratios.
# Target: a ratio of at most 3.
#
#   bench/startup.sh [PAIRS]          (default 200; the build in build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-200}"
bin="$PWD/build/bin"

root="$(mktemp -d "${TMPDIR:-/tmp}/lkstartup-XXXXXX")"
trap 'rm -rf "$root"' EXIT
export LARKSPAN_ROOT="$root"
"$bin/lkhost" setup >/dev/null
host="$root/drive_c/Program Files (x86)/Qelvane/Larkspan 4/lkhost"
"$host" links Storage.FolderCopy >/dev/null  # the first run after set-up finds the log to fold in

# The time of one run in microseconds (EPOCHREALTIME: no process to read the clock).
micros() {
  local start="$EPOCHREALTIME"
  "$@" >/dev/null
  local end="$EPOCHREALTIME"
  echo $(((${end/./} - ${start/./})))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

true_times=() host_times=() ratios=()
for ((i = 0; i < pairs; i++)); do
  t="$(micros /bin/true)"
  h="$(micros "$host" links Storage.FolderCopy)"
  true_times+=("$t") host_times+=("$h")
  ratios+=("$(awk -v h="$h" -v t="$t" 'BEGIN { printf "%.3f", h / t }')")
done

printf '%-40s %10s\n' "run (median of $pairs pairs)" "time"
printf '%-40s %8s us\n' "/bin/true" "$(printf '%s\n' "${true_times[@]}" | median)"
printf '%-40s %8s us\n' "lkhost links Storage.FolderCopy" "$(printf '%s\n' "${host_times[@]}" | median)"
printf '%-40s %10s  (target: at most 3)\n' "ratio, median of the pairs" "$(printf '%s\n' "${ratios[@]}" | median)"
