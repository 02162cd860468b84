#pragma once
#include <vector>

#include "Local.h"
