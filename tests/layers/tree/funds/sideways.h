#pragma once

#include "calc/allowed.h"
