/*
 * Expands layout XML into plain element trees without styles, pieces or repeats. ReadLayout parses
 * one file and Expand works down from its root: it fills in parameters, merges styles, swaps a
 * piece's tag for the piece's content and puts the children into its slots. Files searched for
 * shared definitions are parsed once and kept, while the layout's own file is dropped after
 * expansion, so the elements hold copies of their strings. Parsing also has a side effect: the
 * colours in a file are defined as it is read.
 */
#include "engine/scene/layout_reader.h"

#include <pugixml.hpp>

#include "base/files.h"
#include "engine/scene/bind.h"
#include "engine/scene/layout.h"

namespace lk {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

struct File;

// A <style> or a <piece>.
struct Definition {
  // Names used inside the definition are looked up from this file, not from the one that uses it.
  const File* file = nullptr;
  pugi::xml_node node;
};

// Definitions point back at their file, so a File must keep its address; that is why it is held by
// unique_ptr.
struct File {
  std::string Place(ptrdiff_t offset) const {
    return name + ".xml:" + std::to_string(std::upper_bound(lines.begin(), lines.end(), offset) - lines.begin());
  }

  std::string name;
  std::vector<ptrdiff_t> lines{0};  // Where each starts.
  pugi::xml_document document;
  pugi::xml_node root;
  std::map<std::string, Definition, std::less<>> definitions;
};

std::map<std::string, std::string, std::less<>>& DefinedInCode() {
  static std::map<std::string, std::string, std::less<>> layouts;
  return layouts;
}

std::optional<std::string> ReadSource(std::string_view name) {
  // Text set in code hides a content file of the same name.
  if (const auto found = DefinedInCode().find(name); found != DefinedInCode().end()) return found->second;
  return ReadResource("layouts/" + std::string(name) + ".xml");
}

std::unique_ptr<File> Parse(std::string_view name) {
  const std::optional<std::string> text = ReadSource(name);
  if (!text) return nullptr;
  auto file = std::make_unique<File>();
  file->name = name;
  for (size_t at = 0; (at = text->find('\n', at)) != std::string::npos;) file->lines.push_back(ptrdiff_t(++at));
  if (const auto result = file->document.load_string(text->c_str()); !result) {
    throw LayoutError(file->Place(result.offset) + ": " + result.description());
  }
  // With its default options pugixml drops comments, so they do not count as a second root.
  for (const pugi::xml_node node : file->document.children()) {
    const std::string_view tag = node.name();
    if (tag == "style" || tag == "piece") {
      // Styles and pieces share one set of names, and a later one in the file replaces an earlier
      // one.
      file->definitions[node.attribute("name").value()] = {file.get(), node};
    } else if (tag == "color") {
      DefineColor(node.attribute("name").value(), Color::FromHtml(node.attribute("value").value()).value());
    } else if (file->root) {
      throw LayoutError(file->Place(node.offset_debug()) + ": a layout has one root");
    } else {
      file->root = node;
    }
  }
  return file;
}

// Files that others draw on stay parsed.
const File* SharedFile(std::string_view name) {
  static std::map<std::string, std::unique_ptr<File>, std::less<>> files;
  auto found = files.find(name);
  // A missing file is kept as null, so it is looked for once.
  if (found == files.end()) found = files.emplace(name, Parse(name)).first;
  return found->second.get();
}

// Looks in the file itself, then in the shared files, then in a file of that name.
const Definition* FindDefinition(const File& from, std::string_view name) {
  const auto in = [&](const File* file) -> const Definition* {
    if (!file) return nullptr;
    const auto found = file->definitions.find(name);
    return found == file->definitions.end() ? nullptr : &found->second;
  };
  for (const File* file : {&from, SharedFile("styles"), SharedFile("pieces")}) {
    if (const Definition* found = in(file)) return found;
  }
  // Both names must match: badge is sought as a definition named badge in the file badge.
  return in(SharedFile(name));
}

std::string Substitute(std::string_view text, const Parameters& parameters) {
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    // The name is the longest run of letters after the dollar sign. With i as 3, $i2 gives 32,
    // while $ix asks for ix and stays as written if there is no such parameter. Inserted text is
    // not searched again.
    size_t end = at + 1;
    while (text[at] == '$' && end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    const auto found = end > at + 1 ? parameters.find(text.substr(at + 1, end - at - 1)) : parameters.end();
    if (found == parameters.end()) {
      result += text[at];
    } else {
      result += found->second;
      // The loop's own step then lands on the first character after the name.
      at = end - 1;
    }
  }
  return result;
}

void ApplyStyles(const File& file, std::string_view names, LayoutElement& element) {
  for (size_t start = 0; start < names.size();) {
    const std::string_view name = names.substr(start, names.find(' ', start) - start);
    start += name.size() + 1;
    const Definition* style = FindDefinition(file, name);
    if (!style || style->node.name() != std::string_view("style")) element.Fail("no style " + std::string(name));
    // The base style goes first so that this style's attributes override it. In the same way a
    // later name in the list overrides an earlier one.
    ApplyStyles(*style->file, style->node.attribute("style").value(), element);
    for (const pugi::xml_attribute attribute : style->node.attributes()) {
      const std::string_view key = attribute.name();
      if (key != "name" && key != "style") element.Set(key, attribute.value());
    }
  }
}

// The last one wins, so that a piece built on another can move the slot inwards.
void FindSlots(LayoutElement& element, bool consume, std::map<std::string, LayoutElement*>& slots) {
  if (std::string slot = element.Take("slot"); !slot.empty()) {
    slots[slot] = &element;
    // Put back while the root of a piece is being expanded, because the element that uses the
    // piece still has to find the slot.
    if (!consume) element.Set("slot", std::move(slot));
  }
  for (LayoutElement& child : element.children) FindSlots(child, consume, slots);
}

void PutInSlots(LayoutElement& piece, std::vector<LayoutElement> children, bool keep_slots) {
  // Unless a slot called main is found, main is the piece itself. An ordinary element gets its
  // children this way too.
  std::map<std::string, LayoutElement*> slots{{"main", &piece}};
  FindSlots(piece, !keep_slots, slots);
  std::map<LayoutElement*, std::vector<LayoutElement>> contents;
  for (LayoutElement& child : children) {
    const std::string into = child.Take("into");
    const auto slot = slots.find(into.empty() ? "main" : into);
    if (slot == slots.end()) child.Fail("no slot " + into);
    // Collected first, because the slot pointers are good only until children are added.
    contents[slot->second].push_back(std::move(child));
  }
  // Innermost first: adding to an element moves the elements below it.
  const auto fill = [&](const auto& self, LayoutElement& element) -> void {
    for (LayoutElement& child : element.children) self(self, child);
    auto content = contents.extract(&element);
    if (!content) return;
    for (LayoutElement& child : content.mapped()) element.children.push_back(std::move(child));
  };
  fill(fill, piece);
}

LayoutElement Expand(const File& file, pugi::xml_node node, const Parameters& parameters, bool is_piece_root);

std::vector<LayoutElement> ExpandChildren(const File& file, pugi::xml_node node, const Parameters& parameters) {
  std::vector<LayoutElement> children;
  for (const pugi::xml_node child : node.children()) {
    const auto given = [&](const char* name) { return Substitute(child.attribute(name).value(), parameters); };
    // An element goes if its "if" text comes out empty or its "unless" text does not. A $name that
    // is no parameter stays as text and counts as given, so a piece has to declare its optional
    // parameters.
    if ((child.attribute("if") && given("if").empty()) || !given("unless").empty()) continue;
    if (!child.attribute("repeat")) {
      children.push_back(Expand(file, child, parameters, false));
      continue;
    }
    // The copy keeps the counters from reaching siblings. A repeat of 3 gives i as 0, 1, 2 and n
    // as 1, 2, 3; a repeat of 0 leaves the element out. An inner repeat hides the outer counters.
    // The conditions above are read once, before these counters exist.
    Parameters counted = parameters;
    for (int i = 0, count = std::stoi(given("repeat")); i < count; ++i) {
      counted["i"] = std::to_string(i);
      counted["n"] = std::to_string(i + 1);
      children.push_back(Expand(file, child, counted, false));
    }
  }
  return children;
}

LayoutElement Expand(const File& file, pugi::xml_node node, const Parameters& parameters, bool is_piece_root) {
  // This holds what is written at the place of use; the element declared further down becomes the
  // result.
  LayoutElement own{node.name(), file.Place(node.offset_debug())};
  if (node.type() != pugi::node_element) own.Fail("text belongs in an attribute");
  // Styles go first, so that attributes written on the element override them.
  ApplyStyles(file, Substitute(node.attribute("style").value(), parameters), own);
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    std::string value = Substitute(attribute.value(), parameters);
    // A parameter that was not given leaves its attribute out.
    if (value.empty() && *attribute.value()) continue;
    if (name != "style" && name != "if" && name != "unless" && name != "repeat") own.Set(name, std::move(value));
  }

