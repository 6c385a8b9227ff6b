// The help file as a user-defined resource.
#include <cstddef>

#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {

extern const unsigned char kHelpFileBytes[];
extern const size_t kHelpFileSize;

namespace {
const RawResource kRaw[] = {
    {RT_HELP_FILE, IDR_HELP_FILE, kHelpFileBytes, kHelpFileSize},
};
}  // namespace

std::span<const RawResource> RawResources() { return kRaw; }

}  // namespace kulmo_resources
