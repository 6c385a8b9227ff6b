#include "platform/classlib/test_support.h"
