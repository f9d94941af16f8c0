#pragma once

#include "base/record.h"
#include "engine/scene/world.h"

namespace lk {

struct NickNameModel {
  std::vector<std::string> HeadWordList, TailWordList;
  RECORD(NickNameModel, HeadWordList, TailWordList);
};

// Makes the name that a new player starts with.
class NickNameMakerManager : public Behaviour {
  OBJECT(NickNameMakerManager, Behaviour);

  static NickNameMakerManager* Instance() { return Single<NickNameMakerManager>(); }

  void Init();
  // Two random words of twelve letters at most between them; never empty.
  std::string MakeNickName();

  std::optional<NickNameModel> nickNameModel;  // Loaded on first use.
};

}  // namespace lk
