#pragma once

#include <cstddef>

// Bytes the process has allocated and not freed. Under a sanitizer its own
// allocator is asked (the C library's figures stay empty there); otherwise
// the C library's.
std::size_t HeapInUse();
