# What the Windows folder carries beside the programs, and what the tests of a Windows build need
# beside them too: the faces the screens were measured with, which Windows lacks, in fonts/
# (ScreenFonts.cpp adds every *.ttf there), and Qt's own Russian texts, which the Qt built for
# Windows lacks, in translations/ with a qt.conf that names it, as the folder's own qt.conf does.
# Without them every text is measured in whatever face Windows has, and Qt's dialogs speak
# English. Linux has both from fonts-liberation and qt6-translations-l10n. Included by the tests
# folders whose tests draw text or show Qt's dialogs.
include_guard(GLOBAL)

if(NOT WIN32)
    return()
endif()

set(TERMIKO_LIBERATION_FONTS /usr/share/fonts/truetype/liberation CACHE PATH
    "Folder of the Liberation fonts (Debian's fonts-liberation) put beside the Windows tests")
set(TERMIKO_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Folder of Qt's translations (Debian's qt6-translations-l10n) put beside the Windows tests")

if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(termiko_tests_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
else()
    set(termiko_tests_dir ${CMAKE_BINARY_DIR})
endif()

set(termiko_test_faces)
foreach(family LiberationSansNarrow LiberationSans LiberationSerif LiberationMono)
    foreach(style Regular Bold Italic BoldItalic)
        list(APPEND termiko_test_faces ${TERMIKO_LIBERATION_FONTS}/${family}-${style}.ttf)
    endforeach()
endforeach()
set(termiko_test_texts ${TERMIKO_QT_TRANSLATIONS}/qtbase_ru.qm)
foreach(file ${termiko_test_faces} ${termiko_test_texts})
    if(NOT EXISTS ${file})
        message(WARNING "${file} is missing: the Windows tests that measure text or read Qt's "
                        "dialogs will fail")
        return()
    endif()
endforeach()

# The paths of qt.conf are the Windows programs' own: under Wine the Linux root is drive Z:.
# The prefix stays Qt's, so that the plugins are found where they are. Qt's offscreen platform,
# which the tests run on, sees none of the system's fonts on Windows, only those of the fonts/
# folder of its libraries' path: that is this folder, whose fonts/ holds the Liberation faces.
if(CMAKE_HOST_WIN32)
    set(drive "")
else()
    set(drive "Z:")
endif()
file(GENERATE OUTPUT ${termiko_tests_dir}/qt.conf CONTENT
"; Made by tests/support/WindowsTestRuntime.cmake for the programs of this build folder.
[Paths]
Prefix = ${drive}${QT6_INSTALL_PREFIX}
Libraries = ${drive}${termiko_tests_dir}
Translations = ${drive}${termiko_tests_dir}/translations
")
add_custom_target(termiko_windows_test_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${termiko_tests_dir}/fonts
            ${termiko_tests_dir}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${termiko_test_faces} ${termiko_tests_dir}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${termiko_test_texts}
            ${termiko_tests_dir}/translations
    COMMENT "The fonts and Qt's Russian texts beside the Windows tests")
