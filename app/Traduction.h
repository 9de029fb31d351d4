#pragma once
// The translation dictionary is used by every layer, so it lives with the
// framework; this header keeps older includes working.
#include "framework/Traduction.h"