  LayoutElement element{own.tag, own.place};
  // A lower-case tag names a style or a piece. Other tags are left for the layout compiler to
  // resolve.
  if (std::islower(static_cast<unsigned char>(own.tag[0])) && own.tag != "template") {
    const Definition* definition = FindDefinition(file, own.tag);
    if (!definition) own.Fail("no style or piece " + own.tag);
    if (definition->node.name() == std::string_view("style")) {
      // A style used as a tag supplies the class, which becomes the new tag.
      ApplyStyles(file, own.tag, element);
      element.tag = element.Take("class");
    } else {
      Parameters arguments;
      for (const pugi::xml_attribute parameter : definition->node.attributes()) {
        if (parameter.name() != std::string_view("name")) arguments[parameter.name()] = parameter.value();
      }
      // Attributes that match a parameter replace its default and go no further; the rest land on
      // the piece's root. If a piece declares width as 100, a use with width 60 and color red
      // makes $width 60 and sets color on the root.
      std::erase_if(own.attributes, [&](LayoutElement::Attribute& given) {
        const auto argument = arguments.find(given.name);
        if (argument != arguments.end()) argument->second = given.value;
        return argument != arguments.end();
      });
      // The caller's parameters are not passed on; they are already written into the argument
      // values.
      element = Expand(*definition->file, definition->node.first_child(), arguments, true);
      // Problems with the root are reported where the piece is used, not inside the piece.
      element.place = own.place;
    }
  }
  // Must come before the attributes of own are set: a slot among them is meant for the enclosing
  // piece, and FindSlots would take it off here. Setting them last also lets them override those
  // of the piece's root.
  PutInSlots(element, ExpandChildren(file, node, parameters), is_piece_root);
  for (LayoutElement::Attribute& attribute : own.attributes) element.Set(attribute.name, std::move(attribute.value));
  return element;
}

}  // namespace

