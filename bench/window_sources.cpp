// The Qt-free routines of the composition and critical-point windows that the benchmarks use to
// form their fluids and first guesses as the windows do: the fold-in of the salt and the
// number <-> text round trip of the guess fields. They need QtCore's strings only, so the bench
// compiles them itself instead of linking the whole program.
#include "app/Composition.cpp"
#include "windows/common/NumberText.cpp"
