// frmPlayer: the player screen: a name and a character for each player in turn.
#pragma once

#include "platform/form.h"

class frmPlayer : public platform::Form {
    Q_OBJECT
public:
    frmPlayer();
    static frmPlayer* get();
    static frmPlayer* current();

private:
    static frmPlayer* s_instance;
};
