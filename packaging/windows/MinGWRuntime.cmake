# Where MinGW's runtime DLLs are, as the compiler itself finds them: the Windows folder carries
# them, and Wine finds them there.
include_guard(GLOBAL)

set(TERMIKO_MINGW_DLL_DIRS)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    file(REAL_PATH "${path}" path)
    get_filename_component(dir "${path}" DIRECTORY)
    list(APPEND TERMIKO_MINGW_DLL_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES TERMIKO_MINGW_DLL_DIRS)
