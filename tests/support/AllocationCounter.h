#pragma once
#include <cstdint>

// Counts heap allocations of the whole test program (operator new is replaced in
// AllocationCounter.cpp); tests read the difference over the code they measure.
namespace testsupport {
uint64_t AllocationCount();  // every thread's
// The calling thread's only: a frame loop's count, whatever a save file's writer thread does.
uint64_t ThreadAllocationCount();
}
