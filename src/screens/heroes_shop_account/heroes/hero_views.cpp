/*
 * Draws a hero for several screens: the banner, the stat panel, a skill's entry and the
 * full-screen showcase, with helpers for the voice and the holographic cover. The Show methods and
 * Present fill the widgets from the hero or the values passed in, and routines then run the motion
 * over time. Two widgets carry state between calls: the banner holds its hero's id and the running
 * cheer, and the stat panel holds the last value of each label.
 */
#include "screens/heroes_shop_account/heroes/hero_views.h"

#include "engine/animation/figure.h"
#include "engine/audio/audio_source.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/hero_names.h"
#include "screens/heroes_shop_account/heroes/skill_description.h"

namespace lk {
namespace {

using enum StatType;
// Entry i fills label i of characterStatInfoList, so the two must be kept in the same order.
constexpr std::array kPanelOrder = {HP, HPRE, PATK, PDEF, MATK, MDEF, HIT, FLEE, CRI, SPRE};

}  // namespace

void PlayKeyVoice(AudioSource& source, std::string_view heroId) {
  using enum OptionManager::VoiceModeType;
  const CharacterVisualInfoModel* visual = Balance().GetCharacterVisual(heroId);
  // The null test must stay ahead of the clip's name, which reads the visual record.
  if (Options().VoiceMode() == NONE || !visual) return;
  const char* folder = Options().VoiceMode() == ja ? "Voices Japan" : "Voices";
  source.PlayClip(AudioClip::Find(Format("{0}/{1}_{2}", folder, heroId, visual->KeyVoice)));
}

void ShowHolographic(Image& cover, int rank) {
  cover.color = kWhite.WithAlpha(UIManager::Instance()->GetHolographicPower(rank));
  // A rank whose power is zero switches the image off instead of leaving it on and fully
  // transparent.
  cover.enabled = cover.color.a != 0;
}

BIND(HeroBanner, characterName, characterTitle, characterNameBackground, holographicCover, aura, tierColorList,
     itemBackgroundList, starList, characterPreview);

void HeroBanner::Show(const CharacterInstanceModel& hero) {
  characterName->SetText(RankedName(hero));
  characterTitle->SetText(TitleOf(hero.CharacterId));
  const size_t rank = hero.CharacterRank();
  // A rank beyond the list keeps the plate that is already there.
  if (rank < itemBackgroundList.size()) characterNameBackground->SetSprite(itemBackgroundList[rank]);
  // Tiers start at 1 and the colours at 0: rank 4 is tier 3 and takes colour 2. The list needs a
  // colour for each tier reached, or at() throws.
  aura->tint = tierColorList.at(TierOf(hero.CharacterRank()) - 1);
  ShowHolographic(*holographicCover, hero.CharacterRank());
  ShowFirst(starList, hero.CharacterStar());
  // Stored even during a cheer, since Celebrate reads it at its end and so returns to the hero
  // shown last.
  heroId_ = hero.CharacterId;
  if (!cheering_.IsRunning()) ShowOff(*characterPreview, heroId_);
}

void HeroBanner::Cheer() {
  characterPreview->Flash();
  // A second cheer flashes again but lets the running animation finish.
  if (!cheering_.IsRunning()) cheering_ = Start(Celebrate());
}

Routine HeroBanner::Celebrate() {
  characterPreview->Play("clear", false);
  co_await Seconds(characterPreview->Length());
  ShowOff(*characterPreview, heroId_);
}

BIND(HeroStatPanel, characterLevel, characterPower, characterStatInfoList, plainColor, raisedColor);

void HeroStatPanel::Show(const CharacterInstanceModel& hero, int adventureGroupBuff,
                         const CharacterInstanceModel::Temples& templeData) {
  StopRoutines();
  const auto show = [&](const Ref<Text>& label, int value) {
    // Stores the new value and yields the old one: 120 after 100 counts up from 100, while 90
    // after 100 is just set.
    const int before = std::exchange(shown_.try_emplace(label.get(), value).first->second, value);
    label->SetNumber(value);
    label->color = plainColor;
    label->scale = {1, 1};
    if (value > before) Start(CountUp(label, before, value));
  };
  show(characterLevel, hero.CharacterLevel());
  show(characterPower, hero.GetCurrentPowerWithBuffs(adventureGroupBuff, 0, templeData));
  for (size_t i = 0; i < kPanelOrder.size(); ++i) {
    show(characterStatInfoList.at(i), hero.CurrentStatWithBuffs(kPanelOrder[i], adventureGroupBuff, 0, templeData));
  }
}

// The label is taken by value, so the routine holds its own Ref while it is suspended.
Routine HeroStatPanel::CountUp(Ref<Text> label, int from, int to) {
  label->color = raisedColor;
  co_await Tween(0.4f, Ease::Out, [=](float t) {
    // A double holds every int exactly; a float would round gaps above 16,777,216. From 100 to
    // 150, t = 0.5 shows 125.
    label->SetNumber(from + static_cast<int>((to - from) * double{t}));
    label->scale = Vec2{1, 1} * (1.35f - 0.35f * t);
  });
  co_await Seconds(1);
  label->color = plainColor;
}

BIND(UISkillInfo, SKillIcon, SkillName, SkillLevel, SkillCoolTime, descriptionText, SkillSPInfo, RequiresGold,
     SkillUpgradeButton);

void UISkillInfo::Show(const CharacterInstanceModel& hero, int index) {
  const CharacterStatInfoModel* stats = Balance().GetCharacterStat(hero.CharacterId);
  if (!stats) return;
  const std::string id = stats->SkillIds().at(index);
  SKillIcon->SetSrc("Skills/" + id);
  SkillName->SetText(EntityText(id));
  SkillLevel->SetNumber(hero.SkillGrowthInfo[index]);

  const SkillInfoModel* skill = Balance().GetSkill(id);
  // Without a skill record the picture, name and level are already drawn, and the rest stays
  // untouched.
  if (!skill) return;
  SkillCoolTime->SetText(Format("{0}s", skill->Cooldown));
  // SkillDescription counts skills from 1, this index from 0.
  if (descriptionText) descriptionText->SetText(SkillDescription(hero, index + 1));
  // Lights the one entry whose place equals the cost: SP 2 shows the second, SP 0 none.
  for (int cost = 1; const Ref<Node>& pips : SkillSPInfo) pips->SetActive(cost++ == skill->SP);
}

BIND(HeroShowcase, previewBackgroundImage, backdropImage, silhouette, characterPreview, previewNameText, captionText,
     previewStarList, confetti);

void HeroShowcase::Present(const Sprite& backdrop, std::string_view heroId, std::string name, std::string caption,
                           int stars, bool isCheered) {
  SetActive(false);  // Starts its particles and motions afresh.
  SetActive(true);
  backdropImage->SetSprite(backdrop);
  ShowOff(*characterPreview, heroId);
  previewNameText->SetText(std::move(name));
  captionText->SetText(std::move(caption));
  confetti->SetActive(isCheered);
  ShowFirst(previewStarList, stars);
  Start(Enter());
}

// The hero stands as a shadow against the rising light, and then steps into it.
Routine HeroShowcase::Enter() {
  co_await Tween(1, Ease::Linear, [this](float t) {
    previewBackgroundImage->tint = {t, t, t, 1};
    // The silhouette stays black for the first three quarters: t = 0.75 gives 0, 0.875 gives 0.5
    // and 1 gives full light.
    const float lit = std::clamp(t * 4 - 3, 0.f, 1.f);
    silhouette->tint = {lit, lit, lit, 1};
    // Grows from 0.7 to full size; OutBack overshoots a little before it settles.
    silhouette->scale = Vec2{1, 1} * (0.7f + 0.3f * Eased(Ease::OutBack, t));
  });
  characterPreview->Flash();
}

}  // namespace lk
