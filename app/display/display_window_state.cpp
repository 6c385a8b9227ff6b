/*
 * Defines the single program-wide instance; each slot starts as not created, with no object.
 */
#include "app/display/display_window_state.h"

DisplayWindowStates DisplayWindowState;
