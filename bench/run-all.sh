#!/usr/bin/env bash
# Every benchmark figure in one table, beside its goal. The title screen and the test screen run
# at 1920 x 1080 under Xvfb, each beside its floor: a small program made with Qt alone that shows
# the same things the cheapest way found (floor_title_text, floor_title_animation, floor_next).
# The program's runs and the floor's alternate, so that a change in the machine's load falls on
# both, and the goals are ratios to the floor. The class list is read on the offscreen platform.
# Figures vary with the machine's load: on a busy machine run it more than once and keep the
# quieter run. Benchmarks never pass or fail; the script stops only on its own errors.
# Beside the client's CPU share while the title idles, the X server's share over the same seconds
# is a figure too: what the client's way of painting costs the server is a cost of the program.
# With TERMIKO_BENCH_WAYLAND=1 the title's and Next's figures are taken once more under a
# headless sway at the same size (QT_QPA_PLATFORM=wayland), the compositor's CPU share in place
# of the X server's, and printed as a second block, beside the same floors but with no goals
# judged: the goals are set for X. It about doubles the time the script takes. Every Qt client
# of a Wayland compositor loads Mesa (EGL, its software driver and LLVM) as it connects, floors
# included, which is most of the peak memory there.
#
# Usage: bench/run-all.sh [build folder]   (build-bench/ when not given; configured and built)
# Environment: RUNS start-ups of each kind (7), IDLE seconds of idling (20), ANIMATION_RUNS tick
# and idle runs of the title and of its floors each (3; an odd count has a middle run), TASKS
# timed (200), NEXT_RUNS runs of bench_next_task and of its floor each (3), JOBS for the build
# (1), DISPLAY_NUMBER of the Xvfb server (77), TERMIKO_BENCH_WAYLAND (0).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-bench}")"
runs="${RUNS:-7}"
idle="${IDLE:-20}"
animationRuns="${ANIMATION_RUNS:-3}"
tasks="${TASKS:-200}"
nextRuns="${NEXT_RUNS:-3}"
display="${DISPLAY_NUMBER:-77}"
wayland="${TERMIKO_BENCH_WAYLAND:-0}"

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
# Under Wayland each run has a headless sway of its own, as each X run has an Xvfb of its own;
# the end-to-end tests start it the same way.
wrun() {
    TERMIKO_SWAY_SIZE=1920x1080 QT_QPA_PLATFORM=wayland "$root/tests/end_to_end/sway-run.sh" \
        "$@" 2>/dev/null ||
        { sleep 1 && TERMIKO_SWAY_SIZE=1920x1080 QT_QPA_PLATFORM=wayland \
            "$root/tests/end_to_end/sway-run.sh" "$@" 2>/dev/null; }
}
field() { awk -v name="$1:" '$1 == name {print $2}'; }
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# A figure a run could not give (n/a) or a floor of nothing makes no ratio, and judges no goal.
ratio() {
    awk -v a="$1" -v b="$2" \
        'BEGIN {if (a + 0 == a && b + 0 == b && b != 0) printf "%.2f", a / b; else printf "n/a"}'
}
below() { awk -v a="$1" -v b="$2" 'BEGIN {print (a + 0 != a) ? "n/a" : (a < b) ? "yes" : "no"}'; }
within() { awk -v a="$1" -v b="$2" 'BEGIN {print (a + 0 != a) ? "n/a" : (a <= b) ? "yes" : "no"}'; }
lower() { awk -v a="$1" -v b="$2" 'BEGIN {print (a < b) ? a : b}'; }
# Adds the figure of the run's output to the samples of its key, in the caller's `samples`.
take() { samples[$1]+="$(field "$2" <<<"$3") "; }

loadBefore="$(cut -d' ' -f1-3 /proc/loadavg)"
seconds=$((runs * 7 * 2 + animationRuns * 3 * (idle + 8) + nextRuns * 3 * (tasks / 5 + 5)))
[ "$wayland" = 1 ] && seconds=$((seconds * 2 + runs * 7 + animationRuns * 3 + nextRuns * 3))
echo "measuring for about $((seconds + 20)) s ..." >&2

# Every figure, keyed by the display it was taken on (x or wayland) and its name.
declare -A fig

# Start-ups alternate between the kinds, so that a change in the machine's load falls on all.
kinds=(bare window widget pixels controls title program)
declare -A command=([bare]="$title --bare" [window]="$textFloor" [widget]="$textFloorWidget"
    [pixels]="$textFloorWidget --pixels" [controls]="$textFloorWidget --controls"
    [title]="$title" [program]="$title --program")
