#pragma once

namespace platform::web {

// Writes `value` under `key` in the page's localStorage; false where the browser refuses (storage
// full, or blocked for the page).
bool StoreText(const char* key, const char* value);

}  // namespace platform::web
