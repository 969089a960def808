// The SDL2 backend: window, events and presentation.
