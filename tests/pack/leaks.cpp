/// Fontconfig keeps its tables behind offsets, not pointers, so LeakSanitizer takes them for lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
