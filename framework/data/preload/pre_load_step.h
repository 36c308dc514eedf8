#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/data/preload/loading_win_data.h"

namespace KDX {

/// A step's share of the progress.
struct StepProgress {
    /// From 0 to 1.
    void Report(float percent) const { data->SetPercent(percent, count, index); }

    std::shared_ptr<LoadingWinData> data;
    int count = 1;
    int index = 0;
};

/// The base of a step that does one piece of work. Hold it by `shared_ptr`: it keeps itself alive while it runs.
class PreLoadStep : public IPreLoad, public std::enable_shared_from_this<PreLoadStep> {
public:
    std::string TagName() const final { return tagName_; }
    Error GetError() const final { return error_; }
    bool IsComplate() const final { return isComplate_; }

    /// Completes the step when `Run` ends. An exception of it sets `LOAD_FAIL` instead, and fails the task.
    Task<> LoadAsync(std::shared_ptr<LoadingWinData> data, int count, int index) final;

protected:
    /// Whether the end of `Run` makes `IsComplate` true.
    enum class Completion { Marked, Unmarked };

    explicit PreLoadStep(std::string tagName, Completion completion = Completion::Marked)
        : tagName_(std::move(tagName)), completion_(completion) {}

    /// Starts on the main thread.
    virtual Task<> Run(const StepProgress& progress) = 0;

    void SetTagName(std::string tagName) { tagName_ = std::move(tagName); }
    void SetError(Error error) { error_ = error; }

private:
    std::string tagName_;
    Error error_ = Error::No_Error;
    Completion completion_;
    bool isComplate_ = false;
};

}  // namespace KDX
