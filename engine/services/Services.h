#pragma once

namespace eng {

class LinkOpener;
class AnalyticsService;

// The platform services a world is given. Any pointer may be empty: a call to a missing service is
// logged and skipped. Interfaces are declared beside this file; stand-ins live in platform/services.
struct Services {
  LinkOpener* links = nullptr;
  AnalyticsService* analytics = nullptr;
};

}  // namespace eng
