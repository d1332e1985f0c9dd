#include "game/devtools/HeapUsage.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics; g++ ships no header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

size_t HeapUsage::LiveBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // The main arena and the large blocks mapped on their own; the game allocates on the main
    // thread.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}
