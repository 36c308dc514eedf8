#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/json.h"
#include "platform/base/object.h"

namespace platform {

/// JSON that does not have the shape of what it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `JsonError` that says what was expected in place of `json`, unless `holds`. The message names the kind of
/// `json` and the start of its text (`DescribeJson`), so it stays short whatever the value.
void ExpectJson(bool holds, const Json& json, std::string_view expected);

/// Resolves what JSON can only name: other objects and assets. This base class reads stored records,
/// which name neither.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// A template may set every described member and must name no other. A stored record sets the stored
    /// members only, and whatever else it holds is passed over.
    virtual bool IsTemplate() const { return false; }
    /// Whether a member that the class does not describe is an error.
    virtual bool RefusesUnknownMembers() const { return IsTemplate(); }

    virtual Object& FindObject(const std::string& path, const Type& type) const;
    virtual std::shared_ptr<const void> LoadAsset(const std::string& path, const std::type_info& type) const;
};

}  // namespace platform
