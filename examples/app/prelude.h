#pragma once

#include "framework/prelude.h"

/// The framework's sample app.
namespace gallery {

using namespace KDX;

}  // namespace gallery
