// A view that reaches up into the shell: the layer check must name it.
#include "views/KvUpward.h"
#include "shell/MainUnit.h"
