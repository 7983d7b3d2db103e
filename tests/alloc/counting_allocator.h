#pragma once
// The global allocation functions of the allocation tests' binary, replaced to count.

namespace cf::test {

// Allocations made since the process started.
long long allocations();
// While on, every allocation prints its callers to standard error: the tests switch it on
// around what they measure when CALLFLOOR_ALLOC_SITES is set, to show where memory was asked for.
void trace_allocations(bool on);

}  // namespace cf::test
