// Read by the race checker when the tests are built with -fsanitize=thread (README: "Tests");
// unused otherwise. Linked into every test program.
//
// Qt hands the drawing and conversion of a large window's image to threads of its own pool. Qt
// is not built for the checker, which cannot see Qt's own locking and reports that hand-over as
// races, through what Qt calls in the C library (allocation, copies, waits). These entries ignore
// the C library calls made from Qt Core and Qt Gui, in every thread. So a race between the
// program's own thread and Qt's code copying its data goes unreported: a program thread writing a
// buffer while the main thread copies it into a QByteArray is not seen.
//
// Narrower entries do not hold. The pool's reports run through Qt's internal functions, which
// Debian's Qt libraries name only by library (Qt Core for the pool's queue, Qt Gui for the image
// work), and a race: entry is matched against the two accesses' frames only, not against the
// stack that started the thread; so an entry that silences the pool silences every race with a
// frame in Qt Core, the QByteArray copy among them.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n";
}
