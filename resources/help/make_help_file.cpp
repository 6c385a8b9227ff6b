// Build-time help compiler: turns the topic texts into the help file and into a source
// file that embeds the help file's bytes.
//
//   kulmo_make_help <help file> <source file> <topic text>...
//
// Topics are taken in the order given; the first is the contents topic.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/help/help_file.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " <help file> <source file> <topic text>...\n";
        return 2;
    }
    std::vector<help::HelpTopic> topics;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        help::HelpTopic topic = help::ParseTopicSource(text.str());
        if (topic.title.empty()) {
            std::cerr << argv[i] << ": the first line (the title) is empty\n";
            return 1;
        }
        topics.push_back(std::move(topic));
    }
    std::string error;
    const std::vector<unsigned char> bytes = help::BuildHelpFile(topics, &error);
    if (bytes.empty()) {
        std::cerr << "help file: " << error << "\n";
        return 1;
    }
    {
        std::ofstream out(argv[1], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::cerr << argv[1] << ": cannot be written\n";
            return 1;
        }
    }
    std::ofstream src(argv[2]);
    src << "// Generated from resources/help/*.txt by kulmo_make_help; do not edit.\n"
           "#include <cstddef>\n\n"
           "namespace kulmo_resources {\n\n"
           "extern const unsigned char kHelpFileBytes[];\n"
           "extern const size_t kHelpFileSize;\n\n"
           "const unsigned char kHelpFileBytes[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) src << "\n   ";
        char hex[8];
        std::snprintf(hex, sizeof hex, " 0x%02X,", bytes[i]);
        src << hex;
    }
    src << "\n};\n\nconst size_t kHelpFileSize = sizeof kHelpFileBytes;\n\n"
           "}  // namespace kulmo_resources\n";
    if (!src) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
