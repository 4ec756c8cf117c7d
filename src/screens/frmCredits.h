// frmCredits: the credits scroller.
#pragma once

#include "platform/form.h"

class frmCredits : public platform::Form {
    Q_OBJECT
public:
    frmCredits();
    static frmCredits* get();
    static frmCredits* current();

private:
    static frmCredits* s_instance;
};
