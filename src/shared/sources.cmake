set(SHARED_SOURCES
    src/shared/gradient.h
    src/shared/modMain.cpp
    src/shared/modMain.h
    src/shared/settings_json.cpp
    src/shared/settings_json.h
)
