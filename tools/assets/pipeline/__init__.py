"""The steps that turn asset sources into the files that the engine reads."""
