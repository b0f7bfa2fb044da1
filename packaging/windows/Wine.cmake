# A Windows build made on Linux runs its own Windows programs (the icon writer at build time, the
# tests under CTest) under Wine. They run through wine-run in the build folder, which finds the
# DLLs of Qt and of MinGW's runtime and keeps Wine's state (its prefix) inside the build folder
# instead of the user's ~/.wine.

include(${CMAKE_CURRENT_LIST_DIR}/MinGWRuntime.cmake)
find_program(TERMIKO_WINE wine REQUIRED)
set(wine_path "Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(dir ${TERMIKO_MINGW_DLL_DIRS})
    string(APPEND wine_path ";Z:${dir}")
endforeach()
set(WINE ${TERMIKO_WINE})
set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(WINE_PATH "${wine_path}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
