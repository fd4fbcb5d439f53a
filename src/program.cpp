#include "program.h"

Program::Program(platform::Runtime& runtime) : runtime(runtime), settings(runtime.info.configFile) {}

Program::~Program() = default;
