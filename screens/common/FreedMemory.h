#pragma once

// The C library keeps the memory a program frees for the program's own later use. After a
// screen has shown something huge (a class list of hundreds of thousands of names, one enormous
// line) that would be tens of megabytes held to the end of the lesson: give it back.

#ifdef __GLIBC__
#include <malloc.h>
#endif

inline void GiveBackFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}
