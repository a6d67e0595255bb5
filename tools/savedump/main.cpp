// savedump: prints a binary save stream as JSON, the records as stored (classes, libraries,
// members with their types and values, ids and references), without building any game type.
//   savedump [--gzip] [--base64] [FILE]     (FILE "-" or none: standard input)
// --base64 reads a "lost_saves" value, --gzip the cloud-save file; both may be given.
// A stream that cannot be read gives one line on stderr and exit code 1.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Base64.h"
#include "platform/DataFolder.h"
#include "platform/Gzip.h"
#include "platform/NrbfTree.h"

int main(int argc, char** argv) {
    using namespace dusk::platform;
    bool gzip = false, base64 = false;
    std::string file = "-";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--gzip")
            gzip = true;
        else if (a == "--base64")
            base64 = true;
        else if (a == "--help" || a == "-h") {
            std::cout << "usage: savedump [--gzip] [--base64] [FILE]\n";
            return 0;
        } else if (a.starts_with("--")) {
            std::cerr << "savedump: unknown option " << a << "\n";
            return 2;
        } else {
            file = a;
        }
    }
    try {
        std::vector<uint8_t> bytes;
        if (file == "-")
            bytes.assign(std::istreambuf_iterator<char>(std::cin), {});
        else
            bytes = ReadFileBytes(file);
        if (base64)
            bytes = Base64Decode(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (gzip) bytes = GzipDecompress(bytes);
        nrbf::Tree tree = nrbf::Decode(bytes);
        std::cout << nrbf::ToJson(tree).dump(2, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace)
                  << "\n";
    } catch (const std::exception& e) {
        std::cerr << "savedump: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
