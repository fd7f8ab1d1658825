/*
 * Passes the allocator three limits in bytes, each written as shifted mebibytes.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void Keep_Heap_For_Reuse() {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
}

}  // namespace platform
