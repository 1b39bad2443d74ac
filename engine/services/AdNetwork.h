#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The close control a full-screen test ad draws over the game: the autopilot and scripts press it
// by this name.
inline constexpr const char* kAdCloseButtonName = "AdCloseButton";

// What an ad of the network tells its listeners.
enum class AdEventType {
  Loaded,
  FailedToLoad,
  Opening,
  Started,   // rewarded video only: playback began
  Rewarded,  // rewarded video only: the player earned the reward
  Closed,
  LeftApplication,
};

struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  std::string message;     // FailedToLoad: the network's reason
  double rewardAmount = 0;  // Rewarded
  std::string rewardType;   // Rewarded, e.g. "coins"
};

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size in the network's size units (reference pixels here).
struct AdSize {
  int width = 320;
  int height = 50;
};

// What a load asks of the network: personalised ads only with the player's consent.
struct AdRequest {
  bool personalised = false;  // default non-personalised
};

// An ad of the network: a banner, an interstitial or the shared rewarded video. 0 is no ad.
using AdHandle = uint32_t;

// The ad network SDK: banners, interstitials and one shared rewarded video, each loaded, shown,
// hidden and destroyed, with their events. Events are delivered on the frame loop's thread, never
// from inside the call that caused them, so a listener may call back into the network.
class AdNetwork {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~AdNetwork() = default;

  // Starts the SDK once; `done` is called when it is ready (repeated calls only call `done`).
  virtual void Initialize(std::function<void()> done) = 0;

  // A hidden banner of `unitId`; it shows nothing until loaded and shown.
  virtual AdHandle CreateBanner(std::string_view unitId, AdSize size, AdPosition position) = 0;
  virtual AdHandle CreateInterstitial(std::string_view unitId) = 0;
  // The network's single rewarded video; the same handle on every call.
  virtual AdHandle RewardedVideo() = 0;

  // Asks for an ad; Loaded or FailedToLoad follows. The rewarded video names its unit at each load.
  virtual void Load(AdHandle ad, std::string_view unitId = {}, AdRequest request = {}) = 0;
  virtual bool IsLoaded(AdHandle ad) const = 0;
  virtual void Show(AdHandle ad) = 0;
  virtual void Hide(AdHandle ad) = 0;
  // Frees a banner or interstitial and drops its listeners; the rewarded video is never destroyed.
  virtual void Destroy(AdHandle ad) = 0;

  // Returns a token for Unsubscribe. A listener of a destroyed ad is never called.
  virtual uint32_t Subscribe(AdHandle ad, Listener listener) = 0;
  virtual void Unsubscribe(AdHandle ad, uint32_t token) = 0;
};

}  // namespace eng
