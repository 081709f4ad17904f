// The store "saporia": which decoration categories a rewarded advert has unlocked, and the frame of each recipe
// button. Opening it locks every category again, so an unlock lasts for one run.
#pragma once

#include "platform/object_store.h"

namespace saporia {

class ProgressStore {
 public:
  explicit ProgressStore(ObjectStores& stores);

  bool unlocked(int recipe, int category) const;
  void unlock(int recipe, int category);
  int buttonFrame(int recipe) const;

 private:
  ObjectStore& sharedObj_;
};

}  // namespace saporia
