// What the sanitizers take for their settings when the environment gives none.

extern "C" {

/// The runtime guesses the bounds of a loaded library's thread-local block. Now and then it guesses wrong,
/// and the leak check crashes.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Neither is ours: D-Bus keeps its connection, and SDL forgets to free the list of its window's children.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:XQueryTree\n";
}

/// Libraries stay loaded, or what the graphics driver holds in its globals would look like a leak. This
/// hides nothing of ours: PluginHost never unloads a plug-in, in any build.
int dlclose(void*) {
    return 0;
}

} // extern "C"
