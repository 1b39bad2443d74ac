/*
 * Simulates an ad network in memory, with each ad a small state machine stepped by real seconds.
 * Creating an ad appends a record to ads_, Load starts its countdown, and Advance runs the
 * countdowns, queues the results and then delivers them. Show and CloseOverlay queue their events
 * too, so listeners are called from Deliver and not from inside those calls. Ads are named by
 * handle in queue_, overlay_ and rewarded_, so an ad can vanish without leaving a dangling pointer
 * there. At most one interstitial or video holds overlay_ at a time.
 */
#include "platform/services/TestAdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "platform/services/TestAdView.h"

namespace platform {

TestAdNetwork::TestAdNetwork(Fill fill, double loadSeconds, double videoSeconds)
    : fill_(fill), loadSeconds_(std::max(0.0, loadSeconds)), videoSeconds_(std::max(0.0, videoSeconds)) {
  // Room for 16 entries, not a limit: a seventeenth ad moves the vector, so an Ad pointer must not
  // be held across Add.
  ads_.reserve(16);
  queue_.reserve(16);
  delivering_.reserve(16);
}

TestAdNetwork::~TestAdNetwork() {
  // The view's object can outlive the network, so its back pointer is cleared here, or its next
  // tick would reach a dead network.
  if (TestAdView* v = view_.get()) v->network = nullptr;
}

// Matches the exact lower-case words and leaves `out` untouched on failure, which Named relies on
// for its default.
bool TestAdNetwork::ParseFill(const std::string& text, Fill& out) {
  if (text == "fill") out = Fill::Fill;
  else if (text == "nofill") out = Fill::NoFill;
  else if (text == "slow") out = Fill::Slow;
  else return false;
  return true;
}

std::unique_ptr<TestAdNetwork> TestAdNetwork::Named(const std::string& fillText, double loadSeconds, double videoSeconds) {
  Fill fill = Fill::Fill;
  if (!ParseFill(fillText, fill)) eng::Log::Warning("Test ads: unknown fill mode " + eng::quote::Quoted(fillText) + "; using fill");
  return std::make_unique<TestAdNetwork>(fill, loadSeconds, videoSeconds);
}

const char* TestAdNetwork::FillName(Fill f) {
  switch (f) {
    case Fill::Fill: return "fill";
    case Fill::NoFill: return "nofill";
    case Fill::Slow: return "slow";
  }
  return "fill";
}

const char* TestAdNetwork::KindName(Kind k) {
  switch (k) {
    case Kind::Banner: return "banner";
    case Kind::Interstitial: return "interstitial";
    case Kind::RewardedVideo: return "rewarded video";
  }
  return "ad";
}

std::string TestAdNetwork::Describe(const Ad& ad) const {
  return std::string(KindName(ad.kind)) + " " + std::to_string(ad.handle) + " (" + ad.unit + ")";
}

// Keeps one row per unit, so the last call wins. The row is read when a load ends, so it also
// affects a load already under way.
void TestAdNetwork::SetUnitFills(const std::string& unit, bool fills) {
  for (auto& [u, f] : unitFills_)
    if (u == unit) {
      f = fills;
      return;
    }
  unitFills_.emplace_back(unit, fills);
}

// A unit's own row beats the network's mode: under NoFill, a unit set to true still loads. Slow
// counts as filling, since it changes only the delay.
bool TestAdNetwork::Fills(const std::string& unit) const {
  for (const auto& [u, f] : unitFills_)
    if (u == unit) return f;
  return fill_ != Fill::NoFill;
}

// Without a current world this leaves view_ empty, and the next Initialize, Add or Load tries
// again.
void TestAdNetwork::EnsureView() {
  if (view_) return;
  eng::World* w = eng::World::CurrentOrNull();
  if (!w) return;
  auto& obj = w->Create("TestAdNetwork");
  // A tag of its own: screens go under the object tagged "Canvas", never under the ads' canvas.
  obj.SetTag("AdCanvas");
  obj.Add<eng::Canvas>().sortOrder = TestAdView::kSortOrder;
  auto& view = obj.Add<TestAdView>();
  view.network = this;
  w->KeepAlive(obj.id());
  view_ = &view;
}

void TestAdNetwork::Initialize(std::function<void()> done) {
  EnsureView();
  if (!initialized_) {
    initialized_ = true;
    eng::Log::Info(std::string("Test ads: network initialised, fill mode ") + FillName(fill_));
  }
  // Queued even when the network is already initialised, so a repeated call still gets its
  // callback, at the next Deliver.
  if (done) initDone_.push_back(std::move(done));
}

eng::AdHandle TestAdNetwork::Add(Kind kind, std::string_view unit, eng::AdSize size, eng::AdPosition position) {
  EnsureView();
  Ad ad;
  // Handles count up from 1, which leaves 0 free to mean "no ad" in rewarded_ and overlay_, and a
  // destroyed ad's handle finds nothing.
  ad.handle = nextHandle_++;
  ad.kind = kind;
  ad.unit = std::string(unit);
  ad.size = size;
  ad.position = position;
  ads_.push_back(std::move(ad));
  eng::Log::Info("Test ads: " + Describe(ads_.back()) + " created");
  return ads_.back().handle;
}

eng::AdHandle TestAdNetwork::CreateBanner(std::string_view unitId, eng::AdSize size, eng::AdPosition position) {
  return Add(Kind::Banner, unitId, size, position);
}

eng::AdHandle TestAdNetwork::CreateInterstitial(std::string_view unitId) {
  return Add(Kind::Interstitial, unitId, eng::AdSize{720, 1280}, eng::AdPosition::Center);
}

eng::AdHandle TestAdNetwork::RewardedVideo() {
  // Before the first call rewarded_ is 0, which Find never matches, so the ad is made once and
  // then shared. Its unit stays empty until a Load names one.
  if (!Find(rewarded_)) rewarded_ = Add(Kind::RewardedVideo, "", eng::AdSize{720, 1280}, eng::AdPosition::Center);
  return rewarded_;
}

// The pointer holds only until ads_ grows or loses an entry; look the ad up again after either.
TestAdNetwork::Ad* TestAdNetwork::FindMutable(eng::AdHandle h) {
  for (Ad& ad : ads_)
    if (ad.handle == h) return &ad;
  return nullptr;
}

const TestAdNetwork::Ad* TestAdNetwork::Find(eng::AdHandle h) const {
  for (const Ad& ad : ads_)
    if (ad.handle == h) return &ad;
  return nullptr;
}

// Loading again restarts the countdown from any state but Showing, so an ad that was Loaded stops
// being so until the new load ends.
void TestAdNetwork::Load(eng::AdHandle h, std::string_view unitId, eng::AdRequest request) {
  EnsureView();
  Ad* ad = FindMutable(h);
  if (!ad) {
    eng::Log::Warning("Test ads: load of unknown ad " + std::to_string(h) + " ignored");
    return;
  }
  // Going back to Loading here would leave overlay_ naming an ad that is no longer showing.
  // Banners never enter Showing, so a visible one can reload.
  if (ad->state == State::Showing) {
    eng::Log::Warning("Test ads: " + Describe(*ad) + " is showing; load ignored");
    return;
  }
  if (!unitId.empty()) ad->unit = std::string(unitId);
  ad->state = State::Loading;
  ad->personalised = request.personalised;
  // The delay is fixed now: 1 s normally, 8 s when slow. A later SetFill does not change a running
  // countdown, but whether the ad fills is decided when it ends.
  ad->loadLeft = loadSeconds_ * (fill_ == Fill::Slow ? kSlowFactor : 1.0);
  eng::Log::Info("Test ads: " + Describe(*ad) + " loading, " + ServedName(*ad));
}

bool TestAdNetwork::IsLoaded(eng::AdHandle h) const {
  const Ad* ad = Find(h);
  return ad && ad->state == State::Loaded;
}

void TestAdNetwork::Show(eng::AdHandle h) {
  Ad* ad = FindMutable(h);
  if (!ad) return;
  // A banner only sets its flag: it raises no event, takes no overlay, and may be shown before its
  // load ends.
  if (ad->kind == Kind::Banner) {
    ad->visible = true;
    eng::Log::Info("Test ads: " + Describe(*ad) + (ad->state == State::Loaded ? " shown" : " shown, still empty"));
    return;
  }
  if (ad->state != State::Loaded) {
    eng::Log::Info("Test ads: " + Describe(*ad) + " not loaded; nothing shown");
    return;
  }
  // The refused ad stays Loaded, so it can be shown once the overlay has closed.
  if (overlay_) {
    eng::Log::Info("Test ads: " + Describe(*ad) + " not shown; another ad is on screen");
    return;
  }
  ad->state = State::Showing;
  ad->rewarded = false;
  ad->rewardLeft = videoSeconds_;
  overlay_ = h;
  eng::Log::Info("Test ads: " + Describe(*ad) + " opened");
  Queue(h, {eng::AdEventType::Opening, {}, 0, {}});
  if (ad->kind == Kind::RewardedVideo) Queue(h, {eng::AdEventType::Started, {}, 0, {}});
}

// The load state is untouched, so a hidden banner can be shown again without another Load.
void TestAdNetwork::Hide(eng::AdHandle h) {
  Ad* ad = FindMutable(h);
  if (!ad || ad->kind != Kind::Banner || !ad->visible) return;
  ad->visible = false;
  eng::Log::Info("Test ads: " + Describe(*ad) + " hidden");
}

void TestAdNetwork::Destroy(eng::AdHandle h) {
  if (h == rewarded_) return;  // the shared video lives as long as the network
  auto it = std::find_if(ads_.begin(), ads_.end(), [h](const Ad& a) { return a.handle == h; });
  if (it == ads_.end()) return;
  eng::Log::Info("Test ads: " + Describe(*it) + " destroyed");
  // Frees the screen for another ad; no Closed event is queued, as its listeners go with the ad.
  if (overlay_ == h) overlay_ = 0;
  ads_.erase(it);
  // Drops events still waiting for this ad. Those already moved to delivering_ are skipped by
  // Deliver, which no longer finds the handle.
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [h](const auto& q) { return q.first == h; }), queue_.end());
}

