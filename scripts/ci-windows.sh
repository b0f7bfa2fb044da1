#!/usr/bin/env bash
# The Windows build as CI runs it: scripts/build-windows.sh (installs what is missing, cross-builds,
# makes the folder, the zip and the installer), then checks what a school gets: the zip's files;
# each program a 64-bit window program with its icon and version information; the guides as
# Notepad reads them; one edition started from the unzipped folder under Wine on a virtual screen
# until its title screen shows; pupils played through both editions there; the installer run silently under Wine, then its uninstaller, which
# must leave a working folder's results and anything else it did not install. Prints the time of
# each step; exits non-zero on the first failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
fail() {
    echo "ci-windows: $*" >&2
    exit 1
}
step=$SECONDS
lap() {
    echo "=== ci-windows: $1 in $((SECONDS - step)) s"
    step=$SECONDS
}

bash "$root/scripts/build-windows.sh" "$build"
lap "installed and built"

# The unit, codec and file-layer tests as Windows programs under Wine, through the build's
# emulator (build-windows/wine-run). QtTest writes its log to the debugger's channel when a
# program has no console, so a failed test is run again with its log into a file, and shown.
cmake --build "$build" -j"$(nproc)"
# One Wine server and desktop process for the whole run, started by a program of no test's, with
# their output away from every test's: ctest would wait on the first test for as long as they
# live, since they would hold its output open.
WINEPREFIX="$build/wine" wineserver -p </dev/null >/dev/null 2>&1
"$build/wine-run" cmd /c exit </dev/null >/dev/null 2>&1 || true
if ! (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --timeout 300 -j"$(nproc)"); then
    for test in $(sed -n 's/^[0-9]*:\([A-Za-z0-9_]*\).*/\1/p' "$build/Testing/Temporary/LastTestsFailed.log"); do
        exe="$(find "$build" -maxdepth 3 -name "$test.exe" | head -n 1)"
        log="$build/$test.log"
        (cd "$(dirname "$exe")" && QT_QPA_PLATFORM=offscreen "$build/wine-run" "$exe" \
            -o "$(WINEPREFIX="$build/wine" winepath -w "$log"),txt") || true
        echo "--- $test"; grep -v '^PASS' "$log" || true
    done
    WINEPREFIX="$build/wine" wineserver -k || true
    fail "tests failed under Wine"
fi
WINEPREFIX="$build/wine" wineserver -k || true
lap "tests run under Wine"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="Termiko-$version-windows-x64"
zip="$build/$name.zip"
setup="$build/$name-setup.exe"
[ -f "$zip" ] || fail "no $zip"
[ -f "$setup" ] || fail "no $setup"
file -b "$setup" | grep -q '^PE32+ executable (GUI) x86-64' || fail "$setup is no 64-bit program"

tmp="$(mktemp -d)"
cleanup() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
unzip -tq "$zip" >/dev/null || fail "$zip is damaged"
listing="$(unzip -Z1 "$zip")"
for f in termiko-ru.exe termiko-be.exe termiko-journal.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
         Qt6Charts.dll Qt6PrintSupport.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
         libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll qt.conf \
         translations/qtbase_ru.qm fonts/LiberationSansNarrow-Regular.ttf \
         fonts/LiberationSans-Regular.ttf fonts/LiberationSerif-Bold.ttf \
         fonts/LiberationMono-Regular.ttf fonts/LICENSE.txt LICENSE.txt licenses/README.txt \
         licenses/LGPL-3.txt licenses/MinGW-gcc-runtime.txt licenses/libxlsxwriter.txt \
         README-ru.txt README-be.txt; do
    grep -qx "$name/$f" <<<"$listing" || fail "$zip holds no $f"
done
for f in "$root"/sample/*; do
    grep -qx "$name/work/$(basename "$f")" <<<"$listing" || fail "$zip holds no work/$(basename "$f")"
done
echo "=== $zip: $(du -h "$zip" | cut -f1), $(wc -l <<<"$listing") entries"

unzip -q "$zip" -d "$tmp"
folder="$tmp/$name"
for program in termiko-ru termiko-be termiko-journal; do
    exe="$folder/$program.exe"
    file -b "$exe" | grep -q '^PE32+ executable (GUI) x86-64' ||
        fail "$program.exe is no 64-bit window program: $(file -b "$exe")"
    # The resource types at the top of the resource tree: 3 icon, 14 icon group, 16 version.
    types="$(x86_64-w64-mingw32-objdump -p "$exe" |
        sed -n 's/^[0-9a-f]\{3\}   Entry: ID: 0x0000\([0-9a-f]*\),.*/\1/p' | sort | tr '\n' ' ')"
    [ "$types" = "03 0e 10 " ] || fail "$program.exe carries the resource types '$types'"
    x86_64-w64-mingw32-strings -el -n 3 "$exe" | grep -qx "$version" || fail "$program.exe carries no version $version"
