/*
 * Tests the embedded help file. A lookup finds the raw resource by type and id; one test checks
 * its size and signature, the other parses it into topics and searches the titles and the contents
 * page. Both tests stop at once when the lookup gives null, since the rest reads through that
 * pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/help/help_file.h"
#include "resources/resource_ids.h"
#include "tests/resources/resource_lookup.h"

namespace {

const RawResource* HelpResource() {
    for (const RawResource& r : KulmoResources().raw)
        if (r.type == RT_HELP_FILE && r.id == IDR_HELP_FILE) return &r;
    return nullptr;
}

TEST(HelpResource, IsAWholeHelpFileOfTheFixedSize) {
    const RawResource* r = HelpResource();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->size, 32768u);
    // The size check above lets the test go on after a mismatch, so this one stops it before
    // memcmp reads four bytes.
    ASSERT_GE(r->size, 4u);
    EXPECT_EQ(std::memcmp(r->data, help::kHelpSignature, 4), 0);
}

TEST(HelpResource, ExplainsEachPartOfTheProgram) {
    const RawResource* r = HelpResource();
    ASSERT_NE(r, nullptr);
    std::vector<help::HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(help::ParseHelpFile({r->data, r->size}, &topics, &error)) << error;
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics[0].title, "Kulmo Help Contents");
    // Each subject must have a topic whose title holds the word, and the contents must list
    // every other topic.
    const char* subjects[] = {"Starting",    ".sdb",       "Importing",  "Tracking",
                              "zero point",  "position",   "display",    "settings",
                              "system time", "status bar", "satellites", "locations"};
    for (const char* subject : subjects) {
        const bool found = std::any_of(topics.begin(), topics.end(), [&](const help::HelpTopic& t) {
            return t.title.find(subject) != std::string::npos;
        });
        EXPECT_TRUE(found) << subject;
    }
    // Starts at 1 because topic 0 is the contents itself. A topic is listed there as a dash, a
    // blank and its exact title.
    for (size_t i = 1; i < topics.size(); ++i)
        EXPECT_NE(topics[0].body.find("- " + topics[i].title), std::string::npos)
            << topics[i].title << " is missing from the contents";
}

}  // namespace
