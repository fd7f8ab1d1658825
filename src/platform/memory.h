#pragma once
// How the process keeps its heap. The member and measurement lists free and
// refill a few hundred megabytes at a time (100,000 members); handing freed
// pages back to the system makes every refill fault them in again, and large
// blocks taken straight from the system cost a fault per page as well.

namespace platform {

// Keeps freed memory for reuse and serves large blocks from the heap. Call once,
// before the first window.
void Keep_Heap_For_Reuse();

}  // namespace platform
