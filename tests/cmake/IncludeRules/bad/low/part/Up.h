#pragma once
// Planted: a lower layer reaches the layer above it.
#include "high/High.h"
