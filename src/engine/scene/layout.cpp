/*
 * Turns layout text into live node trees in two stages. The compiler flattens the element tree
 * from ReadLayout into an array of parts, looks up members, parses values and reports mistakes;
 * Build then creates the objects, attaches them, applies the values and last ties references and
 * events. Finished blueprints stay in one static map and point at each other where a layout holds
 * another, so a redefined layout takes its dependents out of the map with it. Trees that were
 * already built are not touched by that.
 */
#include "engine/scene/layout.h"

#include <algorithm>
#include <set>

#include "engine/scene/bind.h"
#include "engine/scene/layout_reader.h"

namespace lk {
namespace {

// A layout with every name looked up and every value parsed, so that a copy costs only its objects.
struct Blueprint {
  struct Value {
    const Member* member;
    std::any value;
  };
  struct Part {
    // For a nested part, the class of the other layout's root.
    const ClassInfo* type;
    const Blueprint* nested;  // The part is a copy of another layout.
    // Index into parts, or -1 for the root.
    int parent;
    std::string name;
    std::vector<Value> values;
  };
  struct Link {
    int owner, target;
    const Member* field;
  };
  struct Connection {
    int source, target;
    const Member* event;
    // Shared by the copies of a layout; the shared pointer keeps it alive for controls that
    // outlive the blueprint.
    std::shared_ptr<const Event::Handler> handler;
  };

  std::vector<Part> parts;  // Parents first.
  std::vector<Link> links;
  std::vector<Connection> connections;
};

const Blueprint& BlueprintOf(std::string_view name);

bool IsReference(const Member& member) { return member.target != nullptr; }
bool IsNode(const ClassInfo& type) { return type.DerivesFrom(Node::StaticClass()); }

// Whether Node::Get would find that class on the part.
bool Provides(const Blueprint& blueprint, int index, const ClassInfo& wanted) {
  const Blueprint::Part& part = blueprint.parts[index];
  // The root of a nested layout is its part 0, which may itself copy a third layout, hence the
  // recursion.
  if (part.type->DerivesFrom(wanted) || (part.nested && Provides(*part.nested, 0, wanted))) return true;
  return std::any_of(blueprint.parts.begin(), blueprint.parts.end(), [&](const Blueprint::Part& other) {
    return other.parent == index && !IsNode(*other.type) && other.type->DerivesFrom(wanted);
  });
}

// Good for one layout, since Compile moves the result out. A part has the same index in elements_
// and behaviours_, so the three must grow together.
class Compiler {
 public:
  Blueprint Compile(std::string_view name) {
    // Has to live until the last pass, because elements_ points into it.
    LayoutElement root = ReadLayout(name);
    std::string type = root.Take("class");
    // A root without a class attribute takes the node class named like the layout, if there is
    // one; otherwise its tag decides. The class is put back because AddParts takes it from the
    // attributes.
    if (const ClassInfo* named = ClassInfo::Named(name); type.empty() && named && IsNode(*named)) type = name;
    if (!type.empty()) root.Set("class", type);
    // All parts must exist before attributes are read, since a name may belong to a behaviour that
    // stands later in the text. Fields are checked last, as an element further down may still fill
    // them.
    AddParts(root, -1, name);
    if (!IsNode(*result_.parts[0].type)) root.Fail("the root must be a node");
    for (int i = 0; i < Count(); ++i) ReadAttributes(i);
    for (int i = 0; i < Count(); ++i) CheckFields(i);
    // Set after the attributes were read, so that a written name wins and this one fills no field.
    if (result_.parts[0].name.empty()) result_.parts[0].name = name;
    return std::move(result_);
  }

 private:
  int Count() const { return static_cast<int>(result_.parts.size()); }

  void AddParts(LayoutElement& element, int parent, std::string_view layout) {
    std::string type_name = element.Take("class");
    const Blueprint* nested = nullptr;
    if (type_name.empty()) {
      type_name = element.tag;
      // A class attribute rules out a nested layout. A tag equal to the layout being compiled
      // means the class, so layout Shop can have a Shop element as its root.
      if (type_name != layout && HasLayout(type_name)) nested = &BlueprintOf(type_name);
    }
    const ClassInfo* type = nested ? nested->parts[0].type : ClassInfo::Named(type_name);
    if (!type || !type->create) element.Fail("no class " + type_name + " (it needs OBJECT and BIND)");
    const int index = Count();
    result_.parts.push_back({type, nested, parent});
    elements_.push_back(&element);
    behaviours_.emplace_back();
    if (parent >= 0 && !IsNode(*type)) behaviours_[parent].push_back(index);
    for (LayoutElement& child : element.children) {
      if (!IsNode(*type)) child.Fail("a behaviour has no children");
      if (child.tag == "template") {
        // A template makes no part. It becomes an attribute of its parent: name row with layout
        // ItemRow acts like row set to ItemRow, and ReadAttributes later parses it as a value.
        const std::string field = child.Take("name");
        element.Set(field, child.Take("layout"));
      } else {
        AddParts(child, index, layout);
      }
    }
  }

