// File, path, clock and debug services shared by both backends.
