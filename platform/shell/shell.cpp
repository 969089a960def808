// The platform-independent shell: start-up, main loop and event handling.
