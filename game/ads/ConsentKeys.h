#pragma once

// The keys of the player's data-use answers. Spelt exactly as saved games hold them.
namespace consent_keys {

// int, the consent answer: 0 unanswered, 1 declined, 2 accepted
inline constexpr const char* kConsentValue = "ConsentValue";
// int, 1 once the first-start privacy popup was confirmed (the loading scene then goes straight on)
inline constexpr const char* kGdprEnable = "GDRPEnable";

}  // namespace consent_keys
