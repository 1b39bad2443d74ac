#pragma once
#include <array>
#include <cstddef>

// What stands in each lane ahead of the runner, read from the obstacle pools: merged train spans
// (a run of touching carriages is one span, a ramp start makes it climbable) and barricades.
// Fixed capacity, so scanning every frame allocates nothing.
class LaneScan {
 public:
  static constexpr int kLanes = 3;
  static constexpr int kMaxPerLane = 24;
  static constexpr double kMergeGap = 3;  // units: carriages closer than this ride as one roof

  struct TrainSpan {
    double start = 0;   // world z of the front
    double end = 0;     // world z of the back
    bool ramp = false;  // the front is a ramp: the runner can run up onto the roof
  };
  struct Barricade {
    double z = 0;        // world z of its centre
    bool large = false;  // roll under it (else jump it)
  };
  struct Lane {
    std::array<TrainSpan, kMaxPerLane> trains{};
    int trainCount = 0;
    std::array<Barricade, kMaxPerLane> bars{};
    int barCount = 0;
  };

  void Clear();
  // Adds one obstacle; `lane` 0..2. Objects beyond the capacity are dropped.
  void AddTrain(int lane, double frontZ, double length, bool ramp);
  void AddBarricade(int lane, double z, bool large);
  // Sorts and merges; call after the adds, before reading.
  void Finish();
  // Fills the scan from the live pools of the current world, keeping what ends after `fromZ`.
  void ScanPools(double fromZ);

  const Lane& lane(int i) const { return lanes_[static_cast<size_t>(i)]; }
  // The span of `lane` that covers z, or nullptr.
  const TrainSpan* SpanAt(int lane, double z) const;

 private:
  std::array<Lane, kLanes> lanes_{};
};
