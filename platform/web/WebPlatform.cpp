#include "platform/web/WebPlatform.h"

#include "platform/web/WebLinkOpener.h"
#include "platform/web/WebPrefsBackend.h"

namespace platform::web {
namespace {

class WebServices : public ServiceSet {
 public:
  WebServices() { services_.links = &links_; }
  eng::Services& services() override { return services_; }

 private:
  eng::Services services_;
  WebLinkOpener links_;
};

}  // namespace

SessionPlatform WebPlatform() {
  SessionPlatform p;
  p.shell = "web";
  p.keepsReplay = true;
  p.openSaves = [](const ShellOptions&, std::string& where) -> std::unique_ptr<eng::PrefsBackend> {
    where = "localStorage";
    return std::make_unique<WebPrefsBackend>();
  };
  p.makeServices = [](const ShellOptions&, eng::Prefs&, const eng::Clock&) -> std::unique_ptr<ServiceSet> {
    return std::make_unique<WebServices>();
  };
  return p;
}

}  // namespace platform::web
