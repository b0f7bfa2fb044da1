// A library that is never loaded: the check of library search paths reads the run path it was
// linked with.
int LibraryPathProbe() {
    return 0;
}
