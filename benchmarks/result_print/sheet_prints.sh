#!/bin/sh
# Every sheet family printed to a PDF file beside its anchor, a bare PDF of the
# same texts (bench_result_print; target: within 2 times).
#   benchmarks/result_print/sheet_prints.sh build/rel
#   FAMILIES="pedometer qalm810" benchmarks/result_print/sheet_prints.sh build/rel
build=${1:-build/rel}
bench="$build/benchmarks/result_print/bench_result_print"
status=0
while IFS='|' read -r family model country extra; do
    if [ -n "${FAMILIES:-}" ]; then
        case " $FAMILIES " in *" $family "*) ;; *) continue ;; esac
    fi
    out=$("$bench" --model "$model" --country "$country" $extra </dev/null) || status=1
    printf '%s: %s\n' "$family" "$(printf '%s\n' "$out" | tail -1)"
done <<LIST
dk2|DELKAR DORE II|ENGLISH|
eza|EZA 461|ENGLISH|
qalm810|QALM 810|ENGLISH|
qalm610_410|QALM 610|ENGLISH|
suvo582|SUVO 582 DORE|ENGLISH|
omre414|PLUSOMRE 414|KOREA|
kids|SUVO RUNO|ENGLISH|
vestra730|RUNO 627|ENGLISH|
obru_mirda|OBRU 6.6 DORE|ENGLISH|
delkar_nuva|NUVA|ENGLISH|
pyrano|PYRANO DORE|ENGLISH|
imperial|TRELLIMAR 520|ENGLISH|
brev240|BREV 240|ENGLISH|
pedometer|DELKAR DORE II|ENGLISH|--pedometer
LIST
exit $status
