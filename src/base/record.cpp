/*
 * Pairs the fields of a record with their names, which arrive as one comma-separated string, to
 * read them from JSON or write them to it. Both directions take names off the front with TakeName,
 * so names and fields must agree in order and number.
 */
#include "base/record.h"

namespace lk::record_detail {
namespace {

std::string_view TakeName(std::string_view& names) {
  const size_t end = std::min(names.find_first_of(", "), names.size());
  const std::string_view name = names.substr(0, end);
  // After the last name the search gives npos, and the clamp empties the list, which ends the loop
  // in NameFields.
  names.remove_prefix(std::min(names.find_first_not_of(", ", end), names.size()));
  return name;
}

}  // namespace

const Json& Container(const Json& json, Json::Type wanted, Json& storage) {
  if (json.IsString()) storage = Json::ParseOrThrow(json.AsString());
  const Json& container = json.IsString() ? storage : json;
  if (container.GetType() != wanted) {
    throw JsonError(wanted == Json::Type::Array ? "a list was expected" : "an object was expected");
  }
  return container;
}

void ReadFields(const Json& json, std::string_view names, std::initializer_list<FieldReader> fields) {
  Json storage;
  const Json& object = Container(json, Json::Type::Object, storage);
  for (const FieldReader& field : fields) {
    const std::string_view name = TakeName(names);
    const Json& value = object[name];
    try {
      if (!value.IsNull()) field.read(value, field.field);
    } catch (const JsonError& error) {
      // Each nested record adds its field in front, as in "Item: Amount: ...".
      throw JsonError(std::string(name) + ": " + error.what());
    }
  }
}

Json NameFields(std::string_view names, Json* values) {
  Json object = Json::Object();
  while (!names.empty()) object[TakeName(names)] = std::move(*values++);
  return object;
}

}  // namespace lk::record_detail
