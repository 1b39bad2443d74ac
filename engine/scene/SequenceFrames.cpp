#include "engine/scene/SequenceFrames.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VD_POISON(p, n) ((void)(p), (void)(n))
#define VD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace eng {

namespace {

struct FreeFrame {
  FreeFrame* next;
};

// Per thread: sequences run on the frame loop's thread; a test program may run worlds elsewhere.
thread_local FreeFrame* gFree[SequenceFrames::kClasses] = {};

size_t ClassOf(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / SequenceFrames::kGrain; }
size_t BytesOf(size_t c) { return (c + 1) * SequenceFrames::kGrain; }

}  // namespace

void* SequenceFrames::Take(size_t bytes) {
  const size_t c = ClassOf(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  FreeFrame* f = gFree[c];
  if (!f) return ::operator new(BytesOf(c));
  VD_UNPOISON(f, BytesOf(c));
  gFree[c] = f->next;
  return f;
}

void SequenceFrames::Give(void* frame, size_t bytes) noexcept {
  const size_t c = ClassOf(bytes);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = gFree[c];
  gFree[c] = f;
  // A kept frame is still off limits: the address sanitizer reports a sequence used after its end.
  VD_POISON(f, BytesOf(c));
}

void SequenceFrames::Stock(size_t perClass) {
  for (size_t c = 0; c < kClasses; ++c) {
    size_t have = 0;
    for (FreeFrame* f = gFree[c]; f && have < perClass; ++have) {
      VD_UNPOISON(f, sizeof(FreeFrame));
      FreeFrame* next = f->next;
      VD_POISON(f, sizeof(FreeFrame));
      f = next;
    }
    for (; have < perClass; ++have) Give(::operator new(BytesOf(c)), BytesOf(c));
  }
}

}  // namespace eng
