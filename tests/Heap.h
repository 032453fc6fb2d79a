// Takes over operator new for the whole process, in every module.
#pragma once

namespace heap {

// How many blocks have been allocated, less those deleted.
long Blocks();

// Has the n-th allocation from now throw std::bad_alloc, and only that one.
void FailAllocation(long n);

// Calls that off, and says whether the allocation had been reached.
bool StopFailing();

}  // namespace heap
