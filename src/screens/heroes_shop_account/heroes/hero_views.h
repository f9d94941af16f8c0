#pragma once

#include "core/records/hero.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/widget.h"

namespace lk {

class Button;
class Figure;
class Image;
class Text;

// Plays nothing while voices are off, or when the hero has none.
void PlayKeyVoice(AudioSource& source, std::string_view heroId);
void ShowHolographic(Image& cover, int rank);

// A hero on a pedestal, under the plate of their rank.
class HeroBanner : public Widget {
  OBJECT(HeroBanner, Widget);

  void Show(const CharacterInstanceModel& hero);
  void Cheer();

 private:
  Routine Celebrate();

  Ref<Text> characterName, characterTitle;
  Ref<Image> characterNameBackground, holographicCover;
  Ref<Widget> aura;
  std::vector<Color> tierColorList;        // Of the aura.
  std::vector<Sprite> itemBackgroundList;  // The name plates, by rank.
  std::vector<Ref<Node>> starList;
  Ref<Figure> characterPreview;
  RoutineHandle cheering_;
  std::string heroId_;
};

// A hero's level, power and ten stats.
class HeroStatPanel : public Widget {
  OBJECT(HeroStatPanel, Widget);

  // Numbers that have risen since the last call light up and count to their new value.
  void Show(const CharacterInstanceModel& hero, int adventureGroupBuff = 0,
            const CharacterInstanceModel::Temples& templeData = {});

 private:
  void OnActiveChanged(bool) override { shown_.clear(); }
  Routine CountUp(Ref<Text> label, int from, int to);

  Ref<Text> characterLevel, characterPower;
  std::vector<Ref<Text>> characterStatInfoList;
  Color plainColor = kWhite, raisedColor = kWhite;
  std::map<Text*, int> shown_;
};

// One skill: its picture, name, level, cooldown and cost in skill points.
class UISkillInfo : public Widget {
  OBJECT(UISkillInfo, Widget);

  // By index from 0.
  void Show(const CharacterInstanceModel& hero, int index);

  // Only where the skill can be raised.
  OptionalRef<Text> RequiresGold;
  OptionalRef<Button> SkillUpgradeButton;

 private:
  Ref<Image> SKillIcon;
  Ref<Text> SkillName, SkillLevel, SkillCoolTime;
  OptionalRef<Text> descriptionText;
  std::vector<Ref<Node>> SkillSPInfo;  // One for each cost; the basic attack has none.
};

// The whole screen given to one hero: a summoned one, or one who has gained a rank.
class HeroShowcase : public Widget {
  OBJECT(HeroShowcase, Widget);

  // The backdrop comes up out of the dark; confetti falls for the finest.
  void Present(const Sprite& backdrop, std::string_view heroId, std::string name, std::string caption, int stars,
               bool isCheered);

 private:
  Routine Enter();

  Ref<Widget> previewBackgroundImage, silhouette;
  Ref<Image> backdropImage;
  Ref<Figure> characterPreview;
  Ref<Text> previewNameText, captionText;
  std::vector<Ref<Node>> previewStarList;
  Ref<Node> confetti;
};

}  // namespace lk
