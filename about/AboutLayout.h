#pragma once

#include "Twips.h"

// frmAbout as it was designed, in twips.

namespace lumetta::layout {

inline constexpr TwipPoint kAboutPosition{2340, 1935};
inline constexpr TwipSize kAboutClient{5730, 3555};
inline constexpr TwipRect kPicIcon{120, 120, 510, 510};
inline constexpr TwipRect kLblTitle{1680, 120, 3885, 480};
inline constexpr TwipRect kLblDisclaimer{120, 2280, 3870, 1065};
inline constexpr TwipRect kCmdOK{4245, 2625, 1260, 345};
inline constexpr TwipRect kCmdSysInfo{4260, 3075, 1245, 345};
inline constexpr TwipPoint kLine1From[2]{{105, 1200}, {240, 1200}};
inline constexpr TwipPoint kLine1To[2]{{5654, 1200}, {5804, 1200}};

} // namespace lumetta::layout
