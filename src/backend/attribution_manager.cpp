/*
 * Starts the attribution service in the main store's build, and passes its reports to that
 * service's own log under fixed tags.
 */
#include "backend/attribution_manager.h"

#include "engine/device/device.h"
#include "engine/scene/bind.h"
#include "platform/service_settings.h"
#include "platform/services.h"

namespace lk {
namespace {

void LogReport(AttributionService::Report report, const std::string& text) {
  // The report's number picks the tag, so these must follow the order of
  // AttributionService::Report, and a value added there needs one here.
  constexpr const char* kTags[] = {"ConversionData", "ConversionDataFailure", "AppOpenAttribution",
                                   "AppOpenAttributionFailure"};
  Services::Current().attribution->Log(kTags[static_cast<int>(report)], text);
}

}  // namespace

BIND(AttributionManager);

void AttributionManager::OnStart() {
  if (!Services::Exist() || Device::Current().app_identifier != kMainStorePackage) return;
  AttributionService& service = *Services::Current().attribution;
  service.Initialize(ServiceSettings::Current().attributionDeveloperKey, LogReport);
  service.Start();
}

}  // namespace lk
