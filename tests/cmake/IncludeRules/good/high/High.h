#pragma once
#include "low/Core.h"
#include "low/part/Part.h"
