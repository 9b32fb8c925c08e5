#pragma once

#include "core/quantity.h"
