#pragma once
// What one print job or preview has told about its pictures and rich text:
// a file that cannot be drawn is told once, not on every page that shows it.
#include <string>
#include <unordered_set>

namespace engine {

class JobMessages {
 public:
  // Shows the text in the engine's error box unless this job showed it.
  void ShowOnce(const std::string& text);

 private:
  std::unordered_set<std::string> told_;
};

// Through the current print's or preview's JobMessages; outside one, each
// time.
void ShowOncePerJob(const std::string& text);

// While one lives, every print and page drawn shares one JobMessages: a
// preview window and the prints started from it tell each file once.
class JobMessagesScope {
 public:
  JobMessagesScope();
  ~JobMessagesScope();
  JobMessagesScope(const JobMessagesScope&) = delete;
  JobMessagesScope& operator=(const JobMessagesScope&) = delete;

 private:
  JobMessages messages_;
  JobMessages* previous_;
  bool outermost_;
};

}  // namespace engine
