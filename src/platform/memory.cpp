// Allocator and library settings that keep the program's resident memory down.
#include "platform/memory.h"

#include <QByteArray>
#include <QtGlobal>
#include <malloc.h>

namespace platform {

void keepMemoryLean()
{
    mallopt(M_ARENA_MAX, 1);
    // Read by Qt when it compiles its first pattern.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", QByteArrayLiteral("0"));
}

} // namespace platform