void LayoutElement::Set(std::string_view attribute, std::string value) {
  // Removing first gives the value the last place, which counts because values are applied in
  // order. The name passed in must not refer to one stored in this element, since that entry is
  // erased here.
  Take(attribute);
  attributes.push_back({std::string(attribute), std::move(value)});
}

std::string LayoutElement::Take(std::string_view attribute) {
  const auto found = std::find_if(attributes.begin(), attributes.end(), [&](auto& a) { return a.name == attribute; });
  if (found == attributes.end()) return {};
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

void LayoutElement::Fail(const std::string& problem) const { throw LayoutError(place + ": " + problem); }

// Does not parse the text, so a layout with mistakes in it counts as well.
bool HasLayout(std::string_view name) { return ReadSource(name).has_value(); }

bool DefineLayoutSource(std::string_view name, std::string xml) {
  std::string& text = DefinedInCode()[std::string(name)];
  if (text == xml) return false;
  text = std::move(xml);
  return true;
}

LayoutElement ReadLayout(std::string_view name) {
  SharedFile("styles");  // Its colours serve layouts that use no style, too.
  const std::unique_ptr<File> file = Parse(name);
  if (!file || !file->root) throw LayoutError("There is no layout " + std::string(name));
  // There are no parameters at the top, so a $name outside a repeat or a piece stays as text.
  return Expand(*file, file->root, {}, false);
}

}  // namespace lk
