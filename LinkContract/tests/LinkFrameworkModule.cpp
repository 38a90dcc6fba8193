// A module that carries LINKFRAMEWORKLib as its resource TYPELIB 1 and nothing else.
#include "LinkContract/LinkFrameworkTypeLib.h"

namespace {

const lk::ModuleResources kResources{LinkFrameworkTypeLibResource()};

}  // namespace
