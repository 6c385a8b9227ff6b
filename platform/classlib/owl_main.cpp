#include "platform/classlib/owl_main.h"
