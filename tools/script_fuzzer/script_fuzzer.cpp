// A libFuzzer target for all that the privacy host can send (docs/consent.md). Each input is read as a privacy page,
// and run as a popup script whose elements are then pressed.
#include <cstdlib>

#include "content/asset_directory.h"
#include "privacy/page_html.h"
#include "support/popup_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace saporia;
  constexpr int kPresses = 8;
  static const PropLibrary props(findAssetDirectory());

  const std::string input(data, data + size);
  paragraphsOf(cleanedPage(input));

  PopupRig rig(props);
  rig.stage.dispatch([&] { rig.popups.parse(input); });
  const auto& elements = rig.popups.child("curPopUp").children();
  for (int press = 0; press < kPresses && !elements.empty(); ++press) {
    rig.stage.press(elements[(size + press) % elements.size()]->bounds().centre());
    rig.stage.tick();
    rig.stage.release();
  }
  encodedQuery(rig.values.report());
  if (rig.log.errorCount() > 0) std::abort();  // an exception has left a handler
  return 0;
}