done
for guide in README-ru.txt README-be.txt; do
    [ "$(head -c 3 "$folder/$guide" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        fail "$guide does not start with a UTF-8 byte order mark"
    [ "$(grep -c $'\r$' "$folder/$guide")" -eq "$(wc -l <"$folder/$guide")" ] ||
        fail "$guide has lines not ended by CR LF"
    grep -q "$name" "$folder/$guide" || fail "$guide does not name $name"
done
lap "zip checked"

# Wine of its own, in a prefix of its own, as a school's Windows 10.
export WINEPREFIX="$tmp/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
env -u DISPLAY wine wineboot --init >/dev/null 2>&1
env -u DISPLAY wine winecfg -v win10 >/dev/null 2>&1
wineserver -w
lap "Wine prefix made"

# The Russian edition from the unzipped folder, in its example working folder, until the title
# screen shows: the DLLs and plugins the folder carries are enough to start it.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
    cd "$1/work"
    wine "$1/termiko-ru.exe" >/dev/null 2>&1 &
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "^Тытульная застаўка" >/dev/null 2>&1 && exit 0
        sleep 0.2
    done
    exit 1' _ "$folder" || fail "termiko-ru.exe from the zip shows no window under Wine within 30 s"
wineserver -k
wineserver -w
lap "termiko-ru.exe started under Wine"

# Pupils played through both editions of the zip by keys, as on Linux, by the Linux build's
# end-to-end tests with TERMIKO_DESKTOP=wine: the results file and "Protokol" checked byte for
# byte, the teacher's journal of either system reading the folder alike, the session's end
# while the results are up, and tests killed at each moment offered again at the next start.
linux_build="$root/build"
[ -f "$linux_build/CMakeCache.txt" ] || "$root/scripts/build.sh" "$linux_build"
cmake --build "$linux_build" -j"$(nproc)" --target tst_end_to_end tst_stopped_tests termiko-journal
export TERMIKO_DESKTOP=wine TERMIKO_WINDOWS_FOLDER="$folder"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$linux_build/tests/end_to_end/tst_end_to_end" \
    twoPupilsOneAfterTheOther theLessonEndsWhileTheResultsAreUp ||
    fail "the end-to-end test under Wine failed"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$linux_build/tests/end_to_end/tst_stopped_tests" \
    aKilledTestGoesOnOrIsRecordedAsStopped || fail "the killed tests under Wine failed"
unset TERMIKO_DESKTOP TERMIKO_WINDOWS_FOLDER
wineserver -k || true
wineserver -w
lap "pupils played under Wine"

# The installer, silently: the folder under Program Files, the Start-menu entries, the working
# folders made from the example.
drive="$WINEPREFIX/drive_c"
env -u DISPLAY wine "$setup" /S || fail "the installer ends with exit code $?"
wineserver -w
installed="$drive/Program Files/Termiko"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Termiko"
diff -r "$folder" "$installed" -x Uninstall.exe >/dev/null ||
    fail "the installed folder differs from the zip's"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller installed"
for edition in ru be; do
    work="$drive/users/Public/Documents/Termiko-$edition"
    diff -r "$root/sample" "$work" >/dev/null || fail "$work is not a copy of the example"
done
[ "$(find "$menu" -name '*.lnk' | wc -l)" -eq 5 ] || fail "the Start menu has no 5 entries"
x86_64-w64-mingw32-strings -el "$menu/Termiko (русский язык).lnk" | grep -qi 'C:\\users\\Public\\Documents\\Termiko-ru$' ||
    fail "the Russian edition's entry does not start it in its working folder"
lap "installed under Wine"

# The uninstaller removes what was installed and nothing else.
printf 'a result\r\n' >"$drive/users/Public/Documents/Termiko-ru/PC-07"
printf 'notes\r\n' >"$installed/licenses/notes.txt"
env -u DISPLAY wine "$installed/Uninstall.exe" /S || fail "the uninstaller ends with exit code $?"
# It copies itself away and goes on from there; wait until it has ended.
sleep 1
wineserver -w
[ "$(cd "$installed" && find . -type f)" = ./licenses/notes.txt ] ||
    fail "the uninstaller left or took other files: $(cd "$installed" && find . -type f | head)"
[ ! -e "$menu" ] || fail "the Start-menu folder stays after uninstalling"
[ -f "$drive/users/Public/Documents/Termiko-ru/PC-07" ] || fail "the uninstaller took a result"
diff -r "$root/sample" "$drive/users/Public/Documents/Termiko-be" >/dev/null ||
    fail "the uninstaller changed a working folder"
lap "uninstalled under Wine"
echo "=== ci-windows: $name.zip and $name-setup.exe checked"
