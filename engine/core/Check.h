#pragma once
// Two tiers of errors. A programming error (a broken invariant, a call that a caller must never make)
// asserts in debug builds; in release it logs and the caller returns a safe value, so a running game
// keeps running.
#include <cassert>
#include <string>

#include "engine/core/Log.h"

namespace eng::detail {
inline void ReportCheck(const char* cond, const char* file, int line, const std::string& msg) {
  Log::Error(std::string("check failed: ") + cond + " (" + file + ":" + std::to_string(line) + ") " + msg);
}
}  // namespace eng::detail

#ifdef NDEBUG
#define ENG_FAIL_HARD() ((void)0)
#else
#define ENG_FAIL_HARD() assert(false && "engine check failed")
#endif

// Evaluates to true when the condition holds; otherwise reports it and evaluates to false.
#define ENG_CHECK(cond, msg) \
  ((cond) ? true : (::eng::detail::ReportCheck(#cond, __FILE__, __LINE__, (msg)), ENG_FAIL_HARD(), false))

// Returns `ret` from the calling function when the condition fails.
#define ENG_CHECK_RETURN(cond, ret, msg) \
  do {                                    \
    if (!ENG_CHECK(cond, msg)) return ret; \
  } while (0)
