#pragma once

#include <set>
#include <string>
#include <vector>

namespace lk {
class ClassInfo;
}

namespace lk::playtest {

// What an eye would catch in front of the last thing that covers the screen: labels that overlap or are tiny, tap
// targets too small for a thumb, and either of them cut off or sticking out of its panel. One line each.
std::vector<std::string> Blemishes();

// Keeps track of the kinds of popup that have been in front.
class PopupChecklist {
 public:
  void TickOffFront();
  std::vector<std::string> Unseen() const;

 private:
  std::set<const ClassInfo*> seen_;
};

}  // namespace lk::playtest
