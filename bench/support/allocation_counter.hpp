#pragma once

#include <cstddef>

// Heap allocations made by the program so far.
std::size_t AllocationCount();
