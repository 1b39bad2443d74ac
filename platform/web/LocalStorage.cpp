/*
 * Writes to the page's localStorage through a small JavaScript function that turns a thrown
 * exception into a result of 0.
 */
#include "platform/web/LocalStorage.h"

#include <emscripten.h>

namespace platform::web {
namespace {

EM_JS(int, vd_local_storage_set, (const char* key, const char* value), {
  try { localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; } catch (e) { return 0; }
});

}  // namespace

bool StoreText(const char* key, const char* value) { return vd_local_storage_set(key, value) != 0; }

}  // namespace platform::web
