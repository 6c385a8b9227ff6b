/*
 * Builds help files from topics in memory, parses them back and compares the result, then feeds
 * the builder and the parser input they must refuse with an error text. Most malformed files start
 * as a valid one in which a few bytes are changed or the end is cut off. Those changes rely on the
 * layout: the topic count is at bytes 10 and 11, and the topic table starts at byte 12, with a
 * text offset four bytes into its first entry. A change of layout therefore means changing the
 * patched positions too.
 */
#include "platform/help/help_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using help::HelpTopic;

// Covers a title with letters of more than one byte, so byte and character counts differ, a body
// with a blank line inside, and an empty body.
std::vector<HelpTopic> SampleTopics() {
    return {{"Contents", "- Tracking\n- Größe und Höhe"},
            {"Tracking", "Start (F9) moves the rotator.\n\nStop (Shift+F9) ends it."},
            {"Größe und Höhe", ""}};
}

// Writes the lowest byte first: 0xFFFFFFF0 becomes F0 FF FF FF, and 2 becomes 02 00 00 00.
void Put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

TEST(HelpFile, BuildsAFixedSizeFileThatReadsBackEveryTopic) {
    std::string error;
    const std::vector<unsigned char> bytes = help::BuildHelpFile(SampleTopics(), &error);
    // The builder returns no bytes on failure, so the size check also catches an error and prints
    // its text.
    ASSERT_EQ(bytes.size(), help::kHelpFileSize) << error;
    EXPECT_EQ(std::memcmp(bytes.data(), help::kHelpSignature, 4), 0);
    EXPECT_EQ(bytes.back(), 0);

    std::vector<HelpTopic> topics;
    ASSERT_TRUE(help::ParseHelpFile(bytes, &topics, &error)) << error;
    const std::vector<HelpTopic> expected = SampleTopics();
    ASSERT_EQ(topics.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(topics[i].title, expected[i].title);
        EXPECT_EQ(topics[i].body, expected[i].body);
    }
}

TEST(HelpFile, RefusesTopicsItCannotStore) {
    struct Case {
        const char* what;
        std::vector<HelpTopic> topics;
    };
    // The single big body is as long as the whole file, which leaves no room for anything else.
    // The 40 topics are small one by one but need 40 * 1001 = 40040 bytes of text, so only their
    // sum is too large.
    const Case cases[] = {
        {"no topics", {}},
        {"too large for the file", {{"Big", std::string(help::kHelpFileSize, 'x')}}},
        {"spread over many topics", std::vector<HelpTopic>(40, {"T", std::string(1000, 'y')})},
        {"not UTF-8", {{"Bad \xFF", "text"}}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(help::BuildHelpFile(c.topics, &error).empty()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(HelpFile, RefusesMalformedFiles) {
    const std::vector<unsigned char> good = help::BuildHelpFile(SampleTopics(), nullptr);
    ASSERT_FALSE(good.empty());
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // Eight bytes end before the topic count at byte 10.
    cases.push_back({"header cut short", {good.begin(), good.begin() + 8}});
    {
        auto b = good;
        b[1] = 0x00;
        cases.push_back({"wrong signature", b});
    }
    {
        auto b = good;
        b[4] = 'X';
        cases.push_back({"other layout", b});
    }
    {
        auto b = good;
        b[10] = b[11] = 0;
        cases.push_back({"no topics", b});
    }
    {
        auto b = good;
        // A count of 65535 topics cannot have its table within the 100 bytes that are kept.
        b[10] = 0xFF;
        b[11] = 0xFF;
        cases.push_back({"topic table beyond the end", {b.begin(), b.begin() + 100}});
    }
    {
        auto b = good;
        // An offset this close to the 32-bit limit can wrap when a length is added: 0xFFFFFFF0 +
        // 0x20 is 0x10 in 32 bits, which would look like a place inside the file.
        Put32(b, 12 + 4, 0xFFFFFFF0u);
        cases.push_back({"offset beyond the end", b});
    }
    {
        auto b = good;
        // Offset 2 lies within the file but points into the signature, so a check against the end
        // alone would accept it.
        Put32(b, 12 + 4, 2);
        cases.push_back({"offset inside the header", b});
    }
    {
        auto b = good;
        b[12] = 0xFF;
        b[13] = 0xFF;
        b[14] = 0xFF;
        b[15] = 0xFF;
        cases.push_back({"cut in the last topic", {b.begin(), b.begin() + 200}});
    }
    {
        auto b = good;
        // The low two bytes of the first topic's offset are enough to find its title as long as
        // the title starts below 65536.
        const size_t titleAt = b[16] | (b[17] << 8);
        b[titleAt] = 0xC3;  // a lead byte without its continuation
        b[titleAt + 1] = 'o';
        cases.push_back({"invalid UTF-8", b});
    }
    cases.push_back({"too large", std::vector<unsigned char>(help::kMaxHelpFileSize + 1, 0)});
    for (const Case& c : cases) {
        // The output starts with a known topic, which must still be there after a failed parse;
        // the caller's topics are replaced only on success.
        std::vector<HelpTopic> topics = {{"kept", "as it was"}};
        std::string error;
        EXPECT_FALSE(help::ParseHelpFile(c.bytes, &topics, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        ASSERT_EQ(topics.size(), 1u) << c.what;
        EXPECT_EQ(topics[0].title, "kept") << c.what;
    }
}

TEST(HelpFile, ReadingAMissingFileFails) {
    std::vector<HelpTopic> topics;
    std::string error;
    EXPECT_FALSE(help::ReadHelpFile("/nonexistent-folder/kulmoeng.hlp", &topics, &error));
    EXPECT_FALSE(error.empty());
}

TEST(HelpFile, TopicSourceSplitsTitleAndBody) {
    struct Case {
        std::string source, title, body;
    };
    // Blank lines between title and body and at the end are dropped, as are carriage returns,
    // while a blank line inside the body stays.
    const Case cases[] = {
        {"Title\n\nFirst line\nsecond line\n\n", "Title", "First line\nsecond line"},
        {"Title\r\n\r\nBody\r\n", "Title", "Body"},
        {"Title\nBody right after", "Title", "Body right after"},
        {"Only a title", "Only a title", ""},
        {"Title\n\n- item\n\nnext paragraph\n", "Title", "- item\n\nnext paragraph"},
    };
    for (const Case& c : cases) {
        const HelpTopic t = help::ParseTopicSource(c.source);
        EXPECT_EQ(t.title, c.title) << c.source;
        EXPECT_EQ(t.body, c.body) << c.source;
    }
}

TEST(HelpFile, Utf8CheckRejectsBrokenSequences) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The "e" has its own literal because a hex escape would take it in as a further digit. The
    // refused texts are a lone continuation byte, two sequences cut short, an overlong form, a
    // surrogate and a value above U+10FFFF.
    const Case cases[] = {
        {"plain", true},
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x9B\xB0", true},
        {"\xB0", false},
        {"\xC3", false},
        {"\xE2\x82", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF5\x80\x80\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(help::IsValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
