#!/usr/bin/env bash
# Makes what a school gets from the Windows build, in $TERMIKO_OUT:
#   $TERMIKO_NAME/           the folder that runs as it is, from a share or a USB stick
#   $TERMIKO_NAME.zip        that folder zipped
#   $TERMIKO_NAME-setup.exe  the installer (NSIS): the folder under Program Files, Start-menu entries
# Run by the CMake target termiko_windows, which passes the paths below in the environment and
# the three programs as arguments: make-deliverables.sh <termiko-ru.exe> <termiko-be.exe>
# <termiko-journal.exe>.
set -euo pipefail
: "${TERMIKO_NAME:?}" "${TERMIKO_VERSION:?}" "${TERMIKO_SOURCE:?}" "${TERMIKO_OUT:?}"
: "${TERMIKO_QT_PREFIX:?}" "${TERMIKO_MINGW_DLL_DIRS:?}" "${TERMIKO_OBJDUMP:?}" "${TERMIKO_STRIP:?}"
: "${TERMIKO_MAKENSIS:?}" "${TERMIKO_ICO:?}"
[ $# -eq 3 ] || { echo "usage: $0 <termiko-ru.exe> <termiko-be.exe> <termiko-journal.exe>" >&2; exit 2; }
here="$TERMIKO_SOURCE/packaging/windows"
folder="$TERMIKO_OUT/$TERMIKO_NAME"
fonts=/usr/share/fonts/truetype/liberation
fail() {
    echo "make-deliverables: $*" >&2
    exit 1
}

# A text file as Notepad shows it whatever its age: UTF-8 with a byte order mark, lines ended by
# CR LF.
windows_text() {
    printf '\xef\xbb\xbf'
    sed -e 's/\r$//' -e 's/$/\r/' "$@"
}

start=$SECONDS
rm -rf "$folder"
mkdir -p "$folder"
for program in "$@"; do
    cp "$program" "$folder/"
done

# The DLLs of runtime-files.txt; a plugin keeps its plugin folder.
IFS=';' read -r -a mingw_dirs <<<"$TERMIKO_MINGW_DLL_DIRS"
system_dlls=()
while read -r kind path; do
    case "$kind" in
    '' | '#'*) continue ;;
    qt)
        [ -f "$TERMIKO_QT_PREFIX/$path" ] || fail "$TERMIKO_QT_PREFIX/$path is missing"
        case "$path" in
        bin/*) target="$folder/${path#bin/}" ;;
        plugins/*) target="$folder/${path#plugins/}" ;;
        *) fail "runtime-files.txt: $path is neither in bin/ nor in plugins/" ;;
        esac
        mkdir -p "$(dirname "$target")"
        cp "$TERMIKO_QT_PREFIX/$path" "$target"
        ;;
    mingw)
        found=""
        for dir in "${mingw_dirs[@]}"; do
            [ -f "$dir/$path" ] && { found="$dir/$path"; break; }
        done
        [ -n "$found" ] || fail "$path is in none of ${mingw_dirs[*]}"
        cp "$found" "$folder/"
        ;;
    windows) system_dlls+=("$path") ;;
    *) fail "runtime-files.txt: unknown kind '$kind'" ;;
    esac
done <"$here/runtime-files.txt"
# Neither Qt's DLLs nor MinGW's carry anything a school needs of their debugging symbols.
find "$folder" -name '*.exe' -o -name '*.dll' | while read -r binary; do
    "$TERMIKO_STRIP" --strip-unneeded "$binary"
done

# Every DLL a program or a carried DLL imports is carried or is part of Windows. Windows looks for
# the imports of a plugin, too, in the program's folder.
mapfile -t carried < <(cd "$folder" && find . -maxdepth 1 -iname '*.dll' -printf '%f\n')
declare -A known=()
for dll in "${carried[@]}" "${system_dlls[@]}"; do
    known["${dll,,}"]=1
done
missing=()
while read -r binary; do
    while read -r dll; do
        [ -n "${known[${dll,,}]:-}" ] || missing+=("${binary#"$folder"/} imports $dll")
    done < <("$TERMIKO_OBJDUMP" -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -name '*.exe' -o -name '*.dll')
if [ ${#missing[@]} -gt 0 ]; then
    printf '  %s\n' "${missing[@]}" >&2
    fail "DLLs neither carried nor part of Windows; add them to packaging/windows/runtime-files.txt"
fi

# Qt's own texts in Russian, for the journal's dialogs and boxes (Qt has no Belarusian of its
# own; the journal shows Belarusian teachers Russian rather than English).
mkdir -p "$folder/translations"
cp /usr/share/qt6/translations/qtbase_ru.qm "$folder/translations/"
cp "$here/qt.conf" "$folder/"

# The faces the screens were measured with, which Windows lacks; the programs add every *.ttf of
# this folder at start.
mkdir -p "$folder/fonts"
for family in LiberationSansNarrow LiberationSans LiberationSerif LiberationMono; do
    for style in Regular Bold Italic BoldItalic; do
        cp "$fonts/$family-$style.ttf" "$folder/fonts/"
    done
done
{
    echo "The Liberation fonts 1.07 in this folder are Debian's fonts-liberation package. They are"
    echo "licensed under the GNU General Public License version 2 with the font exception and the"
    echo "further terms of Red Hat's licence agreement below; the GPL's text follows it."
    echo
    cat /usr/share/doc/fonts-liberation/copyright
    echo
    cat /usr/share/common-licenses/GPL-2
} | windows_text >"$folder/fonts/LICENSE.txt"

# The licences: the program's own, then each part it carries.
windows_text "$TERMIKO_SOURCE/LICENSE" >"$folder/LICENSE.txt"
mkdir -p "$folder/licenses"
host_sources="$(dpkg-query -W -f='    ${source:Package} ${source:Version}\n' \
    gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev libz-mingw-w64 qt6-translations-l10n \
    fonts-liberation | sort -u)"
awk -v sources="$host_sources" '$0 == "@HOST_SOURCES@" { print sources; next } { print }' \
    "$here/licenses.txt" | windows_text >"$folder/licenses/README.txt"
# The texts the copyright files below name as Debian's /usr/share/common-licenses/<name>.
for text in GPL-2 GPL-3 LGPL-2.1 LGPL-3 Apache-2.0 MPL-2.0; do
    windows_text "/usr/share/common-licenses/$text" >"$folder/licenses/$text.txt"
done
windows_text /usr/share/doc/libqt6core6/copyright >"$folder/licenses/Qt-qtbase.txt"
windows_text /usr/share/doc/libqt6charts6/copyright >"$folder/licenses/Qt-qtcharts.txt"
windows_text /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
    >"$folder/licenses/MinGW-gcc-runtime.txt"
windows_text /usr/share/doc/mingw-w64-x86-64-dev/copyright >"$folder/licenses/MinGW-w64.txt"
windows_text /usr/share/doc/libxlsxwriter4/copyright >"$folder/licenses/libxlsxwriter.txt"
windows_text /usr/share/doc/libz-mingw-w64/copyright >"$folder/licenses/zlib.txt"

# The example working folder, and the guides.
mkdir -p "$folder/work"
cp "$TERMIKO_SOURCE"/sample/* "$folder/work/"
for language in ru be; do
    sed -e "s/@NAME@/$TERMIKO_NAME/g" -e "s/@VERSION@/$TERMIKO_VERSION/g" \
        "$here/README-$language.txt" | windows_text >"$folder/README-$language.txt"
done
echo "folder $folder: $(du -sh "$folder" | cut -f1), $((SECONDS - start)) s"

start=$SECONDS
zip="$TERMIKO_OUT/$TERMIKO_NAME.zip"
rm -f "$zip"
(cd "$TERMIKO_OUT" && zip -q -r -9 -X "$zip" "$TERMIKO_NAME")
echo "zip $zip: $(du -h "$zip" | cut -f1), $((SECONDS - start)) s"

# The installer installs the folder's files, each named, and its uninstaller removes the same
# files and then only the folders left empty, so nothing the user put there goes with it.
start=$SECONDS
setup="$TERMIKO_OUT/$TERMIKO_NAME-setup.exe"
lists="$TERMIKO_OUT/nsis"
rm -rf "$lists" "$setup"
mkdir -p "$lists"
(
    cd "$folder"
    find . -type d | sort | sed 's|^\./\?||' | while read -r dir; do
        win="${dir//\//\\}"
        echo "SetOutPath \"\$INSTDIR${win:+\\$win}\""
        find "./$dir" -maxdepth 1 -type f | sort | while read -r file; do
            echo "File \"$folder/${file#./}\""
        done
    done >"$lists/install.nsh"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' >"$lists/uninstall.nsh"
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|' \
        >>"$lists/uninstall.nsh"
)
"$TERMIKO_MAKENSIS" -V2 -INPUTCHARSET UTF8 -DVERSION="$TERMIKO_VERSION" -DOUTFILE="$setup" \
    -DLISTS="$lists" -DICON="$TERMIKO_ICO" \
    "$here/termiko.nsi"
[ -f "$setup" ] || fail "makensis made no $setup"
echo "installer $setup: $(du -h "$setup" | cut -f1), $((SECONDS - start)) s"
