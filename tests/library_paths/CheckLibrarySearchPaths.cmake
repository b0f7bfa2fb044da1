# Fails when a program's dynamic section names a folder that the dynamic loader takes relative to
# the current folder: an empty entry of its RPATH or RUNPATH, which the loader reads as the
# current folder, or an entry that starts with neither '/' nor the $ORIGIN token. The programs run
# in a shared working folder that anyone may write to, and a library put there would be loaded.
#
#   cmake -DPROGRAMS="<file>;<file>..." [-DREADELF=<readelf>] -P CheckLibrarySearchPaths.cmake
#
# The faults are printed only in the error at the end, so a test can match them as the proof
# that the check failed.
cmake_minimum_required(VERSION 3.25)
if(NOT READELF)
    set(READELF readelf)
endif()
if(NOT PROGRAMS)
    message(FATAL_ERROR "no programs to check")
endif()

set(faults "")
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${READELF} --dynamic --wide ${program}
        RESULT_VARIABLE status OUTPUT_VARIABLE dynamic ERROR_VARIABLE error)
    if(NOT status EQUAL 0 OR error)
        string(STRIP "${error}" error)
        string(APPEND faults "\n  ${program}: its dynamic section cannot be read: ${error}")
        continue()
    endif()
    string(REGEX MATCHALL "Library (rpath|runpath): \\[[^\n]*\\]" lines "${dynamic}")
    set(shown "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^Library (rpath|runpath): \\[(.*)\\]$" "\\1" kind "${line}")
        string(REGEX REPLACE "^Library (rpath|runpath): \\[(.*)\\]$" "\\2" path "${line}")
        string(TOUPPER "${kind}" kind)
        string(APPEND shown " ${kind} ${path}")
        if(path STREQUAL "" OR path MATCHES "^:|::|:$")
            string(APPEND faults
                "\n  ${program}: ${kind} '${path}' has an empty entry (the current folder)")
        endif()
        string(REPLACE ":" ";" entries "${path}")
        list(REMOVE_ITEM entries "")
        foreach(entry IN LISTS entries)
            if(NOT entry MATCHES "^(/|\\$ORIGIN(/|$)|\\$\\{ORIGIN\\}(/|$))")
                string(APPEND faults
                    "\n  ${program}: ${kind} '${path}' has the relative entry '${entry}'")
            endif()
        endforeach()
    endforeach()
    if(shown STREQUAL "")
        set(shown " no run path")
    endif()
    message(STATUS "${program}:${shown}")
endforeach()

if(faults)
    message(FATAL_ERROR "library search paths relative to the current folder:${faults}")
endif()
