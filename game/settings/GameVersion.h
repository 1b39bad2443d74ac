#pragma once

// The game's version: a replay plays back only in the version that recorded it. Raise it with any
// change that can alter how a run plays out.
inline constexpr const char* kGameVersion = "0.15.0";
