#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh, checks it with lintian, installs it with dpkg,
# checks the installed files (desktop entries and AppStream metadata validated, every command's
# --help, --version and man page), starts each installed edition under Xvfb the way its desktop
# entry does (the launcher makes the working folder from the installed example in a fresh home
# folder), ends it with Esc and Yes, and removes the package again. Exits non-zero on the first
# failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
editions=(ru be)
title='^Тытульная застаўка( — Termiko)?$'
question='^Termiko( — Termiko)?$'

pid=""
fail() {
    echo "ci-package: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Waits up to 15 s for a visible window whose name matches the pattern.
wait_window() {
    for _ in $(seq 75); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}

# Whether the process runs (a child that ended stays a zombie until it is waited for).
running() {
    local state
    state="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Starts one edition as its desktop entry does, with $HOME set to the given folder; checks that
# it is alive after 3 s in ~/Termiko-<edition> and shows its title screen, then ends it with Esc
# and Return (Yes) and checks the exit code. Runs inside the X server of xvfb-run.
start_edition() {
    local edition="$1" home="$2" entry launcher wmclass rc watchdog
    entry="/usr/share/applications/termiko-$edition.desktop"
    launcher="$(sed -n 's/^Exec=//p' "$entry")"
    wmclass="$(sed -n 's/^StartupWMClass=//p' "$entry")"
    HOME="$home" QT_QPA_PLATFORM=xcb "$launcher" &
    pid=$!
    sleep 3
    running "$pid" || fail "termiko-$edition ended within 3 s"
    [ "$(readlink "/proc/$pid/cwd")" = "$home/Termiko-$edition" ] ||
        fail "termiko-$edition does not run in $home/Termiko-$edition"
    wait_window "$title" || fail "termiko-$edition shows no title screen"
    # The desktop finds the entry of a window started through the launcher by this name.
    xdotool search --onlyvisible --classname "^$wmclass\$" >/dev/null ||
        fail "no window of termiko-$edition has the class name $wmclass of its desktop entry"
    sleep 0.5
    xdotool key Escape
    wait_window "$question" || fail "Esc on the title screen of termiko-$edition asks nothing"
    xdotool key Return
    (sleep 15 && kill "$pid") >/dev/null 2>&1 &
    watchdog=$!
    rc=0
    wait "$pid" || rc=$?
    kill "$watchdog" 2>/dev/null || true
    [ "$rc" -eq 0 ] || fail "termiko-$edition ended with exit code $rc after Esc and Yes"
    echo "termiko-$edition started, showed its title screen and ended with exit code 0"
}

# The part that runs inside the X server.
if [ "${1:-}" = --in-xvfb ]; then
    home="$2"
    example=/usr/share/termiko/sample
    for edition in "${editions[@]}"; do
        work="$home/Termiko-$edition"
        # First start: the launcher makes the working folder from the example.
        start_edition "$edition" "$home"
        diff -r "$example" "$work" >/dev/null ||
            fail "$work is not a copy of the installed example"
        # Later starts keep the folder as it is: the files the user put there stay.
        printf 'kept\r\n' >"$work/Protokol"
        rm "$work/3.Bmp"
        start_edition "$edition" "$home"
        [ "$(cat "$work/Protokol")" = $'kept\r' ] || fail "a later start changed $work"
        [ ! -e "$work/3.Bmp" ] || fail "a later start refilled $work from the example"
    done
    exit 0
fi

tmp="$(mktemp -d)"
installed=no
cleanup() {
    [ "$installed" = yes ] && dpkg -r termiko >/dev/null 2>&1 || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# Build the package; the last line package.sh prints is its path.
bash "$root/scripts/package.sh" | tee "$tmp/package.log"
deb="$(tail -n 1 "$tmp/package.log")"
[ -f "$deb" ] || fail "package.sh printed no package path"
echo "=== $deb"
dpkg-deb -f "$deb" Package Version Depends
# Qt loads its windowing plugin at run time and the screens ask fontconfig for these faces, so
# neither shows up among the linked libraries.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed"
done

# Debian's own checks of the package: no error and no warning (informational tags may stay).
# Lintian warns when it runs as root, so as root it runs as nobody, on a copy nobody can read.
chmod 711 "$tmp"
mkdir -m 755 "$tmp/lint"
cp "$deb" "$tmp/lint/"
lint=(lintian --fail-on error,warning --display-info "$tmp/lint/$(basename "$deb")")
if [ "$(id -u)" -eq 0 ]; then
    lint=(runuser -u nobody -- env HOME="$tmp/lint" "${lint[@]}")
fi
(cd "$tmp/lint" && "${lint[@]}") >"$tmp/lintian.log" 2>&1 || {
    cat "$tmp/lintian.log" >&2
    fail "lintian finds errors or warnings in the package"
}
cat "$tmp/lintian.log"
! grep -qE '^[EW]: ' "$tmp/lintian.log" || fail "lintian finds errors or warnings in the package"
# The package's tree as software centres read it: each metainfo file with its desktop entry.
dpkg-deb -x "$deb" "$tmp/tree"
report="$(appstreamcli validate-tree --no-net "$tmp/tree" 2>&1)" ||
    fail "appstreamcli finds the package's metadata invalid: $report"
! grep -qE '^ *[EW]: ' <<<"$report" || fail "appstreamcli warns about the package: $report"
echo "=== lintian: no errors, no warnings ($(grep -cE '^[IPX]: ' "$tmp/lintian.log") other tags)"
export DEBIAN_FRONTEND=noninteractive
installed=yes
if ! dpkg -i "$deb"; then
    # Dependencies missing: apt fetches them and finishes the installation.
    apt-get update -qq
    apt-get -f install -y -qq
fi
[ "$(dpkg-query -W -f='${Status}' termiko)" = "install ok installed" ] ||
    fail "the package is not installed and configured"

# The installed files.
owned="$(dpkg -L termiko)"
owns() {
    grep -qx "$1" <<<"$owned" || fail "the package does not hold $1"
}
diff -r "$root/sample" /usr/share/termiko/sample || fail "the installed example is not sample/"
for f in "$root"/sample/*; do
    owns "/usr/share/termiko/sample/$(basename "$f")"
done
for edition in "${editions[@]}"; do
    for program in "termiko-$edition" "termiko-$edition-classroom"; do
        owns "/usr/bin/$program"
        [ -x "/usr/bin/$program" ] || fail "/usr/bin/$program cannot be run"
    done
    entry="/usr/share/applications/termiko-$edition.desktop"
    owns "$entry"
    desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
    launcher="$(sed -n 's/^Exec=//p' "$entry")"
    [ "$(command -v "$launcher")" = "/usr/bin/termiko-$edition-classroom" ] ||
        fail "$entry starts '$launcher', not the launcher of termiko-$edition"
    [ "$(sed -n 's/^StartupWMClass=//p' "$entry")" = "termiko-$edition" ] ||
        fail "$entry does not name the window class of termiko-$edition"
    icon="$(sed -n 's/^Icon=//p' "$entry")"
    [ "$icon" = "termiko-$edition" ] || fail "$entry names the icon '$icon'"
    for size in 32 64 128 256; do
        png="/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        owns "$png"
        file -b "$png" | grep -q "^PNG image data, $size x $size," ||
            fail "$png is not a $size x $size PNG"
    done
done

# Desktop entries and AppStream metadata as software centres read them: no error, no warning.
for entry in /usr/share/applications/termiko-{ru,be,journal}.desktop; do
    owns "$entry"
    report="$(desktop-file-validate "$entry" 2>&1)" || fail "$entry is not valid: $report"
    [ -z "$report" ] || fail "desktop-file-validate warns about $entry: $report"
done
mapfile -t metainfo < <(grep -x '/usr/share/metainfo/.*\.metainfo\.xml' <<<"$owned")
[ ${#metainfo[@]} -eq 3 ] || fail "the package holds ${#metainfo[@]} metainfo files, not 3"
for file in "${metainfo[@]}"; do
    report="$(appstreamcli validate --no-net "$file" 2>&1)" ||
        fail "appstreamcli finds $file invalid: $report"
    ! grep -qE '^ *[EW]: ' <<<"$report" || fail "appstreamcli warns about $file: $report"
    # Each names the desktop entry that starts it.
    desktop="$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$file")"
    owns "/usr/share/applications/$desktop"
done
echo "=== desktop entries and AppStream metadata valid"

# Every command answers --help and --version on standard output with exit code 0, without a
# display; each has its man page.
for command in termiko-ru termiko-be termiko-ru-classroom termiko-be-classroom termiko-journal; do
    owns "/usr/bin/$command"
    owns "/usr/share/man/man1/$command.1.gz"
    for option in --help --version; do
        out="$(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            LC_ALL=C.UTF-8 HOME=/nonexistent timeout 20 "/usr/bin/$command" "$option" 2>&1)" ||
            fail "$command $option ends with exit code $?: $out"
        case "$option" in
        --help)
            grep -qE "^Usage: (/usr/bin/)?$command " <<<"$out" ||
                fail "$command --help shows no usage: $out" ;;
        --version)
            [ "$out" = "$command $(dpkg-query -W -f='${Version}' termiko | cut -d- -f1)" ] ||
                fail "$command --version prints '$out'" ;;
        esac
    done
    man -l "/usr/share/man/man1/$command.1.gz" 2>&1 >/dev/null | grep . &&
        fail "the man page of $command has errors"
done
echo "=== every command answers --help and --version without a display"

# The installed programs look for their libraries in absolute folders or beside themselves, never
# in the folder they are started in.
cmake -DPROGRAMS="/usr/bin/termiko-ru;/usr/bin/termiko-be;/usr/bin/termiko-journal" \
    -P "$root/tests/library_paths/CheckLibrarySearchPaths.cmake" ||
    fail "an installed program looks for libraries relative to its current folder"
echo "=== installed files checked"

# Start each edition from a fresh home folder on a virtual screen. -noreset keeps Xvfb from
# starting itself over whenever its last client leaves, which refuses a client connecting then.
mkdir "$tmp/home"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" --in-xvfb "$tmp/home"

dpkg -r termiko
installed=no
for edition in "${editions[@]}"; do
    [ ! -e "/usr/bin/termiko-$edition" ] || fail "/usr/bin/termiko-$edition stays after dpkg -r"
done
echo "=== package installed, started and removed"
