#!/usr/bin/env bash
# Every benchmark figure in one table, beside its goal. The title screen and the test screen run
# at 1920 x 1080 under Xvfb, each beside its floor: a small program made with Qt alone that shows
# the same things the cheapest way found (floor_title_text, floor_title_animation, floor_next).
# The program's runs and the floor's alternate, so that a change in the machine's load falls on
# both, and the goals are ratios to the floor. The class list is read on the offscreen platform.
# Figures vary with the machine's load: on a busy machine run it more than once and keep the
# quieter run. Benchmarks never pass or fail; the script stops only on its own errors.
#
# Usage: bench/run-all.sh [build folder]   (build-bench/ when not given; configured and built)
# Environment: RUNS start-ups of each kind (7), IDLE seconds of idling (20), ANIMATION_RUNS tick
# and idle runs of the title and of its floor each (2), TASKS timed (200), NEXT_RUNS runs of
# bench_next_task and of its floor each (3), JOBS for the build (1), DISPLAY_NUMBER of the Xvfb
# server (77).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-bench}")"
runs="${RUNS:-7}"
idle="${IDLE:-20}"
animationRuns="${ANIMATION_RUNS:-2}"
tasks="${TASKS:-200}"
nextRuns="${NEXT_RUNS:-3}"
display="${DISPLAY_NUMBER:-77}"

