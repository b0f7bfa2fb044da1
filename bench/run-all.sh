#!/usr/bin/env bash
# Every benchmark figure in one table, beside its goal. The title screen and the test screen run
# at 1920 x 1080 under Xvfb; the class list is read on the offscreen platform. Figures vary with
# the machine's load: on a busy machine run it more than once and keep the quieter run.
# Benchmarks never pass or fail; the script stops only on its own errors.
#
# Usage: bench/run-all.sh [build folder]   (build-bench/ when not given; configured and built)
# Environment: RUNS start-ups of each kind (7), IDLE seconds of idling (20), TASKS timed (200).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-bench}")"
runs="${RUNS:-7}"
idle="${IDLE:-20}"
tasks="${TASKS:-200}"

[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_title bench_next_task bench_class_list \
    bench_journal >/dev/null
buildType="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
title="$build/bench/bench_title"
nextTask="$build/bench/bench_next_task"
classList="$build/bench/bench_class_list"
journal="$build/bench/bench_journal"

# The program reads its pictures from the working folder.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/sample/*.bmp "$root"/sample/*.Bmp "$work/"
cd "$work"

xrun() { xvfb-run -a -s "-screen 0 1920x1080x24" "$@" 2>/dev/null; }
field() { awk -v name="$1:" '$1 == name {print $2}'; }
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN {print (a < b) ? "yes" : "no"}'; }
within() { awk -v a="$1" -v b="$2" 'BEGIN {print (a <= b) ? "yes" : "no"}'; }

loadBefore="$(cut -d' ' -f1-3 /proc/loadavg)"
echo "measuring for about $((runs * 3 + idle + tasks / 6 + 20)) s ..." >&2

# Start-ups alternate between the kinds, so that a change in the machine's load falls on all.
declare -A wall cpu mem args=([bare]="--bare" [title]="" [program]="--program")
for _ in $(seq "$runs"); do
    for kind in bare title program; do
        # shellcheck disable=SC2086 # an empty argument list for the title screen alone
        out="$(xrun "$title" ${args[$kind]} --startup-only)"
        wall[$kind]+="$(field startup_to_first_paint_ms <<<"$out") "
        cpu[$kind]+="$(field startup_cpu_ms <<<"$out") "
        mem[$kind]+="$(field peak_memory_kb <<<"$out") "
    done
done
for kind in bare title program; do
    wall[$kind]="$(median <<<"${wall[$kind]}")"
    cpu[$kind]="$(median <<<"${cpu[$kind]}")"
    mem[$kind]="$(median <<<"${mem[$kind]}")"
done

# The title screen as the program shows it: the three hidden screens exist and idle too.
ticks="$(xrun "$title" --program --ticks 300 --idle "$idle")"
tick="$(field tick_cpu_ms_median <<<"$ticks")"
tickP90="$(field tick_cpu_ms_p90 <<<"$ticks")"
fullRepaint="$(field full_repaint_cpu_ms_median <<<"$ticks")"
idleShare="$(field idle_cpu_percent <<<"$ticks")"

next="$(xrun "$nextTask" --tasks "$tasks" --pictures .)"
nextMedian="$(field next_to_task_shown_ms_median <<<"$next")"
nextP90="$(field next_to_task_shown_ms_p90 <<<"$next")"
nextCpu="$(field next_cpu_ms_median <<<"$next")"
nextTests="$(field tests <<<"$next")"

classes="$("$classList" 2>/dev/null)"
readMedian="$(sed -n 's/^read into the names list:.*median \([0-9.]*\) ms.*/\1/p' <<<"$classes")"
shownMedian="$(sed -n 's/^read, laid out and painted:.*median \([0-9.]*\) ms.*/\1/p' <<<"$classes")"
listShown() { sed -n 's/^selected, read, laid out and painted: \([0-9.]*\) ms/\1/p'; }
listPeak() { sed -n 's/^peak memory: \([0-9]*\) kB/\1/p'; }
listKept() { sed -n 's/^memory before choosing:.*kept: \(-*[0-9]*\) kB/\1/p'; }
enormous="$("$classList" --list enormous 2>/dev/null)"
crowd="$("$classList" --list crowd 2>/dev/null)"
journalOut="$("$journal" 2>/dev/null)"
journalShown="$(sed -n 's/^read, parsed and shown in the window, wall:.*median *\([0-9.]*\) ms.*/\1/p' <<<"$journalOut")"
journalShownCpu="$(sed -n 's/^read, parsed and shown in the window, CPU:.*median *\([0-9.]*\) ms.*/\1/p' <<<"$journalOut")"
journalRead="$(sed -n 's/^read and parsed, wall:.*median *\([0-9.]*\) ms.*/\1/p' <<<"$journalOut")"
journalXlsx="$(sed -n 's/^workbook of all results written.*median *\([0-9.]*\) ms.*/\1/p' <<<"$journalOut")"
analysis="$(sed -n 's/^protocol read, parsed and analysed, wall:.*median *\([0-9.]*\) ms.*/\1/p' <<<"$journalOut")"
analysisCpu="$(sed -n 's/^protocol read, parsed and analysed, CPU:.*median *\([0-9.]*\) ms.*/\1/p' <<<"$journalOut")"
loadAfter="$(cut -d' ' -f1-3 /proc/loadavg)"

row() { printf '%-44s %-34s %-18s %s\n' "$@"; }
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $loadBefore before and" \
    "$loadAfter after; $buildType build; Xvfb 1920x1080x24"
row "figure" "measured" "goal" "met"
row "title start-up to first frame, wall" \
    "${wall[title]} ms = $(ratio "${wall[title]}" "${wall[bare]}") x bare ${wall[bare]} ms" \
    "<= 1.3 x bare" "$(within "$(ratio "${wall[title]}" "${wall[bare]}")" 1.3)"
row "title start-up to first frame, CPU" \
    "${cpu[title]} ms = $(ratio "${cpu[title]}" "${cpu[bare]}") x bare ${cpu[bare]} ms" \
    "<= 1.3 x bare" "$(within "$(ratio "${cpu[title]}" "${cpu[bare]}")" 1.3)"
row "title peak memory" \
    "${mem[title]} kB = $(ratio "${mem[title]}" "${mem[bare]}") x bare ${mem[bare]} kB" \
    "<= 1.3 x bare" "$(within "$(ratio "${mem[title]}" "${mem[bare]}")" 1.3)"
row "program as main builds it, first frame, wall" \
    "${wall[program]} ms = $(ratio "${wall[program]}" "${wall[bare]}") x bare" "<= 1.15 x bare" \
    "$(within "$(ratio "${wall[program]}" "${wall[bare]}")" 1.15)"
row "program as main builds it, first frame, CPU" \
    "${cpu[program]} ms = $(ratio "${cpu[program]}" "${cpu[bare]}") x bare" "<= 1.15 x bare" \
    "$(within "$(ratio "${cpu[program]}" "${cpu[bare]}")" 1.15)"
row "program, 4 screens made, peak memory" \
    "${mem[program]} kB = $(ratio "${mem[program]}" "${mem[bare]}") x bare" "<= 1.2 x bare" \
    "$(within "$(ratio "${mem[program]}" "${mem[bare]}")" 1.2)"
row "title tick CPU, median of 300 (p90)" "$tick ms ($tickP90 ms)" "< 0.3 ms (p90 < 0.5)" \
    "$(below "$tick" 0.3)/$(below "$tickP90" 0.5)"
row "  for scale: full-window repaint CPU" "$fullRepaint ms" "-" "-"
row "title idle CPU over $idle s" "$idleShare % of a core" "< 0.5 %" "$(below "$idleShare" 0.5)"
row "Next to next task shown, median (p90)" "$nextMedian ms ($nextP90 ms), $nextTests tests" \
    "p90 < 3 ms" "$(below "$nextP90" 3)"
row "  CPU per Next, median" "$nextCpu ms" "-" "-"
row "class list of 100 000 lines read, median" "$readMedian ms" "< 500 ms" \
    "$(below "$readMedian" 500)"
row "  read, laid out and painted, median" "$shownMedian ms" "-" "-"
row "class list of one 7.9 MB line, shown" "$(listShown <<<"$enormous") ms" "< 500 ms" \
    "$(below "$(listShown <<<"$enormous")" 500)"
row "  peak memory; kept after leaving" \
    "$(listPeak <<<"$enormous") kB; $(listKept <<<"$enormous") kB" "kept <= 10 MB" \
    "$(within "$(listKept <<<"$enormous")" 10240)"
row "class list of 400 000 names, shown" "$(listShown <<<"$crowd") ms" "< 500 ms" \
    "$(below "$(listShown <<<"$crowd")" 500)"
row "  peak memory; kept after leaving" \
    "$(listPeak <<<"$crowd") kB; $(listKept <<<"$crowd") kB" "kept <= 10 MB" \
    "$(within "$(listKept <<<"$crowd")" 10240)"
row "journal: 100 000 lines in 50 files shown, median" "$journalShown ms (CPU $journalShownCpu ms)" \
    "< 1000 ms" "$(below "$journalShown" 1000)"
row "  read and parsed, median" "$journalRead ms" "-" "-"
row "journal: the same 100 000 as .xlsx, median" "$journalXlsx ms" "< 2000 ms" \
    "$(below "$journalXlsx" 2000)"
row "journal: task analysis of 5 000 protocol blocks" "$analysis ms (CPU $analysisCpu ms)" \
    "< 1000 ms" "$(below "$analysis" 1000)"
