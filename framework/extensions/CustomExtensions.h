#pragma once
// CustomExtensions: the framework's small helpers on values and on engine objects.
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/extensions/CustomExtensions_Values.h"
