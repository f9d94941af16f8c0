/*
 * Turns JSON text into a Json by handling the events of nlohmann's SAX parser. Scalars go straight
 * to Put, while containers wait on the open_ stack until they close and are then put into the one
 * below, or into root. A handler that returns false stops the parse, and Parse then gives nothing.
 */
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace lk {

// Builds a Json from the events of the library's parser.
class Json::Parser final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;

  bool null() override { return Put(Json()); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // Above INT64_MAX a double keeps the size but not each digit.
    return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value);
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object()); }
  bool key(std::string& name) override {
    // The null holds the place until Put fills in the value that follows.
    open_.back().members_.push_back({std::move(name), Json()});
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  bool Put(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (open_.back().IsArray()) {
      open_.back().items_.push_back(std::move(value));
    } else {
      open_.back().members_.back().value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    open_.push_back(std::move(container));
    // The 64th nested container still passes; the 65th stops the parse.
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    // Taken off first, so that Put finds the parent on top.
    Json container = std::move(open_.back());
    open_.pop_back();
    return Put(std::move(container));
  }

  std::vector<Json> open_;
};

std::optional<Json> Json::Parse(std::string_view text) {
  Parser parser;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &parser)) return std::nullopt;
  return std::move(parser.root);
}

}  // namespace lk
