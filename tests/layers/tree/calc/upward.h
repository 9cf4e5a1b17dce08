#pragma once

#include "ui/widgets/colours.h"
