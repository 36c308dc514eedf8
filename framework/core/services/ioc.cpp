/*
 * Builds the run's service container on first request, with the directory and file utilities
 * registered under their type names before any caller sees it.
 */
#include "framework/core/services/ioc.h"

#include "framework/core/io/directory.h"
#include "framework/core/io/file.h"
#include "platform/host/services.h"

namespace KDX::IoC {
namespace {

struct RootResolver : Resolver {
    RootResolver() {
        Register<IO::CrossPlatformDirectoryUtil>();
        Register<IO::CrossPlatformFileUtil>();
    }
};

}  // namespace

IResolver& GetResolver() {
    return PerRun<RootResolver>();
}

}  // namespace KDX::IoC