measureStartups() { # runner, display
    local kind out name
    local -A samples=()
    for _ in $(seq "$runs"); do
        for kind in "${kinds[@]}"; do
            # shellcheck disable=SC2086 # the command and its arguments, one a word
            out="$("$1" ${command[$kind]} --startup-only)"
            take "wall:$kind" startup_to_first_paint_ms "$out"
            take "cpu:$kind" startup_cpu_ms "$out"
            take "mem:$kind" peak_memory_kb "$out"
        done
    done
    for name in "${!samples[@]}"; do
        fig[$2:$name]="$(median <<<"${samples[$name]}")"
    done
    # The text floor is made twice, as a QRasterWindow and as a QWidget: the cheaper of the two
    # is the floor of each time. The memory's floor is the QWidget: a program of widgets maps
    # and touches Qt Widgets and its style, about 3 MB that a QRasterWindow never loads, and the
    # QRasterWindow's line below shows that cost.
    for name in wall cpu; do
        fig[$2:$name:floor]="$(lower "${fig[$2:$name:window]}" "${fig[$2:$name:widget]}")"
    done
    fig[$2:mem:floor]="${fig[$2:mem:widget]}"
}

# The title screen as the program shows it (the three hidden screens exist and idle too),
# alternating with the animation's floor.
measureAnimation() { # runner, display
    local out name
    local -A samples=()
    for _ in $(seq "$animationRuns"); do
        out="$("$1" "$title" --program --ticks 300 --idle "$idle")"
        take tick tick_cpu_ms_median "$out"
        take tickP90 tick_cpu_ms_p90 "$out"
        take fullRepaint full_repaint_cpu_ms_median "$out"
        take idleShare idle_cpu_percent "$out"
        take serverIdle server_idle_cpu_percent "$out"
        out="$("$1" "$animationFloor" --ticks 300 --idle "$idle")"
        take floorTick tick_cpu_ms_median "$out"
        take floorTickP90 tick_cpu_ms_p90 "$out"
        take floorIdle idle_cpu_percent "$out"
        take floorServerIdle server_idle_cpu_percent "$out"
        out="$("$1" "$animationFloor" --ticks 300 --idle "$idle" --widget)"
        take widgetFloorTick tick_cpu_ms_median "$out"
        take widgetFloorIdle idle_cpu_percent "$out"
    done
    for name in "${!samples[@]}"; do
        fig[$2:$name]="$(median <<<"${samples[$name]}")"
    done
}

# Next, in the program's test screen and in its floor, alternating.
measureNext() { # runner, display
    local run out name
    local -A samples=()
    for run in $(seq "$nextRuns"); do
        out="$("$1" "$nextTask" --tasks "$tasks" --seed "$run" --pictures .)"
        take nextMedian next_to_task_shown_ms_median "$out"
        take nextP90 next_to_task_shown_ms_p90 "$out"
        take nextCpu next_cpu_ms_median "$out"
        take nextTests tests "$out"
        take writeMedian checkpoint_write_ms_median "$out"
        take writeP90 checkpoint_write_ms_p90 "$out"
        out="$("$1" "$nextFloor" --tasks "$tasks" --seed "$run" --pictures .)"
        take floorNextMedian next_to_task_shown_ms_median "$out"
        take floorNextP90 next_to_task_shown_ms_p90 "$out"
        take floorNextCpu next_cpu_ms_median "$out"
        out="$("$1" "$nextFloor" --tasks "$tasks" --seed "$run" --pictures . --controls-only)"
        take controlsNextP90 next_to_task_shown_ms_p90 "$out"
        take controlsNextMedian next_to_task_shown_ms_median "$out"
    done
    for name in "${!samples[@]}"; do
        fig[$2:$name]="$(median <<<"${samples[$name]}")"
    done
}

measureStartups xrun x
measureAnimation xrun x
out="$(xrun "$compareAnimation" --ticks 300)"
differing="$(field differing_pixels_worst <<<"$out")"
compared="$(field compared_pixels_per_tick <<<"$out")"
textPixels="$(field line_text_pixels_last_tick <<<"$out")"

measureNext xrun x
if [ "$wayland" = 1 ]; then
    measureStartups wrun wayland
    measureAnimation wrun wayland
    measureNext wrun wayland
