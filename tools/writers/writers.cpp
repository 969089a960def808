// Format writers used by the data compiler and the tests.
