#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace play {

// Numbers the way the game prints them: 1 not 1.0, otherwise the shortest
// text that reads back as the same number.
std::string formatNumber(double v);
// A stored value as text: numbers as above, true/false, null, text as it is.
std::string formatValue(const nlohmann::json& v);
// Text shown inside a message, quoted, with line breaks visible.
std::string quoteText(const std::string& s);

}  // namespace play
