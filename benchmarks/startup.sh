#!/usr/bin/env bash
# Start-up to the first window, each run beside its anchor in the same round: a
# bare Qt main window process (bench_bare_window), the two taking turns. The
# program starts on a new install folder each time (the first start: folders,
# database files, shipped copies), or, with a third argument, on that install
# folder as it is (e.g. one bench_measurement_road --keep DIR filled with
# 100,000 members and 1,000,000 measurements).
# Targets: the first start within 2 times the bare window, a start on a filled
# folder within 1.5 times, to the first window (the moment the process's event
# loop has it up; the program's copies go on behind it). Prints medians of that
# time, of the time to the process's end and of its processor time (user and
# system, the figure to trust on a loaded machine), of the processor time the
# process and its main thread had spent when the window was up (both write it
# with the stamp), and the ratios of the medians to the bare window's. Run it pinned like any other tool (taskset -c ...).
# With BEFORE=<program> in the environment, that program (an older build of
# the program, kept aside) takes its turn in each round too, so that a change is
# measured before and after in the same run; it uses the same program folder.
# Usage: benchmarks/startup.sh [build folder (build/rel)] [runs (10)] [install folder]
# (the build folder configured with -DTORVANEL_BENCHMARKS=ON and built).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/rel}"
runs="${2:-10}"
filled="${3:-}"
before="${BEFORE:-}"
program="$build/src/torvanel"
bare="$build/benchmarks/startup/bench_bare_window"
for f in "$program" "$bare" ${before:+"$before"}; do
  [ -x "$f" ] || { echo "missing $f: build $build with -DTORVANEL_BENCHMARKS=ON" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# Runs one process; appends to the lists of `name` its milliseconds to the first
# window (the "shown" stamp it writes with TORVANEL_SHOWN_STAMP=1), to its end
# (wall) and of processor time.
declare -A shown wall cpu shcpu shmain
timed() {
  local name="$1"; shift
  local start
  start=$(date +%s%3N)
  /usr/bin/time -f "%e %U %S" -o "$work/time" env TORVANEL_SHOWN_STAMP=1 "$@" >/dev/null 2>"$work/err" || true
  read -r e u s < <(tail -n 1 "$work/time")
  local up upcpu upmain
  read -r up upcpu upmain < <(awk '$1 == "shown" { print $2, $3, $4 }' "$work/err" | tail -n 1)
  [ -n "$up" ] && shown[$name]+="$(( up - start )) "
  [ -n "$upcpu" ] && shcpu[$name]+="$upcpu "
  [ -n "$upmain" ] && shmain[$name]+="$upmain "
  wall[$name]+="$(awk -v e="$e" 'BEGIN { printf "%d", e * 1000 }') "
  cpu[$name]+="$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%d", (u + s) * 1000 }') "
}
start_program() {
  local name="$1" exe="$2" home="$3"
  timed "$name" TORVANEL_HOME="$home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    TORVANEL_QUIT_WHEN_SHOWN=1 TORVANEL_MSGBOX_AUTO=1 TORVANEL_PROGRAM_DIR="$build/share/torvanel" "$exe"
}
names=(bare program ${before:+before})
for i in $(seq "$runs"); do
  # Each process in turn first, so none always pays for (or profits from) the one before.
  for k in $(seq 0 $(( ${#names[@]} - 1 ))); do
    name="${names[$(( (i + k) % ${#names[@]} ))]}"
    case "$name" in
      bare) timed bare XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$bare" ;;
      program) start_program program "$program" "${filled:-$work/install-$i}" ;;
      before) start_program before "$before" "${filled:-$work/before-$i}" ;;
    esac
  done
done
median() { printf '%s\n' $1 | sort -n | awk 'NF { v[++n] = $1 } END { print n ? v[int((n + 1) / 2)] : "" }'; }
if [ -n "$filled" ]; then what="start on $filled"; target=1.5; else what="first start on a new install folder"; target=2; fi
bs=$(median "${shown[bare]:-}"); bw=$(median "${wall[bare]}"); bc=$(median "${cpu[bare]}")
bsc=$(median "${shcpu[bare]:-}"); bsm=$(median "${shmain[bare]:-}")
status=0
for name in ${before:+before} program; do
  ps=$(median "${shown[$name]:-}"); pw=$(median "${wall[$name]}"); pc=$(median "${cpu[$name]}")
  psc=$(median "${shcpu[$name]:-}"); psm=$(median "${shmain[$name]:-}")
  label="$what"; [ "$name" = before ] && label="$what, $before"
  awk -v w="$label" -v ps="$ps" -v pw="$pw" -v pc="$pc" -v bs="$bs" -v bw="$bw" -v bc="$bc" -v t="$target" -v n="$runs" \
      -v psc="$psc" -v psm="$psm" -v bsc="$bsc" -v bsm="$bsm" 'BEGIN {
    rw = pw / bw; rc = pc / bc
    printf "%s (medians of %d runs each, taking turns):\n", w, n
    if (ps == "" || bs == "") { print "  to the first window: no stamp (a build from before TORVANEL_SHOWN_STAMP)"; rs = t + 1 }
    else { rs = ps / bs; printf "  to the first window %d ms against %d ms, ratio %.2f (target %s)  %s\n", ps, bs, rs, t, (rs <= t ? "met" : "MISSED") }
    printf "  to the end (wall)   %d ms against %d ms, ratio %.2f\n", pw, bw, rw
    printf "  processor time      %d ms against %d ms, ratio %.2f\n", pc, bc, rc
    if (psc != "" && bsc != "") {
      printf "  processor time to the first window: process %.1f ms against %.1f ms, ratio %.2f;", psc, bsc, psc / bsc
      printf " main thread %.1f ms against %.1f ms, ratio %.2f\n", psm, bsm, psm / bsm
    }
    exit rs <= t ? 0 : 1 }' || { [ "$name" = program ] && status=1; }
done
exit $status
