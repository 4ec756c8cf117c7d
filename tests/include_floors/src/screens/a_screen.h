// A screen may include the battle below it.
#include "battle/reaches_up.h"
#include "a_screen_part.h"
