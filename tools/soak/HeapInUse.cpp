#include "HeapInUse.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' runtimes answer this themselves; not every compiler ships
// the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t HeapInUse() {
  return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}
#endif
