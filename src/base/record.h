#pragma once

#include <map>

#include "base/json.h"

// Makes a struct a record. The fields named here travel as JSON, in this order and under these names:
//
//   struct ItemModel {
//     std::string Id;
//     int Amount = 0;
//     RECORD(ItemModel, Id, Amount);
//   };
//
// A field is a number, boolean, enumeration, string, Json, record, or a vector, optional, shared_ptr or string-keyed
// map of these.
// FromJson overwrites in place: an absent or null key leaves its field alone and unknown keys are ignored.
// The members are templates so that a file pays only for the records that it reads or writes.
#define RECORD(Name, ...)                              \
  template <class Visitor>                             \
  void VisitFields(Visitor visit) {                    \
    visit(#__VA_ARGS__, __VA_ARGS__);                  \
  }                                                    \
  template <class Self = Name>                         \
  std::string ToJson() const {                         \
    return ::lk::ToJsonText<Self>(*this);              \
  }                                                    \
  template <class Self = Name>                         \
  Self& FromJson(std::string_view json) {              \
    return ::lk::OverwriteFromJson<Self>(json, *this); \
  }                                                    \
  using RecordType = Name

namespace lk {

// Reading throws JsonError. A record, list or map may also be given as a string that holds its JSON text.
template <class T>
void ReadJson(const Json& json, T& target);
template <class T>
Json ToJsonValue(const T& value);

template <class T>
T FromJsonValue(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJsonValue<T>(Json::ParseOrThrow(text));
}

// Leaves the target as it was when the text cannot be read.
template <class T>
T& OverwriteFromJson(std::string_view text, T& target) {
  T changed = target;
  ReadJson(Json::ParseOrThrow(text), changed);
  return target = std::move(changed);
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJsonValue(value).Dump();
}

namespace record_detail {

struct FieldReader {
  void* field;
  void (*read)(const Json&, void*);
};

// `names` is the comma-separated list that RECORD was given.
void ReadFields(const Json& json, std::string_view names, std::initializer_list<FieldReader> fields);
Json NameFields(std::string_view names, Json* values);
// `json` itself, or the value that its text holds (kept in `storage`). Throws unless that is of the wanted type.
const Json& Container(const Json& json, Json::Type wanted, Json& storage);

template <class T>
void ReadErased(const Json& json, void* target) {
  ReadJson(json, *static_cast<T*>(target));
}

struct ReadVisitor {
  const Json& json;
  template <class... Fields>
  void operator()(std::string_view names, Fields&... fields) const {
    ReadFields(json, names, {{&fields, &ReadErased<Fields>}...});
  }
};

struct WriteVisitor {
  Json& json;
  template <class... Fields>
  void operator()(std::string_view names, const Fields&... fields) const {
    Json values[] = {ToJsonValue(fields)...};
    json = NameFields(names, values);
  }
};

template <class T>
concept Record = requires {
  typename T::RecordType;
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept Optional = requires(T value) {
  value.has_value();
};
template <class T>
concept Shared = requires(T value) {
  value.use_count();
};

}  // namespace record_detail

template <class T>
void ReadJson(const Json& json, T& target) {
  using namespace record_detail;
  if constexpr (std::is_same_v<T, Json>) {
    target = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    target = json.AsBool();
  } else if constexpr (std::is_same_v<T, std::string>) {
    target = json.IsNull() ? "" : json.AsString();
  } else if constexpr (std::is_floating_point_v<T>) {
    target = static_cast<T>(json.AsDouble());
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    target = static_cast<T>(std::is_same_v<T, int> || std::is_enum_v<T> ? json.AsInt() : json.AsInt64());
  } else if constexpr (Record<T>) {
    target.VisitFields(ReadVisitor{json});
  } else if constexpr (Optional<T>) {
    target = json.IsNull() ? T() : T(FromJsonValue<typename T::value_type>(json));
  } else if constexpr (Shared<T>) {
    target = T(new auto(FromJsonValue<typename T::element_type>(json)));
  } else {
    Json storage;
    T read;
    if constexpr (Map<T>) {
      for (const auto& [key, value] : Container(json, Json::Type::Object, storage).Members())
        ReadJson(value, read[key]);
    } else {
      // An item that does not read ends the list's read, and the record's.
      JsonExtensions::ForEach(Container(json, Json::Type::Array, storage),
                              [&](const Json& item) { read.push_back(FromJsonValue<typename T::value_type>(item)); });
    }
    target = std::move(read);
  }
}

template <class T>
Json ToJsonValue(const T& value) {
  using namespace record_detail;
  if constexpr (Record<T>) {
    Json json;
    const_cast<T&>(value).VisitFields(WriteVisitor{json});
    return json;
  } else if constexpr (Optional<T> || Shared<T>) {
    return value ? ToJsonValue(*value) : Json();
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return Json(value);
  } else if constexpr (Map<T>) {
    Json json = Json::Object();
    for (const auto& [key, item] : value) json[key] = ToJsonValue(item);
    return json;
  } else {
    Json json = Json::Array();
    for (const typename T::value_type& item : value) json.Add(ToJsonValue(item));
    return json;
  }
}

}  // namespace lk
