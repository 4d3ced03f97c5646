// json_format [--check] FILE...: scene data in the house style (tools/json_format/house_style.h).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/json_format/format_files.h"

// Returns 2 for wrong usage; otherwise the status of FormatJsonFiles, which is 1 when a file
// failed or, with --check, is not in the style.
int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            // Works in any position, since no file is touched until all arguments are read.
            check = true;
        } else if (arg.starts_with("-")) {
            std::cerr << "json_format: unknown option " << arg << '\n';
            return 2;
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: json_format [--check] FILE...\n"
                     "  puts the files in the house style in place; with --check only lists\n"
                     "  those not in it, and fails when there are any\n";
        return 2;
    }
    int status = ts::FormatJsonFiles(files, check, std::cout, std::cerr);
    // Without --check the hint would be pointless, as the reason for each failure is already on
    // stderr.
    if (status != 0 && check)
        std::cerr << "json_format: the files above are not in the house style or not JSON; "
                     "scripts/format-json formats them\n";
    return status;
}
