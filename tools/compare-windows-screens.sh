#!/usr/bin/env bash
# How the Windows programs look under Wine beside the Linux programs, screen state by screen
# state, at 1024 x 768. For each edition (ru, be) and each system (the Linux build on Xvfb with
# xcb, the Windows portable folder under Wine on Xvfb) the program is started in a fresh copy of
# sample/ on its own Xvfb, driven by xdotool keys as tests/end_to_end does, and the screen is
# shot in seven states: title, registration (class lists), registration (a class's names), test
# (first task), the Esc question over the test, results, the exit question on the title screen.
# Beside each shot, the visible windows' titles and geometry. Each Wine shot is then compared
# with its Linux twin: differing pixels exactly and with -fuzz 10% (whole screen, and inside the
# screen proper, without the frame the title screen paints in a random colour), a diff image, a
# mask, a side-by-side picture, and the bounding boxes of the largest differing regions inside.
#
# Run: tools/compare-windows-screens.sh [OUT]   (OUT defaults to /tmp/screens-compare)
# Needs xvfb-run, xdotool, ImageMagick and wine; the Linux build in build/, the Windows folder in
# build-windows/Termiko-1.0-windows-x64/. Makes its Wine prefix in OUT/wine the first time.
# Writes OUT/<edition>-<system>-<n>-<state>.png (+ .windows.txt), OUT/diff/, OUT/report.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Run by this script itself inside xvfb-run (--shoot): $1 edition, $2 system, then the command.
shoot() {
    local edition=$1 system=$2 reg="Знакомство." pause=1.5
    shift 2
    [ "$edition" = be ] && reg="Знаёмства."
    shot() {
        sleep "$pause"
        import -window root "$out/$edition-$system-$1.png"
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            echo "$(xdotool getwindowname "$id") |" \
                $(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=')
        done >"$out/$edition-$system-$1.windows.txt"
        local focus # X's PointerRoot when no window has the keyboard focus
        focus=$(xdotool getwindowfocus getwindowname 2>&1 | sed 's/^XGetInputFocus.*/PointerRoot/')
        echo "focus: $focus" >>"$out/$edition-$system-$1.windows.txt"
    }
    wait_for() { # a visible window whose title matches $1
        for _ in $(seq 300); do
            xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
            sleep 0.2
        done
        echo "no window '$1' for $edition-$system" >&2
        return 1
    }
    keys() { xdotool key --delay 120 "$@"; sleep 0.25; }
    "$@" >"$out/$edition-$system.log" 2>&1 &
    local pid=$!
    wait_for "^Тытульная застаўка" && shot 1-title
    keys space && wait_for "^$reg" && shot 2-registration-lists
    keys Down Return && shot 3-registration-names
    keys Down Return Return && wait_for "^Тест по астрономии №1" && shot 4-test
    keys Escape && wait_for "^Termiko$" && shot 5-esc-question
    keys Return && wait_for "^Итог работы" && shot 6-results
    keys shift+Tab Return && wait_for "^Тытульная застаўка"
    keys Escape && wait_for "^Termiko$" && shot 7-exit-question
    keys Return
    for _ in $(seq 75); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done
    echo "$edition-$system still running after the exit question; ended" >&2
    kill "$pid"
}
if [ "${1:-}" = --shoot ]; then
    shift
    set +e # a step that fails leaves its shot out; the others are still taken
    shoot "$@"
    exit 0
fi

out="${1:-/tmp/screens-compare}"
winfolder="$root/build-windows/Termiko-1.0-windows-x64"
mkdir -p "$out/diff"
export out WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    env -u DISPLAY wine wineboot --init >/dev/null 2>&1
    env -u DISPLAY wine winecfg -v win10 >/dev/null 2>&1
    wineserver -w
fi

for edition in ru be; do
    for system in linux wine; do
        work="$out/work-$edition-$system"
        rm -rf "$work" && cp -r "$root/sample" "$work" && mkdir -p "$work/.data"
        if [ "$system" = linux ]; then
            cmd=(env QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$work/.data"
                 "$root/build/shell/termiko-$edition")
        else
            cmd=(env QT_QPA_PLATFORM=windows wine "$winfolder/termiko-$edition.exe")
        fi
        (cd "$work" && xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
            bash "$root/tools/compare-windows-screens.sh" --shoot "$edition" "$system" \
            "${cmd[@]}") || true
        if [ "$system" = wine ]; then wineserver -k 2>/dev/null || true; wineserver -w; fi
    done
done

# The screen proper: the inset at +50,+50 that ends 49 px short of the right and bottom edges.
inner=925x669+50+50
ae() { compare -metric AE "$@" null: 2>&1 || true; }
{
    echo "AE: differing pixels of 786432; fuzz: with -fuzz 10%; inner: inside $inner only."
    echo "Regions: inside $inner, pixels within ~12 px merged, x,y,w,h, largest first."
    printf '%-3s %-21s %7s %7s %7s  %s\n' ed state AE fuzz inner-fz regions
    for a in "$out"/*-linux-[1-7]-*.png; do
        state=$(basename "$a" .png) edition=${state%%-*} state=${state#*-linux-}
        b="$out/$edition-wine-$state.png" d="$out/diff/$edition-$state"
        [ -f "$b" ] || { printf '%-3s %-21s no Wine shot\n' "$edition" "$state"; continue; }
        compare "$a" "$b" "$d-diff.png" 2>/dev/null || true
        compare -fuzz 10% "$a" "$b" -compose src -highlight-color white \
            -lowlight-color black "$d-mask.png" 2>/dev/null || true
        convert \( "$a" "$b" +append \) \( "$d-diff.png" "$d-mask.png" +append \) -append \
            -resize 50% "$d-side.png"
        regions=$(convert "$d-mask.png" -crop "$inner" +repage -colorspace gray -threshold 50% \
            -morphology Dilate Rectangle:25x13 -define connected-components:verbose=true \
            -define connected-components:area-threshold=50 -connected-components 8 null: |
            awk '/gray\(255\)/ { split($2, g, /[x+]/);
                     w = g[1] - 24; h = g[2] - 12; if (w < 1) w = 1; if (h < 1) h = 1;
                     print w * h, g[3] + 62 "," g[4] + 56 "," w "," h }' |
            sort -rn | head -6 | cut -d' ' -f2 | tr '\n' ' ')
        printf '%-3s %-21s %7s %7s %7s  %s\n' "$edition" "$state" "$(ae "$a" "$b")" \
            "$(ae -fuzz 10% "$a" "$b")" \
            "$(ae -fuzz 10% -extract "$inner" "$a" -extract "$inner" "$b")" "$regions"
    done
    echo "Question boxes (window geometry; the screen's centre is 512,384), keyboard focus:"
    for f in "$out"/*.windows.txt; do
        echo "  $(basename "$f" .windows.txt): $(grep -E '^(Termiko \||focus:)' "$f" | tr '\n' ' ')"
    done
} | tee "$out/report.txt"
