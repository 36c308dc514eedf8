#pragma once

namespace platform {}

/// The application framework. It stands on the engine and speaks its names without a prefix.
namespace KDX {
using namespace platform;
}
