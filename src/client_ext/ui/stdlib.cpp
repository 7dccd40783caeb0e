// The loader has no code of its own: including every toolkit header here keeps the aggregate
// compiling on its own, so a prototype module that includes only it gets the whole toolkit.
#include "client_ext/ui/stdlib.hpp"
