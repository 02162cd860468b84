#pragma once
#include "low/Core.h"