  // The nearest part at or above `from` whose class has such a member. Nested layouts keep their members to
  // themselves.
  template <class Accept>
  std::pair<int, const Member*> FindOwner(int from, std::string_view name, Accept accept) const {
    for (int at = from; at >= 0; at = result_.parts[at].parent) {
      // Behaviours are tried before their node, so on one level a behaviour's member wins. A
      // member that accept refuses does not end the climb.
      std::vector<int> candidates = behaviours_[at];
      candidates.push_back(at);
      for (const int candidate : candidates) {
        const Blueprint::Part& part = result_.parts[candidate];
        const Member* member = part.nested ? nullptr : part.type->Find(name);
        if (member && accept(*member)) return {candidate, member};
      }
    }
    return {-1, nullptr};
  }

  void ReadAttributes(int index) {
    const LayoutElement& element = *elements_[index];
    for (const auto& [name, value] : element.attributes) {
      try {
        ReadAttribute(index, name, value);
      } catch (const std::invalid_argument& error) {
        // The code that parses and links does not know where the text stands, so the place is
        // added here.
        element.Fail(name + ": " + error.what());
      }
    }
  }

  void ReadAttribute(int index, const std::string& name, const std::string& value) {
    Blueprint::Part& part = result_.parts[index];
    if (name == "name") {
      part.name = value;
      // The result is ignored, because a name that matches no field is still a name. An entry of
      // bind must match.
      LinkField(index, value);
    } else if (name == "bind") {
      for (const std::string& field : SplitList(value)) {
        if (!LinkField(index, field)) throw std::invalid_argument("no class here has a field " + field);
      }
    } else if (const Member* member = part.type->Find(name); member && member->kind == Member::Kind::Event) {
      ConnectHandler(index, *member, value);
    } else {
      if (!member || member->kind != Member::Kind::Value) {
        // Falls back to a setter: active on a node leads to SetActive.
        member = part.type->Find("Set" + std::string(1, char(std::toupper(name[0]))) + name.substr(1));
      }
      if (!member || member->parameters.size() != 1)
        throw std::invalid_argument(part.type->name + " has no such value");
      part.values.push_back({member, member->parameters[0](value)});
    }
  }

  bool LinkField(int index, const std::string& name) {
    const auto [owner, field] = FindOwner(index, name, IsReference);
    if (!field) return false;
    // Checked now so that Build can dereference what Get returns.
    if (!Provides(result_, index, field->target())) {
      throw std::invalid_argument(name + " must be a " + field->target().name);
    }
    // A list takes several elements, in the order of the parts; a single reference takes one.
    if (!linked_.emplace(owner, field).second && field->kind != Member::Kind::ReferenceList) {
      throw std::invalid_argument(name + " is given twice");
    }
    result_.links.push_back({owner, index, field});
    return true;
  }

  void ConnectHandler(int index, const Member& event, const std::string& call) {
    // For Buy(3), open is 3, the name is Buy and the text between the brackets is 3. Without a
    // bracket open equals the size, so the whole text is the name and no arguments are read.
    const size_t open = std::min(call.find('('), call.size());
    Event::Handler handler{call.substr(0, open)};
    const auto [owner, method] =
        FindOwner(index, handler.name, [](const Member& member) { return member.kind == Member::Kind::Method; });
    if (!method) throw std::invalid_argument("no class here has a handler " + handler.name);
    handler.method = method;
    if (open < call.size()) {
      for (const std::string& argument : SplitList(call.substr(open + 1, call.size() - open - 2))) {
        // The number of arguments so far picks the parameter that parses the next one. Fewer than
        // the method has are accepted, which leaves a parameter open for Fire.
        if (handler.arguments.size() == method->parameters.size()) throw std::invalid_argument("too many arguments");
        handler.arguments.push_back(method->parameters[handler.arguments.size()](argument));
      }
    }
    result_.connections.push_back({index, owner, &event, std::make_shared<Event::Handler>(std::move(handler))});
  }

