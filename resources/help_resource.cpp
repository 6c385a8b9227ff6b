// The help file as the user-defined resource type 257, id 1.
#include <cstddef>

#include "resources/resource_tables.h"

namespace kulmo_resources {

extern const unsigned char kHelpFileBytes[];
extern const size_t kHelpFileSize;

namespace {
const RawResource kRaw[] = {
    {257, 1, kHelpFileBytes, kHelpFileSize},
};
}  // namespace

std::span<const RawResource> RawResources() { return kRaw; }

}  // namespace kulmo_resources
