/*
 * Checks the JSON layout by comparing whole output strings for several shapes of input at chosen
 * widths. Each case is formatted twice: the first pass must equal the expected text and the second
 * must leave it unchanged. JSON cut off in the middle must raise std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "artfmt/ArtFormat.h"

namespace {

TEST(ArtFormat, OneLayoutForEveryShape) {
    struct Case {
        const char* what;
        const char* in;
        // Small widths make short inputs break. At 21, the line `100, 200, 300, 400,` is 19
        // characters after 2 of indentation, so it fits exactly and 500 starts the next line.
        int width;
        const char* out;
    } cases[] = {
        {"short entries stand on one line, keys in their order", R"({"symbols":{"B":{"size":[70,70],"kind":"bitmap"}}})",
         120, "{\n \"symbols\": {\"B\": {\"size\": [70, 70], \"kind\": \"bitmap\"}}\n}\n"},
        {"an object too long for its line fills its lines", R"({"s":{"name":"lid","kind":"clip","x":250,"y":330}})", 32,
         "{\n \"s\": {\n  \"name\": \"lid\", \"kind\": \"clip\",\n  \"x\": 250, \"y\": 330\n }\n}\n"},
        {"a long list of numbers fills its lines", R"({"p":[100,200,300,400,500,600,700]})", 21,
         "{\n \"p\": [\n  100, 200, 300, 400,\n  500, 600, 700\n ]\n}\n"},
        {"a list of objects too long has one a line", R"({"c":[{"a":1},{"b":2}]})", 12,
         "{\n \"c\": [\n  {\"a\": 1},\n  {\"b\": 2}\n ]\n}\n"},
        {"an entry too long for any line is broken in its turn", R"({"o":{"k":1,"long":[1,2,3,4,5,6]}})", 16,
         "{\n \"o\": {\n  \"k\": 1,\n  \"long\": [\n   1, 2, 3, 4,\n   5, 6\n  ]\n }\n}\n"},
        {"numbers and texts as written", R"({"a":[0.5,-180,1e3,"x\"y"]})", 120,
         "{\n \"a\": [0.5, -180, 1000.0, \"x\\\"y\"]\n}\n"},
    };
    for (auto& c : cases) {
        std::string once = artfmt::format(c.in, c.width);
        EXPECT_EQ(once, c.out) << c.what;
        // The `--check` mode of the tool compares a file with its formatted text, so output that
        // changed on a second pass would be reported for ever.
        EXPECT_EQ(artfmt::format(once, c.width), once) << c.what << ": formatting again changes nothing";
    }
}

TEST(ArtFormat, TextThatIsNotJsonIsRefused) {
    EXPECT_THROW(artfmt::format("{\"a\": [1, 2"), std::invalid_argument);
}

}  // namespace
