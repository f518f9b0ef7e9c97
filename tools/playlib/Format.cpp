/*
 * Turns numbers, stored JSON values and text into the strings that checks compare and messages
 * show. formatValue sends floating-point values through formatNumber, so a stored 3.0 and a stored
 * 3 both read "3".
 */
#include "playlib/Format.h"

#include <charconv>
#include <cmath>

namespace play {

std::string formatNumber(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";  // also -0
    // Below 1e15 a whole double fits a long long exactly; from there on to_chars writes it, as in
    // "1e+15".
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buf, res.ptr);
}

std::string formatValue(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
    if (v.is_number()) return formatNumber(v.get<double>());
    // Returned without the quotes that dump would add.
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

std::string quoteText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out + "\"";
}

}  // namespace play
