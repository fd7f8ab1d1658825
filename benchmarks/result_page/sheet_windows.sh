#!/bin/sh
# The DELKAR DORE II and EZA 461 sheet windows with 1 and 10,000 stored
# measurements of the member, each opening beside its anchor (a bare dialog with
# one A4 picture), and how flat the openings stay from 1 to 10,000 (target:
# within 1.2 times).
#   benchmarks/result_page/sheet_windows.sh build/bench
build=${1:-build/bench}
bench="$build/benchmarks/result_page/bench_result_page"
status=0
for model in "DELKAR DORE II" "EZA 461"; do
    one=$("$bench" --model "$model" --history 1) || status=1
    many=$("$bench" --model "$model" --history 10000) || status=1
    printf '%s\n%s\n' "$one" "$many"
    first1=$(printf '%s\n' "$one" | sed -n 's/.*first opening to page 1 shown: \([0-9.]*\) ms.*/\1/p')
    first2=$(printf '%s\n' "$many" | sed -n 's/.*first opening to page 1 shown: \([0-9.]*\) ms.*/\1/p')
    med1=$(printf '%s\n' "$one" | sed -n 's/.*reopened: median \([0-9.]*\) ms.*/\1/p')
    med2=$(printf '%s\n' "$many" | sed -n 's/.*reopened: median \([0-9.]*\) ms.*/\1/p')
    awk -v m="$model" -v f1="$first1" -v f2="$first2" -v r1="$med1" -v r2="$med2" 'BEGIN {
        printf "%s from 1 to 10,000 measurements: first opening x%.2f, reopened x%.2f (target 1.2)\n", m, f2 / f1, r2 / r1 }'
done
exit $status
