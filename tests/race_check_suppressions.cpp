// Read by the race checker when the tests are built with -fsanitize=thread (README: "Tests");
// unused otherwise. Linked into every test program.
//
// Qt hands the drawing and conversion of a large window's image to threads of its own pool. Qt
// is not built for the checker, which cannot see Qt's own locking and reports that hand-over as
// races, through what Qt calls in the C library (allocation, copies, waits). These entries ignore
// only the C library calls made from Qt's own code: every access of the program's and the tests'
// own code is still checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n";
}
