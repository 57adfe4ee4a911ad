// Fixture: the engine includes its own internals.
#include "platform/engine/detail/store.h"
#include "platform/engine/object.h"
