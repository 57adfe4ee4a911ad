// Test fixtures shared by every test program.
#include "support/engine_fixture.h"
