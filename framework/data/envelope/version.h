#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/reflection/type.h"

namespace KDX::BetterAssets {

/// The manifest of one set of bundle files, and the rules by which such files are named and enveloped.
struct Version {
    struct VF {
        static void Describe(TypeBuilder<VF>& type);

        std::string F;  ///< The file's path within the set.
        std::string H;  ///< Its SHA-1, in upper-case hexadecimal.

        bool operator==(const VF&) const = default;
    };

    static constexpr std::string_view Name = "version.json";
    /// An envelope is this, then the contents XORed with the data key.
    static constexpr std::string_view EncryptionFlag{"\0\0\0\0\0\0\0\0", 8};

    static void Describe(TypeBuilder<Version>& type);

    /// The name under which a file is stored: the lower-case MD5 of the last step of its path.
    static std::string GetFileName(std::string_view fileName);
    static std::string GetVName() { return GetFileName(Name); }

    static bool IsEncryptionFileData(std::string_view data) { return data.starts_with(EncryptionFlag); }
    /// An envelope is left as it is. None unless the key has 16 bytes.
    static std::optional<std::string> Encryption(std::string inBytes, std::string_view key);
    /// None for what is no envelope, and unless the key has 16 bytes. A wrong key gives nonsense.
    static std::optional<std::string> Decryption(std::string_view inBytes, std::string_view key);
    /// Opens an envelope with the run's key, and passes anything else through.
    static std::string Unwrap(std::string bytes);

    /// The manifest as a file: JSON in an envelope of the run's key.
    std::string ToJsonBytes() const;
    /// Reads such a file, or plain JSON. Throws for anything else.
    static Version FromJsonBytes(std::string bytes);

    /// Two sets differ exactly when their codes do; neither is the newer.
    std::uint64_t BuildCode = 0;
    std::vector<VF> Files;
};

}  // namespace KDX::BetterAssets
