// Preloaded into the program by a test: every allocation of KESTAVO_TEST_FAILING_NEW_BYTES or
// more throws std::bad_alloc, as it would under a memory limit; smaller ones are plain malloc.
// A program with the C++ library linked in keeps its own operator new, which no preloaded one
// replaces; that one asks malloc, so malloc fails such allocations too (not under the address
// sanitizer, whose runtime takes malloc, and whose program has the shared C++ library).
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

std::size_t failing_size() {
  static const std::size_t size = [] {
    const char* text = std::getenv("KESTAVO_TEST_FAILING_NEW_BYTES");
    return text ? std::strtoull(text, nullptr, 10) : 0;
  }();
  return size;
}

bool fails(std::size_t size) { return failing_size() != 0 && size >= failing_size(); }

void* allocate(std::size_t size) {
  if (fails(size)) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
  if (fails(size)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(size);
}
#endif
