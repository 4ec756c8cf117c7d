// A battle file that reaches up to the screens, which the floor check must name.
#include "screens/a_screen.h"
#include "shared/a_value.h"
