// frmSetup: the options screen: gravity, game type, time of day, frag limit, wind, gusts, building height, music.
#pragma once

#include "platform/form.h"

class frmSetup : public platform::Form {
    Q_OBJECT
public:
    frmSetup();
    static frmSetup* get();
    static frmSetup* current();

private:
    static frmSetup* s_instance;
};
