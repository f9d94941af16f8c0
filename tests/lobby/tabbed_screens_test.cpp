#include "core/managers/texts.h"
#include "core/ui/ui_tab.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/lobby_test.h"
#include "screens/heroes_shop_account/account/ui_popup_option.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {
namespace {

class TabbedScreensTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Late); }

  // Each tab bar of the screen, as "marked buttons / shown panels", such as "2/2" or "/" for one that chose nothing.
  static std::vector<std::string> Choices(Node& screen) {
    std::vector<std::string> choices;
    screen.Visit([&](Node& node) {
      if (const UITab* tabs = node.Get<UITab>()) {
        std::string marked, shown;
        for (size_t i = 0; i < tabs->tabButtons.size(); ++i) {
          if (tabs->tabButtons[i].background->sprite() == Sprite::Find("UI/tab_on")) marked += std::to_string(i);
        }
        for (size_t i = 0; i < tabs->tabContents.size(); ++i) {
          if (tabs->tabContents[i]->IsActive()) shown += std::to_string(i);
        }
        choices.push_back(marked + "/" + shown);
      }
      return true;
    });
    return choices;
  }
};

// The tab bars choose nothing when they are made, so every screen that has one chooses its tab as it opens.
TEST_F(TabbedScreensTest, EachScreenOpensOnTheTabItAsksFor) {
  // The shop opened on its gems, and then a tab pressed once the page has loaded.
  const auto shopThen = [&](std::function<void(UIPopupShop&)> press) {
    return [&, press]() -> UIPopup& {
      Lobby().uiPopupShop->OpenWithValues(1, false);
      Run(0.5f);
      press(*Lobby().uiPopupShop);
      return *Lobby().uiPopupShop;
    };
  };
  const struct {
    const char* name;
    std::function<UIPopup&()> open;
    std::vector<std::string> choices;
  } kCases[] = {
      {"options",
       [&]() -> UIPopup& {
         Lobby().uiPopupOption->OpenWithValues(1);
         return *Lobby().uiPopupOption;
       },
       {"1/1"}},
      // The token shops' own bar has no panels, and marks a shop only once one has been loaded.
      {"shop",
       [&]() -> UIPopup& {
         Lobby().uiPopupShop->OpenWithValues(2, false);
         return *Lobby().uiPopupShop;
       },
       {"2/2", "/"}},
      {"token shop", shopThen([](UIPopupShop& shop) { shop.OnTabButtonClicked(4); }), {"4/4", "0/"}},
      // Only the first token shop selects main tab 4 as it loads; the others leave the main tab as it is.
      {"second token shop", shopThen([](UIPopupShop& shop) { shop.OnTokenTabButtonClicked(2); }), {"1/1", "2/"}},
      {"hero",
       [&]() -> UIPopup& {
         Lobby().ShowCharacterInfoPopup("character_001", false);
         return *Lobby().uiPopupCharacterInfo;
       },
       {"0/0"}},
      {"guild",
       [&]() -> UIPopup& {
         Lobby().ShowGuildPopupRaid();
         return *Lobby().uiPopupGuild;
       },
       {"3/3"}},
  };
  for (const auto& c : kCases) {
    UIPopup& screen = c.open();
    Run(0.5f);
    EXPECT_EQ(Choices(screen.node()), c.choices) << c.name;
    ClosePopups();
  }
}

// A tab pressed on the hero screen shows its panel and content at once, and is marked at the end of the frame.
TEST_F(TabbedScreensTest, TheHeroScreenMarksAPressedTabAtTheEndOfTheFrame) {
  Lobby().ShowCharacterInfoPopup("character_001", false);
  Run(0.5f);
  UIPopupCharacterInfo& hero = *Lobby().uiPopupCharacterInfo;
  const auto shownTip = [&] {
    std::string shown;
    hero.node().Visit([&](Node& node) {
      if (node.name == "basicInfoList" && node.IsActive()) shown += node.As<Text>()->text();
      return true;
    });
    return shown;
  };
  hero.OnTabButtonClicked(2);
  EXPECT_EQ(Choices(hero.node()), std::vector<std::string>{"0/0"});
  EXPECT_EQ(shownTip(), UiText("hero_tip_3")) << "the skill tab's tip, at once";
  Run(0.02f);
  EXPECT_EQ(Choices(hero.node()), std::vector<std::string>{"2/2"});
}

}  // namespace
}  // namespace lk
