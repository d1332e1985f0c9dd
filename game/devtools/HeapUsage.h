#pragma once
#include <cstddef>

// Bytes the program holds on the heap right now, as the allocator counts them (the
// sanitizer's allocator when it runs): what the soak run watches for growth from match
// to match.
namespace HeapUsage {
size_t LiveBytes();
}
