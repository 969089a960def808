// The headless backend: fake clock, scripted input, read-back back buffer.
