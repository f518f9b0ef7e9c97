#pragma once
#include <string>

namespace artfmt {

// The one layout of the art data: an object or list goes on one line when that
// line fits in `width` columns, else one entry a line; a list of plain values
// that does not fit fills its lines. Keys keep their order. Throws
// std::invalid_argument on text that is not JSON.
std::string format(const std::string& json, int width = 120);

}  // namespace artfmt
