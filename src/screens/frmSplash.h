// frmSplash: the title screen: intro sound, six dancing characters, Start and Exit.
#pragma once

#include "platform/form.h"

class frmSplash : public platform::Form {
    Q_OBJECT
public:
    frmSplash();
    static frmSplash* get();
    static frmSplash* current();

private:
    static frmSplash* s_instance;
};
