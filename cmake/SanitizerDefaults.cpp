// What the sanitizers take for their settings when the environment gives none.

extern "C" {

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Only what other people's libraries keep until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

} // extern "C"
