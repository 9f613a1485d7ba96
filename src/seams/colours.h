#pragma once
// The colours of the game, as every page names them; the windows turn them into Qt colours.
#include <string>

namespace corvane {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kDarkGreen{0, 128, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kOrange{255, 128, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kDarkRed{192, 0, 0};
inline constexpr Rgb kLightRed{255, 128, 128};
inline constexpr Rgb kLightYellow{255, 255, 128};
inline constexpr Rgb kLightGreen{128, 255, 128};
inline constexpr Rgb kLightCyan{192, 255, 255};

struct ColouredText {
    std::string text;
    Rgb colour;
    friend bool operator==(const ColouredText&, const ColouredText&) = default;
};

}  // namespace corvane
