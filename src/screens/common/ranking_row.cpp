#include "screens/common/ranking_row.h"

#include "engine/ui/ui.h"

namespace lk {

BIND(RankingRow, content, background, medal, backgroundImages, medalImages, rankText, nameText, valueText, detailText);

void RankingRow::Show(int position, const std::string& name, const std::string& value, const std::string& detail) {
  content->SetActive(position > 0);
  background->enabled = position > 0;
  rankText->SetText(RankText(position));
  nameText->SetText(name);
  valueText->SetText(value);
  if (detailText) detailText->SetText(detail);

  medal->enabled = position > 0 && position <= std::ssize(medalImages);
  if (!medal->enabled) return;
  medal->SetSprite(medalImages[position - 1]);
  background->SetSprite(backgroundImages.at(position - 1));
}

std::string RankText(int position) { return "#" + std::to_string(position); }

}  // namespace lk
