/*
 * Builds a starting name from a word list read on first use, with a fixed name when no list can be
 * had.
 */
#include "core/managers/nick_name_maker_manager.h"

#include "base/files.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/utf8.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

constexpr size_t kMaxLetters = 12;
constexpr const char* kNameWithoutWords = "Wanderer";

std::string Capitalized(const std::string& word) {
  return ToUpper(Utf8::Substring(word, 0, 1)) + Utf8::Substring(word, 1);
}

}  // namespace

BIND(NickNameMakerManager);

void NickNameMakerManager::Init() {
  if (const auto text = ReadResource("nick_name_list.json")) nickNameModel = FromJsonText<NickNameModel>(*text);
}

std::string NickNameMakerManager::MakeNickName() {
  // A failed read leaves the model unset, so the next call tries again.
  if (!nickNameModel) Init();
  if (!nickNameModel || nickNameModel->HeadWordList.empty()) return kNameWithoutWords;
  const std::string head = Capitalized(GlobalRandom().Pick(nickNameModel->HeadWordList));
  std::vector<std::string> tails = nickNameModel->TailWordList;
  // Filters a copy, so the model keeps its tails. The space is not counted: "Brave" (5) admits
  // tails of up to 7 letters.
  std::erase_if(tails, [&](const std::string& tail) { return Utf8::Length(head + tail) > kMaxLetters; });
  return tails.empty() ? head : head + " " + Capitalized(GlobalRandom().Pick(tails));
}

}  // namespace lk
