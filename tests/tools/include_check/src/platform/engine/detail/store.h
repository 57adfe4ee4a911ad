// Fixture: an internal header of the engine.