  void CheckFields(int index) const {
    const Blueprint::Part& part = result_.parts[index];
    for (const ClassInfo* type = part.type; type && !part.nested; type = type->parent) {
      for (const auto& [name, member] : type->members) {
        // Looked up through Find because that is the pointer FindOwner stored; it need not be this
        // entry when a derived class has a member of the same name. Lists may stay empty.
        if (member.kind == Member::Kind::Reference && !linked_.contains({index, part.type->Find(name)})) {
          elements_[index]->Fail(part.type->name + " needs an element named " + name);
        }
      }
    }
  }

  Blueprint result_;
  std::vector<LayoutElement*> elements_;
  std::vector<std::vector<int>> behaviours_;
  std::set<std::pair<int, const Member*>> linked_;
};

// The container must keep its elements at fixed addresses: blueprints point at each other, and
// more are added while one is being compiled.
std::map<std::string, Blueprint, std::less<>>& Blueprints() {
  static std::map<std::string, Blueprint, std::less<>> blueprints;
  return blueprints;
}

const Blueprint& BlueprintOf(std::string_view name) {
  auto& blueprints = Blueprints();
  auto found = blueprints.find(name);
  // Stored once compiling has succeeded, so a layout that throws leaves no entry and is compiled
  // again at the next request.
  if (found == blueprints.end()) found = blueprints.emplace(name, Compiler().Compile(name)).first;
  return found->second;
}

// Drops the blueprint of that layout and of every layout that copies it.
void ForgetBlueprint(std::string_view name) {
  auto& blueprints = Blueprints();
  std::set<const Blueprint*> gone;
  if (const auto found = blueprints.find(name); found != blueprints.end()) gone.insert(&found->second);
  // Repeats until a pass finds nothing new, since the map is sorted by name and not by use. If A
  // holds B and B holds C, forgetting C finds B in the first pass and A in the second.
  for (bool grew = !gone.empty(); grew;) {
    grew = false;
    for (const auto& [_, blueprint] : blueprints) {
      const auto copies = [&](const Blueprint::Part& part) { return part.nested && gone.contains(part.nested); };
      if (!gone.contains(&blueprint) && std::ranges::any_of(blueprint.parts, copies))
        grew = gone.insert(&blueprint).second;
    }
  }
  std::erase_if(blueprints, [&](const auto& entry) { return gone.contains(&entry.second); });
}

std::unique_ptr<Object> Build(const Blueprint& blueprint) {
  std::unique_ptr<Object> root;
  std::vector<Object*> objects;
  objects.reserve(blueprint.parts.size());
  for (const Blueprint::Part& part : blueprint.parts) {
    std::unique_ptr<Object> made = part.nested ? Build(*part.nested) : std::unique_ptr<Object>(part.type->create());
    Object& object = *objects.emplace_back(made.get());
    if (part.parent < 0) {
      root = std::move(made);
    } else {
      // Attach and not Adopt, because the creation steps must wait until the fields below are
      // bound.
      objects[part.parent]->node().Attach(std::move(made));
    }
    // The node() of a behaviour is the node it was just attached to, so this test keeps a
    // behaviour's name from renaming that node.
    if (!part.name.empty() && &object == &object.node()) object.node().name = part.name;
    // A nested copy has already applied the values of its own layout, so those given here override
    // them.
    for (const auto& [member, value] : part.values) member->call(object, &value);
  }
  // Waits until all objects exist, as a target can come later than its owner.
  for (const auto& [owner, target, field] : blueprint.links) {
    Object* object = objects[target];
    // The field may want a behaviour on the target's node rather than the target itself.
    field->link(*objects[owner], object->IsA(field->target()) ? *object : *object->node().Get(field->target()));
  }
  for (const auto& [source, target, event, handler] : blueprint.connections) {
    event->event(*objects[source]).Connect(*objects[target], handler);
  }
  return root;
}

}  // namespace

void DefineLayout(std::string_view name, std::string xml) {
  // A layout defined again is built from its new text, also where another layout holds it.
  if (DefineLayoutSource(name, std::move(xml))) ForgetBlueprint(name);
}

// The cast holds because Compile rejects a root that is not a node.
std::unique_ptr<Node> BuildLayout(std::string_view name) {
  return std::unique_ptr<Node>(static_cast<Node*>(Build(BlueprintOf(name)).release()));
}

}  // namespace lk
