# The tests' own calls to the system (TestFileSystem.h): FIFOs, links, names stored as bytes,
# locks held by another computer. A POSIX side and a Windows side, as the program's file layer
# has. Every tests folder that needs them includes this; the library is made once.
include_guard(GLOBAL)

if(WIN32)
    set(termiko_test_files_side windows)
else()
    set(termiko_test_files_side posix)
endif()
add_library(termiko_test_files STATIC
    ${CMAKE_CURRENT_LIST_DIR}/TestFileSystem.h
    ${CMAKE_CURRENT_LIST_DIR}/${termiko_test_files_side}/TestFileSystem.cpp
)
target_include_directories(termiko_test_files PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(termiko_test_files PUBLIC Qt6::Core)
