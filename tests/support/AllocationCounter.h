#pragma once
#include <cstdint>

// Counts heap allocations of the whole test program (operator new is replaced in
// AllocationCounter.cpp); tests read the difference over the code they measure.
namespace testsupport {
uint64_t AllocationCount();
}
