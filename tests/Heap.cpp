#include "Heap.h"

#include <cstdlib>
#include <new>
#include <utility>

#ifdef _WIN32
#include "Detour.h"
#endif

namespace {

long blocks = 0;
long untilFailure = 0;

void* New(std::size_t size) {
    if (untilFailure > 0 && --untilFailure == 0) throw std::bad_alloc();
    void* block = std::malloc(size > 0 ? size : 1);
    if (!block) throw std::bad_alloc();
    ++blocks;
    return block;
}

void Delete(void* block) {
    if (block) --blocks;
    std::free(block);
}

}  // namespace

long heap::Blocks() { return blocks; }
void heap::FailAllocation(long n) { untilFailure = n; }
bool heap::StopFailing() { return std::exchange(untilFailure, 0) == 0; }

// The aligned forms serve the vertex map's pool, whose nodes need no more than malloc gives.
#ifdef _WIN32
namespace {
// The run time's other forms call these four. The caller pops the arguments, so none is missed.
const Detour detours[] = {
    {"libstdc++-6.dll", "_Znwj", New},
    {"libstdc++-6.dll", "_ZnwjSt11align_val_t", New},
    {"libstdc++-6.dll", "_ZdlPv", Delete},
    {"libstdc++-6.dll", "_ZdlPvSt11align_val_t", Delete},
};
}  // namespace
#else
void* operator new(std::size_t size) { return New(size); }
void* operator new[](std::size_t size) { return New(size); }
void* operator new(std::size_t size, std::align_val_t) { return New(size); }
void operator delete(void* block) noexcept { Delete(block); }
void operator delete[](void* block) noexcept { Delete(block); }
void operator delete(void* block, std::size_t) noexcept { Delete(block); }
void operator delete[](void* block, std::size_t) noexcept { Delete(block); }
void operator delete(void* block, std::align_val_t) noexcept { Delete(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Delete(block); }
#endif
