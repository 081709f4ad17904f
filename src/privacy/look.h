// The colours and the small pieces that the popups and the privacy page are drawn with.
#pragma once

#include "content/prop_library.h"
#include "stage/text_field.h"

namespace saporia::look {

inline constexpr Colour kInk{0x6B3A17}, kCrust{0x8A4606}, kCream{0xFFFDF6}, kBiscuit{0xFFEFCF}, kHoney{0xFFD65A},
    kAmber{0xFFAB2E}, kRed{0xD9341E};

// The privacy and consent buttons are drawn larger than the other round buttons, for the corner menu shrinks them.
inline constexpr double kCornerButtonScale = 1.2;

// A rounded, outlined box that fades from one colour down to the other.
Mark plate(Rect box, Colour top, Colour bottom, Colour outline = kCrust, double corner = 14);
// A dark cover around the origin, large enough to hide the stage from wherever on it.
Mark cover();
// Throws `ContentError` for an unknown name.
Mark sprite(const PropLibrary& props, const std::string& name, Point at = {}, double scale = 1);

// One line of text, centred on a point.
TextField& addLine(Node& parent, std::string name, Point centre, double size, Colour colour = kInk);
// A key with its label in the child "txt".
Node& addKey(Node& parent, std::string name, Rect box, const std::string& label, double size = 26);

}  // namespace saporia::look
