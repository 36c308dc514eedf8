// What keeps the sanitizers quiet about other people's libraries, and only about those.

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Fontconfig holds its patterns through offsets, which look like no pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// These run threads of their own, synchronised in ways that ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "race:libfontconfig\n"
           "race:libpangoft2\n";
}

// NOLINTEND(bugprone-reserved-identifier)

/// Mesa keeps some memory for the life of the process, which looks leaked once SDL has unloaded it. So a test program
/// unloads nothing.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
