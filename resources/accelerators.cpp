// Accelerator table 100, in stored order. Key entries carry FVIRTKEY; character entries
// carry the character code that the keystroke produces.
#include <iterator>

#include "platform/winapi/styles.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

constexpr AcceleratorEntry Key(uint16_t virtualKey, uint8_t modifiers, uint16_t command) {
    return {virtualKey, static_cast<uint8_t>(FVIRTKEY | modifiers), command};
}
constexpr AcceleratorEntry Char(uint16_t character, uint8_t modifiers, uint16_t command) {
    return {character, modifiers, command};
}

constexpr AcceleratorEntry kMainAccelerators[] = {
    Key(VK_DELETE, 0, 24325),
    Key(VK_DELETE, FSHIFT, 24322),
    Key(VK_INSERT, FCONTROL, 24323),
    Key(VK_DELETE, FCONTROL, 24326),
    Key(VK_BACK, FALT, 24321),
    Char(13, 0, 101),  // Ctrl+M
    Char(14, 0, 102),  // Ctrl+N
    Key(VK_F1, FCONTROL, 2001),
    Key(VK_F1, FALT, 2002),
    Key(VK_F1, FSHIFT, 2009),
    Char('n', FALT, 24331),
    Key(VK_F3, 0, 24332),
    Key(VK_F2, 0, 24333),
    Key(VK_F2, FSHIFT, 24334),
    Char(19, 0, 24324),  // Ctrl+S
    Char(7, 0, 24329),   // Ctrl+G
    Key(VK_F9, 0, 1108),
    Key(VK_F9, FSHIFT, 109),
    Key(VK_F9, FCONTROL, 110),
    Char(16, 0, 104),   // Ctrl+P
    Char(22, 0, 105),   // Ctrl+V
    Char(20, 0, 2106),  // Ctrl+T
    Char(12, 0, 111),   // Ctrl+L
    Char('a', FALT, 3107),
    Char('e', FALT, 112),
    Char('s', FALT, 113),
    Key(VK_F9, FALT, 106),
};

constexpr AcceleratorTable kTables[] = {
    {100, kMainAccelerators, static_cast<int>(std::size(kMainAccelerators))},
};

}  // namespace

std::span<const AcceleratorTable> AcceleratorTables() { return kTables; }

}  // namespace kulmo_resources
