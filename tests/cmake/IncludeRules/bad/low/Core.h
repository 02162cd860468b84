#pragma once
// Planted: the folder's core reaches up into a sub-folder that builds on it.
#include "low/part/Part.h"
