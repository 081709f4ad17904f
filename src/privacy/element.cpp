/*
 * Gives popup elements the properties and the press handling they share, and makes the right
 * element for a name. Scripts set the command lists as properties; a press runs one of them
 * through the context, while the list for ticks is merely kept here for the interpreter to run.
 */
#include "privacy/element.h"

#include "privacy/age_entry.h"
#include "privacy/parents_task.h"
#include "privacy/picture_element.h"
#include "privacy/text_element.h"
#include "privacy/year_wheel.h"

namespace saporia {

KelEf::KelEf(Stage& stage, std::string name, const ElementContext& context)
    : ScriptObject(stage, std::move(name)), context_(context) {
  expose(
      "clicked", [this] { return clicked_; }, [this](const ScriptValue& value) { clicked_ = truthOf(value); });
  // Runs at once when it is set and is not kept, so the commands find just those properties that
  // were set before it.
  expose("onStart", {}, [this](const ScriptValue& list) { context_.parseCmdList(textOf(list)); });
  expose("onPress", {}, [this](const ScriptValue& list) {
    onPress_ = textOf(list);
    handCursor = !onPress_.empty();
  });
  expose(
      "onEf", [this] { return onEf_; }, [this](const ScriptValue& list) { onEf_ = textOf(list); });
  on(Pointer::Press, *this, "onPress", [this](PointerEvent&) {
    // Set before the list runs, so that its commands can already read it. Nothing here touches the
    // element after the call, as the list may have removed it.
    clicked_ = true;
    context_.parseCmdList(onPress_);
  });
}

// The popup owns the new element, so the pointer must not be used once the popup has removed its
// children.
KelEf* makeElement(Node& popup, const std::string& name, const ElementContext& context) {
  if (name.starts_with("ctrl_")) return &popup.make<KelEf>(name, context);
  if (name.starts_with("pic_")) return &popup.make<KelPicture>(name, context);
  if (name.starts_with("vec_")) return &popup.make<KelVector>(name, context);
  if (name.starts_with("txt_")) return &popup.make<KelText>(name, context);
  if (name.starts_with("btn_")) return &popup.make<KelButton>(name, context);
  if (name.starts_with("scroll_")) return &popup.make<KelScroll>(name, context);
  if (name.starts_with("prtask_")) return &popup.make<KelParentsTask>(name, context);
  if (name.starts_with("agebtns9_")) return &popup.make<KelAge9Btn>(name, context);
  if (name.starts_with("agebtns20_")) return &popup.make<KelAge20Btn>(name, context);
  return nullptr;
}

}  // namespace saporia
