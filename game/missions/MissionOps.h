#pragma once

// Operation names the mission screens schedule on themselves by name. Spelt as written.
namespace mission_ops {

inline constexpr const char* kDisableParticle = "DisalbeParticle";  // hides a claim's particle burst

}  // namespace mission_ops
