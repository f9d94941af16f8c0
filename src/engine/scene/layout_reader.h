#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

// An element of a layout after its styles, pieces and repeats have been written out.
struct LayoutElement {
  struct Attribute {
    std::string name, value;
  };

  // A later value replaces an earlier one and takes the last place.
  void Set(std::string_view attribute, std::string value);
  // Removes the attribute and returns its value, or "".
  std::string Take(std::string_view attribute);
  [[noreturn]] void Fail(const std::string& problem) const;

  std::string tag;    // A class, a layout or "template".
  std::string place;  // "file.xml:line"
  std::vector<Attribute> attributes;
  std::vector<LayoutElement> children;
};

LayoutElement ReadLayout(std::string_view name);
// The text of a layout that is not part of the content; false when it had that text already.
bool DefineLayoutSource(std::string_view name, std::string xml);

}  // namespace lk
