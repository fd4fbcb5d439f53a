#include "program.h"

Program::Program(platform::Runtime& runtime) : runtime(runtime) {}

Program::~Program() = default;
