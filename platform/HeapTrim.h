#pragma once
// Gives the heap's free pages back to the system. The C library keeps the memory that a thread
// freed in that thread's own pool: a worker that decoded a large file keeps the pages of its
// temporaries resident for the rest of the run, though nothing uses them. A worker calls this
// when it runs out of work; it costs a walk over the free lists, on the calling thread.
namespace platform {

// Returns the free pages of every heap pool to the system; does nothing where the C library
// offers no way to.
void ReleaseFreeHeapPages();

}  // namespace platform
