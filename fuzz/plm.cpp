// The ".plm" reader, the plan of what was read, and the writer over it.
#include <cstdint>
#include <string>

#include "media_plan/fichero_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const LecturaPlan l = LeerPlan(std::string(reinterpret_cast<const char*>(datos), largo));
    if (!l.NumMedios) return 0;
    ResolverPlan(l.Datos);
    EscribirPlan(l.Datos);
    return 0;
}
