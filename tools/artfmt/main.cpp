// Puts art data files into their one layout, or with --check lists the ones that are not.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "artfmt/ArtFormat.h"

namespace fs = std::filesystem;

// Exits with 0 when the files are in the layout or were rewritten, 1 when `--check` found some
// that are not, and 2 on missing arguments or a file that cannot be read or parsed. A 2 stops the
// run at once, so earlier files may already be rewritten.
int main(int argc, char** argv) {
    bool check = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check") {
            check = true;
            continue;
        }
        std::error_code ec;
        // With the error code, a path that does not exist is simply not a folder; it is kept as a
        // file and reported when opening fails.
        if (fs::is_directory(a, ec)) {
            for (auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: quorvel-artfmt [--check] FILE_OR_FOLDER...\n";
        return 2;
    }
    int bad = 0;
    for (auto& f : files) {
        // Binary mode keeps line endings as they are, so the comparison below is byte for byte.
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            std::cerr << f.string() << ": cannot be read\n";
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str(), formatted;
        try {
            formatted = artfmt::format(text);
        } catch (const std::exception& e) {
            std::cerr << f.string() << ": " << e.what() << "\n";
            return 2;
        }
        if (formatted == text) continue;
        if (check) {
            std::cout << f.string() << ": not in the art layout (run tools/format-art)\n";
            ++bad;
        } else {
            std::ofstream(f, std::ios::binary) << formatted;
        }
    }
    return bad ? 1 : 0;
}
