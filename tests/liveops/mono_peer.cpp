// The Mono peer of the save-format tests, built into this suite as well.
#include "tests/platform/MonoPeer.cpp"
