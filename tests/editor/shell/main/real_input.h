// Real input for the tests that drive another process's windows (shared with the dialog-test
// driver).
#pragma once
#include "tests/support/real_input.h"
