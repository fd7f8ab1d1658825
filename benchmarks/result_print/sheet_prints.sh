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
done < "$(dirname "$0")/../sheet_families.txt"
exit $status
