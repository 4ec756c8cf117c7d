set(SHARED_SOURCES
    src/shared/modMain.cpp
    src/shared/modMain.h
    src/shared/numeric.cpp
    src/shared/numeric.h
    src/shared/settings_json.cpp
    src/shared/settings_json.h
)
