#pragma once

// A header in a subfolder of the core that reaches up into the toolkit: the layering check must
// refuse it.
#include "core/quantity.h"
#include "ui/toolkit/form.h"