// Returns 0 when nothing was subscribed; real tokens start at 1 and come from one counter for the
// whole network.
uint32_t TestAdNetwork::Subscribe(eng::AdHandle h, Listener listener) {
  Ad* ad = FindMutable(h);
  if (!ad || !listener) return 0;
  uint32_t token = nextToken_++;
  ad->listeners.push_back({token, std::move(listener)});
  return token;
}

void TestAdNetwork::Unsubscribe(eng::AdHandle h, uint32_t token) {
  if (Ad* ad = FindMutable(h))
    ad->listeners.erase(std::remove_if(ad->listeners.begin(), ad->listeners.end(),
                                       [token](const Ad::Sub& s) { return s.token == token; }),
                        ad->listeners.end());
}

void TestAdNetwork::Queue(eng::AdHandle ad, eng::AdEvent e) { queue_.emplace_back(ad, std::move(e)); }

bool TestAdNetwork::CloseOverlay() {
  // With no overlay open the handle is 0, which finds no ad, so the call returns false.
  Ad* ad = FindMutable(overlay_);
  if (!ad) return false;
  if (ad->kind == Kind::RewardedVideo && !ad->rewarded) {
    eng::Log::Info("Test ads: " + Describe(*ad) + " cannot be closed before its reward");
    return false;
  }
  overlay_ = 0;
  ad->state = State::Idle;  // a shown ad must be loaded again
  eng::Log::Info("Test ads: " + Describe(*ad) + " closed");
  Queue(ad->handle, {eng::AdEventType::Closed, {}, 0, {}});
  return true;
}