[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"${JOBS:-1}" --target bench_title bench_next_task bench_class_list \
    bench_journal floor_title_text floor_title_text_widget floor_title_animation compare_title_animation floor_next \
    >/dev/null
buildType="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
title="$build/bench/bench_title"
textFloor="$build/bench/floor_title_text"
textFloorWidget="$build/bench/floor_title_text_widget"
animationFloor="$build/bench/floor_title_animation"
compareAnimation="$build/bench/compare_title_animation"
nextTask="$build/bench/bench_next_task"
nextFloor="$build/bench/floor_next"
classList="$build/bench/bench_class_list"
journal="$build/bench/bench_journal"

# The program reads its pictures from the working folder.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/sample/*.bmp "$root"/sample/*.Bmp "$work/"
cd "$work"

# The server of the run before may still be going away: one more try after a second.
xrun() {
    xvfb-run -n "$display" -s "-screen 0 1920x1080x24" "$@" 2>/dev/null ||
        { sleep 1 && xvfb-run -n "$display" -s "-screen 0 1920x1080x24" "$@" 2>/dev/null; }
}
field() { awk -v name="$1:" '$1 == name {print $2}'; }
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN {print (a < b) ? "yes" : "no"}'; }
within() { awk -v a="$1" -v b="$2" 'BEGIN {print (a <= b) ? "yes" : "no"}'; }

loadBefore="$(cut -d' ' -f1-3 /proc/loadavg)"
echo "measuring for about $((runs * 5 * 2 + animationRuns * 2 * (idle + 8) + nextRuns * 2 * \
    (tasks / 5 + 5) + 20)) s ..." >&2

# Start-ups alternate between the kinds, so that a change in the machine's load falls on all.
kinds=(bare window widget title program)
declare -A wall cpu mem command=([bare]="$title --bare" [window]="$textFloor"
    [widget]="$textFloorWidget" [title]="$title" [program]="$title --program")
for _ in $(seq "$runs"); do
    for kind in "${kinds[@]}"; do
        # shellcheck disable=SC2086 # the command and its arguments, one a word
        out="$(xrun ${command[$kind]} --startup-only)"
        wall[$kind]+="$(field startup_to_first_paint_ms <<<"$out") "
        cpu[$kind]+="$(field startup_cpu_ms <<<"$out") "
        mem[$kind]+="$(field peak_memory_kb <<<"$out") "
    done
done
for kind in "${kinds[@]}"; do
    wall[$kind]="$(median <<<"${wall[$kind]}")"
    cpu[$kind]="$(median <<<"${cpu[$kind]}")"
    mem[$kind]="$(median <<<"${mem[$kind]}")"
done
# The text floor is made twice, as a QRasterWindow and as a QWidget: the cheaper of the two, for
# each figure, is the floor.
lower() { awk -v a="$1" -v b="$2" 'BEGIN {print (a < b) ? a : b}'; }
wall[floor]="$(lower "${wall[window]}" "${wall[widget]}")"
cpu[floor]="$(lower "${cpu[window]}" "${cpu[widget]}")"
mem[floor]="$(lower "${mem[window]}" "${mem[widget]}")"

# The title screen as the program shows it (the three hidden screens exist and idle too),
# alternating with the animation's floor.
tick="" tickP90="" idleShare="" fullRepaint="" floorTick="" floorTickP90="" floorIdle=""
for _ in $(seq "$animationRuns"); do
    out="$(xrun "$title" --program --ticks 300 --idle "$idle")"
    tick+="$(field tick_cpu_ms_median <<<"$out") "
    tickP90+="$(field tick_cpu_ms_p90 <<<"$out") "
    fullRepaint+="$(field full_repaint_cpu_ms_median <<<"$out") "
    idleShare+="$(field idle_cpu_percent <<<"$out") "
    out="$(xrun "$animationFloor" --ticks 300 --idle "$idle")"
    floorTick+="$(field tick_cpu_ms_median <<<"$out") "
    floorTickP90+="$(field tick_cpu_ms_p90 <<<"$out") "
    floorIdle+="$(field idle_cpu_percent <<<"$out") "
done
for name in tick tickP90 fullRepaint idleShare floorTick floorTickP90 floorIdle; do
    declare "$name=$(median <<<"${!name}")"
done
out="$(xrun "$compareAnimation" --ticks 300)"
differing="$(field differing_pixels_worst <<<"$out")"
compared="$(field compared_pixels_per_tick <<<"$out")"
textPixels="$(field line_text_pixels_last_tick <<<"$out")"

# Next, in the program's test screen and in its floor, alternating.
nextMedian="" nextP90="" nextCpu="" nextTests="" writeMedian="" writeP90=""
floorNextMedian="" floorNextP90="" floorNextCpu=""
for run in $(seq "$nextRuns"); do
    out="$(xrun "$nextTask" --tasks "$tasks" --seed "$run" --pictures .)"
    nextMedian+="$(field next_to_task_shown_ms_median <<<"$out") "
    nextP90+="$(field next_to_task_shown_ms_p90 <<<"$out") "
    nextCpu+="$(field next_cpu_ms_median <<<"$out") "
    nextTests+="$(field tests <<<"$out") "
    writeMedian+="$(field checkpoint_write_ms_median <<<"$out") "
    writeP90+="$(field checkpoint_write_ms_p90 <<<"$out") "
    out="$(xrun "$nextFloor" --tasks "$tasks" --seed "$run")"
    floorNextMedian+="$(field next_to_task_shown_ms_median <<<"$out") "
    floorNextP90+="$(field next_to_task_shown_ms_p90 <<<"$out") "
    floorNextCpu+="$(field next_cpu_ms_median <<<"$out") "
done
for name in nextMedian nextP90 nextCpu nextTests writeMedian writeP90 floorNextMedian \
    floorNextP90 floorNextCpu; do
    declare "$name=$(median <<<"${!name}")"
done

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

row() { printf '%-48s %-52s %-16s %s\n' "$@"; }
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $loadBefore before and" \
    "$loadAfter after; $buildType build; Xvfb 1920x1080x24; medians of $runs start-ups," \
    "$animationRuns animation runs, $nextRuns Next runs"
row "figure" "measured" "goal" "met"
# A row of the program beside its floor: the figure, the floor's, the ratio and its goal.
versus() { # name, unit, program, floor, goal ratio
    row "$1" "$3 $2 = $(ratio "$3" "$4") x floor $4 $2" "<= $5 x floor" \
        "$(within "$(ratio "$3" "$4")" "$5")"
}
versus "title start-up to first frame, wall" ms "${wall[title]}" "${wall[floor]}" 1.1
versus "title start-up to first frame, CPU" ms "${cpu[title]}" "${cpu[floor]}" 1.1
versus "title peak memory" kB "${mem[title]}" "${mem[floor]}" 1.1
versus "program as main builds it, first frame, wall" ms "${wall[program]}" "${wall[floor]}" 1.1
versus "program as main builds it, first frame, CPU" ms "${cpu[program]}" "${cpu[floor]}" 1.1
versus "program, 4 screens made, peak memory" kB "${mem[program]}" "${mem[floor]}" 1.1
row "  text floor as QRasterWindow (wall, CPU, memory)" \
    "${wall[window]} ms, ${cpu[window]} ms, ${mem[window]} kB" "-" "-"
row "  text floor as QWidget (wall, CPU, memory)" \
    "${wall[widget]} ms, ${cpu[widget]} ms, ${mem[widget]} kB" "-" "-"
row "  reference: bare window (wall, CPU, memory)" \
    "${wall[bare]} ms, ${cpu[bare]} ms, ${mem[bare]} kB" "-" "-"
versus "title idle client CPU over $idle s" "%" "$idleShare" "$floorIdle" 1.1
versus "title tick CPU, median of 300" ms "$tick" "$floorTick" 1.1
row "  tick CPU p90: program; floor" "$tickP90 ms; $floorTickP90 ms" "-" "-"
row "  for scale: full-window repaint CPU" "$fullRepaint ms" "-" "-"
row "  floor's pixels unlike the title's" "$differing of $compared (worst of 300 ticks; $textPixels text)" "0" \
    "$([ "$differing" = 0 ] && echo yes || echo no)"
versus "Next to next task shown, p90" ms "$nextP90" "$floorNextP90" 1.3
row "  median: program; floor" "$nextMedian ms; $floorNextMedian ms ($nextTests tests)" "-" "-"
row "  CPU per Next, median: program; floor" "$nextCpu ms; $floorNextCpu ms" "-" "-"
row "  checkpoint write after a task, median (p90)" "$writeMedian ms ($writeP90 ms)" "-" "-"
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
