// Fixture: game code may use the public header but not the internal one.
#include "platform/engine/object.h"
#include "platform/engine/detail/store.h"