void TestAdNetwork::Advance(double realSeconds) {
  for (Ad& ad : ads_) {
    if (ad.state == State::Loading) {
      // Time past zero is dropped: a 1 s load stepped by 0.4 s leaves 0.6, 0.2, then -0.2, and
      // answers on the third step.
      ad.loadLeft -= realSeconds;
      if (ad.loadLeft <= 0) {
        if (Fills(ad.unit)) {
          ad.state = State::Loaded;
          eng::Log::Info("Test ads: " + Describe(ad) + " loaded, " + ServedName(ad));
          Queue(ad.handle, {eng::AdEventType::Loaded, {}, 0, {}});
        } else {
          ad.state = State::Failed;
          eng::Log::Info("Test ads: " + Describe(ad) + " failed to load: No fill");
          Queue(ad.handle, {eng::AdEventType::FailedToLoad, "No fill", 0, {}});
        }
      }
    } else if (ad.state == State::Showing && ad.kind == Kind::RewardedVideo && !ad.rewarded) {
      ad.rewardLeft -= realSeconds;
      if (ad.rewardLeft <= 0) {
        ad.rewardLeft = 0;
        // Stops the countdown branch from queuing a second reward for this showing, and lets
        // CloseOverlay accept the video.
        ad.rewarded = true;
        eng::Log::Info("Test ads: " + Describe(ad) + " finished; reward earned");
        Queue(ad.handle, {eng::AdEventType::Rewarded, {}, 1, "coins"});
      }
    }
  }
  // Must follow the loop: listeners may create or destroy ads, which would invalidate the
  // iteration over ads_.
  Deliver();
}

void TestAdNetwork::Deliver() {
  if (!initDone_.empty()) {
    std::vector<std::function<void()>> done;
    // Swapped out first, so a callback that calls Initialize adds to an empty list and is answered
    // at the next Deliver.
    done.swap(initDone_);
    for (auto& fn : done) fn();
  }
  // Listeners may load, show or destroy ads: deliver from a copy, re-finding each ad.
  while (!queue_.empty()) {
    // Events queued by listeners land in the emptied queue_ and go out in another round of this
    // same call, after the current batch.
    delivering_.clear();
    delivering_.swap(queue_);
    for (const auto& [handle, event] : delivering_) {
      const Ad* ad = Find(handle);
      if (!ad) continue;
      // The copy survives changes to the ad's list: a listener removed during this event may still
      // get it, and one added waits for the next.
      std::vector<Listener> listeners;
      listeners.reserve(ad->listeners.size());
      for (const Ad::Sub& s : ad->listeners) listeners.push_back(s.fn);
      for (Listener& fn : listeners) fn(event);
    }
  }
}

}  // namespace platform
