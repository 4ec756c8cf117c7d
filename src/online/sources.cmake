# Network games as the windows see them (the lobby) and the battle they play over a match session:
# part of the network module.
set(ONLINE_SOURCES
    src/online/frmDropout.cpp
    src/online/frmDropout.h
    src/online/lobby.h
    src/online/match_faults.cpp
    src/online/match_link.cpp
    src/online/match_link.h
    src/online/network_game.cpp
    src/online/network_game.h
    src/online/out_of_step.cpp
    src/online/out_of_step.h
)
