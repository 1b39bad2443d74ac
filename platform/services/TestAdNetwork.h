#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/services/AdNetwork.h"

namespace platform {

class TestAdView;

// A test ad network that behaves like a real one: ads load after a delay and may fail, a shown
// interstitial or rewarded video is a full-screen overlay the player closes, banners are
// placeholder boxes. Its overlays and boxes live on a canvas of their own (TestAdView), made in
// the current world on first use and kept across scene loads; that view also drives its clock,
// in real seconds, so events arrive on the frame loop. Every state change is logged as
// "Test ads: ...". A real SDK replaces this class behind AdNetwork.
class TestAdNetwork : public eng::AdNetwork {
 public:
  enum class Fill { Fill, NoFill, Slow };
  enum class Kind { Banner, Interstitial, RewardedVideo };
  enum class State { Idle, Loading, Loaded, Failed, Showing };

  struct Ad {
    eng::AdHandle handle = 0;
    Kind kind = Kind::Banner;
    std::string unit;
    eng::AdSize size;
    eng::AdPosition position = eng::AdPosition::Bottom;
    State state = State::Idle;
    bool visible = false;     // banners: shown by the game
    bool personalised = false;  // the last load asked for personalised ads
    double loadLeft = 0;      // real seconds until the load answers
    double rewardLeft = 0;    // rewarded video: real seconds of countdown left
    bool rewarded = false;    // rewarded video: the reward event was raised this showing
    struct Sub {
      uint32_t token;
      Listener fn;
    };
    std::vector<Sub> listeners;
  };

  static constexpr double kSlowFactor = 8;  // "slow" loads take this many times longer

  // `loadSeconds` real seconds per load (×8 when slow), `videoSeconds` of rewarded countdown.
  explicit TestAdNetwork(Fill fill = Fill::Fill, double loadSeconds = 1.0, double videoSeconds = 5.0);
  ~TestAdNetwork() override;
  // "fill", "nofill" or "slow"; false for anything else.
  static bool ParseFill(const std::string& text, Fill& out);
  // A network whose fill is named by `fillText`; an unknown name is logged and fills.
  static std::unique_ptr<TestAdNetwork> Named(const std::string& fillText, double loadSeconds, double videoSeconds);
  static const char* FillName(Fill f);

  void SetFill(Fill fill) { fill_ = fill; }
  Fill fill() const { return fill_; }
  // Overrides the fill of one ad unit (a unit that never fills, or one that always does).
  void SetUnitFills(const std::string& unit, bool fills);

  // ---- AdNetwork
  void Initialize(std::function<void()> done) override;
  eng::AdHandle CreateBanner(std::string_view unitId, eng::AdSize size, eng::AdPosition position) override;
  eng::AdHandle CreateInterstitial(std::string_view unitId) override;
  eng::AdHandle RewardedVideo() override;
  void Load(eng::AdHandle ad, std::string_view unitId = {}, eng::AdRequest request = {}) override;
  bool IsLoaded(eng::AdHandle ad) const override;
  void Show(eng::AdHandle ad) override;
  void Hide(eng::AdHandle ad) override;
  void Destroy(eng::AdHandle ad) override;
  uint32_t Subscribe(eng::AdHandle ad, Listener listener) override;
  void Unsubscribe(eng::AdHandle ad, uint32_t token) override;

  // ---- for the view and for tests
  // Moves the network's clock on and delivers the events that are due.
  void Advance(double realSeconds);
  // The player's close control of the open overlay; a video closes only after its reward.
  bool CloseOverlay();
  const Ad* Find(eng::AdHandle ad) const;
  // The ad shown full-screen now; 0 when none.
  eng::AdHandle overlay() const { return overlay_; }
  const std::vector<Ad>& ads() const { return ads_; }

 private:
  Ad* FindMutable(eng::AdHandle ad);
  eng::AdHandle Add(Kind kind, std::string_view unit, eng::AdSize size, eng::AdPosition position);
  void Queue(eng::AdHandle ad, eng::AdEvent e);
  void Deliver();
  bool Fills(const std::string& unit) const;
  void EnsureView();
  static const char* KindName(Kind k);
 public:
  // "personalised" or "non-personalised", as the ad is drawn and logged.
  static const char* ServedName(const Ad& ad) { return ad.personalised ? "personalised" : "non-personalised"; }

 private:
  std::string Describe(const Ad& ad) const;

  Fill fill_;
  double loadSeconds_;
  double videoSeconds_;
  bool initialized_ = false;
  std::vector<std::function<void()>> initDone_;  // called at the next Advance
  std::vector<std::pair<std::string, bool>> unitFills_;
  std::vector<Ad> ads_;
  std::vector<std::pair<eng::AdHandle, eng::AdEvent>> queue_;
  std::vector<std::pair<eng::AdHandle, eng::AdEvent>> delivering_;
  eng::AdHandle nextHandle_ = 1;
  eng::AdHandle rewarded_ = 0;
  eng::AdHandle overlay_ = 0;
  uint32_t nextToken_ = 1;
  eng::Ref<TestAdView> view_;
};

}  // namespace platform
