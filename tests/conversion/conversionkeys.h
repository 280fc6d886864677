#pragma once

#include "calculator/calculator.h"
#include "conversion/conversion.h"

#include <functional>
#include <string_view>

// A conversion by the name calckeys uses: the button name followed by ":L" (left click) or
// ":R" (right button), as in "incm:R". An unknown name gives an empty function.
inline std::function<void(Calculator&)> conversionKeyAction(std::string_view key) {
    if (key.size() < 3 || key[key.size() - 2] != ':') return {};
    const Conversion* row = findConversion(key.substr(0, key.size() - 2));
    const char side = key.back();
    if (!row || (side != 'L' && side != 'R')) return {};
    const auto direction =
        side == 'L' ? ConversionDirection::LeftClick : ConversionDirection::RightButton;
    return [row, direction](Calculator& c) { ConvertDisplay(c, *row, direction); };
}
