// Fixture: the public header beside it.
