#!/usr/bin/env bash
# The start-up of a program of the suite against the start-up of /bin/true, measured in pairs
# run back to back (so that both see the same load of the machine): the installed link manager
# listing the Storage link's destinations, `lkhost links Storage.FolderCopy`, on a fresh root
# made by `lkhost setup`. Prints the median time of each, the median of the pairs' ratios and
# the ratio of their processor time (user and system, summed over all runs: less swayed by a
# busy machine than the time on the clock). Target: a ratio of at most 3.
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
"$host" links Storage.FolderCopy >/dev/null # the first run after set-up finds the log to fold in

# Nothing but the measured programs runs as a child of this shell inside the loop: `times` (a
# builtin) records the processor time of the finished children after each run, and the clock
# is read from EPOCHREALTIME.
times_file="$root/times"
walls=()
run() {
  local start="$EPOCHREALTIME"
  "$@" >/dev/null
  local end="$EPOCHREALTIME"
  walls+=($((${end/./} - ${start/./})))
  times >>"$times_file"
}

for ((i = 0; i < pairs; i++)); do
  run /bin/true
  run "$host" links Storage.FolderCopy
done

# Odd runs are /bin/true's, even ones lkhost's; each `times` gives two lines, the second the
# children's user and system time as "XmY.YYYs XmY.YYYs".
printf '%s\n' "${walls[@]}" | awk -v pairs="$pairs" -v times="$times_file" '
  function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { w[NR] = $1 }
  END {
    for (i = 1; i <= pairs; i++) { t[i] = w[2 * i - 1]; h[i] = w[2 * i]; r[i] = h[i] / t[i] }
    k = 0; previous = 0
    while ((getline line < times) > 0) {
      if (++k % 2) continue
      split(line, f, /[ms ]+/); cpu = (f[1] * 60 + f[2] + f[3] * 60 + f[4]) * 1000
      run = k / 2; spent[run % 2] += cpu - previous; previous = cpu
    }
    printf "%-40s %10s\n", "run (median of " pairs " pairs)", "time"
    printf "%-40s %8d us\n", "/bin/true", median(t, pairs)
    printf "%-40s %8d us\n", "lkhost links Storage.FolderCopy", median(h, pairs)
    printf "%-40s %10.2f  (target: at most 3)\n", "ratio, median of the pairs", median(r, pairs)
    printf "%-40s %10.2f  (%d ms against %d ms in all)\n", "processor time ratio", spent[0] / spent[1], spent[0], spent[1]
  }'
