#pragma once

#include <functional>
#include <string_view>

class Calculator;

// The calculator keys by the names the tools and tests use: "0".."9", ".", "+", "-", "*", "/",
// "=", "%", "+/-", "sqrt", "1/x", "Back", "CE", "Clear", "MC", "MR", "MS", "M+", "M-", "Mx",
// "M/", and "paste:TEXT". An unknown name gives an empty function.
std::function<void(Calculator&)> calculatorKeyAction(std::string_view name);
