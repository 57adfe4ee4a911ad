// Fixture: another platform module may include them too.
#include "platform/engine/detail/store.h"
