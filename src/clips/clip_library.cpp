#include "clips/clip_library.h"

namespace saporia {

ClipLibrary::ClipLibrary(const std::string&, const std::set<std::string>&) {}
int ClipLibrary::frameCount(const Value& className) const { className.fail("unknown clip class"); }
std::set<std::string> ClipLibrary::callbacks(const Value& className) const { className.fail("unknown clip class"); }
void ClipLibrary::attach(Clip&, const Value& className, ClipHost&) const { className.fail("unknown clip class"); }

}  // namespace saporia
