// The Qt-free code that the homogenization and the liquid-vapour iterations share. The bench
// links the model only, and each of those benches compiles its iteration's source itself;
// the shared part is compiled here, once for both.
#include "windows/common/PhaseEquilibrium.cpp"