fi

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
# The program's figure beside its floor's.
against() { echo "$2 $1 = $(ratio "$2" "$3") x floor $3 $1"; } # unit, program, floor
# A row of the program beside its floor: the figure, the floor's, the ratio and its goal, if any.
versus() { # name, unit, program, floor, goal ratio (none for a figure alone)
    local measured
    measured="$(against "$2" "$3" "$4")"
    if [ -n "${5:-}" ]; then
        row "$1" "$measured" "<= $5 x floor" "$(within "$(ratio "$3" "$4")" "$5")"
    else
        row "$1" "$measured" "-" "-"
    fi
}
# The title's rows of one display; with goals = 1 the goals are judged.
titleRows() { # display, its server's name, goals
    local d="$1" start="" idling="" server="-"
    [ "$3" = 1 ] && start=1.1 idling=1.1 server="not above now"
    versus "title start-up to first frame, wall" ms "${fig[$d:wall:title]}" \
        "${fig[$d:wall:floor]}" "$start"
    versus "title start-up to first frame, CPU" ms "${fig[$d:cpu:title]}" "${fig[$d:cpu:floor]}" \
        "$start"
    versus "title peak memory" kB "${fig[$d:mem:title]}" "${fig[$d:mem:floor]}" "$start"
    versus "program as main builds it, first frame, wall" ms "${fig[$d:wall:program]}" \
        "${fig[$d:wall:floor]}" "$start"
    versus "program as main builds it, first frame, CPU" ms "${fig[$d:cpu:program]}" \
        "${fig[$d:cpu:floor]}" "$start"
    versus "program, 4 screens made, peak memory" kB "${fig[$d:mem:program]}" \
        "${fig[$d:mem:floor]}" "$start"
    local kind
    local -A label=([window]="text floor as QRasterWindow" [widget]="text floor as QWidget"
        [bare]="reference: bare window")
    for kind in window widget bare; do
        row "  ${label[$kind]} (wall, CPU, memory)" \
            "${fig[$d:wall:$kind]} ms, ${fig[$d:cpu:$kind]} ms, ${fig[$d:mem:$kind]} kB" "-" "-"
    done
    # The title's first frame shows more than the texts: the folder's picture, tiled, and the
    # shaded frame. The text floor that draws both too shows what those pixels cost.
    row "  text floor + picture and frame (reference)" \
        "title $(ratio "${fig[$d:wall:title]}" "${fig[$d:wall:pixels]}") x wall, $(ratio "${fig[$d:cpu:title]}" "${fig[$d:cpu:pixels]}") x CPU; program $(ratio "${fig[$d:wall:program]}" "${fig[$d:wall:pixels]}") x, $(ratio "${fig[$d:cpu:program]}" "${fig[$d:cpu:pixels]}") x" \
        "-" "-"
    row "    its wall, CPU, memory" \
        "${fig[$d:wall:pixels]} ms, ${fig[$d:cpu:pixels]} ms, ${fig[$d:mem:pixels]} kB" "-" "-"
    # The program's other three screens are built of Qt's controls, whose code and style any
    # program showing them maps and touches: the text floor that also makes one of each, hidden,
    # right after its first frame, as the program makes those screens.
    row "  text floor + the screens' Qt controls (reference)" \
        "$(against kB "${fig[$d:mem:program]}" "${fig[$d:mem:controls]}")" "-" "-"
    versus "title idle client CPU over $idle s" "%" "${fig[$d:idleShare]}" "${fig[$d:floorIdle]}" \
        "$idling"
    # The server's share has no ratio for a goal: it is to stay where it is now, beside the floor.
    row "$2 CPU while the title idles" \
        "$(against % "${fig[$d:serverIdle]}" "${fig[$d:floorServerIdle]}")" "$server" "-"
    # The same floor painted from a QWidget's paint event: what Qt Widgets' way to the screen
    # adds, which a program of widgets pays whatever it draws.
    row "  floor through Qt Widgets (reference): idle; tick" \
        "${fig[$d:widgetFloorIdle]} % ($(ratio "${fig[$d:idleShare]}" "${fig[$d:widgetFloorIdle]}") x); ${fig[$d:widgetFloorTick]} ms ($(ratio "${fig[$d:tick]}" "${fig[$d:widgetFloorTick]}") x)" \
        "-" "-"
    versus "title tick CPU, median of 300" ms "${fig[$d:tick]}" "${fig[$d:floorTick]}" "$idling"
    row "  tick CPU p90: program; floor" "${fig[$d:tickP90]} ms; ${fig[$d:floorTickP90]} ms" "-" "-"
    row "  for scale: full-window repaint CPU" "${fig[$d:fullRepaint]} ms" "-" "-"
}
# Next's rows of one display; with goals = 1 the goal is judged.
nextRows() { # display, goals
    local d="$1" goal=""
    [ "$2" = 1 ] && goal=1.3
    versus "Next to next task shown, p90" ms "${fig[$d:nextP90]}" "${fig[$d:floorNextP90]}" "$goal"
    row "  median: program; floor" \
        "${fig[$d:nextMedian]} ms; ${fig[$d:floorNextMedian]} ms (${fig[$d:nextTests]} tests)" "-" "-"
    row "  reference: answer controls and texts alone, p90 (median)" \
        "${fig[$d:controlsNextP90]} ms (${fig[$d:controlsNextMedian]} ms)" "-" "-"
    row "  CPU per Next, median: program; floor" \
        "${fig[$d:nextCpu]} ms; ${fig[$d:floorNextCpu]} ms" "-" "-"
    row "  checkpoint write after a task, median (p90)" \
        "${fig[$d:writeMedian]} ms (${fig[$d:writeP90]} ms)" "-" "-"
}
titleRows x "X server" 1
row "  floor's pixels unlike the title's" "$differing of $compared (worst of 300 ticks; $textPixels text)" "0" \
    "$([ "$differing" = 0 ] && echo yes || echo no)"
nextRows x 1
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
if [ "$wayland" = 1 ]; then
    # The floor's pixels are compared in images of their own, the same whatever the display:
    # that row is not taken again.
    echo
    echo "Wayland: headless sway $(sway --version | sed 's/^sway version //') 1920x1080, pixman" \
        "renderer, QT_QPA_PLATFORM=wayland, a sway of its own for each run; figures beside the" \
        "same floors, no goals judged"
    row "figure (Wayland)" "measured" "goal" "met"
    titleRows wayland "sway" 0
    nextRows wayland 0
fi
