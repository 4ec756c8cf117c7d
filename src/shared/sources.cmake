set(SHARED_SOURCES
    src/shared/gradient.h
    src/shared/modMain.cpp
    src/shared/modMain.h
    src/shared/numeric.cpp
    src/shared/numeric.h
)
