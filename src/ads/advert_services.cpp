/*
 * Builds the services in `init`, which has to run before the requests that go through `adMob_`,
 * since that is empty until then. The order inside it matters: the services keep references to
 * `setup_`, `isSupported` reads `adMob_`, and the network watcher, made when consent is reported,
 * uses both.
 */
#include "ads/advert_services.h"

namespace saporia {

AdvertServices::AdvertServices(Platform& platform, const Assets& assets, Labels labels, BootUp& startUp,
                               Action networkReturned)
    : platform_(platform),
      assets_(assets),
      labels_(labels),
      startUp_(startUp),
      networkReturned_(std::move(networkReturned)) {}

void AdvertServices::init(ShellServices& shell) {
  const SceneBuilder builder(assets_.pantry, nullptr,
                             [this](TextField& field, const Value& name) { labels_.write(field, name); });
  setup_.emplace(AdvertSetup{shell.root().stage(), platform_, startUp_, shell, builder,
                             Value::load(assets_.directory + "/ui/adverts.yaml")});
  adMob_.emplace(*setup_, *this);
  if (isSupported()) rateBox_.emplace(*setup_, labels_.shared);
  startUp_.consentAcquire.connect(shell.root(), "watchNetwork",
                                  [this](Event&) { networkState_.emplace(*setup_, *adMob_, networkReturned_); });
}

void AdvertServices::showNoNetworkDialog() {
  Clip& dialog = setup_->putUp("NNetworkDialogMc", "noNetworkDialog");
  // Both buttons do the same. The handlers hold a reference to their own dialog, so with several
  // open each closes the one it belongs to.
  for (const char* name : {"okBtn", "closeBtn"}) {
    Node& button = dialog.child(name);
    button.handCursor = true;
    button.on(Pointer::Press, dialog, "closeDialog", [&dialog](PointerEvent& press) {
      press.stopped = true;
      dialog.remove();
    });
  }
}

}  // namespace saporia
