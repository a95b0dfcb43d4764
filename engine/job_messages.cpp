#include "engine/job_messages.h"

#include "engine/engine_state.h"

namespace engine {
namespace {

JobMessages*& Current() {
  static JobMessages* current = nullptr;
  return current;
}

}  // namespace

void JobMessages::ShowOnce(const std::string& text) {
  if (told_.insert(text).second) ShowMessage(text);
}

void ShowOncePerJob(const std::string& text) {
  if (Current() != nullptr) {
    Current()->ShowOnce(text);
  } else {
    ShowMessage(text);
  }
}

// A scope inside another (a print started from the preview) keeps the outer
// one's memory.
JobMessagesScope::JobMessagesScope() : previous_(Current()), outermost_(Current() == nullptr) {
  if (outermost_) Current() = &messages_;
}

JobMessagesScope::~JobMessagesScope() {
  if (outermost_) Current() = previous_;
}

}  // namespace engine
