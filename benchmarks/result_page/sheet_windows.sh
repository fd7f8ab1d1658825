#!/bin/sh
# Every sheet family's window with 1 and 10,000 stored measurements of the
# member, each opening beside its anchor (a bare dialog with one A4 picture,
# warmed up), and how flat the openings stay from 1 to 10,000 (target: within
# 1.2 times). A first opening happens once a process, so each count runs in RUNS
# processes (default 3), 1 and 10,000 taking turns; the figures compared are the
# medians, in milliseconds and as ratios to the anchors of their runs, and the
# ratios in processor time (the fair ones on a loaded machine).
#   benchmarks/result_page/sheet_windows.sh build/rel
#   RUNS=5 FAMILIES="dk2 brev240" benchmarks/result_page/sheet_windows.sh build/rel
build=${1:-build/rel}
runs=${RUNS:-3}
bench="$build/benchmarks/result_page/bench_result_page"
# A family, the model and country that show it, and the bench's extra options
# (one line a family, shared with the print benchmark).
families=$(cat "$(dirname "$0")/../sheet_families.txt")
status=0
while IFS='|' read -r family model country extra; do
    if [ -n "${FAMILIES:-}" ]; then
        case " $FAMILIES " in *" $family "*) ;; *) continue ;; esac
    fi
    figures=""
    run=0
    while [ "$run" -lt "$runs" ]; do
        run=$((run + 1))
        for history in 1 10000; do
            out=$("$bench" --model "$model" --country "$country" --history "$history" $extra </dev/null) || status=1
            printf '%s\n' "$out"
            line=$(printf '%s\n' "$out" | awk -v h="$history" '
                /first opening to page 1 shown:/ { first = $7; anchor = $15 }
                /reopened: median/ { reopened = $3; for (i = 1; i < NF; i++) if ($i == "dialog:") reanchor = $(i + 2) }
                /processor time:/ { cfirst = $5 / $12; creopened = $8 / $12 }
                END { print h, first, anchor, reopened, reanchor, cfirst, creopened }')
            figures="$figures$line
"
        done
    done
    printf '%s' "$figures" | awk -v m="$family ($model)" '
        function median(list, n,    i, j, t) {
            for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
            return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
        }
        NF == 7 { k = $1 == 1 ? 1 : 2; n[k]++
                  f[k, n[k]] = $2; fr[k, n[k]] = $2 / $3; r[k, n[k]] = $4; rr[k, n[k]] = $4 / $5
                  cf[k, n[k]] = $6; cr[k, n[k]] = $7 }
        END {
            for (k = 1; k <= 2; k++) {
                split("", a); for (i = 1; i <= n[k]; i++) a[i] = f[k, i]; mf[k] = median(a, n[k])
                split("", a); for (i = 1; i <= n[k]; i++) a[i] = fr[k, i]; mfr[k] = median(a, n[k])
                split("", a); for (i = 1; i <= n[k]; i++) a[i] = r[k, i]; mr[k] = median(a, n[k])
                split("", a); for (i = 1; i <= n[k]; i++) a[i] = rr[k, i]; mrr[k] = median(a, n[k])
                split("", a); for (i = 1; i <= n[k]; i++) a[i] = cf[k, i]; mcf[k] = median(a, n[k])
                split("", a); for (i = 1; i <= n[k]; i++) a[i] = cr[k, i]; mcr[k] = median(a, n[k])
            }
            printf "%s, medians of %d runs: first opening %.1f ms (%.2f x its anchor) with 1 measurement, %.1f ms (%.2f x) with 10,000; reopened %.1f ms (%.2f x) and %.1f ms (%.2f x) (target 3 x)\n",
                m, n[1], mf[1], mfr[1], mf[2], mfr[2], mr[1], mrr[1], mr[2], mrr[2]
            printf "%s in processor time against the anchors: first opening x%.2f and x%.2f, reopened x%.2f and x%.2f\n",
                m, mcf[1], mcf[2], mcr[1], mcr[2]
            printf "%s from 1 to 10,000 measurements: first opening x%.2f (x%.2f to the anchors), reopened x%.2f (x%.2f to the anchors) (target 1.2)\n",
                m, mf[2] / mf[1], mfr[2] / mfr[1], mr[2] / mr[1], mrr[2] / mrr[1]
            if (mfr[1] > 3 || mfr[2] > 3 || mrr[1] > 3 || mrr[2] > 3 || mf[2] / mf[1] > 1.2 || mr[2] / mr[1] > 1.2) exit 1
        }' || status=1
done <<FAMILIES
$families
FAMILIES
exit $status
