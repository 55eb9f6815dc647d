#pragma once

#include <string_view>

// What the installed site says of itself, in German: a newer build has taken
// over, and the page shown is the old one until the user loads it again (a
// reload on its own would lose the values set).
namespace SiteTexts {

inline constexpr std::string_view updateReady = "Eine neue Version ist da.";
inline constexpr std::string_view updateLoad = "Neue Version laden";

}  // namespace SiteTexts
