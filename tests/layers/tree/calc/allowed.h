#pragma once

#include "core/money.h"
#include "state/program_state.h"
