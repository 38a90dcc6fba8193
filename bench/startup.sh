#!/usr/bin/env bash
# The start-up of a program of the suite against the start-up of /bin/true, measured in rounds
# run back to back (so that all runs of a round see the same load of the machine): the installed
# link manager listing the Storage link's destinations, `lkhost links Storage.FolderCopy`, on a
# fresh root made by `lkhost setup`. Beside it runs build/bin/startup_floor, a program that
# links only what every program of the suite loads (the C++ standard library and SQLite) and
# does nothing: the least any of them can take here. Prints the median time of each, the median
# of the rounds' ratios to /bin/true and the ratio of their processor time (user and system,
# summed over all runs: less swayed by a busy machine than the time on the clock). Target: a
# ratio of at most 3.
#
#   bench/startup.sh [ROUNDS]          (default 200; the build in build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-200}"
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

programs=(/bin/true "$bin/startup_floor" "$host links Storage.FolderCopy")
for ((i = 0; i < rounds; i++)); do
  run /bin/true
  run "$bin/startup_floor"
  run "$host" links Storage.FolderCopy
done

# The runs of a round are in the order of programs; each `times` gives two lines, the second the
# children's user and system time so far as "XmY.YYYs XmY.YYYs".
printf '%s\n' "${walls[@]}" | awk -v rounds="$rounds" -v times="$times_file" -v names="$(printf '%s\t' "${programs[@]##*/}")" '
  function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { w[NR] = $1 }
  END {
    count = split(names, name, "\t") - 1
    k = 0; previous = 0
    while ((getline line < times) > 0) {
      if (++k % 2) continue
      split(line, f, /[ms ]+/); cpu = (f[1] * 60 + f[2] + f[3] * 60 + f[4]) * 1000
      spent[(k / 2 - 1) % count] += cpu - previous; previous = cpu
    }
    printf "%-40s %10s %8s %10s\n", "program (median of " rounds " rounds)", "time", "ratio", "cpu ratio"
    for (p = 0; p < count; p++) {
      for (i = 1; i <= rounds; i++) {
        own[i] = w[(i - 1) * count + 1 + p]
        r[i] = own[i] / w[(i - 1) * count + 1]
      }
      printf "%-40s %7d us %8.2f %10.2f\n", name[p + 1], median(own, rounds), median(r, rounds), spent[p] / spent[0]
    }
    print "target: lkhost at most 3 times /bin/true"
  }'
