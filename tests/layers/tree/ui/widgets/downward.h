#pragma once

#include "calc/allowed.h"
#include "funds/sideways.h"
