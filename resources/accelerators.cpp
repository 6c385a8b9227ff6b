// Accelerator table 100, in stored order. Key entries carry FVIRTKEY; character entries
// carry the character code that the keystroke produces.
#include <iterator>

#include "platform/classlib/application.h"
#include "platform/winapi/styles.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

// FVIRTKEY is added here, so callers pass just the Shift, Ctrl or Alt flags. The cast is needed
// because the OR yields an int, which braces would refuse to narrow.
constexpr AcceleratorEntry Key(uint16_t virtualKey, uint8_t modifiers, uint16_t command) {
    return {virtualKey, static_cast<uint8_t>(FVIRTKEY | modifiers), command};
}
// Ctrl with a letter already yields its own code, 'M' (77) - 64 = 13, so such rows carry no
// FCONTROL; the Alt rows name the plain letter and add FALT.
constexpr AcceleratorEntry Char(uint16_t character, uint8_t modifiers, uint16_t command) {
    return {character, modifiers, command};
}

// No two rows share both code and modifiers: F9 appears four times, told apart by none, Shift,
// Ctrl and Alt. The shortcut texts in the menu are separate strings and must be changed along with
// these rows.
constexpr AcceleratorEntry kMainAccelerators[] = {
    Key(VK_DELETE, 0, CM_EDIT_CLEAR),
    Key(VK_DELETE, FSHIFT, CM_EDIT_CUT),
    Key(VK_INSERT, FCONTROL, CM_EDIT_COPY),
    Key(VK_DELETE, FCONTROL, CM_EDIT_DELETE),
    Key(VK_BACK, FALT, CM_EDIT_UNDO),
    Char(13, 0, CM_MANUAL_CONTROL),  // Ctrl+M
    Char(14, 0, CM_SET_ZEROPOINT),   // Ctrl+N
    Key(VK_F1, FCONTROL, CM_HELP_CONTENTS),
    Key(VK_F1, FALT, CM_HELP_ON_HELP),
    Key(VK_F1, FSHIFT, CM_ABOUT),
    Char('n', FALT, CM_FILE_NEW),
    Key(VK_F3, 0, CM_FILE_OPEN),
    Key(VK_F2, 0, CM_FILE_SAVE),
    Key(VK_F2, FSHIFT, CM_FILE_SAVE_AS),
    Char(19, 0, CM_SATELLITE_DATA),    // Ctrl+S
    Char(7, 0, CM_GEOGRAPHICAL_DATA),  // Ctrl+G
    Key(VK_F9, 0, CM_TRACKING_START),
    Key(VK_F9, FSHIFT, CM_TRACKING_STOP),
    Key(VK_F9, FCONTROL, CM_CHOOSE_SATELLITE),
    Char(16, 0, CM_MOVE_TO_POSITION),  // Ctrl+P
    Char(22, 0, CM_MOVE_ZEROPOINT),    // Ctrl+V
    Char(20, 0, CM_SET_SYSTEMTIME),    // Ctrl+T
    Char(12, 0, CM_LOCAL_OPTIONS),     // Ctrl+L
    Char('a', FALT, CM_WINDOW_AZIMUT),
    Char('e', FALT, CM_WINDOW_ELEVATION),
    Char('s', FALT, CM_WINDOW_STATUS),
    Key(VK_F9, FALT, CM_VISIBLE_SATELLITES),
};

// The count follows the array, so a new row needs no second edit.
constexpr AcceleratorTable kTables[] = {
    {IDA_MAIN, kMainAccelerators, static_cast<int>(std::size(kMainAccelerators))},
};

}  // namespace

std::span<const AcceleratorTable> AcceleratorTables() { return kTables; }

}  // namespace kulmo_resources
